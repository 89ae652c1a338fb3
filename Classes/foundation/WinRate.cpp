/*
 * Chooses none, one or two decimals by integer arithmetic, then prints the percentage in that
 * form.
 */
#include "WinRate.h"

#include <cstdio>

namespace WinRate {

std::string text(int wins, int games) {
    if (games <= 0) return "0%";
    // 64-bit, so that wins * 10000 cannot overflow.
    const long long won = wins;
    const long long played = games;
    // 1 of 8 gives 1250 % 100 = 50, printed as 12.5%; 1 of 3 gives 33, printed as 33.33%.
    const long long hundredths = won * 10000 / played % 100;
    char out[48];
    if (hundredths <= 0) {
        std::snprintf(out, sizeof out, "%lld%%", won * 100 / played);
    } else {
        const double rate = static_cast<double>(wins) * 100.0 / static_cast<double>(games);
        if (hundredths % 10 == 0) {
            std::snprintf(out, sizeof out, "%.1f%%", rate);
        } else {
            std::snprintf(out, sizeof out, "%.2f%%", rate);
        }
    }
    return out;
}

}  // namespace WinRate
