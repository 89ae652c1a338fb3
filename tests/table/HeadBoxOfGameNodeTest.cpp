#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "HeadBoxOfGameNode.h"
#include "KZImageView.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "support/EngineTest.h"
#include "support/TouchHelper.h"

using namespace engine;

namespace {

class HeadBoxOfGameNodeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        runFrames(1);
    }

    HeadBoxOfGameNode* head(int seat = 4, bool self = false, int side = 0) {
        HeadBoxOfGameNode* made = HeadBoxOfGameNode::createWithSeatId(seat, self, side);
        EXPECT_NE(made, nullptr);
        if (made) {
            made->setPosition(Vec2(300, 300));
            scene->addChild(made);
        }
        return made;
    }

    static ui::ImageView* image(HeadBoxOfGameNode* node, const char* name) {
        auto* found = findNode<ui::ImageView>(node->getRootNode(), name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static bool shown(HeadBoxOfGameNode* node, const char* name) {
        ui::ImageView* found = image(node, name);
        return found && found->isVisible();
    }
    static std::string picture(HeadBoxOfGameNode* node, const char* name) {
        ui::ImageView* found = image(node, name);
        return found ? found->getTextureName() : std::string();
    }
    static Timeline* sayTimeline(HeadBoxOfGameNode* node) {
        Node* microphone = image(node, "i_microphoneBJ");
        return microphone ? dynamic_cast<Timeline*>(microphone->getActionByTag(-1)) : nullptr;
    }

    Scene* scene = nullptr;
};

TEST_F(HeadBoxOfGameNodeTest, BothLayoutsHoldEveryWidgetTheHeadUses) {
    for (const char* file : {HeadBoxOfGameNode::kLeftLayout, HeadBoxOfGameNode::kRightLayout}) {
        Node* root = LayoutLoader::createNode(file);
        ASSERT_NE(root, nullptr) << file;
        for (const char* name : {"i_headImage", "i_headKuang", "i_sayKuang", "i_headDead", "i_headLeave", "btn_head",
                                 "i_headNumberBJ", "s_headNumber", "i_jingHui", "i_identitySign", "i_selectNumber",
                                 "i_hand", "i_microphoneBJ"}) {
            EXPECT_NE(root->findChildByName(name), nullptr) << file << ": " << name;
        }
        EXPECT_NE(dynamic_cast<KZImageView*>(root->findChildByName("i_headImage")), nullptr) << file;
        Timeline* timeline = LayoutLoader::createTimeline(file);
        ASSERT_NE(timeline, nullptr) << file;
        EXPECT_TRUE(timeline->hasAnimation("sayAnimation")) << file;
    }
}

TEST_F(HeadBoxOfGameNodeTest, BuildsTheSideTheSeatAndTheOwnSeatFrame) {
    HeadBoxOfGameNode* other = head(4, false, 0);
    HeadBoxOfGameNode* own = head(8, true, 1);
    ASSERT_TRUE(other && own);
    EXPECT_TRUE(LogSink::contains("seatId =4 ,是否是自己 =0, headPosition = 0"));
    EXPECT_EQ(other->getRootNode()->getName(), "HeadOfMainGameLeftNode");
    EXPECT_EQ(own->getRootNode()->getName(), "HeadOfMainGameRightNode");
    EXPECT_EQ(findNode<Sprite>(other->getRootNode(), "s_headNumber")->getTextureName(), "commonImage/mgs_number_5.png");
    EXPECT_EQ(findNode<Sprite>(own->getRootNode(), "s_headNumber")->getTextureName(), "commonImage/mgs_number_9.png");
    EXPECT_EQ(picture(other, "i_headNumberBJ"), "commonImage/mgs_numberBJ.png");
    EXPECT_EQ(picture(other, "i_headKuang"), "commonImage/headKuang_93.png");
    EXPECT_EQ(picture(own, "i_headNumberBJ"), "commonImage/mgs_numberSelfBJ.png");
    EXPECT_EQ(picture(own, "i_headKuang"), "MainGameScene_New/mgs_myselfHead.png");
    // Every passing mark starts off; the leave mark never shows.
    for (const char* name : {"i_headLeave", "i_headDead", "i_jingHui", "i_hand", "i_selectNumber", "i_sayKuang",
                             "i_microphoneBJ"}) {
        EXPECT_FALSE(shown(other, name)) << name;
    }
    EXPECT_EQ(other->getIdentity(), 6);
    EXPECT_FALSE(other->isSpeaking() || other->isDead() || other->isSheriff());
}

TEST_F(HeadBoxOfGameNodeTest, ASeatOutsideTheTableKeepsTheDesignersNumber) {
    const std::string designed =
        findNode<Sprite>(LayoutLoader::createNode(HeadBoxOfGameNode::kLeftLayout), "s_headNumber")->getTextureName();
    HeadBoxOfGameNode* node = head(-1);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(findNode<Sprite>(node->getRootNode(), "s_headNumber")->getTextureName(), designed);
}

TEST_F(HeadBoxOfGameNodeTest, SelectNumberShowsOnlySeatNumbersAndTheBlank) {
    struct Case {
        bool visible;
        int number;
        bool shown;
        std::string picture;  // "" : the picture is not changed
    };
    const std::vector<Case> cases = {
        {true, 1, true, "MainGameScene_New/mgs_selectNumber_1.png"},
        {true, 12, true, "MainGameScene_New/mgs_selectNumber_12.png"},
        {false, 5, false, "MainGameScene_New/mgs_selectNumber_5.png"},
        {true, -9, true, "MainGameScene_New/mgs_selectNumber_0.png"},
        {true, 0, false, ""},
        {true, 13, false, ""},
        {true, -1, false, ""},
    };
    HeadBoxOfGameNode* node = head();
    ASSERT_NE(node, nullptr);
    for (const Case& c : cases) {
        node->setupSelectNumber(true, 7);  // a known picture before each case
        node->setupSelectNumber(c.visible, c.number);
        EXPECT_EQ(shown(node, "i_selectNumber"), c.shown) << c.number;
        EXPECT_EQ(picture(node, "i_selectNumber"),
                  c.picture.empty() ? std::string("MainGameScene_New/mgs_selectNumber_7.png") : c.picture)
            << c.number;
    }
    node->setupSelectNumber(true, 3);
    node->setupSelectNumber(true);
    EXPECT_FALSE(shown(node, "i_selectNumber"));
}

TEST_F(HeadBoxOfGameNodeTest, IdentityKeepsItsCodeAndChangesOnlyKnownPictures) {
    HeadBoxOfGameNode* node = head();
    ASSERT_NE(node, nullptr);
    node->setupIdentity(0);
    EXPECT_EQ(picture(node, "i_identitySign"), "commonImage/mgs_IDSign_killing.png");
    node->setupIdentity(12);
    EXPECT_EQ(picture(node, "i_identitySign"), "commonImage/mgs_IDSign_worfKing.png");
    node->setupIdentity(-1);
    EXPECT_EQ(node->getIdentity(), 12);
    node->setupIdentity(8);
    EXPECT_EQ(node->getIdentity(), 8);
    EXPECT_EQ(picture(node, "i_identitySign"), "commonImage/mgs_IDSign_worfKing.png");
    node->setupIdentity(7);
    EXPECT_EQ(picture(node, "i_identitySign"), "commonImage/mgs_IDSign_hao.png");
    // The sign's visibility is the table's business.
    image(node, "i_identitySign")->setVisible(false);
    node->setupIdentity(3);
    EXPECT_FALSE(shown(node, "i_identitySign"));
}

TEST_F(HeadBoxOfGameNodeTest, SpeakingPlaysTheSayAnimationAndStoppingPausesIt) {
    HeadBoxOfGameNode* node = head();
    ASSERT_NE(node, nullptr);
    Timeline* timeline = sayTimeline(node);
    ASSERT_NE(timeline, nullptr);
    node->setupSpeakState(true);
    EXPECT_TRUE(node->isSpeaking());
    EXPECT_TRUE(shown(node, "i_sayKuang") && shown(node, "i_microphoneBJ"));
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentAnimationName(), "sayAnimation");
    node->setupSpeakState(false);
    EXPECT_FALSE(shown(node, "i_sayKuang") || shown(node, "i_microphoneBJ"));
    EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(HeadBoxOfGameNodeTest, ResetKeepsTheLastingMarksAndClearsThePassingOnes) {
    HeadBoxOfGameNode* node = head();
    ASSERT_NE(node, nullptr);
    node->setupDeadState(true);
    node->setupSheriffState(true);
    node->setupHandUpState(true);
    node->setupSelectNumber(true, 2);
    node->setupSpeakState(true);
    // Something else hid the lasting marks meanwhile: the reset brings them back.
    image(node, "i_headDead")->setVisible(false);
    node->resetUI();
    EXPECT_TRUE(shown(node, "i_headDead"));
    EXPECT_TRUE(shown(node, "i_jingHui"));
    EXPECT_FALSE(shown(node, "i_hand"));
    EXPECT_FALSE(shown(node, "i_selectNumber"));
    EXPECT_FALSE(shown(node, "i_sayKuang"));
    EXPECT_FALSE(node->isSpeaking());
    node->setupDeadState(false);
    node->resetUI();
    EXPECT_FALSE(shown(node, "i_headDead"));
}

TEST_F(HeadBoxOfGameNodeTest, ATapReportsTheSeatOnceACallbackIsSet) {
    HeadBoxOfGameNode* node = head(3);
    ASSERT_NE(node, nullptr);
    std::vector<int> taps;
    EXPECT_TRUE(testsupport::pressByName("btn_head", node));  // no callback: nothing happens
    node->setupHeadBtnClickCallback([&taps](int seat) { taps.push_back(seat); });
    node->setupHeadBtnClickCallback(nullptr);  // an empty one keeps the callback
    EXPECT_TRUE(testsupport::pressByName("btn_head", node));
    EXPECT_EQ(taps, std::vector<int>{3});
    EXPECT_TRUE(engine::AudioEngine::getInstance()->effectHistory().empty());
}

TEST_F(HeadBoxOfGameNodeTest, TheHeadPictureFallsBackToTheBuiltInHead) {
    HeadBoxOfGameNode* node = head();
    ASSERT_NE(node, nullptr);
    node->setupHeadImage("nopic");
    EXPECT_EQ(picture(node, "i_headImage"), HeadBoxOfGameNode::kPlaceholderHead);
    node->setupHeadImage("cph_head_3.png");
    EXPECT_EQ(picture(node, "i_headImage"), "PersonalInfoLayer/cph_head_3.png");
}

}  // namespace
