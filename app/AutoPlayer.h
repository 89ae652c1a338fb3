#pragma once

#include <functional>
#include <string>

#include "DueSteps.h"

namespace engine {
class Node;
}

// A simple player for the local seat of a table: the standard table or a
// variant table (the Bear tables, the 6-seat standard table). It looks at
// the prompts the running scene shows and answers them as a player would, a
// moment after they open, with real touches on the scene's widgets (the
// touch injector the tests use): it never calls a request itself.
//
// Its habits: the wolves go for the highest living seat outside the pack;
// the prophet checks the lowest seat she knows nothing of; the guard guards
// herself, or the lowest seat she may; the witch saves the victim while she
// holds the antidote, else poisons the highest other living seat; the
// prophet and the guard run for sheriff; a speaker buys extra time once a
// game on a day speech and ends the speech after a few seconds; a wolf
// destroys himself on his own day speech from the second day on, once half
// the pack is dead; votes
// go to a known wolf, else to the first candidate (sheriff) or the highest
// other living seat (exile; in a run-off the first tied seat), at every
// showing of the vote prompt, run-offs included; the dead
// hunter shoots a known wolf or the highest other living seat and a dead
// sheriff hands the badge to the lowest living seat; at the end it looks at
// the report and goes back to the menu. At the Bear tables the witch and the
// knight run for sheriff instead of the prophet and the guard, the knight
// challenges the first other speaker of the day speeches to a duel, and the
// exploding white wolf king takes the seat the wolves would bite.
// (AutoPlayerVariantTable.cpp holds what differs at the variant tables.)
class AutoPlayer {
public:
    using Say = std::function<void(const std::string&)>;

    explicit AutoPlayer(Say say);

    // One look at the running scene; `gameSeconds` is the engine's clock.
    void act(double gameSeconds);

    // Seconds a prompt stays open before the player answers it.
    static constexpr double kThinkSeconds = 1.5;
    static constexpr double kSpeechSeconds = 4.0;
    static constexpr double kReportSeconds = 3.0;

private:
    // True once, when `key` has been wanted for `delay` seconds in a row.
    bool due(const std::string& key, double delay);
    bool pressButton(engine::Node* root, const char* name, const std::string& what);
    bool tapSeat(int seat, const std::string& what);
    // The running table's head button of `seat` (null when there is none).
    engine::Node* headButton(int seat) const;
    // Which table runs: the standard table or a variant table, and its seats.
    void lookAtTable(engine::Node* scene);

    // The variant tables' own prompts: the day skill (a wolf's
    // self-destruction, the knight's duel), the white wolf king's victim and
    // the dead players' skills (the hunter's shot, the badge).
    void variantPrompts(engine::Node* scene, int state, int day);
    // A wolf's self-destruction on his own day speech; true once pressed.
    bool variantSelfDestruction(engine::Node* scene, int state, const std::string& turn);

    void night(engine::Node* scene, int state, int day);
    void dayPrompts(engine::Node* scene, int state, int day);
    void speech(engine::Node* scene, int state);

    int wolfTarget() const;
    int checkTarget() const;
    int guardTarget() const;
    int otherTarget() const;
    int heirTarget() const;
    int knownWolf() const;
    // From the second day on, once half the pack is dead.
    bool timeToSelfDestruct() const;

    Say _say;
    double _now = 0;
    // The running table: a variant table's scene (else null) and its seats.
    engine::Node* _variant = nullptr;
    int _seats = 12;
    bool _bear = false;
    DueSteps _steps;
    int _speechCount = 0;
    int _lastSpeaker = -1;
    bool _boughtTime = false;
    bool _voteOpen = false;  // the vote prompt waited for an answer last time
    int _voteShowings = 0;
};

