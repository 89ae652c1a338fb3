/*
 * Exercises the gifts shown at one seat: bad gifts stick to cells of a 100 by 100 grid, while good
 * gifts fly to a row of five slots, each with a badge for picture and count. A good gift claims
 * its slot and is counted when it is thrown, but its badge changes when it lands. Several tests
 * therefore look at the row both during a flight and after land(). A rebuild replaces the
 * display's own row with the one PlayerData stores for its seatId, so the seat must be set first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "GameGiftItem.h"
#include "GameGiftItemFactory.h"
#include "GameGiftModel.h"
#include "GameGiftShowLayer.h"
#include "PlayerData.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class GameGiftShowLayerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // PlayerData is static, so gifts left by another test would turn up in a rebuild. It is
        // emptied before the display is made and again in TearDown.
        PlayerData::resetAll();
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        display = GameGiftShowLayer::create();
        ASSERT_NE(display, nullptr);
        // A rebuild reads the gifts stored under this seat, so the tests below that store gifts
        // use seat 4 as well.
        display->seatId = 4;
        scene->addChild(display);
        runFrames(1);
    }
    void TearDown() override {
        PlayerData::resetAll();
        EngineTest::TearDown();
    }

    static GameGiftItem* item(int type) {
        return GameGiftItemFactory::createGameGiftItem(static_cast<ENGameGiftItemType>(type), Vec2(0, 0));
    }
    // A missing badge and a badge without its count text give different strings, so a failed
    // comparison tells which one it was.
    std::string badgeText(int slot) const {
        Sprite* badge = display->getBadge(slot);
        if (!badge) return "<no badge>";
        auto* text = dynamic_cast<ui::Text*>(badge->getChildByTag(GameGiftShowLayer::kBadgeCountTag));
        return text ? text->getString() : std::string("<no text>");
    }
    // The badges by slot, as their texts; what a player reads in the row.
    std::vector<std::string> badgeRow() const {
        std::vector<std::string> row;
        for (int slot = 0; slot < PlayerData::GIFT_SLOT_COUNT; ++slot) row.push_back(badgeText(slot));
        return row;
    }
    // Counts badges among the display's children instead of asking getBadge, so a stale badge that
    // no slot refers to any more would still be counted.
    size_t badgeChildren() const {
        size_t count = 0;
        for (Node* child : display->getChildren()) {
            if (child->getChildByTag(GameGiftShowLayer::kBadgeCountTag)) ++count;
        }
        return count;
    }
    // A good gift's flight lasts 1 s.
    void land() { advance(1.1); }

    GameGiftShowLayer* display = nullptr;
};

TEST_F(GameGiftShowLayerTest, TheGridFollowsTheWindowHeight) {
    EXPECT_EQ(display->getContentSize(), Size(720, 720));
    // The side of 720 is split into 100 cells: 720 / 100 = 7.2.
    EXPECT_FLOAT_EQ(display->getCellSize(), 7.2f);
    EXPECT_EQ(display->getSlotOrigin(), Vec2(655, 45));
    EXPECT_EQ(display->seatId, 4);
    EXPECT_EQ(GameGiftShowLayer::create()->seatId, 0);
}

TEST_F(GameGiftShowLayerTest, BadGiftsStickAtTheCentreOfTheirCellAndPointsOffTheGridAreIgnored) {
    struct Case {
        int x, y;
        bool placed;
        float px, py;
    };
    // Coordinates are valid from 0 to 99 and map to (n + 0.5) * 7.2: cell 10 lies at 75.6, cell 20
    // at 147.6 and cell 99 at 716.4. The refused points go past each edge by one, and one breaks
    // both limits.
    const std::vector<Case> cases = {
        {0, 0, true, 3.6f, 3.6f},      {99, 99, true, 716.4f, 716.4f}, {10, 20, true, 75.6f, 147.6f},
        {-1, 5, false, 0, 0},          {5, 100, false, 0, 0},          {100, 5, false, 0, 0},
        {5, -1, false, 0, 0},          {-7, 120, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Taken anew on every turn, because the eggs placed earlier stay on the display.
        const size_t before = display->getBadItems().size();
        const size_t children = display->getChildren().size();
        GameGiftItem* egg = item(1);
        display->addGameBadGift(egg, KZGiftPoint(c.x, c.y), true);
        EXPECT_EQ(display->getBadItems().size(), before + (c.placed ? 1 : 0)) << c.x << "," << c.y;
        EXPECT_EQ(display->getChildren().size(), children + (c.placed ? 1 : 0)) << c.x << "," << c.y;
        if (!c.placed) continue;
        EXPECT_EQ(egg->getParent(), display);
        EXPECT_NEAR(egg->getPosition().x, c.px, 1e-3) << c.x << "," << c.y;
        EXPECT_NEAR(egg->getPosition().y, c.py, 1e-3) << c.x << "," << c.y;
    }
    display->addGameBadGift(nullptr, KZGiftPoint(5, 5), true);
    // Three points of the table were on the grid; neither the others nor the null item added an
    // entry.
    EXPECT_EQ(display->getBadItems().size(), 3u);

    GameGiftItem* quiet = item(2);
    // With false the pop is skipped, so the item can be seen at once, before a frame runs.
    display->addGameBadGift(quiet, KZGiftPoint(50, 50), false);
    EXPECT_TRUE(quiet->isVisible());
    EXPECT_FALSE(display->getBadItems().at(0)->isVisible());  // popping: shown on the next frame
    runFrames(1);
    EXPECT_TRUE(display->getBadItems().at(0)->isVisible());
}

TEST_F(GameGiftShowLayerTest, GoodGiftsFillFiveSlotsByTypeAndCountInTheirBadges) {
    // Thrown with no frame in between, so all five are in flight together. Each must claim its
    // slot at the throw: if a slot were taken on landing, every one of them would find slot 0
    // empty. The order of arrival decides, so 103 gets slot 0 and 102 slot 4.
    for (int type : {103, 100, 104, 101, 102}) display->addGameGoodGift(item(type));
    EXPECT_EQ(display->getSlotType(4), 102);  // counted at once, shown when it lands
    EXPECT_EQ(badgeChildren(), 0u);
    land();
    EXPECT_EQ(badgeRow(), (std::vector<std::string>{"X1", "X1", "X1", "X1", "X1"}));
    EXPECT_EQ(display->getBadge(0)->getPosition(), Vec2(655, 45));
    // The row grows to the left, so a higher slot has a smaller x.
    EXPECT_EQ(display->getBadge(1)->getPosition(), Vec2(555, 45));
    EXPECT_EQ(dynamic_cast<Sprite*>(display->getBadge(2)->getChildByTag(GameGiftShowLayer::kBadgePictureTag))
                  ->getTextureName(),
              "GameGiftItemRes/gameGift_min_104.png");
    // Two more of a type that already has slot 2, both in the air at once: the count becomes 1 + 2
    // = 3, and no further badge appears.
    display->addGameGoodGift(item(104));
    display->addGameGoodGift(item(104));
    land();
    EXPECT_EQ(display->getSlotType(2), 104);
    EXPECT_EQ(display->getSlotCount(2), 3);
    EXPECT_EQ(badgeRow(), (std::vector<std::string>{"X1", "X1", "X3", "X1", "X1"}));
    EXPECT_EQ(badgeChildren(), 5u);
    // A sixth type finds no slot: not shown, not counted.
    const size_t children = display->getChildren().size();
    display->addGameGoodGift(item(201));
    display->addGameGoodGift(nullptr);
    EXPECT_EQ(display->getChildren().size(), children);
    EXPECT_EQ(display->getSlotCount(0), 1);
    // The flying items are gone once they land.
    for (Node* child : display->getChildren()) EXPECT_EQ(dynamic_cast<GameGiftItem*>(child), nullptr);
}

TEST_F(GameGiftShowLayerTest, EachLandingOfOneTypeRaisesItsBadge) {
    std::vector<std::string> shown;
    // Here every gift lands before the next is thrown, so the badge passes through each number
    // instead of jumping to the last.
    for (int i = 0; i < 3; ++i) {
        display->addGameGoodGift(item(102));
        land();
        shown.push_back(badgeText(0));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"X1", "X2", "X3"}));
    EXPECT_EQ(badgeChildren(), 1u);
}

TEST_F(GameGiftShowLayerTest, AGiftFliesFromTheCentreToItsSlot) {
    display->addGameGoodGift(item(101));
    display->addGameGoodGift(item(102));
    GameGiftItem* third = item(103);
    // Landing takes the item off the display, and its end position is read after that.
    third->retain();
    display->addGameGoodGift(third);
    // No frame has run since the throw, so this is the starting point, half of 720 in both
    // directions.
    EXPECT_EQ(third->getPosition(), Vec2(360, 360));
    EXPECT_EQ(third->getParent(), display);
    land();
    // The two earlier types hold slots 0 and 1, so this is the place of slot 2.
    EXPECT_EQ(third->getPosition(), Vec2(435, 45));
    EXPECT_EQ(third->getParent(), nullptr);
    third->release();
}

// Two flights are halfway when the row is rebuilt from a state that already includes them. Their
// landings must then leave the badges alone: if they still counted, slot 0 would go from X2 to X3
// and slot 1 from X1 to X2.
TEST_F(GameGiftShowLayerTest, ARebuildDuringAFlightLeavesOneBadgePerSlotWithTheStoredCount) {
    display->addGameGoodGift(item(101));
    land();
    display->addGameGoodGift(item(101));  // raises slot 0 when it lands
    display->addGameGoodGift(item(103));  // takes slot 1
    advance(0.5);
    // The rejoin's state already counts both gifts in flight.
    PlayerData::setGoodGiftSlot(4, 0, 101, 2);
    PlayerData::setGoodGiftSlot(4, 1, 103, 1);
    display->refreshGoodGiftGrid();
    EXPECT_EQ(badgeRow(), (std::vector<std::string>{"X2", "X1", "<no badge>", "<no badge>", "<no badge>"}));
    land();
    EXPECT_EQ(badgeRow(), (std::vector<std::string>{"X2", "X1", "<no badge>", "<no badge>", "<no badge>"}));
    EXPECT_EQ(badgeChildren(), 2u);
    // Gifts thrown after the rebuild count on from it.
    display->addGameGoodGift(item(103));
    display->addGameGoodGift(item(104));
    land();
    EXPECT_EQ(badgeRow(), (std::vector<std::string>{"X2", "X2", "X1", "<no badge>", "<no badge>"}));
    EXPECT_EQ(badgeChildren(), 3u);
}

TEST_F(GameGiftShowLayerTest, ARebuildShowsTheSlotsUpToTheFirstEmptyOne) {
    PlayerData::setGoodGiftSlot(4, 0, 101, 4);
    // Slot 1 is left empty on purpose. Badges stop at that gap, although the type behind it is
    // still taken into the display's row.
    PlayerData::setGoodGiftSlot(4, 2, 104, 1);
    display->refreshGoodGiftGrid();
    EXPECT_EQ(badgeRow(), (std::vector<std::string>{"X4", "<no badge>", "<no badge>", "<no badge>", "<no badge>"}));
    EXPECT_EQ(display->getSlotType(2), 104);
    EXPECT_TRUE(LogSink::contains("seatId == 4"));
    // A badge made again for a slot replaces the one it had.
    display->addMinGoodGiftGrid(0, 101, 9);
    // The count is taken as given, 9 and not 4 + 9, and slot 7, outside 0 to 4, is ignored.
    display->addMinGoodGiftGrid(7, 101, 1);
    EXPECT_EQ(badgeText(0), "X9");
    EXPECT_EQ(badgeChildren(), 1u);
}

TEST_F(GameGiftShowLayerTest, ClearingFadesTheBadGiftsAndARebuildMakesNewOnes) {
    PlayerData::resetAll();
    GameGiftModel* stored = GameGiftModel::createWithType(GIFT_TYPE_EXCREMENT);
    stored->setupGiftPoint(10, 20);
    PlayerData::addBadGift(4, stored);
    PlayerData::setGoodGiftSlot(4, 0, 101, 2);
    PlayerData::setGoodGiftSlot(4, 2, 104, 1);  // after an empty slot: not shown

    GameGiftItem* fading = item(1);
    fading->retain();
    // A live gift that PlayerData does not know of, so the rebuild must not bring it back.
    display->addGameBadGift(fading, KZGiftPoint(1, 1), false);
    display->clearBadGiftWithAniamtion();
    // The list is emptied at once, while the item remains a child of the display until its fade
    // ends. That is why the rebuilt list holds one gift even though the old egg is still on the
    // display.
    EXPECT_TRUE(display->getBadItems().empty());
    display->refreshGiftUI();
    ASSERT_EQ(display->getBadItems().size(), 1u);
    EXPECT_EQ(display->getBadItems().at(0)->getGiftType(), GIFT_TYPE_EXCREMENT);
    EXPECT_NEAR(display->getBadItems().at(0)->getPosition().x, 75.6f, 1e-3);
    EXPECT_EQ(badgeRow(), (std::vector<std::string>{"X2", "<no badge>", "<no badge>", "<no badge>", "<no badge>"}));
    EXPECT_EQ(fading->getParent(), display);  // still fading out
    // Long enough for the fade to finish, after which the egg takes itself off.
    advance(1.1);
    EXPECT_EQ(fading->getParent(), nullptr);
    fading->release();
    // A live gift counts on from the rebuilt slots.
    display->addGameGoodGift(item(101));
    land();
    EXPECT_EQ(badgeText(0), "X3");
}

}  // namespace
