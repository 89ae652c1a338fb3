/*
 * Checks the table's rules as plain functions, mostly with rows of inputs and expected results:
 * who won, which parts a state hides, where roles stand in the report, and what the witch, a dead
 * player or a returning app is shown. Rules about the local player take a LocalPlayer, which the
 * helper builds from freshly reset PlayerData. No scene is run, so a failing row points at a rule
 * and not at its display.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PlayerData.h"
#include "TableRules.h"

using namespace TableRules;

namespace {

// Resets all PlayerData before setting the seat, the identity and the own death, so anything a
// test stored earlier is gone after this call.
LocalPlayer player(int seat, int identity, bool dead = false) {
    PlayerData::resetAll();
    PlayerData::selfSeatId = seat;
    PlayerData::selfIdentity = identity;
    // Out-of-range seats are passed on purpose, and they must not index the array.
    if (PlayerData::isSeat(seat)) PlayerData::allPlayerDie[seat] = dead;
    return LocalPlayer::fromTable();
}

TEST(TableRulesTest, SeatsAndIdentitiesFromTheServerOutsideTheirRangesMeanNobody) {
    for (int seat : {-1, 12, 99, -1000}) {
        LocalPlayer self = player(seat, PlayerData::IDENTITY_WOLF);
        EXPECT_EQ(self.seat, -1) << seat;
        // A player without a seat is neither alive nor dead, so one flag cannot be taken as the
        // opposite of the other.
        EXPECT_FALSE(self.alive || self.dead) << seat;
        EXPECT_FALSE(self.sits(seat)) << seat;
    }
    // The seat is valid here, so only the identity can be what is turned into -1.
    for (int identity : {-1, 6, 7, 10, 12, 1000}) {
        EXPECT_EQ(player(3, identity).identity, -1) << identity;
    }
    // Seat 11 is the last one, the upper edge of the valid range.
    LocalPlayer dead = player(11, PlayerData::IDENTITY_GUARD, true);
    EXPECT_TRUE(dead.dead);
    EXPECT_FALSE(dead.alive);
    EXPECT_TRUE(dead.is(PlayerData::IDENTITY_GUARD));
}

TEST(TableRulesTest, OneWinRuleForTheReportTheSoundAndTheStarChange) {
    struct Case {
        int winID, identity;
        bool localWon;
    } cases[] = {
        {1, PlayerData::IDENTITY_VILLAGER, true}, {1, PlayerData::IDENTITY_WOLF, false},
        {0, PlayerData::IDENTITY_WOLF, true},     {0, PlayerData::IDENTITY_PROPHET, false},
        // Any winner code but 1 is the wolves' victory.
        {2, PlayerData::IDENTITY_WOLF, true},     {2, PlayerData::IDENTITY_WITCH, false},
        {-1, PlayerData::IDENTITY_GUARD, false},
        // Without a known role the player has no side.
        {1, -1, false},                           {0, -1, false}, {1, PlayerData::IDENTITY_HIDDEN, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(localPlayerWon(c.winID, c.identity), c.localWon) << c.winID << "/" << c.identity;
        // Only identity and winner code vary. A player without a side still gets both game-over
        // sounds.
        const LocalPlayer self = player(0, c.identity);
        const std::vector<SoundStep> sound = entrySounds(stateGameOver, self, c.winID);
        ASSERT_EQ(sound.size(), 2u);
        // The first sound follows the winning side and not the local player: code 1 gives 110,
        // while 0, 2 and -1 give 111, for winners and losers alike.
        EXPECT_EQ(sound[0].number, goodSideWon(c.winID) ? 110 : 111) << c.winID;
    }
}

TEST(TableRulesTest, EachRulesTypeHasItsShapeAndSeatsOutsideItAreNobody) {
    struct Case {
        int rulesType, seats;
        bool bear;
    } cases[] = {{0, 12, false}, {1, 9, false}, {2, 6, false}, {10, 12, true},
                 {11, 9, true},  {12, 6, true},  {7, 12, false}, {-1, 12, false}};
    for (const Case& c : cases) {
        // Types 0, 1, 2 give 12, 9 and 6 seats, and 10, 11, 12 give the same sizes as Bear tables.
        // Unknown numbers such as 7 and -1 fall back to twelve seats without the bear.
        const TableShape shape = TableShape::ofRulesType(c.rulesType);
        EXPECT_EQ(shape.seats, c.seats) << c.rulesType;
        EXPECT_EQ(shape.isBear(), c.bear) << c.rulesType;
        EXPECT_TRUE(isSeat(c.seats - 1, shape)) << c.rulesType;
        EXPECT_FALSE(isSeat(c.seats, shape)) << c.rulesType;
        EXPECT_FALSE(isSeat(-1, shape)) << c.rulesType;
    }
}

// What each state's entry hides of what earlier states left on show.
TEST(TableRulesTest, EachStatesEntryHidesItsListOfParts) {
    using P = TablePart;
    // Shared by most rows. The sign-up and candidates' speech rows spell their parts out instead,
    // because PoliceElection must stay on show there.
    const std::vector<P> dayPrompts{P::SheriffResult, P::SayOrder, P::SheriffTickets, P::PoliceElection};
    // Joins and sorts by enum order, because the comparison below is between whole vectors. It
    // does not remove duplicates, so a part belongs in only one of the two lists.
    auto with = [](std::vector<P> parts, const std::vector<P>& more) {
        parts.insert(parts.end(), more.begin(), more.end());
        std::sort(parts.begin(), parts.end());
        return parts;
    };
    struct Case {
        int state;
        std::vector<P> hidden;
    };
    const std::vector<Case> cases = {
        {stateShowIdentity, {}},
        {stateCloseEyes, with({P::WolfBoomAnimation, P::WolfBoom}, dayPrompts)},
        {stateNightAction, with({P::WolfBoomAnimation}, dayPrompts)},
        {stateWitchAction, with({P::WolfBoomAnimation, P::GuardGiveUp}, dayPrompts)},
        {stateSheriffSignUp,
         with({P::WolfBoomAnimation, P::Witch, P::NightCommon, P::SheriffResult, P::SayOrder, P::SheriffTickets}, {})},
        // The election layout stays for the candidates' speeches, without its decor and sign-up.
        {stateSheriffSpeech,
         with({P::WolfBoomAnimation, P::NightCommon, P::SheriffResult, P::SayOrder, P::SheriffTickets, P::ElectionSign,
               P::ElectionBackground, P::ElectionOk},
              {})},
        {stateSheriffVote,
         with({P::WolfBoomAnimation, P::NightCommon, P::WolfBoom, P::ElectionSign, P::ElectionBackground}, dayPrompts)},
        {stateSheriffElected,
         with({P::WolfBoomAnimation, P::NightCommon, P::WolfBoom, P::Voter, P::ElectionSign, P::ElectionBackground},
              dayPrompts)},
        {stateDeathNotice, with({P::WolfBoomAnimation, P::NightCommon, P::ChangeSay, P::WolfBoom, P::DeadSkill}, dayPrompts)},
        {stateLastWords, with({P::WolfBoomAnimation, P::NightCommon, P::DeadInfo, P::ExileTickets}, dayPrompts)},
        {stateDeadSkill, with({P::WolfBoomAnimation, P::NightCommon, P::DeadInfo, P::ExileTickets}, dayPrompts)},
        {stateSheriffOrder,
         with({P::WolfBoomAnimation, P::NightCommon, P::DeadSkill, P::DeadInfo, P::ExileTickets}, dayPrompts)},
        {stateExileVote, with({P::WolfBoomAnimation, P::NightCommon, P::WolfBoom}, dayPrompts)},
        {stateExileResult,
         with({P::WolfBoomAnimation, P::NightCommon, P::WolfBoom, P::DeadSkill, P::ExileTickets, P::Voter}, dayPrompts)},
        {stateExileLastWords, with({P::WolfBoomAnimation, P::NightCommon, P::DeadInfo, P::ExileTickets}, dayPrompts)},
        {stateOpenEyes, with({P::WolfBoomAnimation, P::NightCommon, P::Witch, P::Guard, P::Wolf}, dayPrompts)},
        {stateDaySpeech, with({P::WolfBoomAnimation, P::NightCommon, P::DeadInfo, P::ExileTickets}, dayPrompts)},
        {stateGameOver, with({P::WolfBoomAnimation, P::NightCommon}, dayPrompts)},
        // The Bear-only states and numbers no table uses hide nothing here.
        {stateHunterShot, {}},
        {stateWhiteWolfKingSettle, {}},
        {-1, {}},
        {500, {}},
    };
    // An exact match: a part hidden too many, one missing, or a list not in enum order all fail.
    for (const Case& c : cases) EXPECT_EQ(hiddenOnEntry(c.state), c.hidden) << c.state;
}

TEST(TableRulesTest, ReportPlacesFollowRolesAndSeatOrderAndNeverInventAnIdentity) {
    // Places are listed by seat, with 0 for none. Identity 3 takes place 1, 4 takes 2, 2 takes 3
    // and 5 takes 4; identity 1 fills 5 to 8 and identity 0 fills 9 to 12, both in seat order. In
    // the scattered row, seats 1, 4, 8 and 11 hold identity 1 and so get 5, 6, 7 and 8.
    struct Case {
        const char* what;
        // The array has twelve entries whatever the table size; those from the seat count on must
        // be ignored, even when they hold real roles.
        int identities[12];
        int selfSeat, selfIdentity;
        std::array<int, 12> places;
        int seats = 12;
    } cases[] = {
        {"a full standard table",
         {3, 4, 2, 5, 1, 1, 1, 1, 0, 0, 0, 0}, 0, 3,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"roles scattered over the seats",
         {0, 1, 0, 3, 1, 4, 0, 2, 1, 5, 0, 1}, 4, 1,
         {9, 5, 10, 1, 6, 2, 11, 3, 7, 4, 12, 8}},
        {"a fifth villager and a fifth wolf get no place",
         {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 3, 4}, 0, 1,
         {5, 6, 7, 8, 0, 9, 10, 11, 12, 0, 1, 2}},
        {"hidden identities stay empty",
         {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}, 2, 4,
         {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"the own seat shows the own identity, not what the seat array says",
         {6, 6, 0, 6, 6, 6, 6, 6, 6, 6, 6, 6}, 2, 5,
         {0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"codes outside the roles and a second prophet get nothing",
         {3, 3, 7, -1, 99, 12, 10, 6, 6, 6, 6, 6}, 20, 1,
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"an own seat outside the table reads every seat from the array",
         {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 1}, -1, 3,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}},
        {"a six-seat table places its six seats only",
         {3, 4, 0, 0, 1, 1, 2, 5, 1, 0, 1, 0}, 1, 4,
         {1, 2, 9, 10, 5, 6, 0, 0, 0, 0, 0, 0}, 6},
        {"an own seat beyond a nine-seat table shows nothing of its own",
         {6, 6, 6, 6, 6, 6, 6, 6, 1, 6, 6, 6}, 10, 3,
         {0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0}, 9},
    };
    for (const Case& c : cases) {
        // The own identity replaces the array's entry only if the own seat is at this table. With
        // nine seats, own seat 10 leaves identity 3 without a place.
        EXPECT_EQ(reportPlaces(c.identities, c.selfSeat, c.selfIdentity, TableShape{c.seats, 0}), c.places) << c.what;
    }
}

TEST(TableRulesTest, TheWitchCanSaveOnlyAnotherSeatWithAnAntidoteLeft) {
    struct Case {
        const char* what;
        int victim, antidotes;
        bool dead;
        bool known, save;
    } cases[] = {
        {"a victim and an antidote", 7, 1, false, true, true},
        {"no antidote left", 7, 0, false, true, false},
        {"her own seat", 2, 1, false, true, false},
        {"no victim", -1, 1, false, false, false},
        {"a victim outside the table", 12, 1, false, false, false},
        {"dead: the buttons keep the same rule", 7, 1, true, true, true},
    };
    for (const Case& c : cases) {
        // The witch sits in seat 2, so a victim of 2 is herself: known, but not to be saved.
        const WitchPrompt prompt = witchPrompt(player(2, PlayerData::IDENTITY_WITCH, c.dead), c.victim, c.antidotes);
        // Life decides only the fade-in. The save flag can be true for a dead witch, so it does
        // not tell whether she may act.
        EXPECT_EQ(prompt.fadeIn, !c.dead) << c.what;
        EXPECT_EQ(prompt.victimKnown, c.known) << c.what;
        // The number shown counts from 1: seat 7 reads 8, and 0 stands for no known victim.
        EXPECT_EQ(prompt.victimNumber, c.known ? c.victim + 1 : 0) << c.what;
        EXPECT_EQ(prompt.saveEnabled, c.save) << c.what;
    }
}

TEST(TableRulesTest, DeadSkillGoesToTheHolderAndTheSheriffHunterPassesTheBadgeFirst) {
    using K = DeadSkillPrompt::Kind;
    // A killID of 1 announces the hunter's shot, 2 the badge and -1 nothing. With sheriffAndHunter
    // at 2, a killID of 1 becomes BadgeFirst.
    struct Case {
        const char* what;
        int identity;
        bool dead;
        int sheriffAndHunter, killID, bullets, sheriff;
        K kind;
        bool shown;
    } cases[] = {
        {"dead hunter with a bullet", 2, true, 0, 1, 1, -1, K::HunterShot, true},
        {"dead hunter without a bullet", 2, true, 0, 1, 0, -1, K::HunterShot, false},
        {"living hunter", 2, false, 0, 1, 1, -1, K::HunterShot, false},
        {"another dead player sees the hunter's texts only", 1, true, 0, 1, 1, -1, K::HunterShot, false},
        {"dead sheriff", 1, true, 0, 2, 0, 5, K::Badge, true},
        {"living sheriff", 1, false, 0, 2, 0, 5, K::Badge, false},
        {"dead non-sheriff", 1, true, 0, 2, 0, 4, K::Badge, false},
        {"hunter and sheriff: the badge comes first", 2, true, 2, 1, 1, 5, K::BadgeFirst, true},
        {"no skill announced", 2, true, 0, -1, 1, 5, K::None, false},
        {"a sheriff seat outside the table", 1, true, 0, 2, 0, 17, K::Badge, false},
    };
    for (const Case& c : cases) {
        // The player sits in seat 5, so a sheriff value of 5 means the player holds the badge,
        // while 4 and 17 do not.
        const DeadSkillPrompt prompt =
            deadSkillPrompt(player(5, c.identity, c.dead), c.sheriffAndHunter, c.killID, c.bullets, c.sheriff);
        EXPECT_EQ(prompt.kind, c.kind) << c.what;
        EXPECT_EQ(prompt.shown, c.shown) << c.what;
        // Text and background follow the kind alone and are set even when shown is false, as for a
        // living hunter. BadgeFirst shares the badge's wording.
        if (c.kind == K::HunterShot) {
            EXPECT_EQ(prompt.text, "猎人发动技能") << c.what;
            EXPECT_EQ(prompt.background, "DeadSkillLayer/huntsmanSkillBG.png") << c.what;
        } else if (c.kind != K::None) {
            EXPECT_EQ(prompt.text, "警长飞警徽") << c.what;
            EXPECT_EQ(prompt.background, "DeadSkillLayer/sheriffSkillBG.png") << c.what;
        } else {
            EXPECT_TRUE(prompt.text.empty()) << c.what;
        }
    }
}

TEST(TableRulesTest, TheReturnFromTheBackgroundRepeatsOnlyWhatShowsTheEnteredState) {
    // The first argument is the state last entered, the second the current one. Equal means a
    // return; different means the new state was never entered and needs its full entry.
    EXPECT_EQ(foregroundPass(stateDeathNotice, stateDeathNotice), EntryPass::Return);
    EXPECT_EQ(foregroundPass(stateDeathNotice, stateLastWords), EntryPass::Enter);
    EXPECT_EQ(foregroundPass(-1, stateShowIdentity), EntryPass::Enter);  // nothing entered yet

    using S = EntryStep;
    struct Case {
        S step;
        bool onReturnUnanswered, onReturnAnswered;
    } cases[] = {
        {S::Show, true, true},        {S::Countdown, true, true},   {S::Prompt, true, false},
        {S::Bar, true, false},        {S::Clear, false, false},     {S::PhaseLayers, false, false},
        {S::Sound, false, false},     {S::Animation, false, false}, {S::Notice, false, false},
        {S::Tally, false, false},     {S::Popup, false, false},     {S::DeadSkill, false, false},
        {S::Leave, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        // A real entry runs every step, whatever the answered flag says; the flag matters only on
        // a return.
        EXPECT_TRUE(entryStepRuns(c.step, EntryPass::Enter, false));
        EXPECT_TRUE(entryStepRuns(c.step, EntryPass::Enter, true));
        // On a return, Show and Countdown run again in either case. Prompt and Bar come back only
        // while the player still owes an answer, so a finished choice is not offered twice.
        EXPECT_EQ(entryStepRuns(c.step, EntryPass::Return, false), c.onReturnUnanswered);
        EXPECT_EQ(entryStepRuns(c.step, EntryPass::Return, true), c.onReturnAnswered);
    }

    // At night either flag counts as an answer. The witch and the two votes look at actionFinished
    // alone, and a state without a prompt stays unanswered even with both flags set.
    struct Answer {
        int state;
        bool actionFinished, nightActionDone, answered;
    } answers[] = {
        {stateNightAction, false, false, false},
        {stateNightAction, true, false, true},    // a guard's or prophet's pick
        {stateNightAction, false, true, true},    // the wolves agreed
        {stateWitchAction, false, false, false},
        {stateWitchAction, false, true, false},   // a guard's night is not the witch's answer
        {stateWitchAction, true, false, true},
        {stateSheriffVote, true, false, true},
        {stateExileVote, false, false, false},
        {stateExileVote, true, false, true},
        {stateDaySpeech, true, true, false},      // no prompt of its own
        {stateDeathNotice, true, true, false},
    };
    for (const Answer& a : answers) {
        EXPECT_EQ(promptAnswered(a.state, a.actionFinished, a.nightActionDone), a.answered) << a.state;
    }
}

}  // namespace
