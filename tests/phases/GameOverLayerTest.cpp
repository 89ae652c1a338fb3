/*
 * Tests the final report from the pure seat-to-slot mapping up to the screen and its buttons.
 * GameOverLayer::reportSlots is checked first without a layer, through a table. The layer tests
 * then fill the global PlayerData, create a layer for a rule type and tell it state 999, which is
 * when the report is filled and shown. The share tests follow the screenshot from the button
 * through the writable path to the recorded share request and the removal of the file.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "GameOverLayer.h"
#include "PhaseTest.h"
#include "social/UMShareBoard.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::pressByName;

namespace {

using Slots = std::array<int, 12>;
constexpr int W = PlayerData::IDENTITY_WOLF, V = PlayerData::IDENTITY_VILLAGER, H = PlayerData::IDENTITY_HUNTER,
              P = PlayerData::IDENTITY_PROPHET, X = PlayerData::IDENTITY_WITCH, G = PlayerData::IDENTITY_GUARD,
              U = PlayerData::IDENTITY_HIDDEN, B = PlayerData::IDENTITY_BEAR, K = PlayerData::IDENTITY_KNIGHT,
              Q = PlayerData::IDENTITY_WHITE_WOLF_KING;

TEST(GameOverSlots, EverySeatGetsTheSlotOfItsRoleByTable) {
    struct Case {
        const char* what;
        // The rule type: 0 and 10 have twelve seats, 2 and 12 have six.
        int rules;
        // Indexed by seat and always twelve long; six-seat rows fill the rest with U.
        std::array<int, 12> identities;
        // The own seat and role, which take precedence over the table's entry for that seat; -1
        // for none.
        int selfSeat, selfIdentity;
        // Indexed by seat, with the slot as value. Slots count from 1, and 0 means that the seat
        // is not shown.
        Slots slots;
    };
    // Roles own fixed slots and equal roles fill theirs in seat order. In the first row P, X, H
    // and G take 1 to 4, villagers 5 to 8 and wolves 9 to 12, so the wolves in seats 1, 5, 8 and
    // 11 get 9, 10, 11 and 12. In the Bear 6 row the king keeps 5, so the wolf gets 6 although its
    // seat comes first. When a role's slots are used up, further seats get 0: the fifth villager,
    // the second P and the fifth wolf.
    const std::vector<Case> cases = {
        {"standard 12", 0, {V, W, P, V, X, W, H, V, W, G, V, W}, 3, V, {5, 9, 1, 6, 2, 10, 3, 7, 11, 4, 8, 12}},
        {"Bear 12: the king always in 9, the wolves in 10 to 12", 10, {W, B, V, Q, K, W, V, H, W, X, V, V}, 0, W,
         {10, 1, 5, 9, 4, 11, 6, 3, 12, 2, 7, 8}},
        {"standard 6: the other god in 2", 2, {W, V, G, P, W, V, U, U, U, U, U, U}, 1, V, {5, 3, 2, 1, 6, 4}},
        {"standard 6 with the hunter", 2, {H, V, V, W, P, W, U, U, U, U, U, U}, 0, H, {2, 3, 4, 5, 1, 6}},
        {"Bear 6: a wolf after the king takes the other wolf slot", 12, {W, K, V, Q, B, V, U, U, U, U, U, U}, 2, V,
         {6, 2, 3, 5, 1, 4}},
        {"a fifth villager and unknown seats are not shown", 0, {V, V, V, V, V, U, 7, W, W, W, W, P}, 4, V,
         {5, 6, 7, 8, 0, 0, 0, 9, 10, 11, 12, 1}},
        {"the own seat shows the own identity", 0, {U, U, U, U, U, U, U, U, U, U, U, U}, 6, X,
         {0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}},
        {"a slot is given once", 0, {P, P, W, W, W, W, W, V, V, V, V, V}, -1, -1, {1, 0, 9, 10, 11, 12, 0, 5, 6, 7, 8, 0}},
        {"another rule type shows nobody", 7, {P, X, H, G, V, V, V, V, W, W, W, W}, 0, P, {}},
    };
    for (const Case& c : cases) {
        int identities[12];
        for (int i = 0; i < 12; ++i) identities[i] = c.identities[i];
        Slots slots = GameOverLayer::reportSlots(c.rules, identities, c.selfSeat, c.selfIdentity);
        EXPECT_EQ(slots, c.slots) << c.what;
    }
}

class GameOverLayerTest : public phasetest::PhaseTest {
protected:
    void SetUp() override {
        PhaseTest::SetUp();
        // The share board keeps its requests in static state, so it is cleared before and after
        // each test to keep them independent.
        UMShareBoard::reset();
    }
    void TearDown() override {
        UMShareBoard::reset();
        PhaseTest::TearDown();
    }
    // Points layer at the new object, so the lookup helpers below read the layer that was made
    // last, even when a test makes several.
    GameOverLayer* make(int rules) {
        layer = addHidden(GameOverLayer::create(rules), 40);
        return layer;
    }
    Sprite* sprite(const std::string& name) { return dynamic_cast<Sprite*>(layer->findChildByName(name)); }
    ui::ImageView* image(const std::string& name) { return dynamic_cast<ui::ImageView*>(layer->findChildByName(name)); }
    std::string spritePicture(const std::string& name) {
        Sprite* s = sprite(name);
        // A missing sprite gives a text naming it, so the comparison fails with a readable message
        // instead of following a null pointer.
        return s ? s->getTextureName() : "<missing " + name + ">";
    }
    // Fills all twelve seats, so anything set for a single seat must be set afterwards.
    static void table(const std::array<int, 12>& identities) {
        for (int seat = 0; seat < 12; ++seat) {
            PlayerData::playerIdentity[seat] = identities[seat];
            PlayerData::allPlayerName[seat] = "player" + std::to_string(seat + 1);
            PlayerData::allPlayerImg[seat] = "nopic";
        }
    }

    GameOverLayer* layer = nullptr;
};

TEST_F(GameOverLayerTest, TheRuleTypePicksTheFileTheSeatsAndTheRoleSigns) {
    struct Case {
        int rules;
        int seats;
        const char* sign1;
        const char* sign2;
        // Null in the six-seat rows, where signs 4 and 9 are not compared.
        const char* sign4;
        const char* sign9;
    };
    for (const Case& c : {
             Case{0, 12, "commonImage/mgs_IDSign_prophet.png", "commonImage/mgs_IDSign_witch.png",
                  "commonImage/mgs_IDSign_guard.png", "commonImage/mgs_IDSign_killing.png"},
             Case{10, 12, "commonImage/mgs_IDSign_bear.png", "commonImage/mgs_IDSign_witch.png",
                  "commonImage/mgs_IDSign_knight.png", "commonImage/mgs_IDSign_worfKing.png"},
             Case{2, 6, "commonImage/mgs_IDSign_prophet.png", "commonImage/mgs_IDSign_guard.png", nullptr, nullptr},
             Case{12, 6, "commonImage/mgs_IDSign_bear.png", "commonImage/mgs_IDSign_knight.png", nullptr, nullptr},
         }) {
        make(c.rules);
        EXPECT_EQ(layer->getSeatCount(), c.seats);
        // Slot 7 exists only in the layout for twelve, so its presence tells which file was
        // loaded.
        EXPECT_EQ(layer->findChildByName("s_number_7") != nullptr, c.seats == 12) << c.rules;
        EXPECT_EQ(spritePicture("s_idSign_1"), c.sign1) << c.rules;
        EXPECT_EQ(spritePicture("s_idSign_2"), c.sign2) << c.rules;
        if (c.sign4) {
            EXPECT_EQ(spritePicture("s_idSign_4"), c.sign4) << c.rules;
        }
        if (c.sign9) {
            EXPECT_EQ(spritePicture("s_idSign_9"), c.sign9) << c.rules;
        }
        EXPECT_FALSE(layer->findChildByName("btn_zhanbao")->isVisible());
    }
    // An unknown rule type still loads the twelve-seat file with the signs drawn in it, but
    // reports 0 seats.
    make(5);
    EXPECT_EQ(layer->getSeatCount(), 0);
    EXPECT_NE(layer->findChildByName("s_number_12"), nullptr);  // the 12-seat file
    EXPECT_EQ(spritePicture("s_idSign_1"), "commonImage/mgs_IDSign_prophet.png");  // as designed
}

TEST_F(GameOverLayerTest, TheReportShowsEverySeatInItsSlotAndMarksTheOwnSeatAndTheDead) {
    table({V, W, P, V, X, W, H, V, W, G, V, W});
    // Seat 3 is hidden in the table and known only through the own identity set on the next line.
    // It must still land in slot 6, as a villager.
    PlayerData::playerIdentity[3] = U;  // the own seat as the table state knows it
    seat(3, V);
    // Seats 1 and 6 are in slots 9 and 3, so the dead marks must appear there and not on the slots
    // numbered like the seats.
    PlayerData::allPlayerDie[1] = true;
    PlayerData::allPlayerDie[6] = true;
    PlayerData::allPlayerImg[2] = "cph_head_1.png";
    make(0);
    layer->updateGameState(999);
    ASSERT_TRUE(layer->isVisible());

    // The same mapping as the standard row of the slot test. Widgets are named by slot and filled
    // by seat: for seat 3, s_number_6 must show mgs_number_4.png.
    const int slotOfSeat[12] = {5, 9, 1, 6, 2, 10, 3, 7, 11, 4, 8, 12};
    for (int seatId = 0; seatId < 12; ++seatId) {
        const std::string n = std::to_string(slotOfSeat[seatId]);
        EXPECT_EQ(spritePicture("s_number_" + n), "commonImage/mgs_number_" + std::to_string(seatId + 1) + ".png");
        auto* name = dynamic_cast<ui::Text*>(layer->findChildByName("txt_name_" + n));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), "player" + std::to_string(seatId + 1));
        // Both sides are booleans, so the mark must be present on the two dead seats and absent on
        // the other ten.
        EXPECT_EQ(sprite("s_headDead_" + n)->isVisible(), seatId == 1 || seatId == 6) << "seat " << seatId;
        // Compares two truth values, so the own background must be on seat 3 and on no other seat.
        EXPECT_EQ(image("i_numberBJ_" + n)->getTextureName() == "commonImage/mgs_numberSelfBJ.png", seatId == 3)
            << "seat " << seatId;
    }
    // Slot 1 holds seat 2, which was given a built-in picture; slot 5 holds seat 0, which has
    // none.
    EXPECT_EQ(image("i_headImage_1")->getTextureName(), "PersonalInfoLayer/cph_head_1.png");
    EXPECT_EQ(image("i_headImage_5")->getTextureName(), "commonImage/definedHead_100.png");
}

TEST_F(GameOverLayerTest, TheResultsFollowTheOneWinRuleAndTheOwnSide) {
    const char* success = "GameOverLayer/gol_signResult_success.png";
    const char* fail = "GameOverLayer/gol_signResult_fail.png";
    struct Case {
        // 1 means that the good side won; 0 and 2 both count as a win for the wolves.
        int winID;
        int self;
        bool goodWon;
        // True when the own role is on the winning side. Q wins and loses with the wolves, K and B
        // with the good side, and a player whose role is -1 or U does not win.
        bool selfWon;
    };
    for (const Case& c : {Case{1, V, true, true}, Case{1, W, true, false}, Case{1, Q, true, false},
                          Case{0, V, false, false}, Case{0, W, false, true}, Case{0, Q, false, true},
                          Case{2, V, false, false}, Case{2, W, false, true}, Case{1, K, true, true}, Case{0, B, false, false},
                          // Without an own role there is no side to have won with.
                          Case{1, -1, true, false}, Case{0, -1, false, false}, Case{1, U, true, false}}) {
        table({V, W, P, V, X, W, H, V, W, G, V, W});
        // Comes after table, which writes seat 0 too and would otherwise have the last word there.
        seat(0, c.self);
        // Must be set before 999 is told, because the result pictures are chosen then.
        PlayerData::winID = c.winID;
        make(10);
        layer->updateGameState(999);
        std::string where = "winID " + std::to_string(c.winID) + " self " + std::to_string(c.self);
        // The two good groups share one result, and the wolves' sign shows the opposite. The title
        // and the background depend on the own side instead: with winID 1 and W the good signs
        // show success while the title shows failure.
        EXPECT_EQ(spritePicture("s_signResult_shen"), c.goodWon ? success : fail) << where;
        EXPECT_EQ(spritePicture("s_signResult_min"), c.goodWon ? success : fail) << where;
        EXPECT_EQ(spritePicture("s_signResult_worf"), c.goodWon ? fail : success) << where;
        EXPECT_EQ(spritePicture("s_result"), c.selfWon ? "GameOverLayer/gol_ResultTitle_success.png"
                                                       : "GameOverLayer/gol_ResultTitle_fail.png")
            << where;
        EXPECT_EQ(image("background")->getTextureName(), c.selfWon ? "GameOverLayer/gol_ResultBJ_success.png"
                                                                   : "GameOverLayer/gol_ResultBJ_fail.png")
            << where;
    }
}

TEST_F(GameOverLayerTest, ItShowsOnlyAtTheEndOfTheGame) {
    make(2);
    for (int state : {0, 2, 15, 16, 998}) {
        layer->updateGameState(state);
        EXPECT_FALSE(layer->isVisible()) << state;
    }
    layer->updateGameState(999);
    EXPECT_TRUE(layer->isVisible());
    // Telling the end a second time must not toggle the report off.
    layer->updateGameState(999);
    EXPECT_TRUE(layer->isVisible());
    layer->updateGameState(1);
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(GameOverLayerTest, BackClicksAndCallsTheCallbackIfOneIsSet) {
    make(0);
    layer->updateGameState(999);
    clearEffects();
    // No callback is set yet, so this press has only its sound to show for itself.
    ASSERT_TRUE(pressByName("btn_back", layer));
    EXPECT_EQ(effects(), (std::vector<std::string>{"sound/btnclick.mp3"}));
    int calls = 0;
    layer->setupGameOverOkCallback([&calls] { ++calls; });
    // Passing null leaves the stored callback in place: the press below still raises calls to 1.
    layer->setupGameOverOkCallback(nullptr);
    ASSERT_TRUE(pressByName("btn_back", layer));
    EXPECT_EQ(calls, 1);
}

TEST_F(GameOverLayerTest, ShareSharesAScreenshotUnderTheWritablePathAndDeletesItOnceShared) {
    // The room number becomes part of the file name, so it is set before the button is pressed:
    // 4711 gives capture_4711.png.
    PlayerData::roomID = 4711;
    make(0);
    layer->updateGameState(999);
    const std::string path = writablePath() + "capture_4711.png";
    EXPECT_EQ(GameOverLayer::capturePath(4711), path);

    clearEffects();
    ASSERT_TRUE(pressByName("btn_share", layer));
    EXPECT_EQ(effects(), (std::vector<std::string>{"sound/btnclick.mp3"}));
    // The screenshot is not ready when the press returns, so frames are run until the share
    // request turns up.
    ASSERT_TRUE(runUntil([] { return !UMShareBoard::requests().empty(); }));
    auto request = UMShareBoard::requests().front();
    EXPECT_EQ(request.image, path);
    EXPECT_EQ(request.text, "");
    EXPECT_FALSE(request.title.empty());
    // The file must exist by the time the request is recorded, since the request hands over only
    // its path.
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist(path));
    EXPECT_TRUE(LogSink::contains("截图成功"));

    UMShareBoard::finishShare(1, 500, "cancelled");  // not shared: the file stays
    // Gives a wrongly started deletion time to happen before the file is looked for.
    runFrames(2);
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist(path));
    // Finishing with 200 is what removes the file; the 500 above left it in place.
    UMShareBoard::finishShare(1, 200, "");
    ASSERT_TRUE(runUntil([&] { return !FileUtils::getInstance()->isFileExist(path); }));
    EXPECT_TRUE(LogSink::contains("分享成功啦"));
}

TEST_F(GameOverLayerTest, AFailedCaptureOpensNoShare) {
    make(0);
    layer->updateGameState(999);
    // Points at a folder that does not exist, so saving the screenshot fails.
    FileUtils::getInstance()->setWritablePath(writablePath() + "missing/folder/");
    ASSERT_TRUE(pressByName("btn_share", layer));
    // A few frames let the capture run to its end; only then does an empty request list show that
    // the failure opened nothing.
    runFrames(3);
    EXPECT_TRUE(UMShareBoard::requests().empty());
    // FileUtils is one shared instance, so the changed path would outlast this test if it were not
    // set again.
    FileUtils::getInstance()->setWritablePath(writablePath());
}

}  // namespace
