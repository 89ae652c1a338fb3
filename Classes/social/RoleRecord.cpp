/*
 * Maps each role to its two counters in UserData and writes them as texts. The table holds the
 * counters' addresses, not their values, so each draw shows the current numbers without rebuilding
 * it.
 */
#include "RoleRecord.h"

#include "Tools.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "WinRate.h"

namespace RoleRecord {

namespace {
// The role text is also the end of the widget names, so it must match the layout: "worf" leads to
// "txt_count_worf" and "txt_winRate_worf".
const Row kRows[kRowCount] = {
    {"prophet", &UserData::usePorpCount, &UserData::usePorpWinCount},
    {"witch", &UserData::useWarlockCount, &UserData::useWarlockWinCount},
    {"hunter", &UserData::useHunterCount, &UserData::useHunterWinCount},
    {"guard", &UserData::useGuardCount, &UserData::useGuardWinCount},
    {"worf", &UserData::useWorfCount, &UserData::useWorfWinCount},
    {"min", &UserData::useManCount, &UserData::useManWinCount},
};
}  // namespace

// Points to static data of kRowCount entries; there is no end marker, so callers must count.
const Row* rows() { return kRows; }

std::string countTextName(const Row& row) { return std::string("txt_count_") + row.role; }

std::string rateTextName(const Row& row) { return std::string("txt_winRate_") + row.role; }

void draw(engine::Node* scrollView) {
    for (const Row& row : kRows) {
        WidgetLookup::setText(scrollView, countTextName(row), Tools::f_UTF8(std::to_string(*row.games)));
        WidgetLookup::setText(scrollView, rateTextName(row), Tools::f_UTF8(WinRate::text(*row.wins, *row.games)));
    }
}

}  // namespace RoleRecord
