#include <gtest/gtest.h>

#include "GameGiftInfoModel.h"
#include "GameGiftShowLayer.h"
#include "PlayerData.h"
#include "TableGiftDispatch.h"
#include "engine/Engine.h"
#include "support/EngineTest.h"

namespace {

// A dispatch over the displays of a table of `seats`, in a running scene.
class TableGiftDispatchTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        PlayerData::resetAll();
    }
    void TearDown() override {
        PlayerData::resetAll();
        SceneTest::TearDown();
    }
    void build(int seats) {
        holder = engine::Node::create();
        scene->addChild(holder);
        dispatch.buildDisplays(holder, seats);
    }
    static void thrown(int type, int receiver, int x = 10, int y = 20) {
        auto* gift = GameGiftInfoModel::createWithType(static_cast<ENGameGiftItemType>(type));
        gift->setReceiverSeatId(receiver);
        gift->setupGiftPoint(x, y);
        ASSERT_TRUE(PlayerData::pushReceivedGift(gift));
    }
    size_t badGifts(int seat) const { return dispatch.display(seat)->getBadItems().size(); }

    engine::Node* holder = nullptr;
    TableGiftDispatch dispatch;
};

TEST_F(TableGiftDispatchTest, OneHiddenDisplayPerSeatOfTheTable) {
    for (int seats : {6, 9, 12}) {
        TableGiftDispatch table;
        table.buildDisplays(scene, seats);
        EXPECT_EQ(table.seats(), seats);
        ASSERT_EQ(static_cast<int>(table.displays().size()), seats);
        for (int seat = 0; seat < seats; ++seat) {
            ASSERT_NE(table.display(seat), nullptr);
            EXPECT_EQ(table.display(seat)->seatId, seat);
            EXPECT_FALSE(table.display(seat)->isVisible());
        }
        EXPECT_EQ(table.display(seats), nullptr);
        EXPECT_EQ(table.display(-1), nullptr);
    }
}

// The tick takes the queue whole: each gift reaches its receiver's display once;
// a receiver of the 12-seat storage outside a 6-seat table reaches nothing.
TEST_F(TableGiftDispatchTest, TheTickHandsEachThrownGiftToItsReceiverOnceWithinTheTable) {
    build(6);
    thrown(GIFT_TYPE_ROTTEN_EGG, 2);
    thrown(GIFT_TYPE_SLIPPER, 2, 50, 50);
    thrown(GIFT_TYPE_PERFECT_666, 5);
    thrown(GIFT_TYPE_ROTTEN_EGG, 8);  // a seat of the storage, not of this table
    dispatch.tick();
    EXPECT_TRUE(PlayerData::receivedGiftContainer.empty());
    EXPECT_EQ(badGifts(2), 2u);
    EXPECT_EQ(badGifts(5), 0u);
    for (int seat : {0, 1, 3, 4}) EXPECT_EQ(badGifts(seat), 0u) << seat;

    dispatch.tick();  // nothing new: nothing shown twice
    EXPECT_EQ(badGifts(2), 2u);

    thrown(GIFT_TYPE_WIPER, 2);
    dispatch.tick();
    advance(3.0);
    EXPECT_EQ(badGifts(2), 0u);
}

TEST_F(TableGiftDispatchTest, OnlyTheSpeakersDisplayIsOnShow) {
    build(9);
    dispatch.showOnlySpeaker(7);
    for (int seat = 0; seat < 9; ++seat) EXPECT_EQ(dispatch.display(seat)->isVisible(), seat == 7) << seat;
    dispatch.showOnlySpeaker(-1);
    for (int seat = 0; seat < 9; ++seat) EXPECT_FALSE(dispatch.display(seat)->isVisible()) << seat;
}

// After a rejoin the table state asks for a full redraw from its gift lists.
TEST_F(TableGiftDispatchTest, TheRedrawFlagRebuildsEveryDisplayFromTheTableStateOnce) {
    build(6);
    auto* stuck = GameGiftModel::createWithType(GIFT_TYPE_EXCREMENT);
    stuck->setupGiftPoint(30, 40);
    PlayerData::playerBadGiftArray[4].pushBack(stuck);
    PlayerData::isRefreshAllGiftList = true;
    dispatch.tick();
    EXPECT_FALSE(PlayerData::isRefreshAllGiftList);
    EXPECT_EQ(badGifts(4), 1u);
    EXPECT_EQ(badGifts(3), 0u);
}

}  // namespace
