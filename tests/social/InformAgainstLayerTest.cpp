// The report dialog on its shipped layouts, pressed through real touches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InformAgainstLayer.h"
#include "InformAgainstUserInfoModel.h"
#include "KZImageView.h"
#include "WidgetLookup.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "SocialViewTest.h"
#include "support/EngineTest.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::pressByName;

namespace {

// Keeps one dialog in the scene, hidden until a test opens it. Each report lands in a vector, so a
// test can check the reason and also how often the callback ran.
class InformAgainstLayerTest : public socialtest::NamesChecked<testsupport::SceneTest> {
protected:
    void SetUp() override {
        NamesChecked::SetUp();
        dialog = InformAgainstLayer::create();
        ASSERT_NE(dialog, nullptr);
        dialog->setVisible(false);
        dialog->setupInformAgainstSuccessCallback([this](int reason) { reasons.push_back(reason); });
        scene->addChild(dialog, 10);
    }
    // The model lives only until this helper returns. The texts that the tests read afterwards
    // therefore rest on what the dialog took from it during the call.
    void open(const std::string& name, int games, int wins) {
        auto model = std::make_unique<InformAgainstUserInfoModel>();
        model->userId = "";
        model->name = name;
        model->head = "nopic";
        model->games = games;
        model->wins = wins;
        dialog->showInformAgainstLayerWithModel(model.get());
    }
    std::string text(const char* name) { return WidgetLookup::findAs<ui::Text>(dialog, name)->getString(); }
    // Looks up a node by name, despite the parameter's name. The card and the reason panel are two
    // such nodes inside the dialog, and normally one of them is shown at a time.
    bool shown(const char* file) { return WidgetLookup::find(dialog, file)->isVisible(); }
    bool cardShown() { return shown("InformAgainstLayer"); }
    bool reasonsShown() { return shown("InformAgainstInfoLayer"); }

    InformAgainstLayer* dialog = nullptr;
    std::vector<int> reasons;
};

TEST_F(InformAgainstLayerTest, TheCardShowsThePlayersGamesAndWinRate) {
    struct Case {
        int games, wins;
        const char* rate;
    };
    // The rate is wins over games with at most two decimals and no trailing zeros: 3 of 8 is
    // 37.5%, 1 of 3 is 33.33%, 9 of 125 is 7.2%. No games at all must give 0%, without a division
    // by zero.
    for (const Case& c : {Case{0, 0, "0%"}, Case{8, 3, "37.5%"}, Case{3, 1, "33.33%"}, Case{125, 9, "7.2%"}}) {
        open("猎人", c.games, c.wins);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(cardShown());
        EXPECT_EQ(text("txt_name"), "猎人");
        EXPECT_EQ(text("number_jushu"), std::to_string(c.games));
        EXPECT_EQ(text("number_shenglv"), c.rate);
        EXPECT_EQ(WidgetLookup::findAs<KZImageView>(dialog, "head_Image")->getTextureName(),
                  "commonImage/definedHead_100.png");
    }
}

TEST_F(InformAgainstLayerTest, AReasonCallsBackOnceAndTheHideResetsTheCard) {
    open("狼人", 8, 3);
    ASSERT_TRUE(pressByName("informBtn", dialog));
    EXPECT_FALSE(cardShown());
    EXPECT_TRUE(reasonsShown());
    ASSERT_TRUE(pressByName("Btn_3", dialog));  // tagged 643
    // Comparing the whole vector proves both the reason, 643 - 640 = 3, and that it was reported a
    // single time.
    EXPECT_EQ(reasons, std::vector<int>{3});
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(cardShown());
    EXPECT_FALSE(reasonsShown());
    // Hiding clears the texts as well as switching the panels back, so nothing of this player is
    // left for the next one.
    EXPECT_EQ(text("txt_name"), "");
    EXPECT_EQ(text("number_jushu"), "0");
    EXPECT_EQ(text("number_shenglv"), "0%");

    // The next player's card opens on the card, not on the reasons.
    open("预言家", 3, 1);
    EXPECT_TRUE(cardShown());
    EXPECT_FALSE(reasonsShown());
    EXPECT_EQ(text("number_shenglv"), "33.33%");
}

TEST_F(InformAgainstLayerTest, OnlyTheFiveReasonTagsReport) {
    struct Case {
        int tag, reason;
    };
    // 640 and 646 sit just outside the accepted range of 641 to 645. Inside it the reason is the
    // tag minus 640; outside it the result is -1, which stands for no reason.
    for (const Case& c : {Case{640, -1}, Case{641, 1}, Case{643, 3}, Case{645, 5}, Case{646, -1}, Case{0, -1}}) {
        EXPECT_EQ(InformAgainstLayer::reasonOfTag(c.tag), c.reason) << c.tag;
    }
    // A reason button carrying another tag closes without reporting.
    open("a", 1, 1);
    ASSERT_TRUE(pressByName("informBtn", dialog));
    // The button keeps its name and gets a foreign tag, which shows that the press is judged by
    // the tag alone.
    WidgetLookup::find(dialog, "Btn_5")->setTag(700);
    ASSERT_TRUE(pressByName("Btn_5", dialog));
    EXPECT_TRUE(reasons.empty());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(InformAgainstLayerTest, EveryWayOutHidesAndResetsAndTheFriendButtonKeepsTheCard) {
    // The backgrounds are pressed beside the card and the panel (a corner).
    const std::vector<std::vector<const char*>> ways = {
        {"background"},
        {"informBtn", "Btn_Cancel"},
        {"informBtn", "background"},
    };
    // Each entry is a sequence of presses starting from a freshly opened card; "informBtn" comes
    // first where the reason panel is the one to leave.
    for (const auto& presses : ways) {
        open("a", 2, 1);
        for (const char* name : presses) {
            if (std::string(name) == "background") {
                ASSERT_TRUE(testsupport::tapAt(Vec2(20, 20)));
            } else {
                ASSERT_TRUE(pressByName(name, dialog)) << name;
            }
        }
        EXPECT_FALSE(dialog->isVisible()) << presses.back();
        // The card was opened with 2 games, so "0" can only come from the reset.
        EXPECT_EQ(text("number_jushu"), "0");
    }
    EXPECT_TRUE(reasons.empty());

    open("a", 2, 1);
    // Counted after the dialog is open, so that any node the friend button put into the scene
    // would show as a difference.
    const size_t children = scene->getChildrenCount();
    ASSERT_TRUE(pressByName("friend_Btn", dialog));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(cardShown());
    EXPECT_EQ(scene->getChildrenCount(), children);  // no toast
    // Hiding a hidden dialog resets it too.
    dialog->setVisible(false);
    dialog->setVisible(false);
    EXPECT_EQ(text("txt_name"), "");
}

}  // namespace
