/*
 * Stores the chosen rule code and arena level, and derives seat count and rule family from a code.
 */
#include "LocalStateData.h"

int LocalStateData::gameRulesType = RULES_STANDARD_12;
int LocalStateData::gameArenaType = NO_ARENA;

void LocalStateData::setupGameRules(int rules, int arena) {
    gameRulesType = rules;
    gameArenaType = arena;
}

void LocalStateData::setupGameRulesOfNoArena(int rules) {
    gameArenaType = NO_ARENA;
    gameRulesType = rules;
}

int LocalStateData::seatCountOfRules(int rules) {
    switch (rules) {
        case RULES_STANDARD_12:
        case RULES_BEAR_12: return 12;
        case RULES_STANDARD_9:
        case RULES_BEAR_9: return 9;
        default: return 6;
    }
}

bool LocalStateData::isBearRules(int rules) {
    // Relies on the Bear codes being consecutive: 11 passes, 2 and 13 do not.
    return rules >= RULES_BEAR_12 && rules <= RULES_BEAR_6;
}
