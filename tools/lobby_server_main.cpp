// A local login, lobby and chat server: plays a lobby script with one client.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "LocalLobbyServer.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: werewolf_lobby_server --script FILE [--host A.B.C.D] [--port N] [--chat-port N]"
                 " [--time-scale X] [--quiet]\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::string scriptPath;
    tools::LocalLobbyServer::Options options;
    options.port = 59021;
    options.chatPort = 59035;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (arg == "--script" && (v = value())) {
            scriptPath = v;
        } else if (arg == "--host" && (v = value())) {
            options.host = v;
        } else if (arg == "--port" && (v = value())) {
            options.port = static_cast<uint16_t>(std::atoi(v));
        } else if (arg == "--chat-port" && (v = value())) {
            options.chatPort = static_cast<uint16_t>(std::atoi(v));
        } else if (arg == "--time-scale" && (v = value())) {
            options.timeScale = std::atof(v);
        } else if (arg == "--quiet") {
            quiet = true;
        } else {
            usage();
            return 2;
        }
    }
    if (scriptPath.empty()) {
        usage();
        return 2;
    }
    tools::TableScript script;
    std::string error;
    if (!tools::TableScript::load(scriptPath, script, error, tools::TableScript::Purpose::Lobby)) {
        std::fprintf(stderr, "%s: %s\n", scriptPath.c_str(), error.c_str());
        return 1;
    }
    if (!quiet) options.trace = [](const std::string& line) { std::printf("%s\n", line.c_str()); std::fflush(stdout); };
    tools::LocalLobbyServer server(script, options);
    if (!server.start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("lobby server on %s:%u, chat on port %u\n", options.host.c_str(), server.port(), server.chatPort());
    std::fflush(stdout);
    server.waitFinished(1e9);
    server.stop();
    const std::string failure = server.failure();
    if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
    return server.completed() ? 0 : 1;
}
