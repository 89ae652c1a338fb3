// A local table server: plays a scripted game with one client over the table protocol.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "LocalTableServer.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: werewolf_table_server --script FILE [--host A.B.C.D] [--port N] [--identity N]"
                 " [--time-scale X] [--quiet]\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::string scriptPath;
    tools::LocalTableServer::Options options;
    options.port = 59022;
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
        } else if (arg == "--identity" && (v = value())) {
            options.selfIdentity = std::atoi(v);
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
    if (!tools::TableScript::load(scriptPath, script, error)) {
        std::fprintf(stderr, "%s: %s\n", scriptPath.c_str(), error.c_str());
        return 1;
    }
    if (!quiet) options.trace = [](const std::string& line) { std::printf("%s\n", line.c_str()); std::fflush(stdout); };
    tools::LocalTableServer server(script, options);
    if (!server.start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("table server on %s:%u, the client plays seat %d (identity %d)\n", options.host.c_str(), server.port(),
                server.selfSeat() + 1, server.selfIdentity());
    std::fflush(stdout);
    server.waitFinished(1e9);
    std::string failure = server.failure();
    if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
    return server.completed() ? 0 : 1;
}
