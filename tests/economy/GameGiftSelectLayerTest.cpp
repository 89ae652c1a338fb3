/*
 * Drives the gift picker: its panel size, the prices on its buttons, the index a tap reports and
 * the dots that follow the page. A tap hands over a running index, which giftTypeOfIndex turns
 * into a gift type and priceOfGiftType into a price. The last test checks that mapping without a
 * scene. Each fixture test gets a fresh picker, which copies its prices from PayData while it
 * loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "GameGiftSelectLayer.h"
#include "PayData.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/TouchHelper.h"

using namespace engine;

namespace {

class GameGiftSelectLayerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The price is static and outlives the test. Since one test raises it, the old value is
        // saved here and put back in TearDown.
        savedHusky = PayData::payGift_husky;
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        picker = GameGiftSelectLayer::create();
        ASSERT_NE(picker, nullptr);
        scene->addChild(picker);
        runFrames(1);
    }
    void TearDown() override {
        PayData::payGift_husky = savedHusky;
        EngineTest::TearDown();
    }

    // Button names repeat from page to page, for example btn_item_2 on all three, so a search has
    // to start at its page and not at the root.
    Node* page(int n) const { return findNode(picker->getRootNode(), "page_" + std::to_string(n)); }
    std::string price(int pageNumber, int button) const {
        return findNode<ui::Text>(findNode(page(pageNumber), "btn_item_" + std::to_string(button)), "txt_zs")
            ->getString();
    }
    // Opacities in page order, so the position of the full value tells which page is current.
    std::vector<int> dots() const {
        std::vector<int> opacities;
        for (int i = 1; i <= 3; ++i) opacities.push_back(findNode(picker->getRootNode(), "s_pageBar_" + std::to_string(i))->getOpacity());
        return opacities;
    }

    GameGiftSelectLayer* picker = nullptr;
    int savedHusky = 0;
};

TEST_F(GameGiftSelectLayerTest, ThePanelTakesTheSizeOfItsLayout) {
    ASSERT_NE(picker->getRootNode(), nullptr);
    EXPECT_EQ(picker->getContentSize(), picker->getRootNode()->getContentSize());
    EXPECT_EQ(picker->getContentSize(), Size(660, 260));
    EXPECT_TRUE(LogSink::contains("baseNode->getContentSize()  = (660.000000,260.000000)"));
    EXPECT_EQ(picker->getRootNode()->getParent(), picker);
}

TEST_F(GameGiftSelectLayerTest, PricesComeFromThePriceTableAtLoad) {
    EXPECT_EQ(price(1, 1), std::to_string(PayData::payGift_egg));
    EXPECT_EQ(price(1, 4), std::to_string(PayData::payGift_junkbird));
    EXPECT_EQ(price(2, 3), std::to_string(PayData::payGift_husky));
    EXPECT_EQ(price(3, 1), std::to_string(PayData::payGift_wiper));
    EXPECT_EQ(price(3, 2), std::to_string(PayData::payGift_wiper2));
    const std::string before = price(2, 3);
    // Raised after loading: the text must keep the old number, because the button holds a copy of
    // the price.
    PayData::payGift_husky += 1;
    EXPECT_EQ(price(2, 3), before);
}

TEST_F(GameGiftSelectLayerTest, ATapReportsTheGiftIndexOfItsButton) {
    std::vector<std::pair<Ref*, int>> taps;
    // A tap before a callback is set must do nothing harmful. It also must not be reported later,
    // which the count of three taps confirms.
    ASSERT_TRUE(testsupport::pressByName("btn_item_2", page(1)));  // no callback yet
    picker->setupPageViewBtnClickedCallback([&taps](Ref* button, int index) { taps.emplace_back(button, index); });
    ASSERT_TRUE(testsupport::pressByName("btn_item_2", page(1)));
    // scrollToPage counts from 0 while the page names count from 1, so this brings up page_2.
    picker->getPageView()->scrollToPage(1);
    ASSERT_TRUE(testsupport::pressByName("btn_item_3", page(2)));
    picker->getPageView()->scrollToPage(2);
    ASSERT_TRUE(testsupport::pressByName("btn_item_2", page(3)));
    ASSERT_EQ(taps.size(), 3u);
    // The index runs on over the pages, with four buttons on each of the first two: page 2, button
    // 3 gives 4 + 3 = 7, and page 3, button 2 gives 8 + 2 = 10.
    EXPECT_EQ(taps[0].second, 2);
    EXPECT_EQ(taps[1].second, 7);
    EXPECT_EQ(taps[2].second, 10);
    EXPECT_EQ(taps[1].first, findNode(page(2), "btn_item_3"));
}

TEST_F(GameGiftSelectLayerTest, TheCurrentPageDotIsFullAndTheOthersDim) {
    EXPECT_EQ(dots(), (std::vector<int>{255, 76, 76}));
    picker->getPageView()->scrollToPage(2);
    EXPECT_EQ(dots(), (std::vector<int>{76, 76, 255}));
    // Going back from the last page to the middle one also shows that the dot just left is dimmed
    // again.
    picker->getPageView()->scrollToPage(1);
    EXPECT_EQ(dots(), (std::vector<int>{76, 255, 76}));
}

// The functions are static, so a plain test without the fixture is enough. Indexes 4 to 8 stand
// for types 100 to 104, an offset of 96: index 7 gives 103. Index 9 gives 200, and anything
// outside 1 to 9 gives type 0 at price 0.
TEST(GameGiftSelectLayerMapping, IndexesMapToGiftTypesAndPrices) {
    struct Case {
        int index;
        int type;
        int price;
    };
    const std::vector<Case> cases = {
        {0, 0, 0},
        {1, 1, PayData::payGift_egg},
        {3, 3, PayData::payGift_excrement},
        {4, 100, PayData::payGift_junkbird},
        {7, 103, PayData::payGift_husky},
        {8, 104, PayData::payGift_villa},
        {9, 200, PayData::payGift_wiper},
        {10, 0, 0},  // the intelligent wiper's button throws nothing
        {11, 0, 0},
        {-3, 0, 0},
    };
    for (const Case& c : cases) {
        const int type = GameGiftSelectLayer::giftTypeOfIndex(c.index);
        EXPECT_EQ(type, c.type) << c.index;
        EXPECT_EQ(GameGiftSelectLayer::priceOfGiftType(type), c.price) << c.index;
    }
    // Asked directly, since no index in the table leads to type 201.
    EXPECT_EQ(GameGiftSelectLayer::priceOfGiftType(201), 0);
}

}  // namespace
