/*
 * Checks how gifts travel from the PlayerData queue through a dispatch tick to the display of the
 * receiving seat. The displays are built first; a test then queues gifts or sets the redraw flag,
 * ticks, and advances time where an animation has to finish. PlayerData is static and shared by
 * the tests, so the fixture resets it on both sides of each one. The parameterized half repeats
 * the harder cases at twelve and at six seats.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameGiftInfoModel.h"
#include "GameGiftItem.h"
#include "GameGiftModel.h"
#include "GameGiftShowLayer.h"
#include "GameGiftWiper.h"
#include "PlayerData.h"
#include "TableGiftDispatch.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;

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
    // The displays hang under a node of their own, so the holder's child count is the number of
    // displays built.
    void build(int seats) {
        holder = engine::Node::create();
        scene->addChild(holder);
        dispatch.buildDisplays(holder, seats);
    }
    // Takes the normal receive path, which must accept the gift. A failed ASSERT leaves only this
    // helper, and the test body goes on.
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
        // Seats run from 0 to seats - 1, so both the count itself and -1 must give null, not a
        // neighbour's display.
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
    // Seat 5 did get a gift, but that kind is not kept among the bad items.
    EXPECT_EQ(badGifts(5), 0u);
    for (int seat : {0, 1, 3, 4}) EXPECT_EQ(badGifts(seat), 0u) << seat;

    dispatch.tick();  // nothing new: nothing shown twice
    EXPECT_EQ(badGifts(2), 2u);

    thrown(GIFT_TYPE_WIPER, 2);
    dispatch.tick();
    // Leaves time for the wiping animation to end before the list is read.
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
    // Written into the table state and not queued, so the display can only get it from the redraw.
    PlayerData::playerBadGiftArray[4].pushBack(stuck);
    PlayerData::isRefreshAllGiftList = true;
    dispatch.tick();
    EXPECT_FALSE(PlayerData::isRefreshAllGiftList);
    EXPECT_EQ(badGifts(4), 1u);
    EXPECT_EQ(badGifts(3), 0u);
}

// The same dispatch at twelve and at six seats: the ways of each kind of
// gift, what is skipped, and the largest loads the wire can bring at once.
class TableGiftDispatchSeatsTest : public TableGiftDispatchTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        TableGiftDispatchTest::SetUp();
        build(seats());
        // One child per seat and nothing else; a failure here means the later counts would
        // mislead.
        ASSERT_EQ(holder->getChildren().size(), static_cast<size_t>(seats()));
    }

    int seats() const { return GetParam(); }
    int lastSeat() const { return seats() - 1; }
    GameGiftShowLayer* display(int seat) const { return dispatch.display(seat); }

    // Only builds the gift and does not queue it, so a test can push receivers that thrown() could
    // not get past the receive path.
    static GameGiftInfoModel* gift(int type, int receiver, int x, int y) {
        GameGiftInfoModel* made = GameGiftInfoModel::createWithType(static_cast<ENGameGiftItemType>(type));
        made->setReceiverSeatId(receiver);
        made->setupGiftPoint(x, y);
        return made;
    }
    // Every gift item on the table's displays.
    size_t itemsShown() const {
        // Counts nodes, not list entries, so an item that has left a display's bad list but is
        // still fading out is included.
        size_t count = 0;
        for (GameGiftShowLayer* shown : dispatch.displays()) {
            for (engine::Node* child : shown->getChildren()) count += dynamic_cast<GameGiftItem*>(child) ? 1 : 0;
        }
        return count;
    }
    // A slot can hold a type before its badge exists, so this counts what has landed and not what
    // is on its way.
    size_t badgesShown(int seat) const {
        size_t count = 0;
        for (int slot = 0; slot < PlayerData::GIFT_SLOT_COUNT; ++slot) count += display(seat)->getBadge(slot) ? 1 : 0;
        return count;
    }
};

TEST_P(TableGiftDispatchSeatsTest, EachKindOfGiftTakesItsOwnWayToTheReceiversDisplay) {
    thrown(1, 0, 10, 20);
    thrown(2, 0, 99, 99);
    thrown(101, lastSeat());
    dispatch.tick();
    EXPECT_TRUE(PlayerData::receivedGiftContainer.empty());
    ASSERT_EQ(display(0)->getBadItems().size(), 2u);
    GameGiftItem* egg = display(0)->getBadItems().at(0);
    // The expected position fits a grid of 7.2 units with the item in the middle of its cell: 10 *
    // 7.2 + 3.6 = 75.6 and 20 * 7.2 + 3.6 = 147.6.
    EXPECT_NEAR(egg->getPosition().x, 75.6f, 1e-3);
    EXPECT_NEAR(egg->getPosition().y, 147.6f, 1e-3);
    EXPECT_FALSE(egg->isVisible());  // popping in
    // The slot is taken in the tick itself, while the badge appears only when the flight is over.
    // Code that needs the node must therefore check for null.
    EXPECT_EQ(display(lastSeat())->getSlotType(0), 101);
    EXPECT_EQ(display(lastSeat())->getBadge(0), nullptr);  // still flying
    advance(1.1);
    EXPECT_TRUE(egg->isVisible());
    ASSERT_NE(display(lastSeat())->getBadge(0), nullptr);

    // The wiper will remove the egg from its parent, and its parent is read after that. Without
    // this reference the pointer could dangle.
    egg->retain();
    thrown(200, 0);
    dispatch.tick();
    // The list empties at once, but the egg's node stays a child of the display until it has faded
    // out.
    EXPECT_TRUE(display(0)->getBadItems().empty());
    GameGiftWiper* wiper = nullptr;
    for (Node* child : display(0)->getChildren()) {
        if (auto* found = dynamic_cast<GameGiftWiper*>(child)) wiper = found;
    }
    ASSERT_NE(wiper, nullptr);
    wiper->retain();  // read after it leaves
    EXPECT_EQ(wiper->getPosition(), Vec2(360, 420));
    EXPECT_EQ(wiper->getLocalZOrder(), 500);
    EXPECT_EQ(egg->getParent(), display(0));  // fading out
    advance(1.1);
    EXPECT_EQ(egg->getParent(), nullptr);
    EXPECT_EQ(wiper->getParent(), nullptr);
    wiper->release();
    egg->release();
    EXPECT_EQ(display(lastSeat())->getSlotCount(0), 1);  // a wiper leaves good gifts alone
}

TEST_P(TableGiftDispatchSeatsTest, GiftsForNoSeatOfTheTableOrOfNoShownTypeAreSkipped) {
    struct Case {
        int type;
        int receiver;
    };
    std::vector<Case> cases = {{1, 12}, {101, -1}, {200, 40}, {0, 0}, {150, 0}, {201, 0}, {202, 0}, {99, 0}, {-5, 0}};
    // Seat 7 exists in the twelve-seat storage and at the larger table, so it is a wrong receiver
    // only at six seats.
    if (seats() == 6) cases.push_back({1, 7});
    for (const Case& c : cases) {
        // Straight into the queue: the receive path's own seat check is not the one tested.
        PlayerData::receivedGiftContainer.pushBack(gift(c.type, c.receiver, 5, 5));
    }
    // Each skipped gift must log exactly one line: nine at twelve seats, ten at six. The count is
    // taken as a difference because earlier lines stay in the sink.
    const size_t logged = LogSink::lines().size();
    dispatch.tick();
    EXPECT_TRUE(PlayerData::receivedGiftContainer.empty());
    EXPECT_EQ(itemsShown(), 0u);
    for (GameGiftShowLayer* shown : dispatch.displays()) {
        EXPECT_TRUE(shown->getChildren().empty()) << shown->seatId;
        EXPECT_EQ(shown->getSlotType(0), 0) << shown->seatId;
    }
    EXPECT_EQ(LogSink::lines().size() - logged, cases.size());
    EXPECT_EQ(dispatch.display(seats()), nullptr);
    EXPECT_EQ(dispatch.display(-1), nullptr);
}

TEST_P(TableGiftDispatchSeatsTest, OneTickShowsAThousandGiftsEachOnce) {
    // Three bad kinds below 100 and five good ones from 100 up; the tally below splits them at the
    // same border.
    const int kinds[] = {1, 2, 3, 100, 101, 102, 103, 104};
    std::vector<size_t> bad(seats(), 0);
    std::vector<int> good(seats(), 0);
    for (int i = 0; i < 1000; ++i) {
        const int seat = i % seats();
        // Seat and kind repeat together, so a seat does not see every kind. At twelve seats, seat
        // 0 gets i = 0, 12, 24, ..., where i % 8 is 0 or 4, hence only types 1 and 101. That is
        // why the expected counts are tallied per seat.
        const int type = kinds[i % 8];
        // x stays within 0..99 and y within 0..9, so no gift is lost for lying off the grid.
        thrown(type, seat, i % 100, (i / 100) % 100);
        if (type < 100) ++bad[seat];
        else ++good[seat];
    }
    dispatch.tick();
    EXPECT_TRUE(PlayerData::receivedGiftContainer.empty());
    advance(1.1);
    for (int seat = 0; seat < seats(); ++seat) {
        EXPECT_EQ(display(seat)->getBadItems().size(), bad[seat]) << seat;
        int counted = 0;
        for (int slot = 0; slot < PlayerData::GIFT_SLOT_COUNT; ++slot) counted += display(seat)->getSlotCount(slot);
        EXPECT_EQ(counted, good[seat]) << seat;
    }
    const size_t shown = itemsShown();
    dispatch.tick();  // nothing left to show
    EXPECT_EQ(itemsShown(), shown);
}

TEST_P(TableGiftDispatchSeatsTest, ARejoinRedrawsEveryDisplayFromTheTableStateOnce) {
    // The most items the codec lets one seat carry, all on the last seat.
    const int items = 4096;
    int badOnGrid = 0;
    for (int i = 0; i < items; ++i) {
        if (i % 2 == 0) {
            GameGiftModel* gift = GameGiftModel::createWithType(GIFT_TYPE_SLIPPER);
            // The coordinates run to 100, one past the last cell. At i = 100 the point is (100,
            // 14): it is stored but must not be drawn, so badOnGrid leaves it out.
            gift->setupGiftPoint(i % 101, (i / 7) % 101);  // a few off the grid
            badOnGrid += (i % 101 < 100 && (i / 7) % 101 < 100) ? 1 : 0;
            PlayerData::addBadGift(lastSeat(), gift);
        } else {
            // Odd i only: 1, 3, 5, 7, 9 give types 100 to 104, and then the cycle starts again.
            PlayerData::countGoodGift(lastSeat(), 100 + (i / 2) % 5);
        }
    }
    // An egg thrown just before the rejoin: queued, and in the stored state too.
    thrown(1, 0, 1, 1);
    // The redraw already brings this egg from the state. If the queued copy were handed out as
    // well, seat 0 would show two.
    GameGiftModel* egg = GameGiftModel::createWithType(GIFT_TYPE_ROTTEN_EGG);
    egg->setupGiftPoint(1, 1);
    PlayerData::addBadGift(0, egg);
    PlayerData::isRefreshAllGiftList = true;
    dispatch.tick();
    EXPECT_FALSE(PlayerData::isRefreshAllGiftList);
    EXPECT_EQ(display(lastSeat())->getBadItems().size(), static_cast<size_t>(badOnGrid));
    EXPECT_EQ(badgesShown(lastSeat()), 5u);
    // 2048 good gifts of five types in turn: 410, 410, 410, 409, 409.
    for (int slot = 0; slot < PlayerData::GIFT_SLOT_COUNT; ++slot) {
        EXPECT_EQ(display(lastSeat())->getSlotCount(slot), slot < 3 ? 410 : 409) << slot;
    }
    // Slot 4 holds the fifth type, which came 409 times.
    EXPECT_EQ(dynamic_cast<ui::Text*>(display(lastSeat())->getBadge(4)->getChildByTag(GameGiftShowLayer::kBadgeCountTag))
                  ->getString(),
              "X409");
    ASSERT_EQ(display(0)->getBadItems().size(), 1u);  // once, not twice
    // The one extra is seat 0's egg. Redrawn good gifts stand as badges and add no gift item.
    EXPECT_EQ(itemsShown(), static_cast<size_t>(badOnGrid) + 1);
    // With the flag cleared and the queue empty, a second tick must not add the state's gifts
    // again.
    dispatch.tick();
    EXPECT_EQ(display(lastSeat())->getBadItems().size(), static_cast<size_t>(badOnGrid));
}

INSTANTIATE_TEST_SUITE_P(Seats, TableGiftDispatchSeatsTest, ::testing::Values(12, 6),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "Seats"; });

}  // namespace
