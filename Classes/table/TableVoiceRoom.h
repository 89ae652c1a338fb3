#pragma once

// A table's voice room: the channel of the room, entered with the own seat
// and left at the game over or the quit; the speaker talks, everyone else
// listens. Every table has one; the voice kit itself is the bridge's.
class TableVoiceRoom {
public:
    // Joins "channel_<roomID>" as seat + 1.
    void enter() const;
    void quit() const;
    // The speaker of the table state (PlayerData::sayId) talks under its seat
    // + 1; the others listen (uid 0 while nobody speaks).
    void followSpeaker() const;
};
