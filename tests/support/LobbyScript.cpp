/*
 * Plays the server's side of a login and records what the client posts. LobbyServerTest points the
 * login address at its scripted server, and logIn() exchanges the messages that LobbyScript
 * builds. The addresses and the reconnect interval are statics of the client, so SetUp() saves
 * them and TearDown() puts them back. NotificationLog can be used by itself to check the order and
 * content of posts.
 */
#include "support/LobbyScript.h"

#include "LocalStateData.h"
#include "NetContral.h"
#include "NetContralOfChat.h"
#include "PayData.h"
#include "PlayerData.h"
#include "RQSocketUtil.h"
#include "UserData.h"
#include "engine/NotificationCenter.h"
#include "engine/Values.h"

#include <algorithm>

namespace testsupport {

WireFields LobbyScript::loginResult(const std::string& userId, bool guideDone) {
    return {"<#LOGIN_RES#>", 1, userId, guideDone ? 1 : 0};
}

void LobbyScript::appendPlayer(WireFields& fields, const Player& player) {
    fields.insert(fields.end(), {player.id, player.name, player.head, player.level});
}

// The order of the fields is the message format. Products and counters go without a count, so
// changing their number shifts all that follows. The default account gives 1 + 6 + 8 + 14 + 1 + 1
// = 31 fields; a friend adds four and a request five, its state last.
WireFields LobbyScript::accountData(const Account& a) {
    WireFields f{"<#READ_MESSAGE#>"};
    for (const std::string& product : a.products) f.emplace_back(product);
    f.insert(f.end(), {a.userId, a.userName, a.level, a.exp, a.score, a.head, a.money, a.wechatName});
    for (int counter : a.counters) f.emplace_back(counter);
    f.emplace_back(static_cast<int>(a.friends.size()));
    for (const Player& p : a.friends) appendPlayer(f, p);
    f.emplace_back(static_cast<int>(a.requests.size()));
    for (const auto& request : a.requests) {
        appendPlayer(f, request.first);
        f.emplace_back(request.second);
    }
    return f;
}

// The arguments go into the JSON as they are, so a quote or backslash in them must already be
// escaped.
std::string ChatScript::record(const std::string& name, const std::string& message) {
    return R"({"cmd":"msg","u_info":{"u_name":")" + name + R"(","u_message":")" + message + R"("}})";
}

NotificationLog::NotificationLog(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // The name is copied into the callback, which outlives the constructor's argument.
        engine::NotificationCenter::getInstance()->addObserver(
            this,
            [this, name](engine::Ref* object) {
                std::string post = name;
                // Text is tried first because a string is also an object. A post "x" with the text
                // "3" is stored as "x:3", and with no object as "x".
                if (auto* text = dynamic_cast<engine::String*>(object)) {
                    post += ":" + text->getString();
                } else if (object) {
                    post += ":object";
                }
                posts.push_back(post);
                // Retained because the poster may let go of the object right after posting. Null
                // is stored too, so objects[i] belongs to posts[i].
                if (object) object->retain();
                objects.push_back(object);
            },
            name);
    }
}

NotificationLog::~NotificationLog() {
    // Stops the callbacks before the lists they write to are released.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    clear();
}

void NotificationLog::clear() {
    for (engine::Ref* object : objects) {
        if (object) object->release();
    }
    objects.clear();
    posts.clear();
}

size_t NotificationLog::count(const std::string& post) const {
    // Compares whole entries, so a post that carried text is counted only with its ":text" part.
    return static_cast<size_t>(std::count(posts.begin(), posts.end(), post));
}

void LobbyServerTest::SetUp() {
    EngineTest::SetUp();
    PlayerData::resetAll();
    UserData::resetAll();
    for (std::string* product : {&PayData::productID_1, &PayData::productID_2, &PayData::productID_3,
                                 &PayData::productID_4, &PayData::productID_5, &PayData::productID_6}) {
        product->clear();
    }
    LocalStateData::setupGameRulesOfNoArena(LocalStateData::RULES_STANDARD_12);
    _savedIp = NetContral::loginIp;
    _savedPort = NetContral::loginPort;
    _savedInterval = RQSocketUtil::reconnectIntervalMs;
    NetContral::loginIp = "127.0.0.1";
    NetContral::loginPort = lobby.port();
}

void LobbyServerTest::TearDown() {
    RQSocketUtil::isCanConnect = false;
    RQSocketUtil::closeConnect();
    NetContralOfChat::closeConnect();
    NetContral::loginIp = _savedIp;
    NetContral::loginPort = _savedPort;
    RQSocketUtil::reconnectIntervalMs = _savedInterval;
    PlayerData::resetAll();
    UserData::resetAll();
    EngineTest::TearDown();
}

::testing::AssertionResult LobbyServerTest::logIn(const LobbyScript::Account& account, size_t c) {
    // A true left by an earlier login would end the wait at the bottom before this login's data
    // arrived.
    PlayerData::loginOK = false;
    NetContral::loginGame_t();
    // Connections count from 0, so connection c exists once c + 1 have arrived.
    if (!lobby.waitForConnections(c + 1)) return ::testing::AssertionFailure() << "no lobby connection " << c;
    if (auto sent = lobby.expect(c, {"<#T_LOGIN#>"}); !sent) return sent;
    lobby.send(c, LobbyScript::loginResult(account.userId));
    if (auto asked = lobby.expect(c, {"<#READ_MESSAGE#>", account.userId}); !asked) return asked;
    lobby.send(c, LobbyScript::accountData(account));
    if (!runUntil([] { return PlayerData::loginOK; })) {
        return ::testing::AssertionFailure() << "the account data was not stored";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
