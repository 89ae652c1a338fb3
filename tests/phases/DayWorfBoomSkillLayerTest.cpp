/*
 * Checks that showing the self-destruction notice uses up PlayerData::boomID: the layer turns the
 * seat into a head, a number picture and a text, then sets the id back to -1. The tests set a
 * seat, call showAndHide and compare the copy it kept in shown. Seats beyond the table are used up
 * in the same way but display no number.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DayWorfBoomSkillLayer.h"
#include "KZImageView.h"
#include "PhaseTest.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

class DayWorfBoomSkillLayerTest : public phasetest::PhaseTest {
protected:
    void SetUp() override {
        PhaseTest::SetUp();
        layer = addHidden(DayWorfBoomSkillLayer::create());
        head = layer->findChild<KZImageView*>("i_headImage");
        number = layer->findChild<Sprite*>("s_headNumber");
        text = layer->findChild<ui::Text*>("txt_number");
        ASSERT_TRUE(head && number && text);
    }
    // The scene shows the notice after a self-destruction and hides it again.
    void showAndHide() {
        layer->setVisible(true);
        // Copied while the layer is still up, since the checks run after it is hidden. A number
        // sprite that is invisible counts as no number, whatever texture it still holds.
        shown = {head->getTextureName(), number->isVisible() ? number->getTextureName() : "", text->getString()};
        layer->setVisible(false);
    }

    struct Shown {
        std::string head, number, text;
    };
    DayWorfBoomSkillLayer* layer = nullptr;
    KZImageView* head = nullptr;
    Sprite* number = nullptr;
    ui::Text* text = nullptr;
    Shown shown;
};

TEST_F(DayWorfBoomSkillLayerTest, EachSelfDestructionIsToldOnce) {
    // The two seats cover both kinds of picture: "nopic" leads to the default head, a bare file
    // name is looked up under PersonalInfoLayer/.
    PlayerData::allPlayerImg[4] = "nopic";
    PlayerData::allPlayerImg[7] = "cph_head_5.png";

    PlayerData::boomID = 4;
    showAndHide();
    EXPECT_EQ(shown.head, "commonImage/definedHead_100.png");
    // Seat ids count from 0 and the display from 1: boomID 4 gives mgs_number_5.png and the text
    // "5".
    EXPECT_EQ(shown.number, "commonImage/mgs_number_5.png");
    EXPECT_EQ(shown.text, "5");
    EXPECT_EQ(PlayerData::boomID, -1);

    // Shown again with no new self-destruction: nobody's head, no number.
    showAndHide();
    EXPECT_EQ(shown.head, "commonImage/definedHead_100.png");
    EXPECT_EQ(shown.number, "");
    EXPECT_EQ(shown.text, "");

    PlayerData::boomID = 7;
    showAndHide();
    EXPECT_EQ(shown.head, "PersonalInfoLayer/cph_head_5.png");
    EXPECT_EQ(shown.number, "commonImage/mgs_number_8.png");
    EXPECT_EQ(shown.text, "8");
    EXPECT_EQ(PlayerData::boomID, -1);
}

TEST_F(DayWorfBoomSkillLayerTest, ASeatOutsideTheTableIsConsumedAndReadsNothing) {
    // Seats run from 0 to 11, so 12 is the first one outside. The id must still return to -1, or a
    // later showing would meet it again.
    PlayerData::boomID = 12;
    showAndHide();
    EXPECT_EQ(PlayerData::boomID, -1);
    EXPECT_EQ(shown.number, "");
    EXPECT_EQ(shown.text, "");
}

TEST_F(DayWorfBoomSkillLayerTest, AtASixSeatTableASeatBeyondItReadsNothing) {
    layer->setSeatCount(6);
    // With six seats, 5 is the last valid id and shows "6", 6 is the first one outside, and 9
    // would be valid only at the larger table. The loop's text hides the fixture member of the
    // same name.
    for (const auto& [seat, text] : std::vector<std::pair<int, std::string>>{{5, "6"}, {6, ""}, {9, ""}}) {
        PlayerData::boomID = seat;
        showAndHide();
        EXPECT_EQ(PlayerData::boomID, -1) << seat;
        EXPECT_EQ(shown.text, text) << seat;
        EXPECT_EQ(shown.number, text.empty() ? "" : "commonImage/mgs_number_6.png") << seat;
    }
}

}  // namespace
