#pragma once

#include "VariantRules.h"

class TableRequests;

// What sets one variant table apart from the others, as data: the base scene
// (VariantTableScene) holds every algorithm once and reads these.
struct VariantTraits {
    // The scene's class, for its log lines ("<name> create success").
    const char* className = "";
    // The value the table was created with (its rules type, or the
    // seat-count code of create(int)), given to the phase layers that
    // differ by rules.
    int rulesType = 0;
    VariantRules::Table table;
    // The table's requests, over its own connection's facade.
    TableRequests* requests = nullptr;
    // The 6-seat Bear table plays a state's sound after its other entry steps.
    bool soundLast = false;
    // The table's arena tiers (none: no arena games at this table).
    VariantRules::ArenaStakes arena;
    bool hasArena = false;
    // Logged when the wolves agreed on the night's kill; empty: nothing.
    const char* wolvesAgreedLog = "";

    // The rows of the three tables.
    static VariantTraits bear12();
    static VariantTraits bear6(int code);
    static VariantTraits standard6(int code);
};
