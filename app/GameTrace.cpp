/*
 * Tells the game as text by comparing one frame with the next. observe() has look() copy the
 * PlayerData globals and the scene's visible prompts into a Seen, lets the tell functions write
 * what differs from `_last`, and then makes the new copy `_last`. The first frame writes only the
 * scene name and serves as the baseline. Table events are told only while the table's root is in
 * the scene, but `_last` is replaced in every frame. Lines pass through write(), which stamps them
 * with the time of the latest observe().
 */
#include "GameTrace.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Engine.h"
#include "GameGiftShowLayer.h"
#include "PlayerData.h"
#include "DemoTable.h"
#include "SceneLook.h"
#include "UserData.h"
#include "VoteTally.h"
#include "engine/ui/UI.h"

namespace {

// The scene's own name wins over its class name. observe() compares this text to notice a scene
// change, so moving between two scenes that give the same text writes no "scene:" line.
std::string typeName(const engine::Scene* scene) {
    if (!scene) return "(no scene)";
    if (!scene->getName().empty()) return scene->getName();
    int status = 0;
    // The demangler returns a buffer allocated with malloc, so the pointer releases it with
    // std::free, not delete. Dereferencing `scene` inside typeid yields the class of the actual
    // object rather than engine::Scene.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*scene).name(), nullptr, nullptr, &status),
                                                std::free);
    // When demangling fails the raw type name is used, so the result is still a text that can be
    // compared.
    return status == 0 && name ? name.get() : typeid(*scene).name();
}

using SceneLook::shown;
engine::Node* findIn(engine::Node* root, const std::string& name) { return SceneLook::find(root, name); }

// A text node that is absent, of another type or hidden gives an empty string, which the callers
// treat as nothing to add.
std::string textOf(engine::Node* root, const char* name) {
    auto* text = dynamic_cast<engine::ui::Text*>(findIn(root, name));
    return text && text->isVisible() ? text->getString() : std::string();
}

// Gifts on show per seat, as the table's per-seat gift displays hold them:
// the bad gifts stuck on the seat and the count of every good-gift slot.
void countGifts(engine::Node* node, int (&gifts)[PlayerData::SEAT_COUNT]) {
    if (!node) return;
    if (auto* display = dynamic_cast<GameGiftShowLayer*>(node)) {
        if (PlayerData::isSeat(display->seatId)) {
            // The seat's count is set, not added to: 2 bad gifts and good-gift slots holding 1 and
            // 3 give 6. A display is not searched any deeper, and one without a valid seat is
            // passed over so that it cannot index outside `gifts`.
            int count = static_cast<int>(display->getBadItems().size());
            for (int slot = 0; slot < PlayerData::GIFT_SLOT_COUNT; ++slot) count += display->getSlotCount(slot);
            gifts[display->seatId] = count;
        }
        return;
    }
    for (engine::Node* child : node->getChildren()) countGifts(child, gifts);
}

// Takes seats counted from 0 and prints them counted from 1: {0, 2, 4} becomes "1, 3 and 5", {3}
// becomes "4", and an empty list becomes an empty string.
std::string seatList(const std::vector<int>& seats) {
    std::string out;
    for (size_t i = 0; i < seats.size(); ++i) {
        if (i) out += i + 1 == seats.size() ? " and " : ", ";
        out += std::to_string(seats[i] + 1);
    }
    return out;
}

}  // namespace

// The prompts the standard table can open, by the root of their designer
// files. (The speech bar stays up all game: "you speak" tells a speech.)
const std::vector<GameTrace::Prompt>& GameTrace::prompts() {
    // Built once and shared by look() and tellPrompts(). Both walk this same list, which is why
    // tellPrompts() can read a root with at(). The order here is also the order of the lines when
    // several prompts open in one frame.
    static const std::vector<Prompt> list = {
        {"IdentityShowLayer", "identity card"},
        {"CloseEyesLayer", "night falls: everybody closes their eyes"},
        {"NightCommonLayer", "night: waiting for the others to act"},
        {"NightWorfSkillLayer", "wolves: tap a player to kill tonight"},
        {"NightProphetSkillLayer", "prophet: tap a player to check"},
        {"NightPladinSkillLayer", "guard: tap a player to protect tonight"},
        {"NightWarlockSkillLayer", "witch"},
        {"OpenEyesLayer", "dawn: everybody opens their eyes"},
        {"PoliceElectionLayer", "sheriff election: run or withdraw"},
        {"VetorLayer", "vote"},
        {"PoliceElectedTicketsLayer", "board: sheriff vote tally"},
        {"PoliceElectedResultLayer", "board: the new sheriff"},
        {"PoliceSelectSayOrderLayer", "sheriff: choose the speaking order"},
        {"DeadInfoLayer", "death notice"},
        {"OutPersonTicketsLayer", "board: exile vote tally"},
        {"DeadSkillLayer", "skill of the dead"},
        {"DayWorfSkillLayer", "wolf: the self-destruct button is yours"},
        {"WorfBoomAnimationLayer", "a wolf destroys himself"},
        {"DayBearRoarReminderLayer", "dawn: the bear's roar"},
        {"DayKnightSkillLayer", "the knight's duel"},
        {"WorfKingBoomSkillLayer", "white wolf king: tap a player to take with you"},
        {"ReConnectLayer", "the table connection is down: reconnecting"},
        {"GameOverLayer", "end-of-game report"},
        {"GameOver6Layer", "end-of-game report"},
    };
    return list;
}

// `_table` is called without a null test in look() and observe(), so a null argument is replaced
// here by the table of rules type 0.
GameTrace::GameTrace(Sink sink, const DemoTable* table)
    : _sink(std::move(sink)), _table(table ? table : DemoTable::of(0)) {}

// A code without a case is printed as its number, so it still shows up in the trace.
std::string GameTrace::identityName(int identity) {
    switch (identity) {
        case PlayerData::IDENTITY_WOLF: return "a werewolf";
        case PlayerData::IDENTITY_VILLAGER: return "a villager";
        case PlayerData::IDENTITY_HUNTER: return "the hunter";
        case PlayerData::IDENTITY_PROPHET: return "the prophet";
        case PlayerData::IDENTITY_WITCH: return "the witch";
        case PlayerData::IDENTITY_GUARD: return "the guard";
        case PlayerData::IDENTITY_HIDDEN: return "unknown";
        case PlayerData::IDENTITY_GOOD: return "on the good side";
        case PlayerData::IDENTITY_BEAR: return "the bear";
        case PlayerData::IDENTITY_KNIGHT: return "the knight";
        case PlayerData::IDENTITY_WHITE_WOLF_KING: return "the white wolf king";
        default: return "identity " + std::to_string(identity);
    }
}

// The same numbers are tested directly in observe(), tellTable(), tellBearTable(), tellVotes() and
// tellResult(), so a change of numbering has to reach those as well.
std::string GameTrace::stateName(int state) {
    switch (state) {
        case 0: return "identities are dealt";
        case 1: return "night falls";
        case 2: return "night: the wolves, the prophet and the guard act";
        case 3: return "night: the witch acts";
        case 4: return "sheriff sign-up";
        case 5: return "the sheriff candidates speak";
        case 6: return "sheriff vote";
        case 7: return "the sheriff is elected";
        case 8: return "news of the night";
        case 9: return "last words";
        case 10: return "skills of the dead";
        case 11: return "the sheriff picks the speaking order";
        case 12: return "exile vote";
        case 13: return "exile result";
        case 14: return "last words of the exiled";
        case 15: return "dawn";
        case 16: return "day speeches";
        case 17: return "the dead hunter shoots";
        case 18: return "the bear roars or stays silent";
        case 19: return "the knight's duel";
        case 20: return "the white wolf king takes a victim";
        case 21: return "the white wolf king's victim";
        case 999: return "game over";
        default: return "state " + std::to_string(state);
    }
}

std::string GameTrace::seatName(int seat) {
    // This test also guards the index into allPlayerName below.
    if (!PlayerData::isSeat(seat)) return "nobody";
    std::string out = "seat " + std::to_string(seat + 1);
    if (!PlayerData::allPlayerName[seat].empty()) out += " (" + PlayerData::allPlayerName[seat] + ")";
    return out;
}

void GameTrace::write(const std::string& text) {
    if (!_sink) return;
    char stamp[32];
    // One decimal, padded to seven characters so that the lines align: 12.34 gives "[   12.3s] ".
    // snprintf cuts anything that would not fit into `stamp`.
    std::snprintf(stamp, sizeof stamp, "[%7.1fs] ", _now);
    _sink(stamp + text);
}

// The stamp is the time given to the latest observe(), so a line said earlier in a frame than
// observe() carries the previous frame's time, and one said before the first observe() carries
// 0.0.
void GameTrace::say(const std::string& text) { write(text); }

// Copies values instead of keeping references, because the PlayerData globals change in place and
// `_last` must still hold what the previous frame showed.
GameTrace::Seen GameTrace::look(engine::Scene* scene) const {
    Seen s;
    s.scene = typeName(scene);
    // Connected once the server answered: a listener that only accepted is
    // no table server yet.
    s.connected = PlayerData::isConnecting && _table->answered();
    s.snapshot = PlayerData::isGotoGame;
    s.state = PlayerData::gameState;
    s.day = PlayerData::dayCount;
    s.seat = PlayerData::selfSeatId;
    s.identity = PlayerData::selfIdentity;
    s.speaker = PlayerData::sayId;
    s.sheriff = PlayerData::sheriffId;
    s.boom = PlayerData::boomID;
    s.victim = PlayerData::allWorfSelect;
    s.win = PlayerData::winID;
    s.roared = PlayerData::isBearRoar;
    s.knight = PlayerData::knightSeatId;
    s.duelled = PlayerData::knightEnemySeatId;
    s.knightDied = PlayerData::isKnightDeadOfDuel;
    s.kingVictim = PlayerData::whiteWorfKillSeatId;
    // The arrays in Seen have 12 entries, so SEAT_COUNT must not be larger. The countGifts() call
    // below accepts only an array of exactly SEAT_COUNT entries and stops the build if the two
    // sizes differ.
    for (int i = 0; i < PlayerData::SEAT_COUNT; ++i) {
        s.identities[i] = PlayerData::playerIdentity[i];
        s.dead[i] = PlayerData::allPlayerDie[i];
        s.candidates[i] = PlayerData::sheriffUp[i];
        s.runOff[i] = PlayerData::tiredUp[i];
        s.votes[i] = PlayerData::allPlayerSelect[i];
        s.wolfPicks[i] = PlayerData::selectSeatId[i];
    }
    engine::Node* table = findIn(scene, "MainGameScene");
    s.atTable = table != nullptr;
    // Without the table root the gift counts stay 0, the value they have in a fresh Seen.
    if (table) countGifts(scene, s.gifts);
    auto* times = dynamic_cast<engine::ui::Text*>(findIn(table, "txt_times"));
    // Text that does not start with a number reads as 0. The countdown stays -1 when there is no
    // such text node, and tellTable() announces neither value.
    if (times) s.countdown = std::atoi(times->getString().c_str());
    // Stores an entry for each prompt, open or not, since tellPrompts() looks the roots up with
    // at(), which throws on a missing key.
    for (const Prompt& p : prompts()) s.prompts[p.root] = shown(findIn(scene, p.root));
    return s;
}

void GameTrace::observe(double gameSeconds) {
    _now = gameSeconds;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    Seen now = look(scene);
    if (_first || now.scene != _last.scene) write("scene: " + now.scene);
    // The first snapshot is only a baseline. Without this return, a trace that starts in the
    // middle of a game would report the whole standing state as if it had just happened.
    if (_first) {
        _first = false;
        _last = now;
        return;
    }
    if (now.connected != _last.connected) {
        if (now.connected) {
            write("connected to the table server");
        } else {
            // Losing the connection counts as a drop only during a running game. After state 999,
            // or away from the table, it is told as an ordinary close.
            if (now.atTable && now.state != 999) {
                const Connection::Ending ending = _table->ending();
                write("the table connection dropped" + (ending.text.empty() ? std::string() : ": " + ending.text));
            } else {
                write("the table connection is closed");
            }
        }
    }
    // The table state means nothing away from the table (it is reset there).
    if (now.atTable) {
        // The order sets how events of one frame read: the phase and table events first, then the
        // vote tally, then the prompts, and the result last.
        tellTable(now);
        tellVotes(now);
        tellPrompts(now, scene);
        tellResult(now);
    }
    // Done away from the table too, so on arrival the comparison is with the last frame before it.
    // That frame had no gifts counted, so gifts already on show are told as received.
    _last = now;
}

void GameTrace::tellTable(const Seen& now) {
    // Only the reconnect loading scene clears this flag; at the table it
    // tells that the server sent the whole game again.
    if (now.snapshot && !_last.snapshot) write("rejoined the running game: the server sent the whole table again");
    // A change of either value writes one line with both, and nothing is written while the own
    // seat is not valid.
    if (now.seat != _last.seat || now.identity != _last.identity) {
        if (PlayerData::isSeat(now.seat)) write("you sit at " + seatName(now.seat) + " and are " + identityName(now.identity));
    }
    if (now.state != _last.state) {
        // The heading comes before the phase line: state 15 with day count 2 writes "======== day
        // 2 ========" and then "phase: dawn".
        if (now.state == 1) write("======== night " + std::to_string(now.day) + " ========");
        if (now.state == 15) write("======== day " + std::to_string(now.day) + " ========");
        write("phase: " + stateName(now.state));
        // Called only in the frame where the state changes, so the roar and duel values must be in
        // the same snapshot as the new state to be told.
        tellBearTable(now);
    }
    for (int i = 0; i < PlayerData::SEAT_COUNT; ++i) {
        // The own seat is skipped because the "you sit at" line covers it. A change to
        // IDENTITY_HIDDEN is skipped too, as it reveals nothing.
        if (now.identities[i] != _last.identities[i] && i != now.seat && now.identities[i] != PlayerData::IDENTITY_HIDDEN) {
            write("you know: " + seatName(i) + " is " + identityName(now.identities[i]));
        }
    }
    for (int i = 0; i < PlayerData::SEAT_COUNT; ++i) {
        // The index is the wolf's seat and the value is the seat pointed at. A pick that is
        // cleared is no valid seat and passes silently.
        if (now.wolfPicks[i] != _last.wolfPicks[i] && PlayerData::isSeat(now.wolfPicks[i])) {
            const std::string target = seatName(now.wolfPicks[i]);
            write(i == now.seat ? "you, the wolf at " + seatName(i) + ", point at " + target
                                : "the wolf at " + seatName(i) + " points at " + target);
        }
    }
    if (now.victim != _last.victim && PlayerData::isSeat(now.victim)) {
        write("the witch learns the wolves' victim: " + seatName(now.victim));
    }
    std::vector<int> running, withdrew;
    bool candidatesChanged = false;
    for (int i = 0; i < PlayerData::SEAT_COUNT; ++i) {
        // A change counts only if neither the old nor the new value is 2: going from 0 to 1
        // counts, going from 1 to 2 does not.
        candidatesChanged |= now.candidates[i] != _last.candidates[i] && now.candidates[i] != 2 && _last.candidates[i] != 2;
        if (now.candidates[i] == 1) running.push_back(i);
        if (now.candidates[i] == -2) withdrew.push_back(i);
    }
    // One change repeats the whole list. With seats 0 and 4 at 1 and seat 2 at -2 the line is
    // "sheriff candidates: 1 and 5; withdrew: 3".
    if (candidatesChanged && (!running.empty() || !withdrew.empty())) {
        std::string line = "sheriff candidates: " + (running.empty() ? std::string("none") : seatList(running));
        if (!withdrew.empty()) line += "; withdrew: " + seatList(withdrew);
        write(line);
    }
    if (now.sheriff != _last.sheriff && PlayerData::isSeat(now.sheriff)) {
        write(seatName(now.sheriff) + " holds the sheriff badge");
    }
    if (now.speaker != _last.speaker && PlayerData::isSeat(now.speaker)) {
        // The seconds come straight from UserData::miTime, not from the snapshot, so they are the
        // value at the moment of writing.
        write(now.speaker == now.seat ? "you speak (" + std::to_string(UserData::miTime) + "s)"
                                      : seatName(now.speaker) + " speaks");
    }
    std::vector<int> runOff;
    bool runOffChanged = false;
    for (int i = 0; i < PlayerData::SEAT_COUNT; ++i) {
        runOffChanged |= now.runOff[i] != _last.runOff[i];
        if (now.runOff[i]) runOff.push_back(i);
    }
    // Clearing the marks is a change as well, but it leaves the list empty and writes nothing.
    if (runOffChanged && !runOff.empty()) write("tie: seats " + seatList(runOff) + " speak again and go to a run-off vote");
    if (now.kingVictim != _last.kingVictim && PlayerData::isSeat(now.kingVictim)) {
        write("the white wolf king takes " + seatName(now.kingVictim) + " with him");
    }
    if (now.boom != _last.boom && PlayerData::isSeat(now.boom)) {
        write(seatName(now.boom) + " reveals himself as a wolf and destroys himself: the day ends");
    }
    for (int i = 0; i < PlayerData::SEAT_COUNT; ++i) {
        if (now.dead[i] && !_last.dead[i]) write(seatName(i) + (i == now.seat ? " (you) is dead" : " is dead"));
        // State 0 is left out so that death marks cleared while the identities are dealt are not
        // told as revivals.
        if (!now.dead[i] && _last.dead[i] && now.state != 0) write(seatName(i) + " is alive again");
    }
    for (int i = 0; i < PlayerData::SEAT_COUNT; ++i) {
        // Only the totals are compared. Going from 2 to 3 writes "(3 on show)", several gifts
        // within one frame give a single line, and any fall in the total is told as a wipe.
        if (now.gifts[i] > _last.gifts[i]) {
            write(seatName(i) + " receives a gift (" + std::to_string(now.gifts[i]) + " on show)");
        } else if (now.gifts[i] < _last.gifts[i]) {
            write(seatName(i) + " has the thrown gifts wiped off");
        }
    }
    // A running countdown falls, so only a rise marks a new one: 20 to 19 is silent, 0 to 30
    // writes "countdown: 30s". The scene test keeps the first value after a scene change from
    // being announced.
    if (now.countdown > _last.countdown && now.countdown > 0 && now.scene == _last.scene) {
        write("countdown: " + std::to_string(now.countdown) + "s");
    }
}

// The Bear rules' own moments, told as their states begin.
void GameTrace::tellBearTable(const Seen& now) {
    if (now.state == 18) {
        write(now.roared ? "the bear roars: a wolf sits beside him" : "the bear stays silent: no wolf beside him");
    }
    // Both duellists must be valid seats, otherwise the line would name "nobody".
    if (now.state == 19 && PlayerData::isSeat(now.knight) && PlayerData::isSeat(now.duelled)) {
        write(seatName(now.knight) + ", the knight, duels " + seatName(now.duelled) + ": " +
              (now.knightDied ? "the knight dies" : seatName(now.duelled) + " dies"));
    }
}

void GameTrace::tellVotes(const Seen& now) {
    bool changed = false;
    bool any = false;
    for (int i = 0; i < PlayerData::SEAT_COUNT; ++i) {
        changed |= now.votes[i] != _last.votes[i];
        any |= now.votes[i] != -1;
    }
    // A new or changed vote writes the whole tally again. When each seat is back at -1 there is
    // nothing to count, so clearing the votes stays silent.
    if (!changed || !any) return;
    VoteTally::Result result;
    std::string what;
    // State 7 is included so that votes first seen once the election is decided are still counted
    // as sheriff votes. In all other states a changed vote is tallied as an exile vote.
    if (now.state == 6 || now.state == 7) {
        result = VoteTally::sheriffElection(PlayerData::allPlayerSelect, PlayerData::sheriffUp);
        what = "sheriff vote";
    } else {
        result = VoteTally::exileVote(PlayerData::allPlayerSelect, PlayerData::allPlayerDie, -1, PlayerData::sheriffId);
        what = "exile vote";
    }
    std::string line = what + " tally:";
    for (const auto& group : result.groups) {
        // Group keys and voters are seats counted from 0: key 3 with voters 0 and 5 adds " seat 4
        // <- 1 and 6 (2);".
        line += group.key == VoteTally::kAbstain ? " abstained" : " seat " + std::to_string(group.key + 1);
        line += " <- " + seatList(group.voters) + " (" + std::to_string(group.voters.size()) + ");";
    }
    if (result.tie) line += " a tie";
    write(line);
}

// Gives the words shown inside a prompt, read once as it opens, so text that changes while it
// stays open is not told. An empty result leaves only the prompt's label.
std::string GameTrace::promptText(const std::string& root, engine::Node* node) const {
    if (root == "VetorLayer") return textOf(node, "txt_title");
    if (root == "DeadSkillLayer") return textOf(node, "txt_skill");
    if (root == "DeadInfoLayer" && shown(findIn(node, "i_noDeadInfo"))) return "nobody died";
    if (root == "NightWarlockSkillLayer") {
        std::string text = textOf(node, "txt_skillTitle");
        std::string number = textOf(node, "txt_deadNumber");
        std::string info = textOf(node, "txt_deadInfo");
        std::string pick = textOf(node, "txt_selectDuYao");
        // Number and info form one phrase and the pick another. Empty parts are left out, so " / "
        // appears only between two texts: a title "T", number "4" and info " died" give "T / 4
        // died".
        for (const std::string& part : {number + info, pick}) {
            if (!part.empty()) text += (text.empty() ? "" : " / ") + part;
        }
        return text;
    }
    return "";
}

void GameTrace::tellPrompts(const Seen& now, engine::Scene* scene) {
    for (const Prompt& p : prompts()) {
        bool on = now.prompts.at(p.root);
        bool was = _last.prompts.count(p.root) ? _last.prompts.at(p.root) : false;
        // Only the opening is told. A prompt that closes and opens again in a later frame is told
        // again.
        if (on && !was) {
            std::string line = std::string("prompt: ") + p.label;
            std::string text = promptText(p.root, findIn(scene, p.root));
            if (!text.empty()) line += ": \"" + text + "\"";
            write(line);
        }
    }
}

void GameTrace::tellResult(const Seen& now) {
    // Written once, in the frame where the state becomes 999.
    if (now.state != 999 || _last.state == 999) return;
    // Any `win` value other than 1 is told as a win for the werewolves.
    const bool goodWon = now.win == 1;
    const bool wolf = PlayerData::isWolfSide(now.identity);
    // The player wins when exactly one of the two is true: the good side won and he is no wolf, or
    // it lost and he is one.
    write(std::string("result: ") + (goodWon ? "the good side wins" : "the werewolves win") + " - you " +
          (goodWon != wolf ? "win" : "lose"));
}
