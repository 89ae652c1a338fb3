/*
 * Checks the gift data behind the views, without a scene: the catalogue values by type, the type
 * ranges, the five-slot rule and the gifts stored for each seat. Gift records copy their price
 * when they are made and are autoreleased, so they last past a frame only while something holds
 * them. PlayerData is such a holder for bad gifts, while good gifts are kept as two arrays, type
 * and number, by seat and slot. Both are static, and the fixture empties them after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "ExchangeRecordModel.h"
#include "GameGiftInfoModel.h"
#include "GameGiftModel.h"
#include "KZGiftPoint.h"
#include "OperateGridOrder.h"
#include "PayData.h"
#include "PlayerData.h"
#include "engine/Ref.h"
#include "support/EngineTest.h"

namespace {

// The expected values are written out as numbers and not read from PayData, so a changed default
// price fails the catalogue test.
struct CatalogueCase {
    int type;
    const char* name;
    int price;
    int charisma;
};

// The catalogue as the picker, the item classes and the prices know it, plus
// types that are not in it.
const CatalogueCase kCatalogue[] = {
    {1, "臭鸡蛋", 10, 0},       {2, "拖鞋", 100, 1},       {3, "大便", 500, 5},
    {100, "菜菜鸟", 1000, 10},  {101, "666", 1000, 10},    {102, "爱心手势", 5000, 50},
    {103, "二哈", 10000, 100},  {104, "别墅", 10000, 100}, {200, "雨刷器", 500, 0},
    {201, "智能雨刷器", 800, 0}, {0, "", 0, 0},            {150, "", 0, 0},
    {-5, "", 0, 0},
};

class GiftRecordsTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        PlayerData::resetAll();
        EngineTest::TearDown();
    }
};

TEST_F(GiftRecordsTest, CatalogueGivesNamePriceAndCharismaByType) {
    for (const auto& c : kCatalogue) {
        // Adds the type to every failure message from this turn of the loop.
        SCOPED_TRACE("type " + std::to_string(c.type));
        auto type = static_cast<ENGameGiftItemType>(c.type);
        GameGiftModel* gift = GameGiftModel::createWithType(type);
        GameGiftInfoModel* thrown = GameGiftInfoModel::createWithType(type);
        // Types outside the catalogue also give a record, not null: it keeps the type it was asked
        // for, with no name and with price and charisma 0.
        ASSERT_NE(gift, nullptr);
        ASSERT_NE(thrown, nullptr);
        // The cast gives both elements one pointer type, which the list needs, so the same checks
        // run on both kinds of record.
        for (GameGiftModel* model : {gift, static_cast<GameGiftModel*>(thrown)}) {
            EXPECT_EQ(model->getGiftType(), c.type);
            EXPECT_EQ(model->getGiftName(), c.name);
            EXPECT_EQ(model->getGiftDescription(), c.name);
            EXPECT_EQ(model->getPrice(), c.price);
            EXPECT_EQ(model->getCharisma(), c.charisma);
            // No point has been set yet. Cell 0 is a real cell of the grid, so -1 marks the
            // missing point.
            EXPECT_EQ(model->getGiftPointX(), -1);
            EXPECT_EQ(model->getGiftPointY(), -1);
        }
        EXPECT_EQ(thrown->getThrowerSeatId(), -1);
        EXPECT_EQ(thrown->getReceiverSeatId(), -1);
    }
}

TEST_F(GiftRecordsTest, APriceChangeReachesOnlyRecordsMadeAfterIt) {
    const int saved = PayData::payGift_love;
    GameGiftModel* before = GameGiftModel::createWithType(GIFT_TYPE_LOVE_GESTURE);
    PayData::payGift_love = 4200;
    GameGiftInfoModel* after = GameGiftInfoModel::createWithType(GIFT_TYPE_LOVE_GESTURE);
    // Put back before the checks, so both records are read while the table shows the old price
    // again. The second still answers 4200, which proves that it holds its own copy.
    PayData::payGift_love = saved;
    EXPECT_EQ(before->getPrice(), 5000);
    EXPECT_EQ(after->getPrice(), 4200);
}

TEST_F(GiftRecordsTest, RecordsAreAutoreleasedAndLiveWhileHeld) {
    // Empties the pool first, so that objects left from earlier do not vanish later and upset the
    // baseline.
    runFrames(1);
    const long baseline = engine::Ref::liveObjects();
    GameGiftModel* kept = GameGiftModel::createWithType(GIFT_TYPE_EXCREMENT);
    // The result is dropped on purpose: nothing holds this record, so the next frame frees it and
    // one object above the baseline is left.
    GameGiftInfoModel::createWithType(GIFT_TYPE_HUSKY);
    kept->retain();
    runFrames(1);
    EXPECT_EQ(engine::Ref::liveObjects(), baseline + 1);
    kept->release();
    EXPECT_EQ(engine::Ref::liveObjects(), baseline);
}

TEST(GiftTypeRanges, BadGoodAndWiperRanges) {
    // Bad gifts run from 1 to 99, good ones from 100 to 199, and 200 alone is a wiper. Type 201 is
    // in the catalogue but belongs to none of the three ranges.
    const struct {
        int type;
        bool bad, good, wiper;
    } cases[] = {{0, false, false, false},   {1, true, false, false},    {99, true, false, false},
                 {100, false, true, false},  {199, false, true, false},  {200, false, false, true},
                 {201, false, false, false}, {-1, false, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(isBadGiftType(c.type), c.bad) << c.type;
        EXPECT_EQ(isGoodGiftType(c.type), c.good) << c.type;
        EXPECT_EQ(isWiperGiftType(c.type), c.wiper) << c.type;
    }
}

// Five-slot rule: the first slot that is empty or already holds the type.
TEST_F(GiftRecordsTest, GoodGiftsFillFiveSlotsOneTypeEach) {
    const struct {
        const char* title;
        std::vector<int> arrivals;
        std::vector<int> expectedSlots;  // slot each arrival went into, -1 none
        int types[5];
        int counts[5];
    } cases[] = {
        {"five types, then a repeat", {104, 100, 103, 101, 102, 103}, {0, 1, 2, 3, 4, 2},
         {104, 100, 103, 101, 102}, {1, 1, 2, 1, 1}},
        {"two of a kind first", {101, 101, 100}, {0, 0, 1}, {101, 100, 0, 0, 0}, {2, 1, 0, 0, 0}},
        {"a sixth type finds no slot", {100, 101, 102, 103, 104, 150, 100}, {0, 1, 2, 3, 4, -1, 0},
         {100, 101, 102, 103, 104}, {2, 1, 1, 1, 1}},
    };
    const int seat = 6;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The cases share one seat. Without this, the second case would start with the five slots
        // of the first already taken.
        PlayerData::clearSeatGifts(seat);
        for (size_t i = 0; i < c.arrivals.size(); ++i) {
            // In the first case the second 103 returns to slot 2 and raises its count to 2. In the
            // third, 150 finds five other types and gets -1, yet the 100 after it still fits,
            // since slot 0 already holds that type.
            EXPECT_EQ(PlayerData::countGoodGift(seat, c.arrivals[i]), c.expectedSlots[i]) << "arrival " << i;
        }
        for (int slot = 0; slot < 5; ++slot) {
            EXPECT_EQ(PlayerData::playerGoodGiftTypeArray[seat][slot], c.types[slot]) << "slot " << slot;
            EXPECT_EQ(PlayerData::playerGoodGiftNumber[seat][slot], c.counts[slot]) << "slot " << slot;
        }
        // The seats on either side must stay empty, which would catch a gift stored under the
        // wrong seat.
        for (int other : {5, 7}) EXPECT_EQ(PlayerData::playerGoodGiftTypeArray[other][0], 0);
    }

    // The display keeps its own row and asks the same rule.
    int displayRow[5] = {102, 0, 0, 0, 0};
    // The same rule on a row that belongs to no seat: 102 matches slot 0, and 104 goes on to the
    // first empty slot, 1.
    EXPECT_EQ(PlayerData::findGoodGiftSlot(displayRow, 102), 0);
    EXPECT_EQ(PlayerData::findGoodGiftSlot(displayRow, 104), 1);
    int fullRow[5] = {100, 101, 102, 103, 104};
    EXPECT_EQ(PlayerData::findGoodGiftSlot(fullRow, 150), -1);
}

TEST_F(GiftRecordsTest, RejoinRebuildReplacesASeatsGifts) {
    runFrames(1);
    const long baseline = engine::Ref::liveObjects();
    const int seat = 2;
    // Old gifts that the rebuild has to remove: a villa in slot 0 and an egg in the bad list.
    PlayerData::countGoodGift(seat, GIFT_TYPE_VILLA);
    PlayerData::addBadGift(seat, GameGiftModel::createWithType(GIFT_TYPE_ROTTEN_EGG));

    // The snapshot of the seat: one slipper at (40, 60) and a 666.
    PlayerData::clearSeatGifts(seat);
    GameGiftModel* slipper = GameGiftModel::createWithType(GIFT_TYPE_SLIPPER);
    slipper->setupGiftPoint(40, 60);
    PlayerData::addBadGift(seat, slipper);
    PlayerData::countGoodGift(seat, GIFT_TYPE_PERFECT_666);
    // Drops the pool's references, so the slipper now lives through PlayerData alone.
    runFrames(1);

    ASSERT_EQ(PlayerData::playerBadGiftArray[seat].size(), 1u);
    EXPECT_EQ(PlayerData::playerBadGiftArray[seat].at(0)->getGiftType(), GIFT_TYPE_SLIPPER);
    EXPECT_EQ(PlayerData::playerBadGiftArray[seat].at(0)->getGiftPointX(), 40);
    EXPECT_EQ(PlayerData::playerBadGiftArray[seat].at(0)->getGiftPointY(), 60);
    EXPECT_EQ(PlayerData::playerGoodGiftTypeArray[seat][0], GIFT_TYPE_PERFECT_666);
    EXPECT_EQ(PlayerData::playerGoodGiftNumber[seat][0], 1);
    EXPECT_EQ(PlayerData::playerGoodGiftTypeArray[seat][1], 0);
    EXPECT_EQ(engine::Ref::liveObjects(), baseline + 1);  // the egg went with the rebuild
}

TEST(GiftValueRecords, PointAndOrderStoreTheirFields) {
    KZGiftPoint point(7, 99);
    EXPECT_EQ(point.x, 7);
    EXPECT_EQ(point.y, 99);

    OperateGridOrder fresh;
    EXPECT_FALSE(fresh.newSlot);
    EXPECT_EQ(fresh.giftType, 0);
    EXPECT_EQ(fresh.slotIndex, 0);
    EXPECT_EQ(fresh.count, 0);
    // The three numbers all differ, so a constructor that mixed up two of them would be noticed.
    OperateGridOrder order(true, 103, 4, 1);
    EXPECT_TRUE(order.newSlot);
    EXPECT_EQ(order.giftType, 103);
    EXPECT_EQ(order.slotIndex, 4);
    EXPECT_EQ(order.count, 1);
}

TEST_F(GiftRecordsTest, ExchangeRecordStartsEmptyAndStoresItsFields) {
    ExchangeRecordModel* record = ExchangeRecordModel::create();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getRecordId(), 0);
    EXPECT_EQ(record->getRecordDate(), "");
    EXPECT_EQ(record->getRecordMoney(), 0);
    EXPECT_EQ(record->getRecordState(), 0);
    record->setRecordId(17);
    // The date is plain text and must come back exactly as it was set.
    record->setRecordDate("2026-12-30 21:04:11");
    record->setRecordMoney(50);
    record->setRecordState(1);
    EXPECT_EQ(record->getRecordId(), 17);
    EXPECT_EQ(record->getRecordDate(), "2026-12-30 21:04:11");
    EXPECT_EQ(record->getRecordMoney(), 50);
    EXPECT_EQ(record->getRecordState(), 1);
}

}  // namespace
