// The local lobby server over bare sockets: its script's errors, the rules
// that answer at any time, the steps in order, the chat connection and the
// end of a session.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "RawClient.h"
#include "tools/LocalLobbyServer.h"
#include "tools/TableScript.h"

using tools::LocalLobbyServer;
using tools::TableScript;
using toolstest::RawClient;

namespace {

constexpr auto kLobby = TableScript::Purpose::Lobby;

TEST(LobbyScript, ParseErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"identities 1 0 3 1 4 0\n", "line 1: identities belongs to a table script"},
        {"\ndrop\n", "line 2: drop belongs to a table script"},
        {"on <#REF_MONEY#> <#REF_MONEY#> 5\n", "line 1: on needs <#REQUEST#> send <#MESSAGE#> [fields]"},
        {"on REF_MONEY send <#REF_MONEY#> 5\n", "line 1: on needs <#REQUEST#> send <#MESSAGE#> [fields]"},
        {"on <#REF_MONEY#> send <#REF_MONEY#> lots\n", "line 1: bad field lots"},
        {"on <#REF_MONEY#> send <#REF_MONEY#> 5 when alive\n", "line 1: condition alive belongs to a table script"},
        {"friend \"f1\" \"Ann\" 3\n", "line 1: friend needs \"id\" \"name\" \"head\" level"},
        {"request \"f1\" \"Ann\" \"nopic\" 3\n", "line 1: request needs \"id\" \"name\" \"head\" level state"},
        {"let \"money\" 5\n", "line 1: let needs a name and its fields"},
        {"let money\n", "line 1: let needs a name and its fields"},
        {"send chat \"Ann\"\n", "line 1: send chat needs \"name\" \"message\""},
        {"send REF_MONEY 5\n", "line 1: send needs a <#TAG#> or chat"},
        {"closed soon\n", "line 1: unknown option soon"},
        {"let money 5\nwhen answered\n", "line 2: 'when' needs a step before it"},
        {"closed timeout=nan\n", "line 1: bad timeout=nan"},
        {"wait -0.5\n", "line 1: bad seconds -0.5"},
        {"expect GET_PJ timeout=5\n", "line 1: expect needs a <#TAG#> or chat"},
        {"# the account\nlet money 5\nexpect <#REF_MONEY#> as=x default=y\n", "line 3: bad default y"},
    };
    for (const Case& c : cases) {
        TableScript script;
        std::string error;
        EXPECT_FALSE(TableScript::parse(c.text, script, error, kLobby)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// An included script's error names both lines: where it was included and
// where in it the fault is, whether the parser finds it or a rule's answer
// meets it when it runs; include needs a file to be relative to.
TEST(LobbyScript, IncludedScriptsAreReadInPlaceAndTheirErrorsNameBothLines) {
    // Of this process alone: the sanitizer builds may run at once.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ww-lobby-include-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "parts");
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
    };
    write("parts/answers.lobby", "on <#REF_MONEY#> send <#REF_MONEY#> $money\nlet money 7\n");
    write("parts/broken.lobby", "let money 7\n\nexpect <#REF_MONEY#> soon\n");
    write("good.lobby", "# the answers\ninclude parts/answers.lobby\nexpect <#REF_MONEY#>\n");
    write("bad.lobby", "let money 5\ninclude parts/broken.lobby\n");
    write("missing.lobby", "include parts/none.lobby\n");
    write("parts/unbound.lobby", "# answers\non <#REF_MONEY#> send <#REF_MONEY#> $diamonds\n");
    write("unbound.lobby", "let money 5\ninclude parts/unbound.lobby\nexpect <#LOGIN_YIJIE#> timeout=1000\n");

    TableScript script;
    std::string error;
    ASSERT_TRUE(TableScript::load((folder / "good.lobby").string(), script, error, kLobby)) << error;
    ASSERT_EQ(script.rules.size(), 1u);
    EXPECT_EQ(script.rules[0].on, "<#REF_MONEY#>");
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[0].kind, tools::ScriptStep::Kind::Let);
    EXPECT_EQ(script.steps[1].kind, tools::ScriptStep::Kind::Expect);

    EXPECT_FALSE(TableScript::load((folder / "bad.lobby").string(), script, error, kLobby));
    EXPECT_EQ(error, "line 2: parts/broken.lobby: line 3: unknown option soon");
    EXPECT_FALSE(TableScript::load((folder / "missing.lobby").string(), script, error, kLobby));
    EXPECT_EQ(error, "line 1: parts/none.lobby: cannot read " + (folder / "parts/none.lobby").string());
    EXPECT_FALSE(TableScript::parse("include parts/answers.lobby\n", script, error, kLobby));
    EXPECT_EQ(error, "line 1: include needs a script loaded from a file");

    ASSERT_TRUE(TableScript::load((folder / "unbound.lobby").string(), script, error, kLobby)) << error;
    LocalLobbyServer::Options options;
    options.timeScale = 0.05;
    LocalLobbyServer server(script, options);
    ASSERT_TRUE(server.start(error)) << error;
    RawClient client(server.port());
    client.send({"<#REF_MONEY#>"});
    ASSERT_TRUE(server.waitFinished(10));
    EXPECT_EQ(server.failure(), "line 2: parts/unbound.lobby: line 2: unknown name $diamonds");
    std::filesystem::remove_all(folder);
}

// Every script of tools/scripts (the parts they include among them) parses
// as what its name says it is.
TEST(LobbyScript, TheShippedScriptsParse) {
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(WW_SOURCE_DIR "/tools/scripts")) {
        const std::string path = entry.path().string();
        const std::string extension = entry.path().extension().string();
        if (extension != ".lobby" && extension != ".game") continue;
        ++scripts;
        TableScript script;
        std::string error;
        EXPECT_TRUE(TableScript::load(path, script, error,
                                      extension == ".lobby" ? kLobby : TableScript::Purpose::Table))
            << path << ": " << error;
    }
    EXPECT_GE(scripts, 6);
}

LocalLobbyServer::Options quick() {
    LocalLobbyServer::Options options;
    options.timeScale = 0.05;  // a script's second in 50 ms
    return options;
}

std::unique_ptr<LocalLobbyServer> serve(const std::string& text, LocalLobbyServer::Options options = quick()) {
    TableScript script;
    std::string error;
    EXPECT_TRUE(TableScript::parse(text, script, error, kLobby)) << error;
    auto server = std::make_unique<LocalLobbyServer>(script, options);
    EXPECT_TRUE(server->start(error)) << error;
    return server;
}

// The login, the account as one "<#READ_MESSAGE#>", a rule answering its
// request whenever it comes (before and after a let changes its value) and
// the log-out that ends the script.
TEST(LocalLobbyServer, PlaysALoginAnswersByItsRulesAndEndsOnTheLogOut) {
    auto server = serve(
        "let userId \"u9\"\n"
        "let userName \"小狼\"\n"
        "let level 7\n"
        "let money 500\n"
        "friend \"f1\" \"Ann\" \"nopic\" 4\n"
        "request \"f2\" \"Bo\" \"http://h/2.png\" 2 1\n"
        "on <#REF_MONEY#> send <#REF_MONEY#> $money\n"
        "on <#GET_PJ#> send <#GET_PJ#> 3 2 5\n"
        "expect <#LOGIN_YIJIE#> timeout=100\n"
        "send <#LOGIN_RES#> 1 $userId $guide\n"
        "expect <#READ_MESSAGE#> as=asked\n"
        "send <#READ_MESSAGE#> $account\n"
        "expect <#SHARE_SUCCESS#> timeout=0.1 default=0\n"
        "expect <#GET_PJ#> timeout=100\n"
        "let money 480\n"
        "send <#REWARD#> 20\n"
        "closed timeout=100\n");
    RawClient client(server->port());
    ASSERT_TRUE(client.connected());
    client.send({"<#REF_MONEY#>"});  // before the login: answered all the same
    EXPECT_EQ(client.tag(), "<#REF_MONEY#>");
    EXPECT_EQ(client.integer(), 500);
    client.send({"<#LOGIN_YIJIE#>", "user", "channel", "token", "product"});
    EXPECT_EQ(client.tag(), "<#LOGIN_RES#>");
    EXPECT_EQ(client.integer(), 1);
    EXPECT_EQ(client.text(), "u9");
    EXPECT_EQ(client.integer(), 1);  // the guide is done
    client.send({"<#READ_MESSAGE#>", "u9"});
    EXPECT_EQ(client.tag(), "<#READ_MESSAGE#>");
    for (const char* product : {"p1", "p2", "p3", "p4", "p5", "p6"}) EXPECT_EQ(client.text(), product);
    EXPECT_EQ(client.text(), "u9");
    EXPECT_EQ(client.text(), "小狼");
    EXPECT_EQ(client.integer(), 7);
    EXPECT_EQ(client.integer(), 0);  // exp
    EXPECT_EQ(client.integer(), 0);  // score
    EXPECT_EQ(client.text(), "nopic");
    EXPECT_EQ(client.integer(), 500);
    EXPECT_EQ(client.text(), "no");
    for (int counter = 0; counter < 14; ++counter) EXPECT_EQ(client.integer(), 0);
    EXPECT_EQ(client.integer(), 1);
    EXPECT_EQ(client.text(), "f1");
    EXPECT_EQ(client.text(), "Ann");
    EXPECT_EQ(client.text(), "nopic");
    EXPECT_EQ(client.integer(), 4);
    EXPECT_EQ(client.integer(), 1);
    EXPECT_EQ(client.text(), "f2");
    EXPECT_EQ(client.text(), "Bo");
    EXPECT_EQ(client.text(), "http://h/2.png");
    EXPECT_EQ(client.integer(), 2);
    EXPECT_EQ(client.integer(), 1);
    client.send({"<#GET_PJ#>"});
    EXPECT_EQ(client.tag(), "<#GET_PJ#>");
    for (int field : {3, 2, 5}) EXPECT_EQ(client.integer(), field);
    // After the step that follows the let.
    EXPECT_EQ(client.tag(), "<#REWARD#>");
    EXPECT_EQ(client.integer(), 20);
    client.send({"<#REF_MONEY#>"});
    EXPECT_EQ(client.tag(), "<#REF_MONEY#>");
    EXPECT_EQ(client.integer(), 480);
    EXPECT_FALSE(server->finished()) << "the log-out is still to come";
    client.close();
    ASSERT_TRUE(server->waitFinished(5));
    EXPECT_TRUE(server->completed()) << server->failure();
    EXPECT_TRUE(server->clientClosed());
    EXPECT_EQ(server->connections(), 1);
    std::vector<std::string> seen;
    for (const auto& request : server->requests()) seen.push_back(request.text());
    EXPECT_EQ(seen, (std::vector<std::string>{"<#REF_MONEY#>",
                                              "<#LOGIN_YIJIE#> \"user\" \"channel\" \"token\" \"product\"",
                                              "<#READ_MESSAGE#> \"u9\"", "<#GET_PJ#>", "<#REF_MONEY#>"}));
}

// The chat connection on its own port: a peer's line from the script, the
// client's own lines echoed back to it as the chat server does, and a line
// the script waits for.
TEST(LocalLobbyServer, TheChatPortEchoesTheClientsLinesAndSendsThePeersOnes) {
    auto server = serve(
        "expect chat timeout=100\n"
        "send chat \"阿强\" \"say \\\"hi\\\"\"\n");
    RawClient chat(server->chatPort());
    ASSERT_TRUE(chat.connected());
    const std::string own = LocalLobbyServer::chatRecord("me", "hello");
    chat.send({own});
    EXPECT_EQ(chat.text(), own);
    EXPECT_EQ(chat.text(), R"({"cmd":"msg","u_info":{"u_name":"阿强","u_message":"say \"hi\""}})");
    ASSERT_TRUE(server->waitFinished(5));
    EXPECT_TRUE(server->completed()) << server->failure();
    EXPECT_EQ(server->chatLines(), std::vector<std::string>{own});
}

// What stops a script, with the line it stopped at: a request that never
// came, a log-out that never came, an unknown name in a step or in a rule's
// answer. A rule's fault stops the script at once: the step it was waiting
// in (far longer than the wait here) does not run out first.
TEST(LocalLobbyServer, AStoppedScriptSaysWhereAndWhy) {
    struct Case {
        const char* script;
        const char* failure;
    };
    const Case cases[] = {
        {"let money 5\nexpect <#LOGIN_YIJIE#> timeout=1\n", "line 2: no <#LOGIN_YIJIE#> from the client within 1 s"},
        {"closed timeout=1\n", "line 1: the client did not close the lobby connection within 1 s"},
        {"expect <#REF_MONEY#> timeout=100\nsend <#REF_MONEY#> $diamonds\n", "line 2: unknown name $diamonds"},
        {"on <#REF_MONEY#> send <#REF_MONEY#> $diamonds\nexpect <#LOGIN_YIJIE#> timeout=1000\n",
         "line 1: unknown name $diamonds"},
        {"let money 5\non <#REF_MONEY#> send <#REF_MONEY#> $money $diamonds\nwait 1000\n",
         "line 2: unknown name $diamonds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto server = serve(c.script);
        RawClient client(server->port());
        client.send({"<#REF_MONEY#>"});
        ASSERT_TRUE(server->waitFinished(10));
        EXPECT_FALSE(server->completed());
        EXPECT_EQ(server->failure(), c.failure);
    }
}

// A request it cannot read in step (an unknown tag, a negative length)
// closes the lobby connection with the reason and stops the script; the
// next connection is taken as a client coming back would be.
TEST(LocalLobbyServer, AnUnreadableRequestClosesTheConnectionAndTheNextOneIsTaken) {
    struct Case {
        std::string bytes;
        const char* failure;
    };
    const Case cases[] = {
        {tools::ServerWire::encode({"<#DANCE#>", 1}), "unknown lobby request <#DANCE#>"},
        {tools::ServerWire::int32(-5), "unreadable lobby request"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        auto server = serve("expect <#LOGIN_YIJIE#> timeout=1000\n");
        RawClient client(server->port());
        client.sendRaw(c.bytes);
        EXPECT_TRUE(client.closedByServer());
        EXPECT_EQ(server->failure(), c.failure);
        EXPECT_TRUE(server->waitFinished(10)) << "the script went on waiting";
        EXPECT_FALSE(server->completed());
        RawClient again(server->port());
        EXPECT_TRUE(server->waitFor(5, [&] { return server->connections() == 2; }));
    }
}

}  // namespace
