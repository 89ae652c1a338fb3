#pragma once

// The size and rule set of one table, as data: the standard and the variant
// tables (Bear rules at 12 and 6 seats, standard rules at 6) share every rule
// and service, and only their shape differs. The table state keeps room for
// kMaxSeats; loops and bounds use `seats`.
//
//     TableShape shape = TableShape::ofRulesType(LocalStateData::gameRulesType);
//     if (shape.isSeat(seat)) ...
struct TableShape {
    static constexpr int kMaxSeats = 12;  // the table state's storage

    int seats = kMaxSeats;  // 6, 9 or 12
    int rulesType = 0;      // LocalStateData::gameRulesType

    // The rules types: 0, 1, 2 standard at 12, 9, 6 seats; 10, 11, 12 Bear at
    // 12, 9, 6. Anything else is the standard 12-seat table.
    static constexpr TableShape ofRulesType(int rulesType) {
        switch (rulesType) {
            case 1: return {9, 1};
            case 2: return {6, 2};
            case 10: return {12, 10};
            case 11: return {9, 11};
            case 12: return {6, 12};
            default: return {12, 0};
        }
    }
    static constexpr TableShape standard() { return {kMaxSeats, 0}; }

    constexpr bool isSeat(int seat) const { return seat >= 0 && seat < seats; }
    constexpr bool isBear() const { return rulesType >= 10; }
    // A vote board's abstention entry comes after the seats.
    constexpr int abstainEntry() const { return seats; }
};
