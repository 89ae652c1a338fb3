// Building the table once, from its designer layouts: sprite frames, the
// table, the phase layers and prompts, the bar, the settings panel, the tally
// heads. Later the scene only shows, hides, moves and fills what is made here.
#include "MainGameS.h"

#include "TableTallies.h"

#include "CloseEyesLayer.h"
#include "DayProgressNode.h"
#include "GameGiftSelectLayer.h"
#include "GameGiftShowLayer.h"
#include "GameStoreAlertLayer.h"
#include "IdentityShowLayer.h"
#include "KZHelpTool.h"
#include "KZImageView.h"
#include "engine/Log.h"
#include "MicroPhoneOfGameNode.h"
#include "MiMusic.h"
#include "NightCommonLayer.h"
#include "NightProphetSkillLayer.h"
#include "OpenEyesLayer.h"
#include "PayData.h"
#include "PlayerData.h"
#include "SetupOfGameLayer.h"
#include "engine/Sprite.h"
#include "TableRules.h"
#include "UserData.h"
#include "ViewParts.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using W = WidgetLookup;

namespace {
const char* const kSceneFile = "MainGameScene/MainGameScene.csb";
const char* const kHeadFile = "HeadKuangNode/HeadKuangNode.csb";
const char* const kDefaultHead = "commonImage/definedHead_100.png";

// The format takes exactly one %d. Layout names count seats from 1 while the arrays count from 0,
// so a caller with a seat index passes seat + 1: seat 4 with "i_headImage_%d" gives
// "i_headImage_5". A result longer than 159 characters is cut.
std::string numbered(const char* format, int number) {
    char text[160];
    snprintf(text, sizeof text, format, number);
    return text;
}

// Cuts a square of the given side from the picture's corner and files it under the key. A picture
// that gives no frame is left out, so a reader of the map has to expect a missing key.
void addFrame(engine::Map<int, engine::SpriteFrame*>& frames, int key, const std::string& picture, float side) {
    if (auto* frame = engine::SpriteFrame::create(picture, engine::Rect(0, 0, side, side))) frames.insert(key, frame);
}

void loadHead(engine::Node* parent, const std::string& name, int seat) {
    auto* image = W::findAs<KZImageView>(parent, name);
    if (image) image->loadWebImageTexture(PlayerData::allPlayerImg[seat], kDefaultHead);
}

// Adds a skeletal animation under `parent`, playing `animation` looped.
engine::SkeletonAnimation* addSkeleton(engine::Node* parent, const std::string& stem, const char* animation) {
    auto* skeleton = engine::SkeletonAnimation::createWithJsonFile(stem + ".json", stem + ".atlas");
    if (!skeleton) return nullptr;
    if (parent) parent->addChild(skeleton);
    skeleton->setAnimation(0, animation, true);
    return skeleton;
}

// Acts on the touch-ended event only.
engine::ui::Widget::TouchCallback onEnded(std::function<void()> action) {
    // The action is copied into the callback and so outlives this call. What it captures, such as
    // the scene's this pointer, must stay valid as long as the widget can fire.
    return [action](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) action();
    };
}
}  // namespace

// Hands back a node without a parent, which the caller must attach to keep. Null means the layout
// could not be loaded, and the timeline pointer is then left unwritten. Calls that need no
// timeline leave that argument out.
engine::Node* MainGameS::loadLayout(const std::string& file, engine::Timeline** timeline) {
    engine::Node* node = engine::LayoutLoader::createNode(file);
    if (!node) return nullptr;
    if (timeline) {
        *timeline = engine::LayoutLoader::createTimeline(file);
        if (*timeline) {
            // Kept by the scene as well as by the node that runs it.
            (*timeline)->retain();
            ownedTimelines.push_back(*timeline);
            // A timeline advances as an action of a node, so it has to run on the node made from
            // the same file before play or pause can have a visible effect.
            node->runAction(*timeline);
        }
    }
    return node;
}

// The build order matters. The table comes first, because the heads, buttons, microphones and
// skill panels are looked up in it or hung under it. buildLayouts comes before wireButtons, which
// looks for the buttons of the game-over panel. The method expects a fresh scene, since a second
// run would add the layers again.
void MainGameS::initRes() {
    buildSpriteFrames();

    reconnectLayer = loadLayout("ReConnectLayer/ReConnectLayer.csb");
    if (reconnectLayer) {
        // Order 110 is above the tournament layer at 100, the toasts at 99 and the prompts, so
        // this layer covers them when shown.
        addChild(reconnectLayer, 110);
        reconnectLayer->setVisible(false);
    }

    rootNode = loadLayout(kSceneFile);
    if (rootNode) addChild(rootNode, 0);

    addSkeleton(W::find(rootNode, "n_backgroundGuang"), "AnimationRes/dibutexiaoAnimation/texiao", "animation");

    curtainAnimation = engine::SkeletonAnimation::createWithJsonFile(
        "AnimationRes/chuanglianAnimation/chuanglian.json", "AnimationRes/chuanglianAnimation/chuanglian.atlas");
    if (curtainAnimation) {
        curtainAnimation->setVisible(false);
        curtainAnimation->setPosition(495, 0);
        addChild(curtainAnimation, 20);
    }

    buildOwnSeat();

    if (rootNode) {
        sceneTimeline = engine::LayoutLoader::createTimeline(kSceneFile);
        if (sceneTimeline) {
            sceneTimeline->retain();
            ownedTimelines.push_back(sceneTimeline);
            rootNode->runAction(sceneTimeline);
        }
    }

    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        loadHead(rootNode, numbered("i_headImage_%d", seat + 1), seat);
    }
    headPositions.clear();
    for (int n = 1; n <= PlayerData::SEAT_COUNT; ++n) {
        engine::Node* button = W::find(rootNode, numbered("btn_headBtn_%d", n));
        // A missing button still gets an entry, (0, 0), so the index stays in step with the seat:
        // btn_headBtn_5 is at index 4.
        headPositions.push_back(button ? button->getPosition() : engine::Vec2());
    }

    giftTabButton = W::findAs<engine::ui::Button>(rootNode, "btn_piaoxing");
    addTimeButton = W::findAs<engine::ui::Button>(rootNode, "btn_addTime");
    logicButton = W::findAs<engine::ui::Button>(rootNode, "btn_luoji");
    identityTabButton = W::findAs<engine::ui::Button>(rootNode, "btn_juese");
    // The price on the button is the same payAddTime that judgeAddTime compares with the player's
    // money, so the label and the enabling agree.
    W::setText(addTimeButton, "txt_zs", KZHelpTool::conversionBigUnit(PayData::payAddTime));

    registHead();
    hideSelectId();
    hideHand();

    // txt_zs is also the name of the price text under the add-time button. Starting the search at
    // s_zs_sign keeps the two apart; from rootNode the wrong one could be found.
    moneyText = W::findAs<engine::ui::Text>(W::find(rootNode, "s_zs_sign"), "txt_zs");
    if (moneyText) moneyText->setString(KZHelpTool::conversionBigUnit(UserData::money));

    for (int n = 1; n <= PlayerData::SEAT_COUNT; ++n) {
        MicroPhoneOfGameNode* microphone = MicroPhoneOfGameNode::createWithType(n <= 6 ? 0 : 1);
        if (!microphone) continue;
        microphone->setVisible(false);
        ViewParts::attach(this, microphone, rootNode, numbered("n_microphone_%d", n));
        microphones.pushBack(microphone);
    }

    buildLayouts();
    wireButtons();
    selectGiftAndRoleBtnWithIndex(1, false);
}

void MainGameS::buildSpriteFrames() {
    // Key -10 lies outside the seat indexes and can't collide with one. It takes picture 0, while
    // seat 0 takes picture 1, because the seats' pictures count from 1.
    addFrame(seatNumberFrames, -10, "MainGameScene/mgs_selectNumber_0.png", 52);
    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        addFrame(seatNumberFrames, seat, numbered("MainGameScene/mgs_selectNumber_%d.png", seat + 1), 52);
    }
    // The keys are identity numbers, not the order of the lines: 0 to 5 stand for the same roles
    // here, in the cards below and in kRoleAnimations of buildOwnSeat, so a renumbering has to
    // change all three. Keys 6 and 7 have a sign but no card.
    addFrame(identitySignFrames, 0, "MainGameScene/mgs_IDSign_killing.png", 44);
    addFrame(identitySignFrames, 1, "MainGameScene/mgs_IDSign_min.png", 44);
    addFrame(identitySignFrames, 2, "MainGameScene/mgs_IDSign_hunter.png", 44);
    addFrame(identitySignFrames, 5, "MainGameScene/mgs_IDSign_guard.png", 44);
    addFrame(identitySignFrames, 4, "MainGameScene/mgs_IDSign_witch.png", 44);
    addFrame(identitySignFrames, 3, "MainGameScene/mgs_IDSign_prophet.png", 44);
    addFrame(identitySignFrames, 7, "MainGameScene/mgs_IDSign_hao.png", 44);
    addFrame(identitySignFrames, 6, "MainGameScene/mgs_IDSign_defined.png", 32);
    const float cardWidth = 326, cardHeight = 536;
    const std::pair<int, const char*> cards[] = {
        {0, "IdentityShowLayer/isl_id_killing.png"}, {1, "IdentityShowLayer/isl_id_min.png"},
        {2, "IdentityShowLayer/isl_id_hunter.png"},  {5, "IdentityShowLayer/isl_id_guard.png"},
        {4, "IdentityShowLayer/isl_id_warlock.png"}, {3, "IdentityShowLayer/isl_id_prophet.png"},
    };
    for (const auto& card : cards) {
        // addFrame cuts squares, so the tall cards make their own frame here, with the same rule
        // that a failed picture leaves its key out.
        if (auto* frame = engine::SpriteFrame::create(card.second, engine::Rect(0, 0, cardWidth, cardHeight)))
            identityCardFrames.insert(card.first, frame);
    }
}

// Can be repeated when the seat or identity changes, because each step replaces what an earlier
// run left: the holder is emptied, the sign is hidden before it may be shown, and the marks of
// every seat are set anew.
void MainGameS::buildOwnSeat() {
    const int identity = PlayerData::selfIdentity;
    const int seat = PlayerData::selfSeatId;
    // Remembers what the marks were drawn for, so that a later seat or identity can be compared
    // with it and the drawing repeated if it differs.
    builtIdentity = identity;
    builtSeat = seat;

    // The own identity: an animation by role, the static sign for anything else.
    auto* sign = W::findAs<engine::Sprite>(rootNode, "s_userIDSign");
    if (sign) {
        const engine::Size size = sign->getContentSize();
        if (auto* frame = engine::SpriteFrame::create(numbered("MainGameScene/mgs_identityBJ_%d.png", identity),
                                                      engine::Rect(0, 0, size.width, size.height))) {
            sign->setSpriteFrame(frame);
        }
        sign->setVisible(false);
    }
    engine::Node* holder = W::find(rootNode, "n_userIDSign");
    // Without this a second run would play two animations on top of each other.
    if (holder) holder->removeAllChildren();
    // Indexed by identity number, so the order is fixed: identity 4 plays nuwu, whose looped
    // animation is called daiji where the others use animation. A new role needs its line at its
    // own number.
    static const struct {
        const char* stem;
        const char* animation;
    } kRoleAnimations[] = {
        {"AnimationRes/worfAnimation/langrenkapai", "animation"},
        {"AnimationRes/minAnimation/cunmin", "animation"},
        {"AnimationRes/hunterAnimation/lieren", "animation"},
        {"AnimationRes/prophetAnimation/yuyaijia", "animation"},
        {"AnimationRes/nuwuAnimation/nuwu", "daiji"},
        {"AnimationRes/guardAnimation/shouwei", "animation"},
    };
    // Guards the index: a number without a line in the table must fail this test, or the lookup
    // would read past the six entries.
    if (TableRules::isRoleIdentity(identity)) {
        addSkeleton(holder, kRoleAnimations[identity].stem, kRoleAnimations[identity].animation);
    } else if (sign) {
        sign->setVisible(true);
    }

    // The own seat's marks; every other seat has the plain ones.
    for (int n = 1; n <= PlayerData::SEAT_COUNT; ++n) {
        // The seat counts from 0 and n from 1, so seat 2 marks n = 3. A seat of -1 gives 0 and
        // matches no n, and then all seats get the plain marks.
        const bool own = n == seat + 1;
        W::setTexture(rootNode, numbered("i_headNumberBJ_%d", n),
                      own ? "MainGameScene/mgs_numberSelfBJ.png" : "MainGameScene/mgs_numberBJ.png");
        W::setTexture(rootNode, numbered("s_headKuang_%d", n),
                      own ? "MainGameScene/mgs_myselfHead.png" : "MainGameScene/mgs_headKuang.png");
    }
}

// Makes the three heads that showDieMessage later finds by tag: 660 in the middle for a single
// death, 661 on the left and 662 on the right for two. It needs deadInfoLayout, so it runs after
// that layout is loaded.
void MainGameS::buildDeathNoticeHeads() {
    engine::Node* holder = W::find(deadInfoLayout, "s_deadHead");
    const float xs[] = {0, -70, 70};
    for (int j = 0; j < 3; ++j) {
        engine::Node* head = engine::LayoutLoader::createNode(kHeadFile);
        if (!head) continue;
        W::setTexture(head, "s_headNumber", numbered("commonImage/mgs_number_%d.png", j + 1));
        W::setTexture(head, "s_headKuang", "DeadInfoLayer/dil_deadHeadKuang.png");
        head->setTag(660 + j);
        head->setPosition(xs[j], 0);
        head->setVisible(false);
        if (holder) holder->addChild(head);
    }
}

void MainGameS::buildLayouts() {
    // Hidden on the scene, or under a holder of the table's layout; without
    // the holder, on the scene itself (ViewParts): nothing the scene keeps is
    // left to the autorelease pool.
    auto addHidden = [this](engine::Node* node, int z) {
        // A layout that failed to load is skipped and its member stays null, so later users have
        // to allow for null.
        if (!node) return;
        addChild(node, z);
        node->setVisible(false);
    };
    auto addHiddenUnder = [this](engine::Node* node, const char* holder, int z) {
        if (!node) return;
        ViewParts::attach(this, node, rootNode, holder, z);
        node->setVisible(false);
    };

    voteModelLayout = loadLayout("ShowTicketsModelLayer/ShowTicketsModelLayer.csb");
    addHidden(voteModelLayout, 9);

    // The common night layer has order 1 under the holder it shares with the role panels at 2, so
    // a role's panel covers it.
    nightCommonLayer = NightCommonLayer::create(0);
    addHiddenUnder(nightCommonLayer, "n_skillViewNode", 1);
    guardLayout = loadLayout("NightPladinSkillLayer/NightPladinSkillLayer.csb");
    addHiddenUnder(guardLayout, "n_skillViewNode", 2);
    witchLayout = loadLayout("NightWarlockSkillLayer/NightWarlockSkillLayer.csb");
    addHiddenUnder(witchLayout, "n_skillViewNode", 2);
    nightProphetSkillLayer = NightProphetSkillLayer::create();
    addHiddenUnder(nightProphetSkillLayer, "n_skillViewNode", 2);
    wolfLayout = loadLayout("NightWorfSkillLayer/NightWorfSkillLayer.csb");
    addHiddenUnder(wolfLayout, "n_skillViewNode", 2);

    // The member given as second argument receives the timeline, so the scene can play or pause it
    // later; hiding the node alone would leave it running.
    guardSignNode = loadLayout("SignPladinSkillNode/SignPladinSkillNode.csb", &guardSignTimeline);
    addHidden(guardSignNode, 3);
    wolfSignNode = loadLayout("SignWorfSkillNode/SignWorfSkillNode.csb", &wolfSignTimeline);
    addHidden(wolfSignNode, 3);
    voterSignNode = loadLayout("SignVetorSkillNode/SignVetorSkillNode.csb", &voterSignTimeline);
    addHidden(voterSignNode, 3);

    policeElectionLayout = loadLayout("PoliceElectionLayer/PoliceElectionLayer.csb", &policeElectionTimeline);
    addHidden(policeElectionLayout, 1);
    electionTieSeen = false;

    sheriffTicketsLayout =
        loadLayout("PoliceElectedTicketsLayer/PoliceElectedTicketsLayer.csb", &sheriffTicketsTimeline);
    addHidden(sheriffTicketsLayout, 2);
    electionTallyBoard.build(sheriffTicketsLayout, TableShape::standard(), TableTallies::makeHead);

    sheriffResultLayout =
        loadLayout("PoliceElectedResultLayer/PoliceElectedResultLayer.csb", &sheriffResultTimeline);
    addHidden(sheriffResultLayout, 0);
    if (engine::Node* resultHead = engine::LayoutLoader::createNode(kHeadFile)) {
        resultHead->setTag(700);
        if (engine::Node* holder = W::find(sheriffResultLayout, "s_head")) holder->addChild(resultHead);
    }

    sayOrderLayout = loadLayout("PoliceSelectSayOrderLayer/PoliceSelectSayOrderLayer.csb");
    addHidden(sayOrderLayout, 2);
    voterLayout = loadLayout("VetorLayer/VetorLayer.csb", &voterTimeline);
    addHidden(voterLayout, 2);

    deadInfoLayout = loadLayout("DeadInfoLayer/DeadInfoLayer.csb", &deadInfoTimeline);
    addHidden(deadInfoLayout, 2);
    // Both parts start hidden, since showDieMessage shows one or the other: the heads after a
    // death, i_noDeadInfo when nobody died.
    W::setVisible(deadInfoLayout, "s_deadHead", false);
    W::setVisible(deadInfoLayout, "i_noDeadInfo", false);
    buildDeathNoticeHeads();

    exileTicketsLayout = loadLayout("OutPersonTicketsLayer/OutPersonTicketsLayer.csb", &exileTicketsTimeline);
    addHidden(exileTicketsLayout, 2);
    exileTallyBoard.build(exileTicketsLayout, TableShape::standard(), TableTallies::makeHead,
                          {TableVoteBoard::kExileScrollWidth, TableVoteBoard::ShortTally::LeaveContent});

    identityShowLayer = IdentityShowLayer::create(PlayerData::selfIdentity);
    addHidden(identityShowLayer, 1);
    openEyesLayer = OpenEyesLayer::create();
    addHidden(openEyesLayer, 0);
    closeEyesLayer = CloseEyesLayer::create();
    addHidden(closeEyesLayer, 0);
    // Told every state, in this order.
    phaseLayers.add(closeEyesLayer);
    phaseLayers.add(openEyesLayer);
    phaseLayers.add(nightProphetSkillLayer);
    phaseLayers.add(identityShowLayer);

    // The speech bar stays visible after the build.
    changeSayLayout = loadLayout("ChangeSayLayer/ChangeSayLayer.csb", &changeSayTimeline);
    if (changeSayLayout) addChild(changeSayLayout, 2);

    gameOverLayout = loadLayout("GameOverLayer/GameOverLayer.csb");
    addHidden(gameOverLayout, 10);
    W::setVisible(gameOverLayout, "btn_zhanbao", false);

    deadSkillLayout = loadLayout("DeadSkillLayer/DeadSkillLayer.csb");
    addHidden(deadSkillLayout, 2);
    wolfBoomLayout = loadLayout("DayWorfSkillLayer/DayWorfSkillLayer.csb");
    addHiddenUnder(wolfBoomLayout, "n_daySkill", 10);
    wolfBoomAnimationLayout = loadLayout("WorfBoomAnimationLayer/WorfBoomAnimationLayer.csb");
    addHidden(wolfBoomAnimationLayout, 5);
    reportLayout = loadLayout("InformAgainstLayer/InformAgainstLayer.csb");
    addHidden(reportLayout, 10);
    reportInfoLayout = loadLayout("InformAgainstLayer/InformAgainstInfoLayer.csb");
    addHidden(reportInfoLayout, 11);

    setupLayer = SetupOfGameLayer::create();
    addHidden(setupLayer, 10);
    if (setupLayer) setupLayer->setupQuiteGameBtnClickedCallback([this] { quitFromSettings(); });

    dayProgressNode = DayProgressNode::create();
    if (dayProgressNode) dayProgressNode->setPosition(495, 109.5f);
    addHidden(dayProgressNode, 10);

    buildGiftLayers();
}

void MainGameS::buildGiftLayers() {
    giftSelectLayer = GameGiftSelectLayer::create();
    if (giftSelectLayer) {
        ViewParts::attach(this, giftSelectLayer, rootNode, "n_giftSelectLayer");
        giftSelectLayer->setVisible(false);
        giftSelectLayer->setupPageViewBtnClickedCallback(
            [this](engine::Ref* sender, int index) { giftPicked(sender, index); });
    }
    giftDispatch.buildDisplays(W::find(rootNode, "n_gift"), PlayerData::SEAT_COUNT);
    storeAlertLayer = GameStoreAlertLayer::create();
    if (storeAlertLayer) {
        // Order 11 lets the alert cover the settings and game-over panels at 10.
        addChild(storeAlertLayer, 11);
        storeAlertLayer->setVisible(false);
    }
}

// One handler serves all seats, so headClick has to tell them apart by the sender. It also
// receives each phase of a touch, not just the end, because the listener isn't wrapped in onEnded.
void MainGameS::registHead() {
    for (int n = 1; n <= PlayerData::SEAT_COUNT; ++n) {
        if (auto* button = W::findAs<engine::ui::Button>(rootNode, numbered("btn_headBtn_%d", n))) {
            button->addTouchEventListener(
                [this](engine::Ref* sender, TouchEventType type) { headClick(sender, type); });
        }
    }
}

void MainGameS::hideSelectId() {
    for (int n = 1; n <= PlayerData::SEAT_COUNT; ++n) W::setVisible(rootNode, numbered("s_selectNumber_%d", n), false);
}

void MainGameS::hideHand() {
    // The elected sheriff's seat keeps its badge.
    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        // sheriffUp is 2 for the elected sheriff, as sheriffWin sets it, so sheriffWin has to run
        // before this: with sheriffId 4, s_toupiaoHand_5 stays and the other hands go.
        if (PlayerData::sheriffUp[seat] != 2) W::setVisible(rootNode, numbered("s_toupiaoHand_%d", seat + 1), false);
    }
    getPKIcon();
}

// Connects buttons of panels that already exist, so it must follow buildLayouts. A button that
// isn't found is skipped and just doesn't react.
void MainGameS::wireButtons() {
    auto touch = [](engine::Node* parent, const char* name, std::function<void()> action) {
        if (auto* button = W::findAs<engine::ui::Button>(parent, name)) button->addTouchEventListener(onEnded(action));
    };
    if (giftTabButton) giftTabButton->setEnabled(true);
    if (logicButton) logicButton->setEnabled(true);
    touch(rootNode, "btn_setup", [this] {
        MiMusic::getInstrins()->showEffic(0);
        W::setVisible(setupLayer, true);
    });
    touch(gameOverLayout, "btn_back", [this] { backFromGameOver(); });
    if (auto* share = W::findAs<engine::ui::Button>(gameOverLayout, "btn_share")) {
        share->addClickEventListener([this](engine::Ref*) { shareGameOver(); });
    }
    // The buttons of the game in play.
    wirePlayButtons();
}
