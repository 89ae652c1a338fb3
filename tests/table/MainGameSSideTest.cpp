// Around the game at the standard table: the player card of a tapped seat,
// its buttons and the report reasons, and the two tabs of the bottom panel.
#include <string>
#include <vector>

#include "GameGiftSelectLayer.h"
#include "KZImageView.h"
#include "MiMusic.h"
#include "NetContral.h"
#include "PlayerData.h"
#include "RQSocketUtilMain.h"
#include "engine/Sprite.h"
#include "TableSceneTest.h"
#include "support/TouchHelper.h"
#include "engine/ui/Button.h"

using testsupport::WireFields;

namespace {

const int kVillager = PlayerData::IDENTITY_VILLAGER;
// Counted from 0, so this seat's head button is btn_headBtn_4.
constexpr int kSelf = 3;

// The rejoin snapshot with each seat's games played and won.
WireFields snapshot(int state, const std::vector<std::pair<int, int>>& record) {
    // The fields are positional: two leading fields, five for each of twelve seats, six for the
    // table, twelve life flags and a closing 0, which makes 81. The record needs at least twelve
    // entries, since it is indexed by seat without a check.
    WireFields fields{"<#READ_ALL_MESSAGE#>", 12};
    for (int s = 0; s < 12; ++s) {
        fields.push_back("player" + std::to_string(s + 1));
        // Picture numbers run from 1 to 10 and then wrap: seat 2 gets cph_head_3.png, seat 10 gets
        // cph_head_1.png again. Seat 4 has no picture file, which the card test relies on.
        fields.push_back(s == 4 ? std::string("nopic") : "cph_head_" + std::to_string(s % 10 + 1) + ".png");
        // Games played come before games won; swapping them would turn 8 and 1 into a different
        // win rate.
        fields.insert(fields.end(), {3, record[s].first, record[s].second});
    }
    fields.insert(fields.end(), {state, kVillager, kSelf, -1, -1, 12});
    for (int s = 0; s < 12; ++s) fields.push_back(s == 9 ? 0 : 1);  // seat 9 is dead
    fields.push_back(0);
    return fields;
}

class MainGameSSideTest : public TableSceneTest {
protected:
    // Returns void because gtest's ASSERT macros leave the function with a plain return.
    void rejoinDuringSpeeches() {
        connect();
        // Games and wins: 0/0, 8/1, 3/1, 3/2, 8/3, 100/50, then 10/7.
        std::vector<std::pair<int, int>> record = {{0, 0}, {8, 1}, {3, 1}, {3, 2}, {8, 3}, {100, 50}};
        while (record.size() < 12) record.push_back({10, 7});
        // The room id and the snapshot are sent before the scene is started, so the table opens in
        // the middle of a running game.
        serverSays({{"<#RE_CON_ROOM_ID#>", 7}, snapshot(16, record)});
        ASSERT_NE(startScene(), nullptr);
        // Seat 8 is the speaker, a seat other than kSelf. The tab test depends on this to find the
        // gift panel selected.
        serverSays({"<#CHANGE_SAY_SHERIFF#>", 8});
        play();
    }
    void tapSeat(int seat) {
        ASSERT_TRUE(testsupport::pressByName("btn_headBtn_" + std::to_string(seat + 1)));
        play();
    }
    engine::Node* card() { return node("InformAgainstLayer"); }
    engine::Node* reasons() { return node("InformAgainstInfoLayer"); }
    // Only direct children of the scene are counted, by texture name. rfind with position 0 can
    // match just at the start, so it serves as a prefix test.
    int toasts() {
        int count = 0;
        for (engine::Node* child : scene->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getTextureName().rfind("commonImage/toast_", 0) == 0) ++count;
        }
        return count;
    }
    void closeCard() {
        ASSERT_TRUE(testsupport::tapAt(engine::Vec2(20, 20)));  // the card's background
        play();
    }
};

TEST_F(MainGameSSideTest, ATapDuringSpeechesOpensThePlayersCardWithTheWinRate) {
    rejoinDuringSpeeches();
    // The rate is wins / games * 100, rounded to two decimals with trailing zeros dropped: 1 of 8
    // gives 12.5%, 2 of 3 gives 66.67%, 50 of 100 gives 50%. Seat 0 has no games and must show 0%
    // rather than the result of a division by zero.
    struct Case {
        int seat;
        const char* games;
        const char* rate;
    } cases[] = {
        {0, "0", "0%"}, {1, "8", "12.5%"}, {2, "3", "33.33%"}, {kSelf, "3", "66.67%"}, {4, "8", "37.5%"},
        {5, "100", "50%"}, {9, "10", "70%"},  // a dead seat opens its card too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat);
        tapSeat(c.seat);
        ASSERT_TRUE(card()->isVisible());
        EXPECT_EQ(textOf(card(), "txt_name"), "player" + std::to_string(c.seat + 1));
        EXPECT_EQ(textOf(card(), "number_jushu"), c.games);
        EXPECT_EQ(textOf(card(), "number_shenglv"), c.rate);
        // Without closing the card here, the next round's visibility check would pass on the card
        // still open from this seat.
        closeCard();
        EXPECT_FALSE(card()->isVisible());
    }
    // A seat without a picture shows the built-in head, with no download.
    tapSeat(4);
    auto* head = dynamic_cast<KZImageView*>(card()->findChildByName("head_Image"));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getTextureName(), "commonImage/definedHead_100.png");
    closeCard();
    tapSeat(2);
    // The pointer from seat 4's card is used again: the card keeps one head view and changes its
    // texture from seat to seat.
    EXPECT_EQ(head->getTextureName(), "PersonalInfoLayer/cph_head_3.png");
}

TEST_F(MainGameSSideTest, OutsideSpeechesATapOpensNoCard) {
    connect();
    ASSERT_NE(startScene(), nullptr);
    serverSays({"<#SELF_IDENTITY#>", kSelf, kVillager});
    // With the type written out, the two short lists are two messages and not two fields of one.
    serverSays(std::vector<WireFields>{{"<#CLOSE_EYES#>"}, {"<#VOTE#>"}});
    play();
    // tapSeat() asserts that the button took the press, so the closed card below is not due to a
    // tap that missed.
    tapSeat(5);
    EXPECT_FALSE(card()->isVisible());
}

TEST_F(MainGameSSideTest, TheCardsButtonsAndTheReportReasonsSendNothingAndClaimNoSuccess) {
    rejoinDuringSpeeches();
    tapSeat(5);
    ASSERT_TRUE(testsupport::pressByName("friend_Btn", card()));
    // A full second passes before counting, which gives a delayed toast time to appear.
    play(1.0);
    EXPECT_EQ(toasts(), 0);
    EXPECT_TRUE(card()->isVisible());
    ASSERT_TRUE(testsupport::pressByName("informBtn", card()));
    EXPECT_FALSE(card()->isVisible());
    EXPECT_TRUE(reasons()->isVisible());
    ASSERT_TRUE(testsupport::pressByName("Btn_3", reasons()));
    // The log is the sign that the handler of Btn_3 ran, as the press changes nothing else on
    // screen than closing the panel.
    EXPECT_TRUE(engine::LogSink::contains("打印的tagid =643"));
    EXPECT_TRUE(engine::LogSink::contains("举报信息"));
    EXPECT_FALSE(reasons()->isVisible());
    play(1.0);
    EXPECT_EQ(toasts(), 0);
    tapSeat(6);
    ASSERT_TRUE(testsupport::pressByName("informBtn", card()));
    ASSERT_TRUE(testsupport::pressByName("Btn_Cancel", reasons()));
    EXPECT_TRUE(engine::LogSink::contains("取消按钮"));
    EXPECT_FALSE(reasons()->isVisible());
    // Nothing went to the table server.
    NetContral::setReady(true);
    // The ready message is sent after all the presses on the same connection, so anything sent by
    // the buttons would have arrived ahead of it.
    EXPECT_TRUE(server.expect(connection, {"<#SET_READY#>"}));
}

TEST_F(MainGameSSideTest, TheTabsSwitchPanelsAndTheGiftTabIsLockedOutsideSpeeches) {
    rejoinDuringSpeeches();
    auto* giftTab = dynamic_cast<engine::ui::Button*>(node("btn_piaoxing"));
    auto* identityTab = dynamic_cast<engine::ui::Button*>(node("btn_juese"));
    auto* picker = findOfType<GameGiftSelectLayer>();
    ASSERT_TRUE(giftTab && identityTab && picker);
    // Another seat speaks: the gift panel is selected.
    EXPECT_TRUE(picker->isVisible());
    EXPECT_FALSE(giftTab->isEnabled());
    // Pressing a tab swaps both pairs: its own panel appears and the button is disabled, while the
    // other panel hides and its button is enabled.
    ASSERT_TRUE(testsupport::pressByName("btn_juese"));
    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(shown("n_userIDSign"));
    EXPECT_FALSE(identityTab->isEnabled());
    EXPECT_TRUE(giftTab->isEnabled());
    ASSERT_TRUE(testsupport::pressByName("btn_piaoxing"));
    EXPECT_TRUE(picker->isVisible());
    EXPECT_FALSE(shown("n_daySkill"));
    // Outside speeches the identity panel is locked in.
    serverSays({"<#VOTE#>"});
    play();
    EXPECT_FALSE(picker->isVisible());
    // A disabled gift tab meant "selected" earlier and means "locked" here. The hidden picker
    // tells the two apart.
    EXPECT_FALSE(giftTab->isEnabled());
    // The press reports false because a disabled button does not take it.
    EXPECT_FALSE(testsupport::pressByName("btn_piaoxing"));
    EXPECT_FALSE(picker->isVisible());
}

}  // namespace
