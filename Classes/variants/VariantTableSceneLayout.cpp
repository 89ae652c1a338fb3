// Building the table once, from its designer layouts: the bottom panel and
// the own card, the seat heads, the marks, the panels and the phase layers.
// Later the scene only shows, hides, moves and fills what is made here.
#include "VariantTableScene.h"

#include "CloseEyesLayer.h"
#include "DayBearRoarReminderLayer.h"
#include "DayHunterSkillLayer.h"
#include "DayProgressNode.h"
#include "DayWorfBoomSkillLayer.h"
#include "DeadInfoNoticeLayer.h"
#include "GameGiftSelectLayer.h"
#include "GameOverLayer.h"
#include "GameStoreAlertLayer.h"
#include "HeadBoxOfGameNode.h"
#include "IdentityShowLayer.h"
#include "InformAgainstLayer.h"
#include "KZHelpTool.h"
#include "KnightDuelLayer.h"
#include "NightCommonLayer.h"
#include "NightGuardSkillLayer.h"
#include "NightProphetSkillLayer.h"
#include "NightWarlockSkillLayer.h"
#include "NightWorfSkillLayer.h"
#include "OpenEyesLayer.h"
#include "PayData.h"
#include "PlayerData.h"
#include "PoliceShieldHandoverLayer.h"
#include "SetupOfGameLayer.h"
#include "SheriffElectedLayer.h"
#include "SpeakLayer.h"
#include "UserData.h"
#include "VoterLayer.h"
#include "ViewParts.h"
#include "WidgetLookup.h"
#include "WorfKingBoomSkillLayer.h"
#include "engine/Sprite.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using W = WidgetLookup;

namespace {
// Creates the table's nodes, hides what is not needed yet and stores the pointers the rest of the
// scene works with. loadSubview drives it: the root layout comes first because later steps look up
// their widgets and anchors in it, then the card, buttons, heads, marks and phase layers, and the
// input wiring last. Most pieces go through addHidden, which passes a failed creation on as null,
// so users of these members test them first. After the build, refreshOwnSeatIfChanged redoes only
// the card and the heads touched by a new own seat or identity.
const char* const kSceneFile = "MainGameScene_New/MainGameScene.csb";
const char* const kHeadsFile = "MainGameScene_New/HeadsOfGameLayer.csb";

// One stem names both files: "AnimationRes/chuanglianAnimation/chuanglian" loads the .json and the
// .atlas of that name.
engine::SkeletonAnimation* createSkeleton(const std::string& stem) {
    return engine::SkeletonAnimation::createWithJsonFile(stem + ".json", stem + ".atlas");
}

// A node hidden, then added to `parent` at `z` (nothing without a parent).
template <class T>
T* addHidden(T* node, engine::Node* parent, int z) {
    // Null is handed back unchanged, so a create call can be nested here and its result assigned
    // directly. Hiding comes before adding, so the node never enters the scene visible.
    if (!node) return nullptr;
    node->setVisible(false);
    if (parent) parent->addChild(node, z);
    return node;
}
}  // namespace

// Without a timeline argument only the node is made. If the node fails to load, the caller's
// timeline pointer is left untouched.
engine::Node* VariantTableScene::loadLayout(const std::string& file, engine::Timeline** timeline) {
    engine::Node* node = engine::LayoutLoader::createNode(file);
    if (!node || !timeline) return node;
    *timeline = engine::LayoutLoader::createTimeline(file);
    if (*timeline) {
        // Kept by the scene as well as by the node that runs it.
        (*timeline)->retain();
        // Each entry in this list carries the one retain taken above, which has to be given back
        // when the scene is done with it.
        _ownedTimelines.push_back(*timeline);
        node->runAction(*timeline);
    }
    return node;
}

void VariantTableScene::loadSubview() {
    _rootNode = loadLayout(kSceneFile, &_sceneTimeline);
    _txt_day = W::findAs<engine::ui::Text>(_rootNode, "txt_day");

    _bottomGlowAnimation = createSkeleton("AnimationRes/dibutexiaoAnimation/texiao");
    if (_bottomGlowAnimation) {
        _bottomGlowAnimation->setPosition(20, 20);
        // The glow hangs under an anchor of the designer layout, so its position is relative to
        // that anchor. The last argument of setAnimation makes it loop.
        ViewParts::attach(this, _bottomGlowAnimation, _rootNode, "n_backgroundGuang");
        _bottomGlowAnimation->setAnimation(0, "animation", true);
    }

    _s_userIDSign = W::findAs<engine::Sprite>(_rootNode, "s_userIDSign");
    _btn_daySkill = W::findAs<engine::ui::Button>(W::find(_rootNode, "n_userIDSign"), "btn_daySkill");
    // Needs the sign and the day skill button found just above; it skips whichever is null.
    buildIdentityCard();
    if (_rootNode) addChild(_rootNode, 0);

    _giftSelectLayer = GameGiftSelectLayer::create();
    if (_giftSelectLayer) {
        _giftSelectLayer->setupPageViewBtnClickedCallback([this](engine::Ref*, int index) { onGiftPicked(index); });
        _giftSelectLayer->setVisible(false);
        ViewParts::attach(this, _giftSelectLayer, _rootNode, "n_giftSelectLayer");
    }
    _gifts.buildDisplays(W::find(_rootNode, "n_gift"), seats());
    // The z numbers set what covers what: the table at 0, heads 30, marks 31, progress bar 32,
    // curtain 35, game over 40, the dialogs 54 to 56, and the reconnect notice at 59 over them
    // all.
    _storeAlertLayer = addHidden(GameStoreAlertLayer::create(), this, 54);

    _curtainAnimation = createSkeleton("AnimationRes/chuanglianAnimation/chuanglian");
    if (_curtainAnimation) _curtainAnimation->setPosition(495, 0);
    addHidden(_curtainAnimation, this, 35);

    // Has to run before wireInput, which attaches its listeners to the buttons found here and
    // passes over null ones.
    wireButtons();
    buildHeads();
    buildMarks();

    _setupOfGameLayer = addHidden(SetupOfGameLayer::create(), this, 56);
    if (_setupOfGameLayer) _setupOfGameLayer->setupQuiteGameBtnClickedCallback([this] { quitGame(); });
    // A report goes to no server (the table protocol carries no reason), so
    // a chosen reason only closes the card and claims no success.
    _informAgainstLayer = addHidden(InformAgainstLayer::create(), this, 55);
    _reConnectNode = addHidden(loadLayout("ReConnectLayer/ReConnectLayer.csb"), this, 59);

    buildPhaseLayers();

    _dayProgressNode = DayProgressNode::create();
    if (_dayProgressNode) _dayProgressNode->setPosition(495, 109.5f);
    addHidden(_dayProgressNode, this, 32);

    wireInput();  // once everything it answers for is built
}

// Runs at the build and again from refreshOwnSeatIfChanged, so it must cope with a card that
// already exists. It leaves the sign and the day skill button hidden each time, and whoever calls
// it again has to bring them back.
void VariantTableScene::buildIdentityCard() {
    const int identity = PlayerData::selfIdentity;
    // Remembers what the card was built for; refreshOwnSeatIfChanged compares against these two to
    // see whether anything changed.
    _builtIdentity = identity;
    _builtSeat = PlayerData::selfSeatId;
    if (_s_userIDSign) {
        // The identity number is part of the file name: 3 gives mgs_identityBJ_3.png.
        _s_userIDSign->setTexture("MainGameScene_New/mgs_identityBJ_" + std::to_string(identity) + ".png");
        _s_userIDSign->setVisible(false);
    }
    // The old animation goes first, or two would play on one card. The pointer is cleared because
    // the new identity may have no animation to replace it.
    if (_identityAnimation) {
        _identityAnimation->removeFromParent();
        _identityAnimation = nullptr;
    }
    const VariantRules::Card card = VariantRules::identityCard(identity);
    // An empty stem means this identity has no animated card, and the plain sign remains.
    if (!card.stem.empty()) {
        _identityAnimation = createSkeleton(card.stem);
        if (_identityAnimation) {
            ViewParts::attach(this, _identityAnimation, _rootNode, "n_userIDSign");
            _identityAnimation->setAnimation(0, card.animation, true);
        }
    }
    if (_btn_daySkill) {
        // The card animation is attached under n_userIDSign, the node that also holds this button.
        // The high z keeps the button in front, including when the animation is rebuilt later.
        _btn_daySkill->setLocalZOrder(100);
        const std::string picture = VariantRules::daySkillPicture(_traits.table, identity);
        // With no picture for this identity the button keeps the one it has.
        if (!picture.empty()) _btn_daySkill->loadTextures(picture, picture, "");
        _btn_daySkill->setVisible(false);
    }
}

void VariantTableScene::wireButtons() {
    _btn_setup = W::findAs<engine::ui::Button>(_rootNode, "btn_setup");
    _btn_addTime = W::findAs<engine::ui::Button>(_rootNode, "btn_addTime");
    if (_btn_addTime) {
        // Starts in the same state a press leaves it in, disabled until a refresh enables it.
        _btn_addTime->setEnabled(false);
        W::setText(_btn_addTime, "txt_zs", KZHelpTool::conversionBigUnit(PayData::payAddTime));
    }
    _btn_piaoxing = W::findAs<engine::ui::Button>(_rootNode, "btn_piaoxing");
    _btn_luoji = W::findAs<engine::ui::Button>(_rootNode, "btn_luoji");
    if (_btn_luoji) _btn_luoji->setEnabled(true);
    _txt_zs = W::findAs<engine::ui::Text>(W::find(_rootNode, "s_zs_sign"), "txt_zs");
    if (_txt_zs) _txt_zs->setString(KZHelpTool::conversionBigUnit(UserData::money));
    _btn_role = W::findAs<engine::ui::Button>(_rootNode, "btn_role");
}

// Heads are made in seat order, each attached to the anchor that VariantRules names for its seat,
// and the filled layer then joins the scene in one piece.
void VariantTableScene::buildHeads() {
    _headsLayer = loadLayout(kHeadsFile);
    const int selfSeat = PlayerData::selfSeatId;
    for (int seat = 0; seat < seats(); ++seat) {
        HeadBoxOfGameNode* box = HeadBoxOfGameNode::createWithSeatId(seat, seat == selfSeat,
                                                                     VariantRules::headSide(_traits.table, seat));
        if (!box) continue;
        box->setupHeadImage(PlayerData::allPlayerImg[seat]);
        // The sign depends on the own seat and identity as well as on the seat's, which is why a
        // change of either makes refreshOwnSeatIfChanged set it again.
        box->setupIdentity(
            VariantRules::seatSign(seat, selfSeat, PlayerData::selfIdentity, PlayerData::playerIdentity[seat]));
        box->setupHeadBtnClickCallback(headsClickedCallback);
        _headBoxes.pushBack(box);
        ViewParts::attach(this, box, _headsLayer, VariantRules::headAnchor(_traits.table, seat), 30);
    }
    if (_headsLayer) addChild(_headsLayer, 30);
}

// The marks share z 31, one above the heads, so a mark moved onto a head is drawn over it.
void VariantTableScene::buildMarks() {
    _signVetorSkillNode =
        addHidden(loadLayout("SignVetorSkillNode/SignVetorSkillNode.csb", &_signVetorSkillTimeline), this, 31);
    _signWorfSkillNode =
        addHidden(loadLayout("SignWorfSkillNode/SignWorfSkillNode.csb", &_signWorfSkillTimeline), this, 31);
    // Bear tables build no such mark, just as buildPhaseLayers gives them no guard layer.
    if (!_traits.table.isBear()) {
        _signPladinSkillNode =
            addHidden(loadLayout("SignPladinSkillNode/SignPladinSkillNode.csb", &_signPladinSkillTimeline), this, 31);
    }
}

// Makes the layers for this kind of table, then registers those that follow the game state. Among
// the day panels the z numbers again decide what covers what: tallies at 11, the sheriff result at
// 12, the vote at 14, the death notice at 17.
void VariantTableScene::buildPhaseLayers() {
    const bool bear = _traits.table.isBear();
    _identityShowLayer = addHidden(IdentityShowLayer::create(PlayerData::selfIdentity), this, 39);
    _closeEyesLayer = addHidden(CloseEyesLayer::create(), this, 28);
    _openEyesLayer = addHidden(OpenEyesLayer::create(), this, 29);
    _nightCommonLayer = addHidden(NightCommonLayer::create(_traits.rulesType), this, 22);
    _nightWorfSkillLayer = addHidden(NightWorfSkillLayer::create(), this, 24);
    // Bear tables get neither of these two, so code shared by both kinds of table has to test the
    // pointers.
    if (!bear) {
        _nightProphetSkillLayer = addHidden(NightProphetSkillLayer::create(), this, 24);
        _nightGuardSkillLayer = addHidden(NightGuardSkillLayer::create(), this, 24);
    }
    _nightWarlockSkillLayer = addHidden(NightWarlockSkillLayer::create(), this, 21);
    _speakLayer = addHidden(SpeakLayer::create(), this, 10);
    _sheriffElectedLayer = addHidden(SheriffElectedLayer::create(), this, 10);

    loadSheriffElectionVoterLayer();
    loadOutPersonVoterResultLayer();
    _policeElectedResultNode = addHidden(
        loadLayout("PoliceElectedResultLayer/PoliceElectedResultLayer.csb", &_policeElectedResultTimeline), this, 12);
    // Not hidden on its own: it sits inside the result panel, which is hidden already.
    if (engine::Node* resultHead = engine::LayoutLoader::createNode("HeadKuangNode/HeadKuangNode.csb")) {
        resultHead->setTag(700);
        ViewParts::attach(this, resultHead, _policeElectedResultNode, "s_head");
    }
    _policeSelectSayOrderNode =
        addHidden(loadLayout("PoliceSelectSayOrderLayer/PoliceSelectSayOrderLayer.csb"), this, 13);
    _voterLayer = addHidden(VoterLayer::create(), this, 14);
    _deadInfoNoticeLayer = addHidden(DeadInfoNoticeLayer::create(), this, 17);
    _dayHunterSkillLayer = addHidden(DayHunterSkillLayer::create(), this, 14);
    // One above the hunter's prompt at 14, so the badge covers it if both are ever visible.
    _policeShieldHandoverLayer = addHidden(PoliceShieldHandoverLayer::create(), this, 15);
    _dayWorfBoomSkillLayer = addHidden(DayWorfBoomSkillLayer::create(), this, 15);
    // These three exist only at Bear tables.
    if (bear) {
        _worfKingBoomSkillLayer = addHidden(WorfKingBoomSkillLayer::create(), this, 16);
        _dayBearRoarReminderLayer = addHidden(DayBearRoarReminderLayer::create(), this, 11);
        _knightDuelLayer = addHidden(KnightDuelLayer::create(), this, 17);
    }
    // The layers that name a seat the server told take none beyond the table.
    if (_nightWarlockSkillLayer) _nightWarlockSkillLayer->setSeatCount(seats());
    if (_dayWorfBoomSkillLayer) _dayWorfBoomSkillLayer->setSeatCount(seats());
    if (_knightDuelLayer) _knightDuelLayer->setSeatCount(seats());
    _gameOverLayer = addHidden(GameOverLayer::create(_traits.rulesType), this, 40);
    if (_gameOverLayer) _gameOverLayer->setupGameOverOkCallback([this] { quitGame(); });

    // The order in which every state is told.
    KZGameUpdateDelegate* const told[] = {
        _identityShowLayer,      _closeEyesLayer,       _nightCommonLayer, _nightWorfSkillLayer,
        _nightProphetSkillLayer, _nightGuardSkillLayer, _nightWarlockSkillLayer, _sheriffElectedLayer,
        _speakLayer,             _voterLayer,           _policeShieldHandoverLayer, _dayHunterSkillLayer,
        _openEyesLayer,          _dayBearRoarReminderLayer, _knightDuelLayer, _worfKingBoomSkillLayer,
        _gameOverLayer,
    };
    // Added in array order, identity card first and game over last. A layer missing from the
    // array, such as _dayWorfBoomSkillLayer or _deadInfoNoticeLayer, is not told of states this
    // way and has to be driven by the scene.
    for (KZGameUpdateDelegate* layer : told) _phaseLayers.add(layer);
}

// Brings the card and heads in line after the own seat or identity has changed; if neither has, it
// returns at once. Moving from seat 2 to seat 4 rebuilds both heads: 2 was built as the own one
// and no longer is, 4 the other way round. If only the identity changed, both loop entries are the
// same seat and just its sign is set again.
void VariantTableScene::refreshOwnSeatIfChanged() {
    if (PlayerData::selfSeatId == _builtSeat && PlayerData::selfIdentity == _builtIdentity) return;
    // This and the old seat must be read before buildIdentityCard, which overwrites both
    // remembered values.
    const bool identityChanged = PlayerData::selfIdentity != _builtIdentity;
    const int oldSeat = _builtSeat;
    buildIdentityCard();
    // The own head is the one built for the own seat; a seat that changed
    // gets its head rebuilt with the new own mark.
    for (int seat : {oldSeat, PlayerData::selfSeatId}) {
        HeadBoxOfGameNode* box = head(seat);
        if (!box) continue;
        const bool own = seat == PlayerData::selfSeatId;
        if (box->isSelf() != own) {
            HeadBoxOfGameNode* fresh =
                HeadBoxOfGameNode::createWithSeatId(seat, own, VariantRules::headSide(_traits.table, seat));
            // If no new head can be made, the old one stays in place untouched.
            if (!fresh) continue;
            fresh->setupHeadImage(PlayerData::allPlayerImg[seat]);
            fresh->setupHeadBtnClickCallback(headsClickedCallback);
            // A new head knows nothing of the game so far, so a death that already happened has to
            // be put on it.
            fresh->setupDeadState(PlayerData::allPlayerDie[seat]);
            // Parent and z are read while the old head is still attached, so the new one lands on
            // the same anchor at the same height.
            if (engine::Node* anchor = box->getParent()) anchor->addChild(fresh, box->getLocalZOrder());
            box->removeFromParent();
            _headBoxes.replace(seat, fresh);  // the last hold on the old head
            // The old head may be gone after the replace, so the sign below must be set through
            // the new pointer.
            box = fresh;
        }
        box->setupIdentity(VariantRules::seatSign(seat, PlayerData::selfSeatId, PlayerData::selfIdentity,
                                                  PlayerData::playerIdentity[seat]));
    }
    // This layer was created with the first identity and needs the new one. A change of seat alone
    // does not concern it.
    if (identityChanged && _identityShowLayer) _identityShowLayer->setupRoleIdentity(PlayerData::selfIdentity);
}
