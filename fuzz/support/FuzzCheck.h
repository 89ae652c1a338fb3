#pragma once

#include <string>

namespace fuzzing {

// Reports a broken invariant and aborts, so that libFuzzer keeps the input
// as a crash and prints the way to reproduce it.
[[noreturn]] void fail(const char* file, int line, const char* condition, const std::string& detail);

}  // namespace fuzzing

#define FUZZ_CHECK(condition, detail)                                          \
    do {                                                                       \
        if (!(condition)) ::fuzzing::fail(__FILE__, __LINE__, #condition, (detail)); \
    } while (0)
