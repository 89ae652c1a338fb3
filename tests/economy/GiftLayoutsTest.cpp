/*
 * Loads the picker and alert layouts and the wipe's frame lists, and checks that the names and
 * tags looked up elsewhere are really in them. A renamed or moved widget then fails here by name,
 * not later as a null pointer inside a layer.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/textures/SpriteFrameCache.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class GiftLayoutsTest : public testsupport::EngineTest {};

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// The picker looks its widgets up page by page, so each button is checked
// under its own page, with the tag that gives its gift index.
TEST_F(GiftLayoutsTest, ThePickerHoldsEveryButtonUnderItsPageWithItsTag) {
    Node* root = LayoutLoader::createNode("GameGiftSelectLayer/GameGiftSelectLayer.csb");
    ASSERT_NE(root, nullptr);
    Node* box = findNode(root, "box");
    ASSERT_NE(box, nullptr);
    Node* pageView = findNode(box, "pageView");
    Node* pageBar = findNode(box, "n_pageBar");
    ASSERT_NE(pageView, nullptr);
    ASSERT_NE(pageBar, nullptr);
    for (int dot = 1; dot <= 3; ++dot) EXPECT_NE(findNode(pageBar, numbered("s_pageBar_", dot)), nullptr) << dot;
    // Tags run on over the pages without a restart: 101 to 104, 105 to 108, then 109 and 110. A
    // tag less 100 is the gift index, so page 2, button 3 has 107 and stands for index 7.
    int tag = 101;
    for (int page = 1; page <= 3; ++page) {
        Node* pageNode = findNode(pageView, numbered("page_", page));
        ASSERT_NE(pageNode, nullptr) << page;
        // The last page has two buttons where the others have four. The tag advances together with
        // the button, in the loop header.
        for (int button = 1; button <= (page == 3 ? 2 : 4); ++button, ++tag) {
            Node* node = findNode(pageNode, numbered("btn_item_", button));
            ASSERT_NE(node, nullptr) << page << "/" << button;
            EXPECT_EQ(node->getTag(), tag) << page << "/" << button;
            EXPECT_NE(findNode(node, "txt_zs"), nullptr) << page << "/" << button;
        }
    }
    // One past the last tag: ten buttons were visited, 101 + 10 = 111.
    EXPECT_EQ(tag, 111);
}

TEST_F(GiftLayoutsTest, TheRechargeAlertHoldsItsSixPackagesInItsBox) {
    Node* root = LayoutLoader::createNode("GameStoreAlertLayer/GameStoreAlertLayer.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(findNode(root, "btn_bg"), nullptr);
    Node* box = findNode(root, "i_box");
    // Asserted, not just expected, because the searches below start from this node.
    ASSERT_NE(box, nullptr);
    EXPECT_NE(findNode(box, "btn_close"), nullptr);
    // The alert writes the amount into txt_zs and centres it together with the icon zs, so every
    // package needs both.
    for (int i = 1; i <= 6; ++i) {
        Node* button = findNode(box, numbered("btn_zs_", i));
        ASSERT_NE(button, nullptr) << i;
        EXPECT_NE(findNode(button, "txt_zs"), nullptr) << i;
        EXPECT_NE(findNode(button, "zs"), nullptr) << i;
    }
}

TEST_F(GiftLayoutsTest, TheTwoFrameListsHoldTheFifteenWipeFrames) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // Both lists are loaded before the first lookup, since the frames are spread over the two.
    EXPECT_TRUE(frames->addSpriteFramesWithFile("GameGiftItemRes/gift_clearItem_1.plist"));
    EXPECT_TRUE(frames->addSpriteFramesWithFile("GameGiftItemRes/gift_clearItem_2.plist"));
    // Frame names count from 0, so the fifteenth is number 14.
    for (int i = 0; i < 15; ++i) {
        EXPECT_NE(frames->getSpriteFrameByName("gift_clearItem_" + std::to_string(i) + ".png"), nullptr) << i;
    }
}

}  // namespace
