#include <gtest/gtest.h>

#include <string>

#include "NoviceGudieLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"
#include "support/TouchHelper.h"

using namespace engine;

namespace {

// The guide as the menu holds it: built, hidden at z 999 over a running
// scene, shown, with a callback that counts completions.
class NoviceGudieLayerTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        guide = NoviceGudieLayer::create();
        ASSERT_NE(guide, nullptr);
        guide->setVisible(false);
        scene->addChild(guide, 999);
        guide->setupOkCallback([this] { ++completed; });
        guide->setVisible(true);
        runFrames(1);
    }

    Node* page(int n) const { return guide->getRootNode()->findChildByName("i_guide_" + std::to_string(n)); }
    ui::Button* skip() const { return dynamic_cast<ui::Button*>(guide->getRootNode()->findChildByName("btn_skip")); }
    // "next" on the page in front (picture n).
    bool next(int n) { return testsupport::pressByName("btn_next", page(n)); }

    void expectFirstPage() {
        EXPECT_EQ(guide->getPageIndex(), 0);
        EXPECT_TRUE(page(1)->isVisible());
        for (int n = 2; n <= 13; ++n) EXPECT_FALSE(page(n)->isVisible()) << n;
        EXPECT_TRUE(skip()->isVisible());
        EXPECT_EQ(skip()->getPosition(), Vec2(1155, 650));
    }

    NoviceGudieLayer* guide = nullptr;
    int completed = 0;
};

TEST_F(NoviceGudieLayerTest, NextWalksThePagesMovingSkipThenTheLastOneCompletes) {
    expectFirstPage();
    const Vec2 right(1155, 650), left(750, 650);
    struct Step {
        int shown;  // picture n after the tap
        bool skipVisible;
        Vec2 skipAt;
    };
    const Step steps[] = {
        {2, true, right},  {3, true, left},  {4, true, left},   {5, true, left},  {6, true, left},
        {7, true, right},  {8, true, right}, {9, true, left},   {10, true, left}, {11, true, left},
        {12, true, right}, {13, false, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("picture " + std::to_string(step.shown));
        ASSERT_TRUE(next(step.shown - 1));
        EXPECT_EQ(guide->getPageIndex(), step.shown - 1);
        // The new page over the earlier ones, which stay underneath.
        for (int n = 1; n <= 13; ++n) EXPECT_EQ(page(n)->isVisible(), n <= step.shown) << n;
        EXPECT_EQ(skip()->isVisible(), step.skipVisible);
        if (step.skipVisible) {
            EXPECT_EQ(skip()->getPosition(), step.skipAt);
        }
        EXPECT_EQ(completed, 0);
    }

    ASSERT_TRUE(next(13));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(guide->isVisible());
    expectFirstPage();

    // Shown again: from the first picture, and a second completion calls again.
    guide->setVisible(true);
    expectFirstPage();
    ASSERT_TRUE(next(1));
    ASSERT_TRUE(testsupport::pressByName("btn_skip", guide));
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(guide->isVisible());
    expectFirstPage();
}

TEST_F(NoviceGudieLayerTest, SkipOnTheFirstPageCompletesAtOnce) {
    ASSERT_TRUE(testsupport::pressByName("btn_skip", guide));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(guide->isVisible());
    expectFirstPage();
}

TEST_F(NoviceGudieLayerTest, AnEmptyCallbackKeepsTheStoredOneAndAGuideWithoutOneJustHides) {
    guide->setupOkCallback(nullptr);
    guide->completeNoviceGame();
    EXPECT_EQ(completed, 1);

    auto* bare = NoviceGudieLayer::create();
    ASSERT_NE(bare, nullptr);
    scene->addChild(bare, 1000);
    bare->completeNoviceGame();
    EXPECT_FALSE(bare->isVisible());
    EXPECT_EQ(completed, 1);
}

// The guide does nothing on a touch that is not lifted inside the button:
// only the ended touch turns the page.
TEST_F(NoviceGudieLayerTest, OnlyAnEndedTouchTurnsThePage) {
    for (auto type : {ui::Widget::TouchEventType::BEGAN, ui::Widget::TouchEventType::MOVED,
                      ui::Widget::TouchEventType::CANCELED}) {
        guide->nextBtnClickedCallback(nullptr, type);
        guide->skipBtnClickedCallback(nullptr, type);
    }
    EXPECT_EQ(guide->getPageIndex(), 0);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(guide->isVisible());
}

}  // namespace
