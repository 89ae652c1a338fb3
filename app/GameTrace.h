#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
}  // namespace engine
struct DemoTable;

// What the player at the table sees, told as lines of text: night and day,
// the prompts that open, the countdown, who speaks, deaths, votes and their
// tallies, the sheriff, self-destructions, gifts, the connection and the
// result; at the Bear tables also the bear's roar, the knight's duel and the
// white wolf king's victim. Each frame it compares the table state (PlayerData) and the
// running scene's visible prompts with what it saw the frame before and
// writes what changed. It only reads; it never touches what it watches.
class GameTrace {
public:
    using Sink = std::function<void(const std::string&)>;

    // `table`: whose connection to watch (null: the standard 12-seat table's).
    explicit GameTrace(Sink sink, const DemoTable* table = nullptr);

    // Compares this frame with the last one; `gameSeconds` stamps the lines.
    void observe(double gameSeconds);
    // A line of the host's own (the automatic player's actions, the host's
    // steps), stamped like the others.
    void say(const std::string& text);

    // Seat as the players count it, with the name when the table told it:
    // "seat 3 (Chen)". "nobody" for -1.
    static std::string seatName(int seat);
    static std::string identityName(int identity);
    static std::string stateName(int state);

private:
    struct Prompt {
        const char* root;   // designer root of the prompt
        const char* label;  // what it asks or tells
    };
    struct Seen {
        std::string scene;
        bool atTable = false;  // the table's designer root is in the scene
        bool connected = false;
        bool snapshot = false;
        int state = -1;
        int day = 0;
        int seat = -1;
        int identity = -1;
        int speaker = -1;
        int sheriff = -1;
        int boom = -1;
        int victim = -1;
        int win = -1;
        bool roared = false;
        int knight = -1;
        int duelled = -1;
        bool knightDied = false;
        int kingVictim = -1;
        int identities[12] = {};
        bool dead[12] = {};
        int candidates[12] = {};
        bool runOff[12] = {};
        int votes[12] = {};
        int wolfPicks[12] = {};
        int gifts[12] = {};
        int countdown = -1;
        std::map<std::string, bool> prompts;
    };

    Seen look(engine::Scene* scene) const;
    void tellTable(const Seen& now);
    void tellPrompts(const Seen& now, engine::Scene* scene);
    void tellBearTable(const Seen& now);
    void tellVotes(const Seen& now);
    void tellResult(const Seen& now);
    void write(const std::string& text);
    std::string promptText(const std::string& root, engine::Node* node) const;

    Sink _sink;
    const DemoTable* _table;
    double _now = 0;
    bool _first = true;
    Seen _last;
    static const std::vector<Prompt>& prompts();
};
