/*
 * Formats log lines, echoes them to stderr and keeps the newest ones in a queue. One mutex guards
 * both the queue and the echo flag.
 */
#include "Log.h"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {

namespace {
std::mutex g_mutex;
std::deque<std::string> g_lines;
bool g_echo = true;
constexpr size_t kMaxLines = 20000;
}  // namespace

void log(const char* format, ...) {
    char buffer[4096];
    va_list args;
    va_start(args, format);
    // Output is cut to 4095 characters plus the terminator; a negative result means formatting
    // failed, and the line is dropped.
    int n = vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) return;
    LogSink::append(buffer);
}

void LogSink::append(const std::string& line) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_echo) {
        fprintf(stderr, "%s\n", line.c_str());
    }
    g_lines.push_back(line);
    if (g_lines.size() > kMaxLines) g_lines.pop_front();
}

std::vector<std::string> LogSink::lines() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return {g_lines.begin(), g_lines.end()};
}

// Takes no lock itself: count() locks the mutex, which is not recursive.
bool LogSink::contains(const std::string& text) { return count(text) > 0; }

size_t LogSink::count(const std::string& text) {
    std::lock_guard<std::mutex> lock(g_mutex);
    size_t n = 0;
    for (const auto& line : g_lines) {
        if (line.find(text) != std::string::npos) ++n;
    }
    return n;
}

void LogSink::clear() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_lines.clear();
}

void LogSink::setEcho(bool echo) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_echo = echo;
}

}  // namespace engine
