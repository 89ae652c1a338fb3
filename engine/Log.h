#pragma once

#include <string>
#include <vector>

namespace engine {

// The engine's printf-style log: every line goes to stderr and to LogSink.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// In-memory copy of the recent log lines, for tests. Thread-safe.
class LogSink {
public:
    static void append(const std::string& line);
    static std::vector<std::string> lines();
    static bool contains(const std::string& text);
    static size_t count(const std::string& text);
    static void clear();
    // Stops copying lines to stderr (tests that flood the log keep output readable).
    static void setEcho(bool echo);
};

}  // namespace engine
