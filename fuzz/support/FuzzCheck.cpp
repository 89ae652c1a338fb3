/*
 * Prints the condition and its detail, then flushes, since abort() need not write out buffered
 * streams.
 */
#include "support/FuzzCheck.h"

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

void fail(const char* file, int line, const char* condition, const std::string& detail) {
    std::fprintf(stderr, "\n== invariant broken at %s:%d: %s\n== %s\n", file, line, condition, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzzing
