// The identity card of a table built before the player's identity arrived: a
// fresh table enters state 0 at once and shows the card, and the identity
// message that follows (state 0 again) does not enter the state again.
#include "IdentityShowLayer.h"
#include "PlayerData.h"
#include "engine/Sprite.h"
#include "TableSceneTest.h"
#include "engine/ui/ImageView.h"

namespace {

class MainGameSIdentityCardTest : public TableSceneTest {};

TEST_F(MainGameSIdentityCardTest, TheCardTurnsUpTheIdentityThatArrivesAfterTheTableWasBuilt) {
    connect();
    ASSERT_NE(startScene(), nullptr);  // state 0, no identity yet
    auto* card = findOfType<IdentityShowLayer>();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->isVisible());
    auto* front = card->findChild<engine::Sprite*>("s_identity");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(card->getIdentity(), -1);

    serverSays({"<#SELF_IDENTITY#>", 5, PlayerData::IDENTITY_WITCH});
    play(1.0);  // the identity refresh runs every second
    EXPECT_EQ(card->getIdentity(), PlayerData::IDENTITY_WITCH);
    EXPECT_EQ(front->getTextureName(), "IdentityShowLayer/isl_id_warlock.png");
    EXPECT_TRUE(card->isVisible());
    // The own seat's mark follows as well.
    auto* ownNumber = node("MainGameScene")->findChild<engine::ui::ImageView*>("i_headNumberBJ_6");
    ASSERT_NE(ownNumber, nullptr);
    EXPECT_EQ(ownNumber->getTextureName(), "MainGameScene/mgs_numberSelfBJ.png");

    // Another identity told later redraws the card again.
    serverSays({"<#SELF_IDENTITY#>", 5, PlayerData::IDENTITY_GUARD});
    play(1.0);
    EXPECT_EQ(front->getTextureName(), "IdentityShowLayer/isl_id_guard.png");
}

}  // namespace
