#pragma once

#include <initializer_list>

#include "TableShape.h"

class TableRequests;
class TableVoiceRoom;
namespace engine {
class Node;
}

// Whose downloaded heads go when a table is left: the seats of the table's
// shape but the kept one (the own seat of a variant table, whose picture the
// menus show).
struct TableLeaveHeads {
    TableShape shape = TableShape::standard();
    int keptSeat = -1;
};

// A table's way out, shared by both of its exits (back after the game over,
// quit from the settings): its schedules stop (the rejoin too), the voice
// room is left when the game did not already leave it, the table connection
// closes, the scene stack becomes one new main menu, the seats' downloaded
// heads are dropped and the table state is reset.
class TableLeave {
public:
    using Heads = TableLeaveHeads;

    static void leave(engine::Node& table, std::initializer_list<const char*> scheduleKeys, bool quitVoice,
                      const TableVoiceRoom& voice, TableRequests& requests, const Heads& heads = Heads());
    // The seats' downloaded head pictures out of the texture cache ("nopic"
    // and empty keys are no download).
    static void dropHeadTextures(const Heads& heads);
};
