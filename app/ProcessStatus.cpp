/*
 * Looks up one counter by reading /proc/self/status afresh at each call.
 */
#include "ProcessStatus.h"

#include <cstdlib>
#include <fstream>

namespace {

long fieldValue(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = field + ":";
    while (std::getline(in, line)) {
        // The colon keeps longer field names from matching; strtol skips the blanks and stops
        // before the unit.
        if (line.compare(0, key.size(), key) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
    }
    return -1;
}

}  // namespace

long ProcessStatus::kilobytes(const std::string& field) { return fieldValue(field); }

int ProcessStatus::threads() { return static_cast<int>(fieldValue("Threads")); }
