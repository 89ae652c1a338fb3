#pragma once

#include <string>

// Counters of this process from /proc/self/status.
class ProcessStatus {
public:
    // A "<field>:  N kB" line, in kilobytes (VmHWM: the peak resident set);
    // -1 when the file or the field is missing.
    static long kilobytes(const std::string& field);
    // Threads of the process ("Threads:"), -1 when unknown.
    static int threads();
};
