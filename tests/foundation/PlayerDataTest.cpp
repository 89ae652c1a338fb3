/*
 * Tests the static table state in PlayerData: its load values, what resetAll() restores, and how
 * its setters treat bad indexes. One table of fields feeds both the load check and the reset
 * check, by rendering each field as text and comparing strings. The load check is registered
 * during static initialization, so it can read the fields before a test changes them, while the
 * fixture resets the state around each test. Tests on gift records also count live engine objects,
 * running a frame first so that the autorelease pool's own references are gone.
 */
#include <gtest/gtest.h>

#include <climits>

#include "FieldTable.h"
#include "GameGiftInfoModel.h"
#include "GameGiftModel.h"
#include "PlayerData.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "support/EngineTest.h"

using fieldtable::KEPT;
using fieldtable::repeat;

namespace {

// Expected texts for the per-seat arrays, twelve entries each. They are defined above g_loadCheck
// because objects in one source file are initialized from top to bottom.
const std::string kAllFalse = repeat("false", 12);
const std::string kAllTrue12 = repeat("true", 12);
const std::string kAllZero = repeat("0", 12);
const std::string kAllMinusOne = repeat("-1", 12);
const std::string kAllEmpty = repeat("\"\"", 12);
// Twelve seats of five gift slots; the semicolon parts the seats and the comma parts the slots
// within a seat.
const std::string kGiftSlotsZero = repeat(repeat("0", 5), 12, ";");

// Renders the number of bad gifts per seat in the same comma form as kAllZero, so an empty table
// compares equal to it and one gift at each seat gives twelve ones.
std::string badGiftCounts() {
    std::string out;
    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        // The comma goes in front of each entry but the first, so there is no trailing comma to
        // break the comparison.
        out += (seat ? "," : "") + std::to_string(PlayerData::playerBadGiftArray[seat].size());
    }
    return out;
}

std::string snatchText() {
    const SnatchResult& r = PlayerData::snatchResult;
    return "{" + fieldtable::show(r.received) + "," + std::to_string(r.cardIndex) + "," +
           fieldtable::show(r.success) + "}";
}

// Joins both vote maps into one text: a colon marks a day's number of ticket entries and an equals
// sign a day's sheriff value. Two empty maps give an empty string, and ticketSheriffMap[1] = 3
// adds "1=3;".
std::string ticketText() {
    std::string out;
    for (auto& day : PlayerData::ticketModelMap) out += std::to_string(day.first) + ":" + std::to_string(day.second.size()) + ";";
    for (auto& day : PlayerData::ticketSheriffMap) out += std::to_string(day.first) + "=" + std::to_string(day.second) + ";";
    return out;
}

// Every field of the table state with its load and reset value.
std::vector<fieldtable::Field> playerDataFields() {
    using P = PlayerData;
    // Each row holds the name, the text at load, the text after resetAll() and a value that
    // dirties the field. The dirty value must differ from the reset value, or a forgotten reset
    // would go unnoticed. KEPT marks fields that resetAll() leaves alone. gameState has two
    // different texts, -1 at load and 0 after a reset. A new PlayerData field needs a row here to
    // be covered by both checks.
    return {
        FIELD(P, loginOK, "false", "false", true),
        FIELD(P, isCompleteNoviceGuide, "false", KEPT, true),
        FIELD(P, isAutoShowNotice, "false", KEPT, true),
        FIELD(P, gameNoticeImageUrl, "\"\"", KEPT, "http://notice"),
        FIELD(P, isShowAlert, "false", KEPT, true),
        FIELD(P, presentZuanShiNumber, "0", KEPT, 88),
        FIELD(P, isCheckUpdateCompletion, "false", KEPT, true),

        FIELD(P, matchingNumber, "1", "1", 9),
        FIELD(P, isMatching, "false", "false", true),
        ARRAY_FIELD(P, playerReady, kAllFalse, kAllFalse, true),
        FIELD(P, playerReadyFail, "false", "false", true),
        FIELD(P, isEnterSnatchIdStage, "false", "false", true),
        {"snatchResult", snatchText, "{false,-1,false}", "{false,-1,false}",
         [] { P::snatchResult = SnatchResult{true, 2, true}; }},
        ARRAY_FIELD(P, snatchRemainder, "true,true,true", "true,true,true", false),
        FIELD(P, isEnterGame, "false", "false", true),
        FIELD(P, roomID, "-1", "-1", 4711),
        FIELD(P, isReLoad, "false", "false", true),
        FIELD(P, isGotoGame, "false", "false", true),
        FIELD(P, isConnecting, "false", "false", true),

        FIELD(P, selfSeatId, "-1", "-1", 3),
        FIELD(P, selfIdentity, "-1", "-1", 4),
        FIELD(P, gameState, "-1", "0", 999),
        FIELD(P, dayCount, "1", "1", 5),
        FIELD(P, winID, "0", "0", 1),
        FIELD(P, sayId, "-1", "-1", 7),
        FIELD(P, sheriffId, "-1", "-1", 2),
        ARRAY_FIELD(P, playerIdentity, repeat("6", 12), repeat("6", 12), 0),
        ARRAY_FIELD(P, allPlayerDie, kAllFalse, kAllFalse, true),
        ARRAY_FIELD(P, allPlayerName, kAllEmpty, kAllEmpty, std::string("name")),
        ARRAY_FIELD(P, allPlayerImg, kAllEmpty, kAllEmpty, std::string("nopic")),
        ARRAY_FIELD(P, allPlayerLv, kAllZero, kAllZero, 12),
        ARRAY_FIELD(P, allPlayerCount, kAllZero, kAllZero, 30),
        ARRAY_FIELD(P, allPlayerWinCount, kAllZero, kAllZero, 20),

        ARRAY_FIELD(P, selectSeatId, kAllMinusOne, kAllMinusOne, 4),
        FIELD(P, allWorfSelect, "-1", "-1", 6),
        FIELD(P, warlocksafeCount, "0", "0", 1),
        FIELD(P, warlockkillCount, "0", "0", 1),
        FIELD(P, guardBefore, "-1", "-1", 8),
        FIELD(P, killID, "-1", "-1", 2),
        FIELD(P, nowDie1, "-1", "-1", 1),
        FIELD(P, nowDie2, "-1", "-1", 9),
        FIELD(P, hunterID, "-1", "-1", 10),
        FIELD(P, bulletCount, "1", "1", 0),
        FIELD(P, sheriffAndHunter, "0", "0", 2),
        FIELD(P, isHunterKill, "false", "false", true),
        FIELD(P, boomID, "-1", "-1", 11),

        FIELD(P, worfkingSeatId, "-1", "-1", 3),
        FIELD(P, whiteWorfKillSeatId, "-1", "-1", 4),
        FIELD(P, knightSeatId, "-1", "-1", 5),
        FIELD(P, knightEnemySeatId, "-1", "-1", 6),
        FIELD(P, isKnightDeadOfDuel, "false", "false", true),
        FIELD(P, isKnightPk, "true", "true", false),
        FIELD(P, isBearRoar, "false", "false", true),

        ARRAY_FIELD(P, allPlayerSelect, kAllMinusOne, kAllMinusOne, 5),
        ARRAY_FIELD(P, sheriffUp, kAllZero, kAllZero, -2),
        ARRAY_FIELD(P, tiredUp, kAllFalse, kAllFalse, true),
        {"ticketModelMap/ticketSheriffMap", ticketText, "", "",
         [] {
             // Both maps are filled because the row renders them together; a reset that clears
             // just one would still leave text behind.
             P::ticketModelMap[1] = {0, 3, 1, 3};
             P::ticketSheriffMap[1] = 3;
         }},

        {"playerGoodGiftTypeArray", [] { return fieldtable::show(P::playerGoodGiftTypeArray); }, kGiftSlotsZero,
         kGiftSlotsZero, [] { for (auto& row : P::playerGoodGiftTypeArray) fieldtable::fill(row, 101); }},
        {"playerGoodGiftNumber", [] { return fieldtable::show(P::playerGoodGiftNumber); }, kGiftSlotsZero,
         kGiftSlotsZero, [] { for (auto& row : P::playerGoodGiftNumber) fieldtable::fill(row, 3); }},
        {"playerBadGiftArray", badGiftCounts, kAllZero, kAllZero,
         [] {
             // One record per seat turns the rendered text from twelve zeros into twelve ones, so
             // a seat missed by the reset shows up at its own position.
             for (int seat = 0; seat < P::SEAT_COUNT; ++seat) {
                 P::addBadGift(seat, GameGiftModel::createWithType(GIFT_TYPE_SLIPPER));
             }
         }},
        {"receivedGiftContainer", [] { return std::to_string(P::receivedGiftContainer.size()); }, "0", "0",
         [] {
             auto* gift = GameGiftInfoModel::createWithType(GIFT_TYPE_VILLA);
             // The seat must lie within 0 to 11, since pushReceivedGift() refuses others and the
             // queue would then stay empty.
             gift->setReceiverSeatId(4);
             P::pushReceivedGift(gift);
         }},

        FIELD(P, isActionFinish, "false", "false", true),
        FIELD(P, isWorfKillFinish, "false", "false", true),
        FIELD(P, isWitchInfo, "false", "false", true),
        FIELD(P, isUpdateIdentity, "false", "false", true),
        FIELD(P, isUpdateSelect, "false", "false", true),
        FIELD(P, isUpdateSheriff, "false", "false", true),
        FIELD(P, isSheriffUp, "false", "false", true),
        FIELD(P, isTiredUp, "false", "false", true),
        FIELD(P, isPK, "false", "false", true),
        FIELD(P, isChangeSay, "false", "false", true),
        FIELD(P, isDieUpdate, "false", "false", true),
        FIELD(P, isPlayBoom, "false", "false", true),
        FIELD(P, isRefreshAllGiftList, "false", "false", true),
        FIELD(P, isUpdateAddTime, "false", KEPT, true),
    };
}

// Reads every field before any test has touched the table state, so that
// the load values are checked however the tests are ordered.
fieldtable::LoadCheck* const g_loadCheck = new fieldtable::LoadCheck(playerDataFields);
::testing::Environment* const g_loadCheckRegistered = ::testing::AddGlobalTestEnvironment(g_loadCheck);

// PlayerData is static and outlives each test, so the fixture resets it on both sides: before, to
// start from known values, and after, so that gift records do not stay alive into a later test.
class PlayerDataTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerData::resetAll();
    }
    void TearDown() override {
        PlayerData::resetAll();
        EngineTest::TearDown();
    }
};

TEST_F(PlayerDataTest, EveryFieldHoldsItsLoadValueBeforeAnyUse) {
    // SetUp() has already called resetAll(), so reading the fields now would show reset values,
    // for example gameState 0 instead of -1. The check therefore relies on what g_loadCheck read
    // earlier.
    g_loadCheck->expectLoadValues();
}

TEST_F(PlayerDataTest, ResetAllRestoresEveryFieldAndKeepsTheKeptOnes) {
    // Runs on the same rows as the load check, so one edit to the table changes what both tests
    // expect.
    fieldtable::expectResetRestores(playerDataFields(), PlayerData::resetAll);
}

// A whole game's worth of records, then leaving the table: nothing of the game
// survives but the kept fields, and every gift record is freed exactly once.
TEST_F(PlayerDataTest, ResetAfterAFullGameFreesEveryRecordAndLeavesOnlyKeptFields) {
    // Lets the pool release what earlier work left in it; otherwise those objects would be counted
    // in the baseline and vanish later, spoiling the differences below.
    runFrames(1);
    const long baseline = engine::Ref::liveObjects();

    PlayerData::presentZuanShiNumber = 600;
    PlayerData::isUpdateAddTime = true;
    PlayerData::isCompleteNoviceGuide = true;
    PlayerData::roomID = 31;
    PlayerData::selfSeatId = 4;
    PlayerData::selfIdentity = PlayerData::IDENTITY_WITCH;
    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        PlayerData::setSeatValue(PlayerData::allPlayerName, seat, "player" + std::to_string(seat), "allPlayerName");
        PlayerData::setSeatValue(PlayerData::allPlayerImg, seat, "http://head/" + std::to_string(seat), "allPlayerImg");
        for (int n = 0; n < 3; ++n) {
            auto* bad = GameGiftModel::createWithType(GIFT_TYPE_ROTTEN_EGG);
            bad->setupGiftPoint(seat, n);
            // Until this call the pool alone keeps the new record alive; from here the table state
            // holds it as well, which is what carries it past the end of the frame.
            PlayerData::addBadGift(seat, bad);
        }
        // Good gifts are kept as numbers in slots, not as records, so this adds nothing to the
        // live object count expected below.
        PlayerData::countGoodGift(seat, GIFT_TYPE_HUSKY);
        auto* thrown = GameGiftInfoModel::createWithType(GIFT_TYPE_LOVE_GESTURE);
        thrown->setReceiverSeatId(seat);
        PlayerData::pushReceivedGift(thrown);
    }
    PlayerData::ticketModelMap[1] = {1, 2, 3};
    PlayerData::ticketSheriffMap[1] = 2;
    PlayerData::gameState = 999;
    PlayerData::winID = 1;

    // The frame ends: the pool lets go, the table state holds every record.
    runFrames(1);
    // Three bad gifts and one thrown gift at each of twelve seats make 36 + 12 = 48 records.
    EXPECT_EQ(engine::Ref::liveObjects(), baseline + 12 * 3 + 12);

    PlayerData::resetAll();
    // No frame runs in between, so resetAll() must drop the last references itself rather than
    // leave them to the pool.
    EXPECT_EQ(engine::Ref::liveObjects(), baseline);
    PlayerData::resetAll();  // a second reset has nothing left to free
    EXPECT_EQ(engine::Ref::liveObjects(), baseline);

    EXPECT_EQ(PlayerData::presentZuanShiNumber, 600);
    EXPECT_TRUE(PlayerData::isUpdateAddTime);
    EXPECT_TRUE(PlayerData::isCompleteNoviceGuide);
    EXPECT_EQ(PlayerData::roomID, -1);
    EXPECT_EQ(PlayerData::gameState, 0);
    EXPECT_EQ(PlayerData::playerIdentity[4], PlayerData::IDENTITY_HIDDEN);
    EXPECT_TRUE(PlayerData::allPlayerName[11].empty());
    EXPECT_TRUE(PlayerData::ticketModelMap.empty());
}

TEST(PlayerDataIdentity, OnlyTheWerewolfAndTheWhiteWolfKingAreWolves) {
    // The range runs one step beyond the codes 0 to 12 on either side, so a test such as "12 or
    // more" would fail at 13.
    for (int code = -1; code <= 13; ++code) {
        const bool wolf = code == 0 || code == 12;
        EXPECT_EQ(PlayerData::isWolfSide(code), wolf) << "identity " << code;
    }
    EXPECT_FALSE(PlayerData::isWolfSide(INT_MIN));
}

TEST(PlayerDataIdentity, SeatSignPictureByCode) {
    // Codes 8 and 9 lie inside the range but have no picture; they give an empty string just like
    // -1, so a caller has to be ready for an empty path.
    const std::pair<int, const char*> cases[] = {
        {0, "commonImage/mgs_IDSign_killing.png"}, {1, "commonImage/mgs_IDSign_min.png"},
        {2, "commonImage/mgs_IDSign_hunter.png"},  {3, "commonImage/mgs_IDSign_prophet.png"},
        {4, "commonImage/mgs_IDSign_witch.png"},   {5, "commonImage/mgs_IDSign_guard.png"},
        {6, "commonImage/mgs_IDSign_defined.png"}, {7, "commonImage/mgs_IDSign_hao.png"},
        {8, ""},                                    {9, ""},
        {10, "commonImage/mgs_IDSign_bear.png"},   {11, "commonImage/mgs_IDSign_knight.png"},
        {12, "commonImage/mgs_IDSign_worfKing.png"}, {-1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayerData::identitySignPicture(c.first), c.second) << c.first;
}

// Indexes from a server message never write outside an array: out-of-range
// ones are logged and ignored, in range ones land where they should.
TEST_F(PlayerDataTest, SeatCardAndSlotWritesAreBoundsChecked) {
    // Takes the first and last seat, their nearest invalid neighbours and the integer extremes,
    // where index arithmetic could overflow.
    const struct {
        int index;
        bool stored;
    } seats[] = {{0, true}, {11, true}, {-1, false}, {12, false}, {INT_MAX, false}, {INT_MIN, false}};
    for (const auto& c : seats) {
        engine::LogSink::clear();
        EXPECT_EQ(PlayerData::setSeatValue(PlayerData::playerIdentity, c.index, 0, "playerIdentity"), c.stored)
            << c.index;
        EXPECT_EQ(PlayerData::setSeatValue(PlayerData::allPlayerName, c.index, "n", "allPlayerName"), c.stored);
        EXPECT_EQ(PlayerData::setWolfPick(c.index, 3), c.stored);
        EXPECT_EQ(PlayerData::setGoodGiftSlot(c.index, 0, 101, 1), c.stored);
        // countGoodGift() returns a number instead of a bool, and a negative result stands for a
        // refused seat.
        EXPECT_EQ(PlayerData::countGoodGift(c.index, 101) >= 0, c.stored);
        // The gift is created even for a refused seat; the pool then holds the sole reference and
        // frees it.
        EXPECT_EQ(PlayerData::addBadGift(c.index, GameGiftModel::createWithType(GIFT_TYPE_SLIPPER)), c.stored);
        EXPECT_EQ(PlayerData::clearSeatGifts(c.index), c.stored);
        // The log is cleared once per index, not per call. A valid seat must therefore pass all
        // seven calls without this message, while for an invalid one a single message is enough.
        EXPECT_EQ(engine::LogSink::contains("outside the table ignored"), !c.stored) << c.index;
    }
    EXPECT_EQ(PlayerData::playerIdentity[0], 0);
    EXPECT_EQ(PlayerData::playerIdentity[11], 0);
    // Seat 1 was never a target, so it must still hold the value set by the reset in SetUp().
    EXPECT_EQ(PlayerData::playerIdentity[1], PlayerData::IDENTITY_HIDDEN);

    const struct {
        int index;
        bool stored;
    } cards[] = {{0, true}, {2, true}, {-1, false}, {3, false}};
    // There are three identity cards, so 2 is the last valid index and 3 the first refused one.
    for (const auto& c : cards) {
        engine::LogSink::clear();
        EXPECT_EQ(PlayerData::setSnatchRemainder(c.index, false), c.stored) << c.index;
        EXPECT_EQ(engine::LogSink::contains("identity card"), !c.stored);
    }
    EXPECT_FALSE(PlayerData::snatchRemainder[0]);
    EXPECT_TRUE(PlayerData::snatchRemainder[1]);

    const struct {
        int index;
        bool stored;
    } slots[] = {{0, true}, {4, true}, {-1, false}, {5, false}};
    // The seat stays at 3, which is valid, so a refusal can come from the slot index alone; the
    // valid slots are 0 to 4.
    for (const auto& c : slots) {
        engine::LogSink::clear();
        EXPECT_EQ(PlayerData::setGoodGiftSlot(3, c.index, 103, 7), c.stored) << c.index;
        EXPECT_EQ(engine::LogSink::contains("gift slot"), !c.stored);
    }
    EXPECT_EQ(PlayerData::playerGoodGiftTypeArray[3][4], 103);
    EXPECT_EQ(PlayerData::playerGoodGiftNumber[3][4], 7);
    // In a plain two-dimensional layout seat 4, slot 0 comes right after seat 3, slot 4, so a
    // stray write to slot 5 would appear here.
    EXPECT_EQ(PlayerData::playerGoodGiftTypeArray[4][0], 0);
}

TEST_F(PlayerDataTest, DeathsOfOneAnnouncementFillNowDie1ThenNowDie2) {
    PlayerData::announceDeath(3);
    PlayerData::announceDeath(7);
    PlayerData::announceDeath(9);  // before the scene has cleared: overwrites the second
    EXPECT_EQ(PlayerData::nowDie1, 3);
    EXPECT_EQ(PlayerData::nowDie2, 9);

    // Clearing both fields is what starts a new announcement: announceDeath() fills nowDie1 while
    // it is -1 and otherwise writes nowDie2, so 5 lands in the first field again.
    PlayerData::nowDie1 = PlayerData::nowDie2 = -1;  // the death notice is done
    PlayerData::announceDeath(5);
    EXPECT_EQ(PlayerData::nowDie1, 5);
    EXPECT_EQ(PlayerData::nowDie2, -1);
}

TEST_F(PlayerDataTest, ASheriffListMarksEarlierCandidatesAsWithdrawn) {
    PlayerData::applySheriffCandidates({2, 5, 7});
    // Seat 7 stood in the first list but is missing from this one, so it changes from 1 to -2.
    // Seats never listed stay 0, which keeps "withdrew" apart from "never stood".
    PlayerData::applySheriffCandidates({2, 5, 12, -1});  // the stray seats are skipped
    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        const int expected = (seat == 2 || seat == 5) ? 1 : seat == 7 ? -2 : 0;
        EXPECT_EQ(PlayerData::sheriffUp[seat], expected) << "seat " << seat;
    }
}

TEST_F(PlayerDataTest, AWolfPickWithANegativeWolfSeatChangesNothing) {
    EXPECT_TRUE(PlayerData::setWolfPick(1, 6));
    // The refused call must leave the earlier pick of seat 1 in place and must not land on another
    // seat, which the loop below checks.
    EXPECT_FALSE(PlayerData::setWolfPick(-1, 8));
    EXPECT_EQ(PlayerData::selectSeatId[1], 6);
    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        if (seat != 1) {
            EXPECT_EQ(PlayerData::selectSeatId[seat], -1) << seat;
        }
    }
}

// The queue of thrown gifts is taken whole: every gift comes out once, in
// arrival order, and survives the end of the frame in the taker's hands.
TEST_F(PlayerDataTest, TakingTheThrownGiftsHandsEachOutExactlyOnce) {
    runFrames(1);
    const long baseline = engine::Ref::liveObjects();
    // Deliberately not in seat order, so a queue sorted by seat would fail the comparison with
    // arrival order.
    const int receivers[] = {3, 0, 11};
    for (int seat : receivers) {
        auto* gift = GameGiftInfoModel::createWithType(GIFT_TYPE_PERFECT_666);
        gift->setReceiverSeatId(seat);
        ASSERT_TRUE(PlayerData::pushReceivedGift(gift));
    }
    // After this frame the pool has let go and the queue is what keeps the three gifts alive, so
    // the take below has to pass ownership on.
    runFrames(1);

    // The returned vector holds the gifts for as long as it lives; the queue is empty at once, so
    // a second take finds nothing.
    engine::Vector<GameGiftInfoModel*> taken = PlayerData::takeReceivedGifts();
    ASSERT_EQ(taken.size(), 3u);
    for (size_t i = 0; i < taken.size(); ++i) EXPECT_EQ(taken.at(i)->getReceiverSeatId(), receivers[i]);
    EXPECT_TRUE(PlayerData::receivedGiftContainer.empty());
    EXPECT_TRUE(PlayerData::takeReceivedGifts().empty());

    // A gift that arrives after the take waits for the next one.
    auto* late = GameGiftInfoModel::createWithType(GIFT_TYPE_WIPER);
    late->setReceiverSeatId(8);
    PlayerData::pushReceivedGift(late);
    runFrames(1);
    // Four records are alive: three held by taken and the late one held by the queue.
    EXPECT_EQ(engine::Ref::liveObjects(), baseline + 4);
    // The returned vector is a temporary that dies at the end of this statement and releases the
    // late gift, which is why clearing taken is enough to get back to the baseline.
    EXPECT_EQ(PlayerData::takeReceivedGifts().size(), 1u);

    taken.clear();
    EXPECT_EQ(engine::Ref::liveObjects(), baseline);
}

TEST_F(PlayerDataTest, AThrownGiftForASeatOutsideTheTableIsDropped) {
    // The nearest invalid seats on either side of 0 to 11.
    const int receivers[] = {-1, 12};
    for (int seat : receivers) {
        auto* gift = GameGiftInfoModel::createWithType(GIFT_TYPE_ROTTEN_EGG);
        gift->setReceiverSeatId(seat);
        engine::LogSink::clear();
        EXPECT_FALSE(PlayerData::pushReceivedGift(gift));
        EXPECT_TRUE(engine::LogSink::contains("receivedGiftContainer"));
    }
    // A null gift is refused as well, so a caller need not test for it first.
    EXPECT_FALSE(PlayerData::pushReceivedGift(nullptr));
    EXPECT_TRUE(PlayerData::receivedGiftContainer.empty());
}

TEST(PlayerDataHelpers, StringContrastComparesBytes) {
    EXPECT_TRUE(PlayerData::stringContrast("狼人", "狼人"));
    EXPECT_FALSE(PlayerData::stringContrast("abc", "abd"));
    // The explicit length 3 keeps the zero byte inside the strings. A comparison that stops at the
    // first zero would see "a" on both sides and call them equal.
    EXPECT_FALSE(PlayerData::stringContrast(std::string("a\0b", 3), std::string("a\0c", 3)));
}

}  // namespace
