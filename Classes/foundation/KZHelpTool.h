#pragma once

#include <cstdint>
#include <map>
#include <string>

// Static helpers: flat JSON objects to text maps, the current time and large
// amounts in units of ten thousand.
class KZHelpTool {
public:
    // Member name -> text for a flat JSON object: strings as they are,
    // integers in decimal, booleans "true"/"false", null "Null"; fractions,
    // arrays and objects are skipped and a repeated name keeps its first value.
    // Text that is not a JSON object gives an empty map and one log line.
    static std::map<std::string, std::string> jsonToMap(const std::string& text);

    // Seconds since the epoch. Tests fix the clock with
    // setCurrentTimeForTests; 0 lets it follow the system's again.
    static int64_t getCurrentTime();
    static void setCurrentTimeForTests(int64_t seconds);

    // "9999", "1万", "1.5万", "1.02万", "1.235万": amounts above 9999 in
    // units of ten thousand with as many decimals as the remainder needs.
    static std::string conversionBigUnit(int value);
};
