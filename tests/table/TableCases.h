#pragma once

#include <string>
#include <vector>

#include "PlayerData.h"
#include "TableSceneTest.h"
#include "support/ScriptedServer.h"

// The words the table tests share: the identities, a seat's life, the four
// tables by name, and the table server's messages as the decoders read them
// (the Bear tables' decoders read these the same way).
namespace tablecase {

using testsupport::WireFields;

enum : int {
    kWolf = PlayerData::IDENTITY_WOLF,
    kVillager = PlayerData::IDENTITY_VILLAGER,
    kHunter = PlayerData::IDENTITY_HUNTER,
    kProphet = PlayerData::IDENTITY_PROPHET,
    kWitch = PlayerData::IDENTITY_WITCH,
    kGuard = PlayerData::IDENTITY_GUARD,
    kHidden = PlayerData::IDENTITY_HIDDEN,
    kGood = PlayerData::IDENTITY_GOOD,
    kBear = PlayerData::IDENTITY_BEAR,
    kKnight = PlayerData::IDENTITY_KNIGHT,
    kWolfKing = PlayerData::IDENTITY_WHITE_WOLF_KING,
};
enum Life { ALIVE, DEAD };

inline std::string kindName(TableKind kind) {
    switch (kind) {
        case TableKind::Bear12: return "Bear12";
        case TableKind::Bear6: return "Bear6";
        case TableKind::Standard6: return "Standard6";
        case TableKind::Standard12: return "Standard12";
    }
    return "";
}
inline bool isBear(TableKind kind) { return kind == TableKind::Bear12 || kind == TableKind::Bear6; }
inline int seatsOf(TableKind kind) { return kind == TableKind::Bear6 || kind == TableKind::Standard6 ? 6 : 12; }

const WireFields kNight{"<#ACTION_1#>"};
const WireFields kWitchTurn{"<#ACTION_2#>"};
const WireFields kSignUp{"<#SHERIFF_1#>"};
const WireFields kSheriffSpeech{"<#SHERIFF_2#>"};
const WireFields kSheriffVote{"<#VOTER_1#>"};
const WireFields kExileVote{"<#VOTE#>"};
const WireFields kDaySpeech{"<#ALL_SAY#>"};
const WireFields kSheriffOrder{"<#SHERIFF_ACTION#>"};
// State 10; at a Bear table 17 or 10 by the night kill's kind.
const WireFields kDeadSkill{"<#HUNTER_SKILL#>"};
inline WireFields speaker(int seat) { return {"<#CHANGE_SAY_SHERIFF#>", seat}; }
inline WireFields dies(int seat) { return {"<#DIE_BY_SEAT#>", seat}; }
inline WireFields sheriffIs(int seat) { return {"<#SHERIFF_SEAT_ID#>", seat}; }
inline WireFields witchKnows(int antidotes, int poisons, int victim) {
    return {"<#WARLOCK_ALL#>", antidotes, poisons, victim};
}
inline WireFields seatList(const char* tag, const std::vector<int>& seats) {
    WireFields fields{tag, static_cast<int>(seats.size())};
    for (int seat : seats) fields.push_back(seat);
    return fields;
}
inline WireFields candidates(const std::vector<int>& seats) { return seatList("<#SHERIFF_ALL#>", seats); }
// A run-off of the exile vote between `seats`.
inline WireFields tieBreak(const std::vector<int>& seats) {
    WireFields fields = seatList("<#PK_UP#>", seats);
    fields.push_back(1);
    return fields;
}

// One row of a table's input cases: who the player is, what the server
// says first, the touches, and the requests that follow them.
template <class Step>
struct InputCase {
    const char* what;
    int identity;
    Life life;
    std::vector<WireFields> server;  // what the server says first, one tick each
    std::vector<Step> steps;
    std::vector<WireFields> sent;  // the requests that follow, in order; nothing else
    int money = 0;
    int bullets = 1;
};

}  // namespace tablecase
