#pragma once

#include <initializer_list>

class TableRequests;
class TableVoiceRoom;
namespace engine {
class Node;
}

// A table's way out, shared by both of its exits (back after the game over,
// quit from the settings): its schedules stop (the rejoin too), the voice
// room is left when the game did not already leave it, the table connection
// closes, the scene stack becomes one new main menu, the seats' downloaded
// heads are dropped and the table state is reset.
class TableLeave {
public:
    static void leave(engine::Node& table, std::initializer_list<const char*> scheduleKeys, bool quitVoice,
                      const TableVoiceRoom& voice, TableRequests& requests);
};
