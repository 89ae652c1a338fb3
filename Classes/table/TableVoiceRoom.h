#pragma once

#include "TableShape.h"

// A table's voice room: the channel of the room, entered with the own seat
// and left at the game over or the quit; the speaker talks, everyone else
// listens. Every table has one; the voice kit itself is the bridge's. Seats
// count only inside the table's shape (at 6 seats, 6..11 are nobody).
class TableVoiceRoom {
public:
    explicit TableVoiceRoom(const TableShape& shape = TableShape::standard()) : _shape(shape) {}

    // Joins "channel_<roomID>" as seat + 1 (0 without a seat of the table).
    void enter() const;
    void quit() const;
    // The speaker of the table state (PlayerData::sayId) talks under its seat
    // + 1; the others listen (uid 0 while nobody speaks).
    void followSpeaker() const;

private:
    TableShape _shape;
};
