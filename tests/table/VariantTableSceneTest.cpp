// The variant tables (Bear at 12 and 6 seats, standard at 6) built and played
// through their own connections and decoders: construction, the poll, the
// entry into each state, the countdown, the rejoin, the return from the
// background, leaving, the game over and the seats the server names outside
// the table.
#include <algorithm>

#include "DayProgressNode.h"
#include "DayWorfBoomSkillLayer.h"
#include "DeadInfoNoticeLayer.h"
#include "GameGiftInfoModel.h"
#include "GameGiftShowLayer.h"
#include "GameOverLayer.h"
#include "GameStoreAlertLayer.h"
#include "GameTournamentLayer.h"
#include "HeadBoxOfGameNode.h"
#include "IdentityShowLayer.h"
#include "InformAgainstLayer.h"
#include "InformAgainstUserInfoModel.h"
#include "KnightDuelLayer.h"
#include "LocalStateData.h"
#include "MainGameOfBearModeScene.h"
#include "MainGameOfProphetScene.h"
#include "MainMenuScene.h"
#include "NetContral.h"
#include "NightCommonLayer.h"
#include "NightGuardSkillLayer.h"
#include "NightProphetSkillLayer.h"
#include "NightWarlockSkillLayer.h"
#include "NightWorfSkillLayer.h"
#include "PayData.h"
#include "PlayerData.h"
#include "SetupOfGameLayer.h"
#include "TableCases.h"
#include "TableSceneTest.h"
#include "UserData.h"
#include "VariantTableScene.h"
#include "WireMessage.h"
#include "WorfKingBoomSkillLayer.h"
#include "engine/layout/Timeline.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/textures/Image.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/TouchHelper.h"
#include "support/VoiceCalls.h"

using testsupport::WireFields;
using Calls = std::vector<std::string>;

namespace {

using namespace tablecase;

const TableKind kVariants[] = {TableKind::Bear12, TableKind::Bear6, TableKind::Standard6};

class VariantTableTest : public TableSceneTest {
public:  // the case table takes pointers to these helpers
    void SetUp() override {
        TableSceneTest::SetUp();
        PayData::payAddTime = 20;
    }

    // A table of `kind` whose own seat and identity the server told before
    // it was built.
    void start(TableKind kind, int identity, int seat = kSelf) {
        if (tableKind() != kind) useTable(kind);
        connect();
        serverSays({{"<#GAME_BEGIN#>", 31}, selfIdentityMessage(seat, identity)});
        ASSERT_NE(startVariant(), nullptr);
    }
    // The server moves the table to `state`; one poll enters it.
    void enter(int state, bool finished = false) {
        serverSays({"<#READ_ALL_MESSAGE_2#>", state, finished ? 1 : 0});
        play();
    }
    // The rejoin snapshot of the table's server: every seat alive unless
    // listed, the players' pictures "cph_head_N.png" ("nopic" for seat 4).
    WireFields snapshot(int state, int identity, int seat, std::vector<int> dead = {}, bool finished = false) const {
        const int seats = seatsOf(tableKind());
        const bool bear = isBear(tableKind());
        WireFields fields{"<#READ_ALL_MESSAGE#>"};
        int code = identity;
        int wolfKing = -1;
        if (bear) {
            if (identity == kBear) code = 3;
            if (identity == kKnight) code = 5;
            if (identity == kWolfKing) {
                code = 0;
                wolfKing = seat;
            }
            fields.push_back(wolfKing);
        }
        fields.push_back(seats);
        for (int s = 0; s < seats; ++s) {
            fields.push_back("player" + std::to_string(s + 1));
            fields.push_back(s == 4 ? std::string("nopic") : "cph_head_" + std::to_string(s % 10 + 1) + ".png");
            fields.insert(fields.end(), {3, 10, 5});
        }
        fields.push_back(state);
        if (bear) {
            fields.insert(fields.end(), {seat, -1, 1, code, -1});
        } else {
            fields.insert(fields.end(), {identity, seat, -1, -1});
        }
        fields.push_back(seats);
        for (int s = 0; s < seats; ++s) fields.push_back(std::find(dead.begin(), dead.end(), s) == dead.end() ? 1 : 0);
        if (bear ? (code == 0) : (identity == kWolf)) fields.push_back(0);  // no other wolves known
        fields.push_back(finished ? 1 : 0);
        return fields;
    }

    template <class T>
    bool layerShown() {
        T* layer = findOfType<T>();
        return layer && layer->isVisible();
    }
    engine::Node* root() { return variant->rootNode(); }
    bool shownInRoot(const char* name) { return root()->findChildByName(name)->isVisible(); }
    engine::SkeletonAnimation* card() {
        engine::Node* holder = root()->findChildByName("n_userIDSign");
        return findOfType<engine::SkeletonAnimation>(holder);
    }
    bool barShown() { return variant->dayProgressNode()->isVisible(); }
    void clearSounds() { engine::AudioEngine::getInstance()->clearHistory(); }
    void cacheTexture(const std::string& key) {
        auto* image = new engine::Image();
        image->initWithColor(2, 2, 1, 2, 3, 255);
        engine::TextureCache::getInstance()->addImage(image, key);
        image->release();
    }
};

class EachVariant : public VariantTableTest, public testing::WithParamInterface<TableKind> {};

INSTANTIATE_TEST_SUITE_P(Variants, EachVariant, testing::ValuesIn(kVariants),
                         [](const testing::TestParamInfo<TableKind>& info) { return kindName(info.param); });

// ---------------------------------------------------------------- construction

TEST_F(VariantTableTest, TheCardAndTheDaySkillPictureFollowTheOwnIdentity) {
    struct Case {
        TableKind kind;
        int identity;
        const char* skeleton;  // "" no card
        const char* daySkill;
    } cases[] = {
        {TableKind::Bear12, kWolfKing, "AnimationRes/worfKingAnimation/bailangwang.json",
         "MainGameScene_New/mgs_btn_worfBoom.png"},
        {TableKind::Bear12, kKnight, "AnimationRes/qishiAnimation/qishi.json", "MainGameScene_New/mgs_btn_knightPK.png"},
        {TableKind::Bear6, kBear, "AnimationRes/bearAnimation/xiong.json", "MainGameScene_New/mgs_btn_daySkill.png"},
        {TableKind::Bear6, kWitch, "AnimationRes/nuwuAnimation/nuwu.json", "MainGameScene_New/mgs_btn_daySkill.png"},
        {TableKind::Standard6, kWolf, "AnimationRes/worfAnimation/langrenkapai.json",
         "MainGameScene_New/mgs_btn_worfBoom.png"},
        {TableKind::Standard6, kGuard, "AnimationRes/guardAnimation/shouwei.json",
         "MainGameScene_New/mgs_btn_daySkill.png"},
        // A knight's duel is a Bear table's; a hidden identity has no card.
        {TableKind::Standard6, kKnight, "AnimationRes/qishiAnimation/qishi.json",
         "MainGameScene_New/mgs_btn_daySkill.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kindName(c.kind) + " identity " + std::to_string(c.identity));
        useTable(c.kind);
        PlayerData::selfSeatId = 1;
        PlayerData::selfIdentity = c.identity;
        ASSERT_NE(startVariant(false), nullptr);
        engine::Director::getInstance()->runWithScene(variant);
        ASSERT_NE(card(), nullptr);
        EXPECT_EQ(card()->getSkeletonFile(), c.skeleton);
        EXPECT_EQ(variant->daySkillButton()->getNormalTextureName(), c.daySkill);
        EXPECT_EQ(variant->daySkillButton()->getPressedTextureName(), c.daySkill);
        EXPECT_EQ(variant->daySkillButton()->getLocalZOrder(), 100);
        EXPECT_FALSE(variant->daySkillButton()->isVisible());
        EXPECT_EQ(root()->findChild<engine::Sprite*>("s_userIDSign")->getTextureName(),
                  "MainGameScene_New/mgs_identityBJ_" + std::to_string(c.identity) + ".png");
        engine::Director::getInstance()->end();
        runFrames(1);
        PlayerData::resetAll();
    }
}

TEST_P(EachVariant, HeadsSitInTheirColumnsUnderTheAnchorsOfTheTableSize) {
    const TableKind kind = GetParam();
    start(kind, kVillager, 2);
    const int seats = seatsOf(kind);
    ASSERT_EQ(static_cast<int>(variant->heads().size()), seats);
    const std::string prefix = seats == 12 ? "n_headNode_" : "n_headNode6_";
    for (int seat = 0; seat < seats; ++seat) {
        HeadBoxOfGameNode* box = variant->head(seat);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getSeatId(), seat);
        EXPECT_EQ(box->isSelf(), seat == 2) << seat;
        EXPECT_EQ(box->getHeadPosition(), seat >= seats / 2 ? 1 : 0) << seat;
        EXPECT_EQ(box->getParent()->getName(), prefix + std::to_string(seat + 1));
    }
    EXPECT_EQ(variant->head(seats), nullptr);
    EXPECT_EQ(variant->head(-1), nullptr);
}

// No screen asks for 9 seats, but create(1) builds them: five heads on the
// left, four on the right, under the 9-seat anchors (TearDown checks that
// every name looked up resolved).
TEST_F(VariantTableTest, NineSeatsSitUnderTheirOwnAnchors) {
    struct Case {
        TableKind kind;  // its connection and rules family
        VariantTableScene* (*create)();
    } cases[] = {
        {TableKind::Bear6, [] { return static_cast<VariantTableScene*>(MainGameOfBearModeScene::create(1)); }},
        {TableKind::Standard6, [] { return static_cast<VariantTableScene*>(MainGameOfProphetScene::create(1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kindName(c.kind));
        testsupport::resetEngine(writablePath());
        useTable(c.kind);
        PlayerData::selfSeatId = 6;
        PlayerData::selfIdentity = kVillager;
        variant = c.create();
        ASSERT_NE(variant, nullptr);
        engine::Director::getInstance()->runWithScene(variant);
        runFrames(1, 0);
        play();
        ASSERT_EQ(static_cast<int>(variant->heads().size()), 9);
        for (int seat = 0; seat < 9; ++seat) {
            HeadBoxOfGameNode* box = variant->head(seat);
            ASSERT_NE(box, nullptr) << seat;
            EXPECT_EQ(box->isSelf(), seat == 6) << seat;
            EXPECT_EQ(box->getHeadPosition(), seat >= 5 ? 1 : 0) << seat;
            EXPECT_EQ(box->getParent()->getName(), "n_headNode9_" + std::to_string(seat + 1));
        }
        EXPECT_EQ(variant->head(9), nullptr);
        EXPECT_EQ(variant->gifts().seats(), 9);
        engine::Director::getInstance()->end();
        runFrames(1);
        variant = nullptr;
        PlayerData::resetAll();
    }
}

TEST_P(EachVariant, PanelsAndLayersStackAtTheirZOrders) {
    start(GetParam(), kVillager);
    struct Layer {
        engine::Node* node;
        int z;
    } layers[] = {
        {variant->rootNode(), 0},         {variant->headsLayer(), 30},
        {variant->voteSignNode(), 31},    {variant->wolfKillSignNode(), 31},
        {variant->dayProgressNode(), 32}, {findOfType<IdentityShowLayer>(), 39},
        {findOfType<GameOverLayer>(), 40}, {findOfType<GameStoreAlertLayer>(), 54},
        {findOfType<InformAgainstLayer>(), 55}, {findOfType<SetupOfGameLayer>(), 56},
        {variant->reconnectNode(), 59},
        {findOfType<NightCommonLayer>(), 22}, {findOfType<NightWorfSkillLayer>(), 24},
        {findOfType<NightWarlockSkillLayer>(), 21}, {findOfType<DeadInfoNoticeLayer>(), 17},
    };
    for (const Layer& layer : layers) {
        ASSERT_NE(layer.node, nullptr) << layer.z;
        EXPECT_EQ(layer.node->getParent(), variant) << layer.node->getName();
        EXPECT_EQ(layer.node->getLocalZOrder(), layer.z) << layer.node->getName();
    }
    EXPECT_EQ(variant->dayProgressNode()->getPosition(), engine::Vec2(495, 109.5f));
    // The guard's mark and the night layers of the standard rules; the Bear
    // layers of the Bear rules.
    const bool bear = isBear(GetParam());
    EXPECT_EQ(variant->guardSignNode() != nullptr, !bear);
    EXPECT_EQ(findOfType<NightGuardSkillLayer>() != nullptr, !bear);
    EXPECT_EQ(findOfType<NightProphetSkillLayer>() != nullptr, !bear);
    EXPECT_EQ(findOfType<KnightDuelLayer>() != nullptr, bear);
    EXPECT_EQ(findOfType<WorfKingBoomSkillLayer>() != nullptr, bear);
    // The table opens on the identity card; the voice room is joined.
    EXPECT_TRUE(shownInRoot("n_userIDSign"));
    EXPECT_FALSE(variant->addTimeButton()->isEnabled());
    EXPECT_EQ(testsupport::voiceCalls(voice).front(), "joinChannel(channel_31,4)");
}

// The report dialog is the table's, hidden until a seat's card opens it; a
// chosen reason closes it, goes to no server and claims no success.
TEST_P(EachVariant, AReportClosesTheCardClaimsNoSuccessAndSendsNothing) {
    start(GetParam(), kVillager);
    auto* dialog = findOfType<InformAgainstLayer>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible());
    InformAgainstUserInfoModel player;
    player.name = "player2";
    player.head = "nopic";
    dialog->showInformAgainstLayerWithModel(&player);
    ASSERT_TRUE(testsupport::pressByName("informBtn", dialog));
    ASSERT_TRUE(testsupport::pressByName("Btn_2", dialog));
    EXPECT_FALSE(dialog->isVisible());
    play(1.0);
    for (engine::Node* child : variant->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        EXPECT_FALSE(sprite && sprite->getTextureName() == "commonImage/toast_jubaoSuccess.png");
    }
    EXPECT_TRUE(server.expectNothingMore(connection));
}

TEST_F(VariantTableTest, OtherSeatsShowKnownWolvesAsWolvesAndTheOwnSeatItsIdentity) {
    // The wolf at seat 3 knows seat 1 (the white wolf king) and seat 5.
    useTable(TableKind::Bear12);
    connect();
    serverSays({{"<#SELF_IDENTITY#>", 3, 0, 1}, {"<#WORF_TEAM#>", 2, 1, 5}});
    ASSERT_NE(startVariant(false), nullptr);
    EXPECT_EQ(variant->head(3)->getIdentity(), kWolf);
    EXPECT_EQ(variant->head(1)->getIdentity(), kWolf);  // the king shows as a wolf
    EXPECT_EQ(variant->head(5)->getIdentity(), kWolf);
    EXPECT_EQ(variant->head(0)->getIdentity(), kHidden);
    // The server told the identities: the Bear table shows them as told.
    engine::Director::getInstance()->runWithScene(variant);
    runFrames(1, 0);
    play();
    EXPECT_EQ(variant->head(1)->getIdentity(), kWolfKing);
    EXPECT_EQ(variant->head(3)->getIdentity(), kWolf);
}

// ---------------------------------------------------------------- state entry

TEST_P(EachVariant, EachStateIsEnteredWithItsSoundCountdownBarLayersAndDaySkill) {
    const TableKind kind = GetParam();
    const bool bear = isBear(kind);
    enum Bar { H, S, U };
    // The hands up after entry: none; only the one an earlier state left
    // (seat 1's, kept); the running candidates' (seat 2 and the own seat).
    enum Hands { NO, KEPT, RUNNING };
    struct Case {
        int state, identity;
        bool dead, finished;
        std::vector<int> effects;
        int seconds;  // -1: unchanged
        Bar bar;
        bool daySkill;
        bool (VariantTableTest::*layer)();  // a layer that shows, or null
        int only;  // 0 every table, 1 the Bear tables, 2 the standard table
        bool addTime;  // the living player speaks and can pay: may buy time
        Hands hands;
    };
    using T = VariantTableTest;
    const std::vector<Case> cases = {
        {0, kVillager, false, false, {}, 7, H, false, &T::layerShown<IdentityShowLayer>, 0, false, NO},
        {1, kVillager, false, false, {100}, 5, H, false, nullptr, 0, false, NO},
        {2, kWolf, false, false, {102}, 60, S, false, &T::layerShown<NightWorfSkillLayer>, 0, false, NO},
        {2, kWolf, true, false, {}, 60, H, false, &T::layerShown<NightCommonLayer>, 0, false, NO},
        {2, kVillager, false, false, {}, 60, H, false, &T::layerShown<NightCommonLayer>, 0, false, NO},
        // The Bear night bar is the wolves'; the standard one waits for an answer.
        {2, kWolf, false, true, {}, 60, S, false, nullptr, 1, false, NO},
        {2, kWolf, false, true, {}, 60, H, false, nullptr, 2, false, NO},
        {2, kWolfKing, false, false, {102}, 60, S, false, &T::layerShown<NightWorfSkillLayer>, 1, false, NO},
        {2, kBear, false, false, {}, 60, H, false, nullptr, 1, false, NO},
        {2, kProphet, false, false, {103}, 60, S, false, &T::layerShown<NightProphetSkillLayer>, 2, false, NO},
        {2, kGuard, false, false, {104}, 60, S, false, &T::layerShown<NightGuardSkillLayer>, 2, false, NO},
        {2, kGuard, false, true, {}, 60, H, false, nullptr, 2, false, NO},
        {3, kWitch, false, false, {105}, 30, S, false, &T::layerShown<NightWarlockSkillLayer>, 0, false, NO},
        {3, kWitch, true, false, {}, 30, H, false, nullptr, 0, false, NO},
        {4, kVillager, false, false, {107}, 15, S, false, nullptr, 0, false, KEPT},
        {5, kWolf, false, false, {}, 60, S, true, nullptr, 0, true, RUNNING},
        {6, kVillager, false, false, {108}, 15, S, false, nullptr, 0, false, RUNNING},
        {7, kVillager, false, false, {4}, 15, H, false, nullptr, 0, false, NO},
        // The death notice sounds its own effect 1 when it shows.
        {8, kVillager, false, false, {1}, 10, H, false, &T::layerShown<DeadInfoNoticeLayer>, 0, false, NO},
        {9, kWolf, false, false, {}, 60, S, false, nullptr, 0, true, NO},
        {10, kVillager, false, false, {}, 20, H, false, nullptr, 0, false, NO},
        {11, kVillager, false, false, {}, 10, H, false, nullptr, 0, false, NO},
        {12, kVillager, false, false, {109}, 15, S, false, nullptr, 0, false, KEPT},
        {13, kVillager, false, false, {}, 15, H, false, nullptr, 0, false, NO},
        {15, kVillager, false, false, {101}, 5, H, false, nullptr, 0, false, NO},
        {16, kWolfKing, false, false, {}, 60, S, true, nullptr, 1, true, KEPT},
        {16, kWolf, true, false, {}, 60, S, false, nullptr, 0, false, KEPT},
        {16, kKnight, false, false, {}, 60, S, false, nullptr, 1, true, KEPT},  // he speaks: no duel
        {16, kVillager, false, false, {}, 60, S, false, nullptr, 0, true, KEPT},
        {17, kHunter, false, false, {}, -1, U, false, nullptr, 0, true, KEPT},  // told again: nothing changes
        {18, kVillager, false, false, {}, 8, H, false, nullptr, 1, false, NO},
        {18, kVillager, false, false, {}, -1, U, false, nullptr, 2, false, NO},
        {19, kVillager, false, false, {}, 15, H, false, &T::layerShown<KnightDuelLayer>, 1, false, NO},
        {20, kWolfKing, true, false, {}, 10, S, false, &T::layerShown<WorfKingBoomSkillLayer>, 1, false, NO},
        {20, kVillager, false, false, {}, 10, H, false, nullptr, 1, false, NO},
        {20, kVillager, false, false, {}, -1, U, false, nullptr, 2, false, NO},
        {21, kVillager, false, false, {1}, 10, H, false, &T::layerShown<DeadInfoNoticeLayer>, 1, false, NO},
        {42, kVillager, false, false, {}, -1, U, false, nullptr, 0, false, NO},
    };
    start(kind, kVillager);
    for (const Case& c : cases) {
        if ((c.only == 1 && !bear) || (c.only == 2 && bear)) continue;
        SCOPED_TRACE(testing::Message() << "state " << c.state << " identity " << c.identity << " dead " << c.dead
                                        << " finished " << c.finished);
        // From a state that keeps countdown and bar, with the player as told.
        // Two candidates, a living player who speaks and can pay, and what an
        // earlier state may leave: a raised hand, the add-time button enabled.
        // (The snapshot's redraw clears the candidates: they are set after it.)
        serverSays(snapshot(17, c.identity, kSelf, c.dead ? std::vector<int>{kSelf} : std::vector<int>{}, c.finished));
        play();
        PlayerData::applySheriffCandidates({2, kSelf});
        UserData::money = PayData::payAddTime;
        if (!c.dead) PlayerData::sayId = kSelf;
        variant->head(1)->setupHandUpState(true);
        variant->addTimeButton()->setEnabled(true);
        const int secondsBefore = variant->stateTime();
        const bool barBefore = barShown();
        clearSounds();
        enter(c.state, c.finished);
        EXPECT_EQ(variant->gameState(), c.state);
        EXPECT_EQ(effectsHeard(), c.effects);
        EXPECT_EQ(variant->stateTime(), c.seconds < 0 ? secondsBefore : c.seconds);
        EXPECT_EQ(barShown(), c.bar == U ? barBefore : c.bar == S);
        EXPECT_EQ(variant->daySkillButton()->isVisible(), c.daySkill);
        EXPECT_EQ(variant->addTimeButton()->isEnabled(), c.addTime);
        std::vector<int> up;
        for (HeadBoxOfGameNode* box : variant->heads()) {
            if (box->isHandUp()) up.push_back(box->getSeatId());
        }
        const std::vector<int> raised = c.hands == RUNNING ? std::vector<int>{2, kSelf}
                                        : c.hands == KEPT  ? std::vector<int>{1}
                                                           : std::vector<int>{};
        EXPECT_EQ(up, raised);
        if (c.layer) {
            EXPECT_TRUE((this->*c.layer)());
        }
        // Outside the speeches the identity card shows, the gift tab locked.
        EXPECT_TRUE(shownInRoot("n_userIDSign"));
        EXPECT_EQ(shownInRoot("s_bg"), c.state != 5 && c.state != 9 && c.state != 14 && c.state != 16);
    }
}

// A wolf's self-destruction stays on show while the white wolf king takes
// his victim and goes when the victim is told; the notice of an earlier state
// goes with the next entry.
TEST_P(EachVariant, TheSelfDestructionStaysThroughTheWhiteWolfKingsKillAndGoesAfter) {
    const bool bear = isBear(GetParam());
    start(GetParam(), kVillager);
    enter(8);
    ASSERT_TRUE(layerShown<DeadInfoNoticeLayer>());
    enter(16);
    EXPECT_FALSE(layerShown<DeadInfoNoticeLayer>());
    serverSays({"<#BOOM_NOW#>", 2});
    play();
    ASSERT_TRUE(layerShown<DayWorfBoomSkillLayer>());
    enter(20);
    EXPECT_EQ(layerShown<DayWorfBoomSkillLayer>(), bear);
    enter(21);
    EXPECT_FALSE(layerShown<DayWorfBoomSkillLayer>());
    EXPECT_EQ(layerShown<DeadInfoNoticeLayer>(), bear);
}

TEST_P(EachVariant, ASpeakerRefreshCuesTheSeatShowsOnlyItsGiftsAndFollowsTheAddTimeRule) {
    start(GetParam(), kVillager);
    UserData::money = 20;
    enter(16);
    clearSounds();
    voice.clear();
    serverSays({"<#CHANGE_SAY_SHERIFF#>", 1});
    play();
    EXPECT_EQ(effectsHeard(), std::vector<int>{202});
    EXPECT_EQ(variant->stateTime(), 60);
    EXPECT_EQ(variant->dayProgressNode()->getWarningTime(), 10);
    EXPECT_TRUE(variant->head(1)->isSpeaking());
    EXPECT_FALSE(variant->head(kSelf)->isSpeaking());
    for (int seat = 0; seat < seatsOf(GetParam()); ++seat) {
        EXPECT_EQ(variant->gifts().display(seat)->isVisible(), seat == 1) << seat;
    }
    // A listener sees the gift picker; bought time is the speaker's only.
    EXPECT_FALSE(shownInRoot("n_userIDSign"));
    EXPECT_FALSE(variant->addTimeButton()->isEnabled());
    EXPECT_EQ(testsupport::voiceCalls(voice), (Calls{"changeClientRole(false,2)"}));

    serverSays({"<#CHANGE_SAY_SHERIFF#>", kSelf});
    play();
    EXPECT_TRUE(variant->addTimeButton()->isEnabled());  // on every speaker refresh, at every table
    EXPECT_TRUE(shownInRoot("n_userIDSign"));
    UserData::money = 19;
    serverSays({"<#CHANGE_SAY_SHERIFF#>", kSelf});
    play();
    EXPECT_FALSE(variant->addTimeButton()->isEnabled());  // one diamond short

    // Last words always cue 200; nobody speaking hides every gift display.
    enter(9);
    clearSounds();
    serverSays({"<#CHANGE_LAST_SPEAK#>", 0});
    play();
    EXPECT_EQ(effectsHeard(), std::vector<int>{200});
    voice.clear();
    serverSays({"<#CHANGE_LAST_SPEAK#>", -1});
    play();
    for (int seat = 0; seat < seatsOf(GetParam()); ++seat) EXPECT_FALSE(variant->gifts().display(seat)->isVisible());
    EXPECT_TRUE(shownInRoot("s_bg"));
    EXPECT_FALSE(barShown());
    // The voice room is told on every refresh, also with nobody speaking.
    EXPECT_EQ(testsupport::voiceCalls(voice), (Calls{"changeClientRole(false,0)"}));
}

TEST_P(EachVariant, OneTickHandlesItsFlagsInOrderAndTheOwnSignStaysTheOwnIdentity) {
    start(GetParam(), kWolf);
    enter(2);
    // A fellow wolf at seat 1 picks seat 5, the wolves agree, and the server
    // tells identities again: the own head keeps its identity.
    serverSays({{"<#WORF_TEAM#>", 2, 1, kSelf}, {"<#WORF_KILL#>", 1, 5}});
    play();
    EXPECT_EQ(variant->head(kSelf)->getIdentity(), kWolf);
    // The Bear server's wolf list asks for the marks again; the standard
    // one's does not.
    if (isBear(GetParam())) {
        EXPECT_EQ(variant->head(1)->getIdentity(), kWolf);
    }
    EXPECT_TRUE(variant->head(1)->getRootNode()->findChildByName("i_selectNumber")->isVisible());
    ASSERT_TRUE(layerShown<NightWorfSkillLayer>());
    serverSays({"<#WORF_FINISH#>"});
    play();
    EXPECT_FALSE(barShown());
    EXPECT_EQ(PlayerData::selectSeatId[1], -1);
    EXPECT_EQ(variant->head(1)->getRootNode()->findChildByName("i_selectNumber")->isVisible(), false);
    // The wolves' layer heard that they agreed and fades out.
    play(1.5);
    EXPECT_FALSE(layerShown<NightWorfSkillLayer>());

    // A self-destruction: the bar goes, the overlay shows, and the speaker
    // refresh it asks for runs at the next tick.
    enter(16);
    serverSays({"<#CHANGE_SAY_SHERIFF#>", 2});
    play();
    ASSERT_TRUE(variant->head(2)->isSpeaking());
    serverSays({"<#BOOM_NOW#>", 2});
    play();
    EXPECT_TRUE(layerShown<DayWorfBoomSkillLayer>());
    EXPECT_FALSE(barShown());
    EXPECT_TRUE(variant->head(2)->isDead());
    EXPECT_EQ(PlayerData::sayId, -1);
    EXPECT_TRUE(variant->head(2)->isSpeaking());
    play();
    EXPECT_FALSE(variant->head(2)->isSpeaking());
}

// Between two ticks: time is bought, the speaker changes, the candidates
// are told and a run-off is called. The poll takes the bought time before
// the speaker's fresh count, and the run-off's hands after the candidates'.
TEST_P(EachVariant, SeveralFlagsInOneTickRunInThePollsOrder) {
    std::vector<std::string> lobby;
    NetContral::lobbySender = [&lobby](const WireMessage& message) {
        lobby.push_back(message.bytes());
        return true;
    };
    start(GetParam(), kVillager);
    UserData::miTime = 45;
    enter(5);
    serverSays({{"<#CHANGE_MONEY#>", 1}, speaker(kSelf), candidates({1, 2}), tieBreak({2, 4})});
    play();
    EXPECT_NEAR(variant->stateTime(), 45, 1);  // 90 had the bought time come after the fresh count
    EXPECT_TRUE(variant->head(kSelf)->isSpeaking());
    for (int seat = 0; seat < seatsOf(GetParam()); ++seat) {
        EXPECT_EQ(variant->head(seat)->isHandUp(), seat == 2 || seat == 4) << seat;
    }
    EXPECT_EQ(lobby, std::vector<std::string>{WireMessage("<#REF_MONEY#>").bytes()});
    NetContral::lobbySender = nullptr;
}

// Bought time confirmed while the player speaks: the diamonds are asked for
// again, the countdown and the bar get the speaker's time once more, and the
// toast shows for a while. Time confirmed after the last table does not count.
TEST_P(EachVariant, BoughtTimeLengthensTheSpeechAndShowsItsToast) {
    std::vector<std::string> lobby;
    NetContral::lobbySender = [&lobby](const WireMessage& message) {
        lobby.push_back(message.bytes());
        return true;
    };
    auto toasts = [this] {
        int count = 0;
        for (engine::Node* child : variant->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getTextureName() == "commonImage/toast_addTimeSuccess.png") ++count;
        }
        return count;
    };
    PlayerData::isUpdateAddTime = true;  // confirmed after the last table was left
    start(GetParam(), kVillager);
    UserData::miTime = 30;
    enter(16);
    serverSays(speaker(kSelf));
    play();
    EXPECT_EQ(toasts(), 0);
    EXPECT_TRUE(lobby.empty());
    play(2.0);
    const int before = variant->stateTime();
    serverSays({"<#CHANGE_MONEY#>", 1});
    play();
    EXPECT_NEAR(variant->stateTime(), before + 30, 1);
    EXPECT_EQ(variant->dayProgressNode()->getCountTime(), 60);
    EXPECT_EQ(toasts(), 1);
    EXPECT_EQ(lobby, std::vector<std::string>{WireMessage("<#REF_MONEY#>").bytes()});
    // A refused purchase adds nothing.
    serverSays({"<#CHANGE_MONEY#>", 0});
    play();
    EXPECT_NEAR(variant->stateTime(), before + 30, 1);
    EXPECT_EQ(lobby.size(), 1u);
    NetContral::lobbySender = nullptr;
}

TEST_P(EachVariant, ATableBuiltBeforeTheIdentityDrawsItOnceTheIdentityArrives) {
    useTable(GetParam());
    connect();
    ASSERT_NE(startVariant(), nullptr);
    EXPECT_EQ(card(), nullptr);
    EXPECT_FALSE(variant->head(kSelf)->isSelf());
    serverSays(selfIdentityMessage(kSelf, kWolf));
    play();
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->getSkeletonFile(), "AnimationRes/worfAnimation/langrenkapai.json");
    EXPECT_EQ(variant->daySkillButton()->getNormalTextureName(), "MainGameScene_New/mgs_btn_worfBoom.png");
    EXPECT_EQ(root()->findChild<engine::Sprite*>("s_userIDSign")->getTextureName(),
              "MainGameScene_New/mgs_identityBJ_0.png");
    ASSERT_NE(variant->head(kSelf), nullptr);
    EXPECT_TRUE(variant->head(kSelf)->isSelf());
    EXPECT_EQ(variant->head(kSelf)->getIdentity(), kWolf);
    EXPECT_EQ(findOfType<IdentityShowLayer>()->getIdentity(), kWolf);
}

// ---------------------------------------------------------------- timers

TEST_P(EachVariant, TheCountdownRunsDownClampsAndWarnsInTheLastTenSecondsOfASpeech) {
    start(GetParam(), kVillager);
    std::vector<int> seen;
    for (int i = 0; i < 9; ++i) {
        seen.push_back(variant->stateTime());
        play(1.0);
    }
    EXPECT_EQ(seen, (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0, -1}));
    EXPECT_EQ(variant->stateTime(), -1);  // clamped back to 0 at the next tick, then counted
    play(1.0);
    EXPECT_EQ(variant->stateTime(), -1);

    enter(16);
    serverSays({"<#CHANGE_SAY_SHERIFF#>", 1});
    play();
    for (int guard = 0; variant->stateTime() > 11 && guard < 100; ++guard) play(1.0);
    ASSERT_EQ(variant->stateTime(), 11);
    play(1.0);  // the tick that finds 11
    EXPECT_FALSE(shownInRoot("s_videoSignRed_0"));
    play(1.0);  // finds 10
    EXPECT_TRUE(shownInRoot("s_videoSignRed_0"));
    EXPECT_FALSE(shownInRoot("s_videoSignBlue_1"));
    play(20.0);  // stays on at 0 and while the countdown sits at 0
    EXPECT_TRUE(shownInRoot("s_videoSignRed_1"));
    enter(12);
    play(1.0);
    EXPECT_FALSE(shownInRoot("s_videoSignRed_0"));
    EXPECT_TRUE(shownInRoot("s_videoSignBlue_0"));
}

TEST_P(EachVariant, TheSpeechWarningLoopsTheTablesOwnTimeEndAnimation) {
    start(GetParam(), kVillager);
    UserData::miTime = 12;
    enter(16);
    serverSays({"<#CHANGE_SAY_SHERIFF#>", 1});
    play();
    auto* timeline = dynamic_cast<engine::Timeline*>(root()->getActionByTag(-1));
    ASSERT_NE(timeline, nullptr);
    play(6.0);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentAnimationName(), "sayTimeEndAnimation");
}

TEST_P(EachVariant, ADayChangeShowsWithinASecond) {
    start(GetParam(), kVillager);
    serverSays({"<#DAY_TIME#>", 3});
    play(1.0);
    EXPECT_EQ(variant->showDay(), 3);
    EXPECT_EQ(root()->findChild<engine::ui::Text*>("txt_day")->getString(), "3");
}

TEST_P(EachVariant, ALostConnectionIsRejoinedEveryTwoSecondsButNeverAfterTheGameOver) {
    start(GetParam(), kVillager);
    PlayerData::roomID = 61;
    server.drop(connection);
    ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
    // While the server turns each rejoin away, every 2 s check tries again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        play(2.0);
        EXPECT_TRUE(variant->reconnectNode()->isVisible());
        ASSERT_TRUE(server.waitForConnections(connection + 2));
        EXPECT_TRUE(server.expect(connection + 1, {"<#RE_CONNECT_2#>", 61, "u42"}));
        ASSERT_TRUE(runUntil([] { return PlayerData::isConnecting; }));
        server.drop(connection + 1);
        ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
        connection += 1;
    }
    // At the next 2 s check the panel shows and a rejoin goes out.
    play(2.0);
    EXPECT_TRUE(variant->reconnectNode()->isVisible());
    ASSERT_TRUE(server.waitForConnections(connection + 2));
    EXPECT_TRUE(server.expect(connection + 1, {"<#RE_CONNECT_2#>", 61, "u42"}));
    ASSERT_TRUE(runUntil([] { return PlayerData::isConnecting; }));
    play(2.0);
    EXPECT_FALSE(variant->reconnectNode()->isVisible());
    connection += 1;

    // The game over closes the connection itself; nothing is rejoined.
    serverSays({"<#GAME_FINISH#>", 1});
    play();
    ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
    play(6.0);
    EXPECT_FALSE(variant->reconnectNode()->isVisible());
    EXPECT_FALSE(server.waitForConnections(connection + 2, 0.3));
}

TEST_P(EachVariant, TheReturnFromTheBackgroundShowsTheSameStateAgainOrEntersANewOneOnce) {
    start(GetParam(), kVillager);
    enter(4);
    play(3.0);
    clearSounds();
    engine::NotificationCenter::getInstance()->postNotification("NND_AppWillEnterForeground");
    play();
    EXPECT_EQ(effectsHeard(), std::vector<int>{});  // nothing one-shot again
    EXPECT_EQ(variant->stateTime(), 15);            // its countdown shown again
    EXPECT_TRUE(barShown());

    // The server moved on while the app was away: entered once, in full.
    PlayerData::gameState = 6;
    engine::NotificationCenter::getInstance()->postNotification("NND_AppWillEnterForeground");
    play();
    EXPECT_EQ(variant->gameState(), 6);
    EXPECT_EQ(effectsHeard(), std::vector<int>{108});
    play();
    EXPECT_EQ(effectsHeard(), std::vector<int>{108});
}

TEST_P(EachVariant, QueuedForegroundWorkNeverReachesATableThatIsGone) {
    start(GetParam(), kVillager);
    PlayerData::gameState = 6;
    engine::NotificationCenter::getInstance()->postNotification("NND_AppWillEnterForeground");
    // The table goes before the queued work runs.
    engine::Director::getInstance()->replaceSceneStack(engine::Scene::create());
    runFrames(3);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildrenCount(), 0u);
}

// The settings panel's quit and the game over's OK leave the same way; a
// table that goes without either still drops the others' pictures and
// resets the table state.
TEST_P(EachVariant, QuittingClosesTheTableAndGoesBackToTheMenuLeavingNothingScheduled) {
    enum Way { SETTINGS, GAME_OVER, REPLACED };
    for (Way way : {SETTINGS, GAME_OVER, REPLACED}) {
        SCOPED_TRACE(way == SETTINGS ? "settings" : way == GAME_OVER ? "game over" : "replaced");
        testsupport::resetEngine(writablePath());
        PlayerData::resetAll();
        useTable(GetParam());  // the menu forgets the rule set
        start(GetParam(), kVillager);
        PlayerData::selfSeatId = kSelf;
        for (int seat = 0; seat < seatsOf(GetParam()); ++seat) {
            PlayerData::allPlayerImg[seat] = seat == 4 ? "nopic" : "http://heads/" + std::to_string(seat) + ".png";
            cacheTexture(PlayerData::allPlayerImg[seat]);
        }
        cacheTexture("other-picture");
        VariantTableScene* table = variant;
        if (way == GAME_OVER) {
            serverSays({"<#GAME_FINISH#>", 1});
            play();
            ASSERT_TRUE(findOfType<GameOverLayer>()->isVisible());
        }
        voice.clear();
        if (way == SETTINGS) {
            ASSERT_TRUE(testsupport::pressByName("btn_setup", root()));
            ASSERT_TRUE(findOfType<SetupOfGameLayer>()->isVisible());
            ASSERT_TRUE(testsupport::pressByName("btn_quitGame", findOfType<SetupOfGameLayer>()));
            EXPECT_EQ(testsupport::voiceCalls(voice), (Calls{"closeChannel()"}));
        } else if (way == GAME_OVER) {
            // Before the star change is due: it goes with the table.
            ASSERT_TRUE(testsupport::pressByName("btn_back", findOfType<GameOverLayer>()));
        } else {
            engine::Director::getInstance()->replaceSceneStack(engine::Scene::create());
            runFrames(2);
        }
        auto* textures = engine::TextureCache::getInstance();
        EXPECT_NE(textures->getTextureForKey("http://heads/3.png"), nullptr);  // the own picture stays
        EXPECT_EQ(textures->getTextureForKey("http://heads/0.png"), nullptr);
        EXPECT_NE(textures->getTextureForKey("nopic"), nullptr);
        EXPECT_NE(textures->getTextureForKey("other-picture"), nullptr);
        EXPECT_EQ(PlayerData::selfSeatId, -1);
        EXPECT_EQ(PlayerData::gameState, 0);
        if (way == REPLACED) {
            closeTable();
        } else {
            EXPECT_TRUE(server.waitForClientClose(connection));
            EXPECT_EQ(engine::Director::getInstance()->getScheduler()->scheduledCount(table), 0u);
            // The menu replaces the table at the next frame.
            runFrames(1);
            EXPECT_NE(dynamic_cast<MainMenuScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
        }
        variant = nullptr;
        engine::Director::getInstance()->end();
        runFrames(1);
        ++connection;
    }
}

TEST_P(EachVariant, TheGameOverClosesTheTableAndShowsTheStarChangeAfterASecond) {
    start(GetParam(), kWolf);
    voice.clear();
    clearSounds();
    serverSays({"<#GAME_FINISH#>", 0});
    play();
    EXPECT_EQ(effectsHeard(), std::vector<int>{111});
    EXPECT_FALSE(barShown());
    ASSERT_FALSE(testsupport::voiceCalls(voice).empty());
    EXPECT_EQ(testsupport::voiceCalls(voice).front(), "closeChannel()");
    EXPECT_TRUE(server.waitForClientClose(connection));
    EXPECT_EQ(findOfType<GameTournamentLayer>(), nullptr);
    play(1.0);
    auto* tournament = findOfType<GameTournamentLayer>();
    ASSERT_NE(tournament, nullptr);
    EXPECT_EQ(tournament->getLocalZOrder(), 55);
    EXPECT_EQ(tournament->getStarChangeType(), 1);  // the wolves won
}

struct ArenaCase {
    TableKind kind;
    int arena, identity, winID, award;
};

class ArenaGame : public VariantTableTest, public testing::WithParamInterface<ArenaCase> {};

INSTANTIATE_TEST_SUITE_P(Variants, ArenaGame,
                         testing::Values(ArenaCase{TableKind::Bear6, 103, kVillager, 1, 150},
                                         ArenaCase{TableKind::Bear6, 101, kWolfKing, 0, 30},
                                         ArenaCase{TableKind::Standard6, 106, kWolf, 0, 300},
                                         ArenaCase{TableKind::Standard6, 104, kProphet, 1, 15},
                                         ArenaCase{TableKind::Standard6, 105, kGuard, 0, -7}));  // lost: unchanged

TEST_P(ArenaGame, AwardsTheWinnersShareInsteadOfTheStarChange) {
    const ArenaCase& c = GetParam();
    UserData::winZuanShiNumber = -7;
    useTable(c.kind);
    LocalStateData::setupGameRules(LocalStateData::gameRulesType, c.arena);
    start(c.kind, c.identity);
    serverSays({"<#GAME_FINISH#>", c.winID});
    play(1.5);
    EXPECT_EQ(UserData::winZuanShiNumber, c.award);
    EXPECT_EQ(findOfType<GameTournamentLayer>(), nullptr);
    UserData::winZuanShiNumber = 0;
}

// ---------------------------------------------------------------- seats outside the table

TEST_P(EachVariant, SeatsOutsideTheTableMarkNothingAndCrashNothing) {
    const TableKind kind = GetParam();
    const int seats = seatsOf(kind);
    start(kind, kWolf);
    // At 6 seats, 6..11 are nobody; the decoders keep only 0..11 anyway.
    const int outside = seats == 6 ? 8 : 11 + 1;
    enter(5);
    serverSays({"<#CHANGE_SAY_SHERIFF#>", outside});
    play();
    for (HeadBoxOfGameNode* box : variant->heads()) EXPECT_FALSE(box->isSpeaking());
    if (seats == 6) {
        clearSounds();
        serverSays({"<#CHANGE_SAY_SHERIFF#>", 8});
        play();
        EXPECT_EQ(effectsHeard(), std::vector<int>{});  // no cue for nobody
        EXPECT_TRUE(shownInRoot("s_bg"));
        serverSays({"<#SHERIFF_SEAT_ID#>", 9});
        play();
        for (HeadBoxOfGameNode* box : variant->heads()) EXPECT_FALSE(box->isSheriff());
        // A fellow wolf at seat 7 (nobody here) and a pick of seat 10: the
        // pick shown on seat 1 goes, and nothing shows for either.
        enter(2);
        serverSays({{"<#WORF_TEAM#>", 2, 7, 1}, {"<#WORF_KILL#>", 1, 2}});
        play();
        auto pickShown = [this](int seat) {
            return variant->head(seat)->getRootNode()->findChildByName("i_selectNumber")->isVisible();
        };
        ASSERT_TRUE(pickShown(1));
        serverSays({{"<#WORF_KILL#>", 1, 10}, {"<#WORF_KILL#>", 7, 2}});
        play();
        EXPECT_EQ(static_cast<int>(variant->heads().size()), 6);
        for (int seat = 0; seat < 6; ++seat) EXPECT_FALSE(pickShown(seat)) << seat;
        EXPECT_FALSE(variant->wolfKillSignNode()->isVisible());
        // Deaths the server tells outside the table: no notice head.
        serverSays(WireFields{"<#DIE_BY_SEAT#>", 9});
        enter(8);
        PlayerData::nowDie1 = 7;
        PlayerData::nowDie2 = 2;
        enter(1);
        PlayerData::nowDie1 = 7;
        PlayerData::nowDie2 = 2;
        serverSays({"<#READ_ALL_MESSAGE_2#>", 8, 0});
        play();
        auto* notice = findOfType<DeadInfoNoticeLayer>();
        EXPECT_EQ(notice->getFirstSeat(), -1);
        EXPECT_EQ(notice->getSecondSeat(), 2);
        // The white wolf king's victim outside the table: the notice names nobody.
        if (isBear(kind)) {
            serverSays({"<#WHITE_KILL_ID#>", 8});
            enter(21);
            EXPECT_TRUE(notice->isVisible());
            EXPECT_EQ(notice->getFirstSeat(), -1);
            EXPECT_EQ(notice->getSecondSeat(), -1);
        }
        // Thrown gifts at seat 9: nothing shows, nothing is indexed.
        serverSays({{"<#RENG_DJ#>", 9, 101, 0, 0}, {"<#CLEAN#>", 10}});
        play();
        EXPECT_TRUE(PlayerData::receivedGiftContainer.empty());
        // The own seat outside the table: no own head, no mark.
        serverSays(selfIdentityMessage(7, kWolf));
        play();
        for (HeadBoxOfGameNode* box : variant->heads()) EXPECT_FALSE(box->isSelf());
    }
    // Marks asked for a seat outside the table stay where they stood.
    variant->setupTicketSelectSignVisible(true, 2);
    const engine::Vec2 at = variant->voteSignNode()->getPosition();
    variant->setupTicketSelectSignVisible(true, seats + 1);
    EXPECT_EQ(variant->voteSignNode()->getPosition(), at);
    variant->setupWorfkillSignVisible(true, -1);
    variant->setupGuardSignVisible(true, 99);
    EXPECT_TRUE(variant->voteSignNode()->isVisible());
}

}  // namespace
