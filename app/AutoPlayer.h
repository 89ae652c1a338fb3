#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

namespace engine {
class Node;
}

// A simple player for the local seat of the standard table. It looks at the
// prompts the running scene shows and answers them as a player would, a
// moment after they open, with real touches on the scene's widgets (the
// touch injector the tests use): it never calls a request itself.
//
// Its habits: the wolves go for the highest living seat outside the pack;
// the prophet checks the lowest seat she knows nothing of; the guard guards
// herself, or the lowest seat she may; the witch saves the victim while she
// holds the antidote, else poisons the highest other living seat; the
// prophet and the guard run for sheriff; a speaker buys extra time once a
// game on a day speech and ends the speech after a few seconds; a wolf
// destroys himself on his own day speech once half the pack is dead; votes
// go to a known wolf, else to the first candidate (sheriff) or the highest
// other living seat (exile; in a run-off the first tied seat), at every
// showing of the vote prompt, run-offs included; the dead
// hunter shoots a known wolf or the highest other living seat and a dead
// sheriff hands the badge to the lowest living seat; at the end it looks at
// the report and goes back to the menu.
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

    void night(engine::Node* scene, int state, int day);
    void dayPrompts(engine::Node* scene, int state, int day);
    void speech(engine::Node* scene, int state);

    int wolfTarget() const;
    int checkTarget() const;
    int guardTarget() const;
    int otherTarget() const;
    int knownWolf() const;
    bool halfThePackIsDead() const;

    Say _say;
    double _now = 0;
    std::map<std::string, double> _wanted;  // key -> since when
    std::set<std::string> _wantedNow;
    std::set<std::string> _done;
    int _speechCount = 0;
    int _lastSpeaker = -1;
    bool _boughtTime = false;
    bool _voteOpen = false;  // the vote prompt waited for an answer last time
    int _voteShowings = 0;
};
