// The state machine of the standard table, state by state: what each state
// shows to whom, its countdown, its bar and its entry sounds.
#include <set>

#include "DayProgressNode.h"
#include "MiMusic.h"
#include "NightCommonLayer.h"
#include "PlayerData.h"
#include "TableSceneTest.h"
#include "RQSocketUtilMain.h"
#include "WidgetLookup.h"

using testsupport::WireFields;

namespace {

// Only DEAD causes a message: the loop then reports the death of the own seat before the state
// arrives.
enum Life { ALIVE, DEAD };

// Count and warning are compared only when the bar is expected to be shown, so their values in
// kNoBar are never looked at.
struct Bar {
    bool shown;
    float count;
    float warning;
};
const Bar kNoBar{false, 0, -1};
// The speaker's own rows pass a warning of 10 with a count of 60. The other rows keep the default
// of -1, which is compared too.
Bar bar(float seconds, float warning = -1) { return Bar{true, seconds, warning}; }

// One row of the table below, filled by position, so a new member must go into each row at the
// same place.
struct StateCase {
    const char* what;
    int identity;
    Life life;
    std::vector<WireFields> before;  // what the server said before the state
    // The message that brings the state, with its arguments: the same GAME_FINISH tag with 1 or 0
    // expects different effects, 110 or 111.
    WireFields stateTag;
    int countdown;  // -1: the count goes on unchanged
    Bar bar;
    std::set<std::string> visible;  // of the prompt layouts below
    // Effects and music hold only what starts on entering the state, in the order heard. An empty
    // list demands silence from the entry; it does not mean the check is skipped.
    std::vector<int> effects;
    std::vector<int> music;
    // Separate from the music list, because music started earlier can go on. The villager's night
    // row starts none and still expects it to be playing.
    bool musicPlays;
};

// The prompt layouts of the table, by the names of their views.
const char* const kPrompts[] = {
    "NightPladinSkillLayer",     "NightWarlockSkillLayer",     "NightWorfSkillLayer",
    "PoliceElectionLayer",       "PoliceElectedTicketsLayer",  "PoliceElectedResultLayer",
    "PoliceSelectSayOrderLayer", "VetorLayer",                 "DeadInfoLayer",
    "OutPersonTicketsLayer",     "ChangeSayLayer",             "GameOverLayer",
    "DeadSkillLayer",            "DayWorfSkillLayer",          "WorfBoomAnimationLayer",
    "NightCommonLayer",
};

const int W = PlayerData::IDENTITY_WOLF, V = PlayerData::IDENTITY_VILLAGER, HU = PlayerData::IDENTITY_HUNTER,
          P = PlayerData::IDENTITY_PROPHET, WI = PlayerData::IDENTITY_WITCH, G = PlayerData::IDENTITY_GUARD;
// The 3 has to be the same seat as kSelf, which the loop gives to the player under test; the 8 in
// the next constant has to be another one.
const WireFields kSpeaksSelf{"<#CHANGE_SAY_SHERIFF#>", 3};
const WireFields kSpeaksOther{"<#CHANGE_SAY_SHERIFF#>", 8};
const WireFields kSheriffSelf{"<#SHERIFF_SEAT_ID#>", 3};

class MainGameSStatesTest : public TableSceneTest {
protected:
    // NightCommonLayer is found by its type, the other prompts by the name of their view. This
    // lets the loop treat all of kPrompts alike.
    bool promptShown(const std::string& name) {
        if (name == "NightCommonLayer") return findOfType<NightCommonLayer>()->isVisible();
        return shown(name);
    }
};

// Each row takes a fresh table through night, death and earlier messages as needed, then sends one
// state message and compares everything the player would see or hear.
TEST_F(MainGameSStatesTest, EachStateShowsItsPromptsCountdownBarAndSoundsByIdentityAndLife) {
    const std::vector<StateCase> cases = {
        {"night falls", V, ALIVE, {}, {"<#CLOSE_EYES#>"}, 1, kNoBar, {}, {100}, {1}, true},
        {"night: living wolf", W, ALIVE, {}, {"<#ACTION_1#>"}, 60, bar(60), {"NightWorfSkillLayer", "NightCommonLayer"}, {102}, {}, true},
        {"night: living guard", G, ALIVE, {}, {"<#ACTION_1#>"}, 60, bar(60), {"NightPladinSkillLayer", "NightCommonLayer"}, {104}, {}, true},
        {"night: living prophet", P, ALIVE, {}, {"<#ACTION_1#>"}, 60, bar(60), {"NightCommonLayer"}, {103}, {}, true},
        {"night: villager", V, ALIVE, {}, {"<#ACTION_1#>"}, 60, kNoBar, {"NightCommonLayer"}, {}, {}, true},
        {"night: dead wolf", W, DEAD, {}, {"<#ACTION_1#>"}, 60, kNoBar, {"NightCommonLayer"}, {}, {}, true},
        {"night: dead guard", G, DEAD, {}, {"<#ACTION_1#>"}, 60, kNoBar, {"NightCommonLayer"}, {}, {}, true},
        {"witch's turn: living witch", WI, ALIVE, {}, {"<#ACTION_2#>"}, 30, bar(30), {"NightWarlockSkillLayer"}, {105}, {}, true},
        {"witch's turn: dead witch", WI, DEAD, {}, {"<#ACTION_2#>"}, 30, kNoBar, {}, {}, {}, true},
        {"witch's turn: wolf", W, ALIVE, {}, {"<#ACTION_2#>"}, 30, kNoBar, {}, {}, {}, true},
        {"sign-up: alive", V, ALIVE, {}, {"<#SHERIFF_1#>"}, 15, bar(15), {"PoliceElectionLayer"}, {107}, {}, false},
        {"sign-up: dead", V, DEAD, {}, {"<#SHERIFF_1#>"}, 15, bar(15), {}, {107}, {}, false},
        {"candidates speak: listener", V, ALIVE, {kSpeaksOther}, {"<#SHERIFF_2#>"}, 60, kNoBar, {"ChangeSayLayer", "PoliceElectionLayer"}, {}, {}, false},
        {"candidates speak: living wolf", W, ALIVE, {kSpeaksOther}, {"<#SHERIFF_2#>"}, 60, kNoBar, {"ChangeSayLayer", "PoliceElectionLayer", "DayWorfSkillLayer"}, {}, {}, false},
        {"candidates speak: dead wolf", W, DEAD, {kSpeaksOther}, {"<#SHERIFF_2#>"}, 60, kNoBar, {"ChangeSayLayer", "PoliceElectionLayer"}, {}, {}, false},
        {"candidates speak: speaker", V, ALIVE, {kSpeaksSelf}, {"<#SHERIFF_2#>"}, 60, bar(60, 10), {"ChangeSayLayer", "PoliceElectionLayer"}, {}, {}, false},
        {"sheriff vote", V, ALIVE, {}, {"<#VOTER_1#>"}, 15, bar(15), {"VetorLayer"}, {108}, {2}, true},
        {"sheriff elected", V, ALIVE, {}, {"<#SHERIFF_ELECTED#>"}, 15, kNoBar, {"PoliceElectedResultLayer"}, {4}, {}, false},
        {"death notice", V, ALIVE, {}, {"<#CHANGE_KNOW_MESSAGE#>"}, 10, kNoBar, {"DeadInfoLayer"}, {1}, {}, false},
        {"last words: listener", V, ALIVE, {kSpeaksOther}, {"<#LAST_MESSAGE#>"}, 60, kNoBar, {"ChangeSayLayer"}, {}, {}, false},
        {"last words: speaker", V, DEAD, {kSpeaksSelf}, {"<#LAST_MESSAGE#>"}, 60, bar(60, 10), {"ChangeSayLayer"}, {}, {}, false},
        {"dead skill: dead hunter", HU, DEAD, {{"<#KILL_NIGHT#>", 1}}, {"<#HUNTER_SKILL#>"}, 20, bar(20), {"DeadSkillLayer"}, {}, {}, false},
        {"dead skill: dead villager", V, DEAD, {{"<#KILL_NIGHT#>", 1}}, {"<#HUNTER_SKILL#>"}, 20, bar(20), {}, {}, {}, false},
        {"dead skill: alive", HU, ALIVE, {{"<#KILL_NIGHT#>", 1}}, {"<#HUNTER_SKILL#>"}, 20, kNoBar, {}, {}, {}, false},
        {"speaking order: living sheriff", V, ALIVE, {kSheriffSelf}, {"<#SHERIFF_ACTION#>"}, 10, kNoBar, {"PoliceSelectSayOrderLayer"}, {}, {}, false},
        {"speaking order: other", V, ALIVE, {{"<#SHERIFF_SEAT_ID#>", 5}}, {"<#SHERIFF_ACTION#>"}, 10, kNoBar, {}, {}, {}, false},
        {"speaking order: dead sheriff", V, DEAD, {kSheriffSelf}, {"<#SHERIFF_ACTION#>"}, 10, kNoBar, {}, {}, {}, false},
        {"exile vote: alive", V, ALIVE, {}, {"<#VOTE#>"}, 15, bar(15), {"VetorLayer"}, {109}, {2}, true},
        {"exile vote: dead", V, DEAD, {}, {"<#VOTE#>"}, 15, bar(15), {"VetorLayer"}, {109}, {2}, true},
        {"exile result", V, ALIVE, {}, {"<#VOTE_DIE#>"}, 15, kNoBar, {"OutPersonTicketsLayer"}, {}, {}, false},
        {"exiled speaks: speaker", W, DEAD, {kSpeaksSelf}, {"<#VOTE_LAST_MESSAGE#>"}, 60, bar(60, 10), {"ChangeSayLayer"}, {}, {}, false},
        {"dawn", G, ALIVE, {}, {"<#OPEN_EYES#>"}, 5, kNoBar, {}, {101}, {}, false},
        {"day speeches: living wolf", W, ALIVE, {kSpeaksOther}, {"<#ALL_SAY#>"}, 60, kNoBar, {"ChangeSayLayer", "DayWorfSkillLayer"}, {}, {}, false},
        {"day speeches: speaker", P, ALIVE, {kSpeaksSelf}, {"<#ALL_SAY#>"}, 60, bar(60, 10), {"ChangeSayLayer"}, {}, {}, false},
        {"game over: good side won", V, ALIVE, {}, {"<#GAME_FINISH#>", 1}, -1, kNoBar, {"GameOverLayer"}, {110}, {}, false},
        {"game over: wolves won", V, DEAD, {}, {"<#GAME_FINISH#>", 0}, -1, kNoBar, {"GameOverLayer"}, {111}, {}, false},
        {"a state this table does not know", W, ALIVE, {}, {"<#READ_ALL_MESSAGE_2#>", 42, 0}, -1, kNoBar, {}, {}, {}, true},
    };

    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Engine, music and player data are all reset before connecting. Otherwise the identity, a
        // death or running music from one row would leak into the next.
        testsupport::resetEngine(writablePath());
        MiMusic::resetInstance();
        PlayerData::resetAll();
        connect();
        ASSERT_NE(startScene(), nullptr);                       // state 0
        serverSays({"<#SELF_IDENTITY#>", kSelf, c.identity});  // state 0 again: not re-entered
        // The first row tests the entry into night itself, so night must not have fallen before
        // it. The other rows pass through it, which is also where the music they may expect to be
        // still playing was started.
        const bool nightFirst = c.stateTag[0].text != "<#CLOSE_EYES#>";
        if (nightFirst) {
            serverSays({"<#CLOSE_EYES#>"});
            play();  // night falls (state 1)
        }
        // Sent ahead of the state message, because what the state shows depends on whether the
        // player is alive when it is entered.
        if (c.life == DEAD) serverSays({"<#DIE_BY_SEAT#>", kSelf});
        if (!c.before.empty()) {
            serverSays(c.before);
            play();  // applied before the state comes
        }
        // Read after the preparation and before the state message, for rows whose countdown is -1:
        // the game-over rows and the unknown state must leave this number as it is.
        const int countBefore = scene->getStateSeconds();
        // Drops the sounds of the preparation. Without this, effect 100 and music 1 of nightfall
        // would turn up in the later rows as well. Clearing the history does not stop the music
        // that is playing.
        engine::AudioEngine::getInstance()->clearHistory();

        serverSays(c.stateTag);
        play();

        EXPECT_EQ(scene->getStateSeconds(), c.countdown < 0 ? countBefore : c.countdown);
        auto* progress = findOfType<DayProgressNode>();
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->isVisible(), c.bar.shown);
        if (c.bar.shown) {
            // The full length of the bar is compared closely, while the time left on the next line
            // may already have moved.
            EXPECT_NEAR(progress->getCountTime(), c.bar.count, 1e-4);
            EXPECT_NEAR(progress->getCurrentTime(), c.bar.count, 0.11);  // at most one tick in
            EXPECT_EQ(progress->getWarningTime(), c.bar.warning);
        }
        for (const char* prompt : kPrompts) {
            // Checked in both directions: a listed prompt must show and the others must be hidden.
            // For a dead wolf at night that means NightCommonLayer alone out of sixteen. A name in
            // a row's set that is absent from kPrompts would never be checked, so a new prompt has
            // to be added there too.
            EXPECT_EQ(promptShown(prompt), c.visible.count(prompt) == 1) << prompt;
        }
        // Whole lists are compared, so a sound played twice or in the wrong order fails as well as
        // a missing one.
        EXPECT_EQ(effectsHeard(), c.effects);
        EXPECT_EQ(musicHeard(), c.music);
        EXPECT_EQ(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying(), c.musicPlays);
        // No widget lookup may have failed on the way, even if the prompts came out right.
        EXPECT_EQ(WidgetLookup::misses(), std::vector<std::string>{});

        RQSocketUtilMain::closeConnect();
        // The next row connects anew, so the index moves on with it; otherwise its messages would
        // be addressed to the connection just closed.
        ++connection;
    }
}

}  // namespace
