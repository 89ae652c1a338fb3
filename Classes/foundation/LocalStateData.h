#pragma once

// The rule set and table size that the player chose, and the arena level of an
// arena game. Static fields only; set and read on the main thread.
//
// Rule codes (gameRulesType): 0 standard 12 seats, 1 standard 9 seats (no
// table takes it), 2 standard 6 seats, 10 Bear 12 seats, 11 Bear 9 seats (no
// table takes it), 12 Bear 6 seats.
// Arena levels (gameArenaType): -1 none; 101..103 the Bear 6-seat arena (rule
// code 12); 104..106 the standard 6-seat arena (rule code 2).
class LocalStateData {
public:
    enum RulesType : int {
        RULES_STANDARD_12 = 0,
        RULES_STANDARD_9 = 1,
        RULES_STANDARD_6 = 2,
        RULES_BEAR_12 = 10,
        RULES_BEAR_9 = 11,
        RULES_BEAR_6 = 12,
    };
    static constexpr int NO_ARENA = -1;

    static int gameRulesType;
    static int gameArenaType;

    // Sets the rule code and the arena level; nothing else.
    static void setupGameRules(int rules, int arena);
    // Leaves the arena (-1), then sets the rule code.
    static void setupGameRulesOfNoArena(int rules);

    // Seats of a table of this rule code: 12 for 0 and 10, 9 for 1 and 11,
    // 6 otherwise.
    static int seatCountOfRules(int rules);
    // Codes 10 to 12 are the Bear rule set.
    static bool isBearRules(int rules);
};
