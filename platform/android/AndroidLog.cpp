/*
 * Formats a message into a fixed buffer, then stores it and echoes it to stderr under one mutex,
 * so the kept order matches the echoed order.
 */
#include "AndroidLog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {
std::mutex g_mutex;
std::vector<AndroidLogLine> g_lines;
}

int androidLogPrint(int priority, const char* tag, const char* format, ...) {
    char buffer[2048];
    va_list args;
    va_start(args, format);
    int n = vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) return n;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_lines.push_back({priority, tag ? tag : "", buffer});
    fprintf(stderr, "[%s] %s\n", tag ? tag : "", buffer);
    // vsnprintf counts the untruncated length: a 3000-character message returns 3000 although only
    // 2047 characters are kept.
    return n;
}

std::vector<AndroidLogLine> androidLogLines() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_lines;
}

void androidLogClear() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_lines.clear();
}
