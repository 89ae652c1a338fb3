/*
 * Plays the local seat by itself, through the same buttons and heads a person would touch. Each
 * frame act looks at the running scene, then hands over to the night, speech and day steps, which
 * read PlayerData and the widgets on show to choose an answer. Every answer waits for a step key
 * in _steps, most of them built from the day, the speaking turn or the vote showing, so a new
 * occasion is a new step. Targets are seat numbers, with -1 for nobody.
 */
#include "AutoPlayer.h"

#include <string>

#include "engine/Engine.h"
#include "GameTrace.h"
#include "PlayerData.h"
#include "SceneLook.h"
#include "engine/ui/TouchInjector.h"
#include "engine/ui/UI.h"

namespace {

using SceneLook::alive;
using SceneLook::self;
using SceneLook::shown;
using SceneLook::usable;
engine::Node* findIn(engine::Node* root, const std::string& name) { return SceneLook::find(root, name); }

bool isSpeechState(int state) { return state == 5 || state == 9 || state == 14 || state == 16; }

}  // namespace

AutoPlayer::AutoPlayer(Say say) : _say(std::move(say)) {}

bool AutoPlayer::due(const std::string& key, double delay) { return _steps.due(key, delay); }

// A missing button and a refused touch both give false, and both are reported as not taken.
bool AutoPlayer::pressButton(engine::Node* root, const char* name, const std::string& what) {
    engine::Node* button = findIn(root, name);
    const bool took = button && engine::TouchInjector::press(button);
    if (_say) _say("you " + what + (took ? "" : " (the touch was not taken)"));
    return took;
}

bool AutoPlayer::tapSeat(int seat, const std::string& what) {
    // The target searches give -1 when no seat fits; that ends here, with no touch and nothing
    // said.
    if (seat < 0 || seat >= _seats) return false;
    engine::Node* head = headButton(seat);
    const bool took = head && engine::TouchInjector::press(head);
    if (_say) _say("you tap " + GameTrace::seatName(seat) + ": " + what + (took ? "" : " (the touch was not taken)"));
    return took;
}

// Takes the highest living seat that is neither the own nor a known wolf's. With six seats, self
// at 5 and a fellow wolf at 4, the result is 3 if that seat lives.
int AutoPlayer::wolfTarget() const {
    for (int seat = _seats - 1; seat >= 0; --seat) {
        if (seat != self() && alive(seat) && !PlayerData::isWolfSide(PlayerData::playerIdentity[seat])) return seat;
    }
    return -1;
}

// Takes the lowest living seat whose identity is still hidden, so a check is not spent on a seat
// already known.
int AutoPlayer::checkTarget() const {
    for (int seat = 0; seat < _seats; ++seat) {
        if (seat != self() && alive(seat) && PlayerData::playerIdentity[seat] == PlayerData::IDENTITY_HIDDEN) return seat;
    }
    return -1;
}

// Guards the own seat unless it was the last one guarded, since the same seat is not chosen twice
// running. With self 2 and guardBefore 2 the search gives 0 if alive, then 1, then 3.
int AutoPlayer::guardTarget() const {
    if (self() != PlayerData::guardBefore) return self();
    for (int seat = 0; seat < _seats; ++seat) {
        if (alive(seat) && seat != PlayerData::guardBefore) return seat;
    }
    return -1;
}

int AutoPlayer::knownWolf() const {
    // A wolf knows its fellows, so without this it would vote against its own side.
    if (PlayerData::isWolfSide(PlayerData::selfIdentity)) return -1;
    for (int seat = 0; seat < _seats; ++seat) {
        if (seat != self() && alive(seat) && PlayerData::isWolfSide(PlayerData::playerIdentity[seat])) return seat;
    }
    return -1;
}

// For the good side, seats already known to be good are passed over. A hidden seat above a known
// wolf is found first, so the votes and the hunter's shot ask knownWolf before this.
int AutoPlayer::otherTarget() const {
    if (PlayerData::isWolfSide(PlayerData::selfIdentity)) return wolfTarget();
    for (int seat = _seats - 1; seat >= 0; --seat) {
        const int known = PlayerData::playerIdentity[seat];
        if (seat != self() && alive(seat) && (known == PlayerData::IDENTITY_HIDDEN || PlayerData::isWolfSide(known))) {
            return seat;
        }
    }
    return -1;
}

int AutoPlayer::heirTarget() const {
    for (int seat = 0; seat < _seats; ++seat) {
        if (seat != self() && alive(seat)) return seat;
    }
    return -1;
}

// True from the second day on, once at least half of the known pack is dead. The own seat counts
// as pack whatever playerIdentity says of it. A pack of 4 with 2 dead gives 4 >= 4, true; with 1
// dead, 2 >= 4, false.
bool AutoPlayer::timeToSelfDestruct() const {
    if (PlayerData::dayCount < 2) return false;
    int pack = 0, dead = 0;
    for (int seat = 0; seat < _seats; ++seat) {
        if (!PlayerData::isWolfSide(PlayerData::playerIdentity[seat]) && seat != self()) continue;
        ++pack;
        if (PlayerData::allPlayerDie[seat]) ++dead;
    }
    return pack > 0 && 2 * dead >= pack;
}

void AutoPlayer::night(engine::Node* scene, int state, int day) {
    const std::string night = std::to_string(day);
    if (state == 2 && !PlayerData::isActionFinish) {
        // due comes after the shown test, so the step is not asked for before its prompt is on
        // screen.
        if (shown(findIn(scene, "NightWorfSkillLayer")) && due("wolf:" + night, kThinkSeconds)) {
            tapSeat(wolfTarget(), "the wolves' kill");
        }
        if (shown(findIn(scene, "NightProphetSkillLayer")) && due("check:" + night, kThinkSeconds)) {
            tapSeat(checkTarget(), "the prophet's check");
        }
        if (shown(findIn(scene, "NightPladinSkillLayer")) && due("guard:" + night, kThinkSeconds)) {
            tapSeat(guardTarget(), "the guard's protection");
        }
    }
    engine::Node* witch = findIn(scene, "NightWarlockSkillLayer");
    if (state == 3 && shown(witch) && !PlayerData::isActionFinish) {
        // The buttons on show tell which question is open, and the order matters: a btn_ok that
        // cannot be used falls through to declining, and the poison question is reached only when
        // neither antidote button applies.
        if (usable(findIn(witch, "btn_ok"))) {
            if (due("witch-save:" + night, kThinkSeconds)) pressButton(witch, "btn_ok", "use the antidote");
        } else if (shown(findIn(witch, "btn_no"))) {
            if (due("witch-decline:" + night, kThinkSeconds)) pressButton(witch, "btn_no", "do not save the victim");
        } else if (shown(findIn(witch, "btn_kill_no"))) {
            if (PlayerData::warlockkillCount > 0) {
                if (due("witch-poison:" + night, kThinkSeconds)) tapSeat(otherTarget(), "the witch's poison");
            } else if (due("witch-no-poison:" + night, kThinkSeconds)) {
                pressButton(witch, "btn_kill_no", "use no poison");
            }
        }
    }
}

void AutoPlayer::speech(engine::Node* scene, int state) {
    if (!isSpeechState(state) || PlayerData::sayId != self()) {
        _lastSpeaker = PlayerData::sayId;
        return;
    }
    // Counts a turn only when the speaker changes to the own seat. If the last speaker was 3 and
    // self is 2, the first frame adds one and stores 2; later frames of that turn add nothing, so
    // its keys stay the same.
    if (_lastSpeaker != self()) ++_speechCount;
    _lastSpeaker = self();
    engine::Node* bar = findIn(scene, "ChangeSayLayer");
    if (!shown(findIn(bar, "btn_sayEnd"))) return;
    const std::string turn = std::to_string(_speechCount);
    if (state == 16 && !_boughtTime) {
        engine::Node* table = findIn(scene, "MainGameScene");
        if (usable(findIn(table, "btn_addTime")) && due("time:" + turn, 1.0)) {
            // Set before the press, so even a touch that is not taken uses up the one purchase.
            _boughtTime = true;
            pressButton(table, "btn_addTime", "buy extra speaking time");
        }
    }
    if (_variant) {
        if (variantSelfDestruction(scene, state, turn)) {
            // The self-destruction has ended the turn; marking its end step done keeps btn_sayEnd
            // from being pressed as well.
            _steps.markDone("end:" + turn);
            return;
        }
    } else if (engine::Node* boom = findIn(scene, "DayWorfSkillLayer");
               state == 16 && PlayerData::isWolfSide(PlayerData::selfIdentity) && timeToSelfDestruct() &&
               usable(findIn(boom, "btn_boom")) && due("boom:" + turn, kThinkSeconds)) {
        pressButton(boom, "btn_boom", "reveal yourself and self-destruct");
        _steps.markDone("end:" + turn);
        return;
    }
    if (due("end:" + turn, kSpeechSeconds)) pressButton(bar, "btn_sayEnd", "end your speech");
}

void AutoPlayer::dayPrompts(engine::Node* scene, int state, int day) {
    const std::string today = std::to_string(day);
    engine::Node* election = findIn(scene, "PoliceElectionLayer");
    const int identity = PlayerData::selfIdentity;
    // Only these roles stand for sheriff, and the Bear tables have their own pair.
    const bool runs = _bear ? identity == PlayerData::IDENTITY_WITCH || identity == PlayerData::IDENTITY_KNIGHT
                            : identity == PlayerData::IDENTITY_PROPHET || identity == PlayerData::IDENTITY_GUARD;
    if (state == 4 && runs && usable(findIn(election, "btn_electionOk")) && due("run:" + today, 1.0)) {
        pressButton(election, "btn_electionOk", "run for sheriff");
    }

    // Every showing of the vote prompt gets its answer: a day may have the
    // sheriff vote, its run-off, the exile vote and its run-off.
    engine::Node* vote = findIn(scene, "VetorLayer");
    const bool voteOpen =
        (state == 6 || state == 12) && shown(vote) && shown(findIn(vote, "btn_giveup")) && !PlayerData::isActionFinish;
    // Counts the change from closed to open, not the frames. A prompt open for 50 frames stays
    // "vote:1", and the next showing becomes "vote:2".
    if (voteOpen && !_voteOpen) ++_voteShowings;
    _voteOpen = voteOpen;
    if (voteOpen && due("vote:" + std::to_string(_voteShowings), kThinkSeconds)) {
        int target = -1;
        // The sheriff vote goes to the lowest other candidate and a run-off to the lowest living
        // tied seat. If neither exists the target stays -1, and the vote is given up instead.
        if (state == 6) {
            for (int seat = 0; seat < _seats && target < 0; ++seat) {
                if (PlayerData::sheriffUp[seat] == 1 && seat != self()) target = seat;
            }
        } else if (PlayerData::isPK) {
            for (int seat = 0; seat < _seats && target < 0; ++seat) {
                if (PlayerData::tiredUp[seat] && alive(seat)) target = seat;
            }
        } else {
            target = knownWolf() >= 0 ? knownWolf() : otherTarget();
        }
        if (target >= 0) {
            tapSeat(target, state == 6 ? "your sheriff vote" : "your exile vote");
        } else {
            pressButton(vote, "btn_giveup", "abstain");
        }
    }

    engine::Node* order = findIn(scene, "PoliceSelectSayOrderLayer");
    if (state == 11 && shown(order) && due("order:" + today, kThinkSeconds)) {
        pressButton(order, "btn_right", "let the speeches go to the right");
    }

    engine::Node* skill = findIn(scene, "DeadSkillLayer");
    if (_variant) {
        variantPrompts(scene, state, day);
    } else if (state == 10 && shown(skill) && !alive(self()) &&
        due("skill:" + today + ":" + std::to_string(PlayerData::sheriffAndHunter), kThinkSeconds)) {
        // The value 2 stands for the badge, and 0 leaves it to the identity: a hunter shoots,
        // anyone else hands the badge on. Any other value is the shot. The value is also part of
        // the step key, so a dead player who gets both prompts in one day answers each.
        const bool badge = PlayerData::sheriffAndHunter == 2 ||
                           (PlayerData::sheriffAndHunter == 0 && identity != PlayerData::IDENTITY_HUNTER);
        if (badge) {
            tapSeat(heirTarget(), "hand on the sheriff badge");
        } else {
            tapSeat(knownWolf() >= 0 ? knownWolf() : otherTarget(), "the hunter's shot");
        }
    }

    // The 6-seat tables' report has a layout of its own.
    engine::Node* report = findIn(scene, _seats == 6 ? "GameOver6Layer" : "GameOverLayer");
    if (shown(report) && due("back", kReportSeconds)) pressButton(report, "btn_back", "leave the table");
}

void AutoPlayer::act(double gameSeconds) {
    _steps.beginFrame(gameSeconds);
    _now = gameSeconds;
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    lookAtTable(scene);
    // Until the table is running and the own seat is known and in range nothing is played, but the
    // frame is still closed with endFrame.
    if (findIn(scene, "MainGameScene") && self() >= 0 && self() < _seats) {
        const int state = PlayerData::gameState;
        const int day = PlayerData::dayCount;
        if (alive(self())) night(scene, state, day);
        // The dead speak too: their last words.
        speech(scene, state);
        dayPrompts(scene, state, day);
    }
    _steps.endFrame();
}
