#pragma once

#include <string>
#include <vector>

// Stand-in for the phone's system log: lines are kept (and echoed to stderr)
// with their priority and tag.
enum AndroidLogPriority { ANDROID_LOG_VERBOSE = 2, ANDROID_LOG_DEBUG = 3, ANDROID_LOG_INFO = 4, ANDROID_LOG_WARN = 5, ANDROID_LOG_ERROR = 6 };

int androidLogPrint(int priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

struct AndroidLogLine {
    int priority;
    std::string tag;
    std::string text;
};
std::vector<AndroidLogLine> androidLogLines();
void androidLogClear();
