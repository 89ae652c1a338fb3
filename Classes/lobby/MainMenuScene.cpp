/*
 * Runs the main menu. The panels are built once, hidden, and afterwards toggled by the buttons,
 * while larger destinations are pushed as scenes. Data comes in through UserData and PlayerData:
 * onEnter() sends the requests, and the observers registered in init() redraw from those statics
 * on the main thread. A chain of flags orders what greets the player: first the novice guide, then
 * the notice, and last isShowAlert, which lets the polling giveGifts() hand out a waiting present.
 * Panels may be null when their creation failed, so code that uses them has to test them.
 */
#include "MainMenuScene.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <random>

#include "AchievementListLayer.h"
#include "ApplyTeamAlertLayer.h"
#include "CourseExplainScene.h"
#include "ExchangeRMBLayer.h"
#include "ExperienceBar.h"
#include "ExperienceOrbLayer.h"
#include "FriendScene.h"
#include "FriendsRankingHeadNode.h"
#include "GameArenaScene.h"
#include "GameChatLayer.h"
#include "GameEmailLayer.h"
#include "GameNoticeInfoLayer.h"
#include "GameNoticeLayer.h"
#include "GamePerformanceLayer.h"
#include "KZGameShowAlertLayer.h"
#include "KZHelpTool.h"
#include "KZImageView.h"
#include "KZToastUtil.h"
#include "LocalStateData.h"
#include "MatchGameRulesTypeScene.h"
#include "MatchingFlow.h"
#include "MiMusic.h"
#include "NetContral.h"
#include "NetContralOfChat.h"
#include "NotificationNames.h"
#include "NoviceGudieLayer.h"
#include "PersonalInfoLayer.h"
#include "PlayerData.h"
#include "RankingListLayer.h"
#include "SetupOfMenuLayer.h"
#include "ShareInvitation.h"
#include "ShareSignInLayer.h"
#include "StoreLayer.h"
#include "Tools.h"
#include "UserData.h"
#include "UserInfoModel.h"
#include "WidgetLookup.h"
#include "YJGameSDKManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Values.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/Button.h"

using engine::ui::Widget;

namespace {
constexpr const char* kArenaAwardKey = "scheduler_winZuanshiInArena";
constexpr const char* kFirstGuideKey = "scheduleOnce_firstNoviceGudie";
constexpr const char* kNoticeKey = "scheduleOnce_gameNotice";
constexpr const char* kGiveGiftsKey = "scheduler_giveGifts";
constexpr const char* kUpdateKey = "scheduler_update";
constexpr const char* kDefaultHead = "commonImage/definedHead_100.png";
constexpr const char* kAddFriendToast = "commonImage/toast_applySuccess.png";
// The last levels under each mode's mask.
constexpr int kLadderMaskedUpTo = 4;
// Inclusive bounds: the ladder mask is gone from level 5, the profession mask from level 8.
constexpr int kProfessionMaskedUpTo = 7;

void playClick() { MiMusic::getInstrins()->showEffic(0); }

bool ended(Widget::TouchEventType type) { return type == Widget::TouchEventType::ENDED; }

// The decimal amount an observer's object carries; 0 for anything else.
int amountOf(engine::Ref* object) {
    // The cast gives null both for a null object and for one of another type, so both come out as
    // 0.
    auto* text = dynamic_cast<engine::String*>(object);
    if (!text) return 0;
    // "30" gives 30; text that does not begin with a number gives 0.
    return std::atoi(text->getString().c_str());
}

void pushScene(engine::Scene* scene) {
    // A scene that could not be created is ignored, and the menu stays where it is.
    if (scene) engine::Director::getInstance()->pushScene(scene);
}

template <class Panel>
void show(Panel* panel) {
    if (panel) panel->setVisible(true);
}

// Adds a panel to the menu in the hidden state and passes the pointer through, so a member can be
// set in the same line. A null panel yields null, which show() and the refresh methods then skip.
template <class Panel>
Panel* addHidden(engine::Scene* menu, Panel* panel, int zOrder) {
    if (!panel) return nullptr;
    panel->setVisible(false);
    menu->addChild(panel, zOrder);
    return panel;
}
}  // namespace

const char* const MainMenuScene::kLayoutFile = "MainMenuScene/MainMenuScene.csb";

MainMenuScene* MainMenuScene::create() { return engine::initAndAutorelease(new (std::nothrow) MainMenuScene()); }

MainMenuScene::~MainMenuScene() {
    // The observers go with the scene's view base; the schedules here.
    unscheduleAllCallbacks();
}

bool MainMenuScene::init() {
    if (!KZScene::init()) return false;
    setName("MainMenuScene");
    // A visit to a match scene may have left another choice behind; a new menu starts again from
    // the standard rules for 12.
    LocalStateData::setupGameRulesOfNoArena(LocalStateData::RULES_STANDARD_12);
    loadSubview();
    // Comes after loadSubview(), so an observer finds the widgets and panels it redraws.
    registerNotification();
    initScheduler();
    MiMusic* music = MiMusic::getInstrins();
    // Must come before showBgSound(), since it would silence the menu's own music too.
    music->stopAllMusicAndEffect();
    music->showBgSound(0);
    if (UserData::winZuanShiNumber > 0) {
        const int won = UserData::winZuanShiNumber;
        // Taken out of the static at once and carried by value in the lambda, so a menu built
        // later does not announce the same win again.
        UserData::winZuanShiNumber = 0;
        scheduleOnce([this, won](float) { showAwardAlert(won, kArenaAwardZOrder); }, kArenaAwardDelay, kArenaAwardKey);
    }
    return true;
}

void MainMenuScene::loadSubview() {
    // Fills the pool that drawRecommendedHeads() picks from, so it has to be done before
    // loadFriendsRankingList() at the end. The indices run from 0 to kRecommendedHeadCount - 1.
    for (int i = 0; i < kRecommendedHeadCount; ++i) {
        char picture[64];
        std::snprintf(picture, sizeof picture, "MainMenuScene/cm_recommendHead_%d.png", i);
        _recommendHeads.emplace_back(picture);
    }
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (_rootNode) addChild(_rootNode, 0);
    // Needs _rootNode, because the buttons are looked up by name below it.
    bindButtons();
    createPanels();
    firstRunDecision();

    _rankingListLayer = addHidden(this, RankingListLayer::create(), kPanelZOrder);
    _achievementListLayer = addHidden(this, AchievementListLayer::create(), kPanelZOrder);
    _gamePerformanceLayer = addHidden(this, GamePerformanceLayer::create(), kPanelZOrder);
    _competitionBoard = addHidden(this, GameNoticeInfoLayer::createWithImage("GameNoticeLayer/gnil_competition.png"),
                                  kPanelZOrder);
    _watchGameBoard =
        addHidden(this, GameNoticeInfoLayer::createWithImage("GameNoticeLayer/gnil_watchGame.png"), kPanelZOrder);
    _shareSignInLayer = addHidden(this, ShareSignInLayer::create(), kPanelZOrder);
    _gameEmailLayer = addHidden(this, GameEmailLayer::create(), kPanelZOrder);
    _exchangeRMBLayer = addHidden(this, ExchangeRMBLayer::create(), kPanelZOrder);
    _gameChatLayer = GameChatLayer::create();
    // Added as it was created, not through addHidden(), so the menu does not hide the chat.
    if (_gameChatLayer) addChild(_gameChatLayer, kChatZOrder);

    initUserInfo();
    loadFriendsRankingList();
}

void MainMenuScene::bindButtons() {
    using Handler = void (MainMenuScene::*)(engine::Ref*, Widget::TouchEventType);
    struct Binding {
        const char* name;
        Handler handler;
    };
    // One row joins a layout name to its handler. A new button needs its row here; a name that the
    // layout lacks, or that belongs to another kind of widget, is passed over without a message.
    static const Binding bindings[] = {
        {"btn_classicMode", &MainMenuScene::classicModeOnClicked},
        {"btn_ladderMode", &MainMenuScene::ladderModeOnClicked},
        {"btn_professionMode", &MainMenuScene::professionModeOnClicked},
        {"btn_zuanshi", &MainMenuScene::zuanShiOnClicked},
        {"btn_jingYanQiu", &MainMenuScene::ExperienceOrbOnClicked},
        {"btn_setup", &MainMenuScene::setupOnClicked},
        {"btn_leftm_store", &MainMenuScene::storeOnClicked},
        {"btn_leftm_gift", &MainMenuScene::giftOnClicked},
        {"btn_leftm_saiShi", &MainMenuScene::saiShiOnClicked},
        {"btn_leftm_spectator", &MainMenuScene::spectatorOnClicked},
        {"btn_btm_firends", &MainMenuScene::friendsOnClicked},
        {"btn_btm_gamRecord", &MainMenuScene::gameRecordOnClicked},
        {"btn_btm_ranking", &MainMenuScene::rankingOnClicked},
        {"btn_btm_course", &MainMenuScene::courseOnClicked},
        {"btn_btm_achievement", &MainMenuScene::achievementOnClicked},
        {"btn_invite", &MainMenuScene::inviteBtnOnClicked},
        {"btn_userHeadBtn", &MainMenuScene::userHeadOnClicked},
    };
    using namespace std::placeholders;
    for (const Binding& binding : bindings) {
        if (auto* button = WidgetLookup::findAs<engine::ui::Button>(_rootNode, binding.name)) {
            button->addTouchEventListener(std::bind(binding.handler, this, _1, _2));
        }
    }
    for (const char* name : {"btn_professionMode", "btn_leftm_gift", "btn_leftm_saiShi", "btn_btm_firends",
                             "btn_btm_gamRecord", "btn_btm_ranking", "btn_btm_course", "btn_btm_achievement",
                             "btn_invite"}) {
        WidgetLookup::setEnabled(_rootNode, name, true);
    }
    // The exchange cannot be opened from here, nor the share.
    WidgetLookup::setEnabled(_rootNode, "btn_leftm_spectator", false);
    WidgetLookup::setVisible(_rootNode, "btn_invite", false);

    if (auto* mail = WidgetLookup::findAs<engine::ui::Button>(_rootNode, "btn_emailBtn")) {
        // A click listener is called for completed clicks, so no touch phase is tested here.
        mail->addClickEventListener([this](engine::Ref*) { show(_gameEmailLayer); });
    }
    if (engine::Node* mailButton = WidgetLookup::find(_rootNode, "s_emailBtn")) {
        _s_emailPoint = WidgetLookup::find(mailButton, "s_emailPoint");
    }
    // Hidden until updateUserGameEmail() finds unread mail.
    WidgetLookup::setVisible(_s_emailPoint, false);
}

void MainMenuScene::createPanels() {
    _setupLayer = addHidden(this, SetupOfMenuLayer::create(), kSetupZOrder);
    if (StoreLayer* store = StoreLayer::create()) {
        // Gives the store the balance known so far; later changes reach it through
        // refreshUserInfo() and updateUserZuanshiNumber().
        store->setupNumberOfZuanshi(UserData::money);
        _storeLayer = addHidden(this, store, kPanelZOrder);
    }
    _experienceOrbLayer = addHidden(this, ExperienceOrbLayer::create(), kPanelZOrder);
    _personalInfoLayer = addHidden(this, PersonalInfoLayer::create(), kPanelZOrder);
    // The image address is read at this moment, while the notice's visibility is decided later by
    // showNoticeSoon().
    _gameNoticeLayer =
        addHidden(this, GameNoticeLayer::createWithImageUrl(PlayerData::gameNoticeImageUrl.c_str()), kNoticeZOrder);
    if (_gameNoticeLayer) _gameNoticeLayer->setupOKClickCallback([this] { noticeClosed(); });
    _noviceGudieLayer = addHidden(this, NoviceGudieLayer::create(), kGuideZOrder);
    if (_noviceGudieLayer) _noviceGudieLayer->setupOkCallback([this] { guideCompleted(); });
}

bool MainMenuScene::isNoticeDue() const {
    // Both are needed: the wish to show a notice and an address to show. noticeClosed() withdraws
    // the first, so the notice comes up by itself once.
    return PlayerData::isAutoShowNotice && !PlayerData::gameNoticeImageUrl.empty();
}

void MainMenuScene::showNoticeSoon() {
    scheduleOnce(
        [this](float) {
            if (_gameNoticeLayer) _gameNoticeLayer->setupVisible(true, true);
        },
        kFirstRunDelay, kNoticeKey);
}

// Picks exactly one start: the guide for a player who has not finished it, else a due notice, else
// straight to isShowAlert. Guide and notice reach isShowAlert later, through guideCompleted() and
// noticeClosed(). Until then giveGifts() holds back, so a present never covers them.
void MainMenuScene::firstRunDecision() {
    if (!PlayerData::isCompleteNoviceGuide) {
        scheduleOnce([this](float) { show(_noviceGudieLayer); }, kFirstRunDelay, kFirstGuideKey);
    } else if (isNoticeDue()) {
        showNoticeSoon();
    } else {
        PlayerData::isShowAlert = true;
    }
}

void MainMenuScene::guideCompleted() {
    // Reopened from the menu after it was completed: the server knows.
    if (PlayerData::isCompleteNoviceGuide) return;
    NetContral::sendFinishGuide();
    PlayerData::isCompleteNoviceGuide = true;
    // The same choice as in firstRunDecision(), minus the guide, which is now done.
    if (isNoticeDue()) {
        showNoticeSoon();
    } else {
        PlayerData::isShowAlert = true;
    }
}

void MainMenuScene::noticeClosed() {
    // Without this the next menu would find the notice due again and hold the presents back once
    // more.
    PlayerData::isAutoShowNotice = false;
    PlayerData::isShowAlert = true;
}

// ---- Figures

void MainMenuScene::initUserInfo() {
    _s_progress1 = WidgetLookup::findAs<engine::Sprite>(_rootNode, "s_progress1");
    // Kept before drawUserFigures() first draws the bar, so that it is the full size from the
    // layout. Later draws pass this size and not the bar's current one.
    if (_s_progress1) _progressFullSize = _s_progress1->getContentSize();
    if (auto* head = WidgetLookup::findAs<KZImageView>(_rootNode, "i_userHeadImage")) {
        head->loadWebImageTexture(UserData::userHeadID, kDefaultHead);
    }
    drawUserFigures();
}

void MainMenuScene::drawUserFigures() {
    WidgetLookup::setText(_rootNode, "txt_userName", UserData::userName);
    WidgetLookup::setText(_rootNode, "txt_level", "Lv." + std::to_string(UserData::level));
    WidgetLookup::setText(_rootNode, "txt_zuanshiNumber", KZHelpTool::conversionBigUnit(UserData::money));
    ExperienceBar::draw(_s_progress1, _progressFullSize, UserData::exp, UserData::level);
    // The mask covers the mode's picture only; the button's enabled state is not changed here.
    WidgetLookup::setVisible(_rootNode, "i_ladderModeZZ", UserData::level <= kLadderMaskedUpTo);
    WidgetLookup::setVisible(_rootNode, "i_professionModeZZ", UserData::level <= kProfessionMaskedUpTo);
}

// The full redraw: the figures and the head, then the panels that show the same data. Panels take
// their values from UserData themselves, except the store, which is handed the balance.
void MainMenuScene::refreshUserInfo() {
    drawUserFigures();
    if (auto* head = WidgetLookup::findAs<KZImageView>(_rootNode, "i_userHeadImage")) {
        head->loadWebImageTexture(UserData::userHeadID, kDefaultHead);
    }
    if (_storeLayer) _storeLayer->setupNumberOfZuanshi(UserData::money);
    WidgetLookup::setText(_rootNode, "txt_jingYanQiuNumber", std::to_string(UserData::experienceOrbNumber));
    if (_experienceOrbLayer) _experienceOrbLayer->updateUserExpBallNumber();
    if (_personalInfoLayer) _personalInfoLayer->updateUserInfo();
    if (_gamePerformanceLayer) _gamePerformanceLayer->updatePerformanceInfo();
}

// ---- Head strip

std::vector<std::string> MainMenuScene::drawRecommendedHeads(int count) const {
    // Works on a copy, so the pool stays whole for the next draw.
    std::vector<std::string> left = _recommendHeads;
    // Seeded from the clock: two draws within the same time value give the same pictures.
    std::minstd_rand random(static_cast<std::minstd_rand::result_type>(KZHelpTool::getCurrentTime()));
    std::vector<std::string> drawn;
    // Stops early when the pool runs dry: asking for 5 from a pool of 3 returns 3. A count of 0
    // returns none.
    for (int i = 0; i < count && !left.empty(); ++i) {
        const size_t index = random() % left.size();
        drawn.push_back(left[index]);
        // The drawn picture leaves the copy, so it cannot appear twice in one strip.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return drawn;
}

void MainMenuScene::loadFriendsRankingList() {
    const auto& ranking = UserData::friendsRankingListVector;
    // Friends beyond the strip's size are not shown; the ranking's order decides who gets a place.
    const int friends = static_cast<int>(std::min<size_t>(ranking.size(), kStripSize));
    // Slots in the layout count from 1 and the vectors from 0, hence the i + 1 and j + 1 below.
    const auto holder = [this](int slot) { return WidgetLookup::find(_rootNode, "n_friendslist_" + std::to_string(slot)); };
    for (int i = 0; i < friends; ++i) {
        FriendsRankingHeadNode* head = FriendsRankingHeadNode::createWithModel(
            FriendsRankingHeadNode::RankedFriend, i + 1, ranking[static_cast<size_t>(i)]);
        if (!head) continue;
        head->setupAddFriendClickedCallback([this](int kind, const std::string&) {
            // This head starts as a friend, but resetFriendsRankingList() refills heads without
            // replacing their callbacks, so it tests the kind it has at the click.
            if (kind == FriendsRankingHeadNode::Recommended) toastOfAddFriendSuccess();
        });
        if (engine::Node* slot = holder(i + 1)) slot->addChild(head);
        _friendsHeads.pushBack(head);
    }
    if (friends == kStripSize) return;
    const std::vector<std::string> pictures = drawRecommendedHeads(kStripSize - friends);
    // The rest of the strip goes to recommended pictures. With 2 friends, j starts at 2: slot 3
    // gets pictures[0], slot 4 gets pictures[1]. The second condition ends the loop when fewer
    // pictures were drawn than there are free places.
    for (int j = friends; j < kStripSize && static_cast<size_t>(j - friends) < pictures.size(); ++j) {
        FriendsRankingHeadNode* head =
            FriendsRankingHeadNode::createWithHeadPath(j + 1, pictures[static_cast<size_t>(j - friends)].c_str());
        if (!head) continue;
        head->setupAddFriendClickedCallback([this](int kind, const std::string&) {
            if (kind == FriendsRankingHeadNode::Recommended) shareInvitation();
        });
        if (engine::Node* slot = holder(j + 1)) slot->addChild(head);
        _friendsHeads.pushBack(head);
    }
}

void MainMenuScene::resetFriendsRankingList() {
    // Fewer heads than places means that some could not be made or that the pool was too small.
    // Such a strip has gaps, so its heads no longer match the slots by index, and it is rebuilt
    // from nothing.
    if (_friendsHeads.size() < kStripSize) {
        for (int slot = 1; slot <= kStripSize; ++slot) {
            if (engine::Node* holder = WidgetLookup::find(_rootNode, "n_friendslist_" + std::to_string(slot))) {
                // The old heads must leave the slots before loading, or the new ones would be
                // stacked on top of them.
                holder->removeAllChildren();
            }
        }
        _friendsHeads.clear();
        loadFriendsRankingList();
        return;
    }
    FriendsRankingHeadNode* heads[kStripSize];
    // With a full strip, index 0 is the head in slot 1 and so on, because the heads were stored in
    // slot order.
    for (int i = 0; i < kStripSize; ++i) heads[i] = _friendsHeads.at(static_cast<size_t>(i));
    const auto& ranking = UserData::friendsRankingListVector;
    const int friends = static_cast<int>(std::min<size_t>(ranking.size(), kStripSize));
    // The heads keep the callbacks they were made with.
    FriendsRankingHeadNode::fillStrip(heads, ranking, drawRecommendedHeads(kStripSize - friends));
}

void MainMenuScene::toastOfAddFriendSuccess() {
    KZToastUtil::makeToast(this, kAddFriendToast, engine::Vec2(640, 100), kToastZOrder);
}

void MainMenuScene::shareInvitation() {
    // The callback captures nothing of the scene, so it does not depend on the menu still being
    // there when the share ends.
    ShareInvitation::open([](bool shared) {
        if (shared) NetContral::sendUserShareSuccess();
    });
}

// ---- Stage

void MainMenuScene::onEnter() {
    KZScene::onEnter();
    // These go out whenever the menu enters the stage, not once per menu, so its figures are asked
    // for anew. The observers are in place by then, as init() has run before.
    NetContral::sendRequestFriendsRankingList();
    NetContral::requestUserShareSignIn();
    NetContral::requestTolvaBiInfo();
    NetContral::requestExchangeRecord();
    NetContral::requestZuanshiNumber();
    NetContral::requestExpBallNumber();
    NetContral::requestEmailList();
    NetContral::requestUserStageLevelInfo();
    // Asked on entry, so a chat connection lost in the meantime is opened again and a live one is
    // left alone.
    if (!NetContralOfChat::isConnect()) {
        engine::log("连接聊天服务器  connectServer");
        NetContralOfChat::connectServer();
    }
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void MainMenuScene::onExit() {
    KZScene::onExit();
    engine::log("MainMenuScene onExit");
}

// ---- Buttons

void MainMenuScene::classicModeOnClicked(engine::Ref*, Widget::TouchEventType type) {
    if (!ended(type)) return;
    playClick();
    // Classic and ladder share this scene class and differ only in the argument, 0 here and 1 for
    // the ladder.
    pushScene(MatchGameRulesTypeScene::create(0));
}

void MainMenuScene::ladderModeOnClicked(engine::Ref*, Widget::TouchEventType type) {
    if (!ended(type)) return;
    playClick();
    pushScene(MatchGameRulesTypeScene::create(1));
}

void MainMenuScene::professionModeOnClicked(engine::Ref*, Widget::TouchEventType type) {
    if (!ended(type)) return;
    playClick();
    pushScene(GameArenaScene::create());
}

void MainMenuScene::zuanShiOnClicked(engine::Ref*, Widget::TouchEventType type) {
    if (!ended(type)) return;
    playClick();
    show(_storeLayer);
}

void MainMenuScene::ExperienceOrbOnClicked(engine::Ref*, Widget::TouchEventType type) {
    if (!ended(type)) return;
    playClick();
    show(_experienceOrbLayer);
}

void MainMenuScene::setupOnClicked(engine::Ref*, Widget::TouchEventType type) {
    if (!ended(type)) return;
    playClick();
    show(_setupLayer);
}

// Opens the novice guide, whatever the name says; the store opens from zuanShiOnClicked(). This is
// how the guide can be seen again after completion, the case guideCompleted() returns early for.
void MainMenuScene::storeOnClicked(engine::Ref*, Widget::TouchEventType type) {
    if (!ended(type)) return;
    playClick();
    show(_noviceGudieLayer);
}

// Opens the board made from the watch-game picture.
void MainMenuScene::giftOnClicked(engine::Ref*, Widget::TouchEventType type) {
    if (!ended(type)) return;
    playClick();
    if (_watchGameBoard) _watchGameBoard->setupVisible(true, true);
}

void MainMenuScene::saiShiOnClicked(engine::Ref*, Widget::TouchEventType type) {
    if (!ended(type)) return;
    playClick();
    if (_competitionBoard) _competitionBoard->setupVisible(true, true);
}

// Opens the exchange panel; bindButtons() disables the button that leads here.
void MainMenuScene::spectatorOnClicked(engine::Ref*, Widget::TouchEventType type) {
    if (!ended(type)) return;
    playClick();
    show(_exchangeRMBLayer);
}

void MainMenuScene::friendsOnClicked(engine::Ref*, Widget::TouchEventType type) {
    if (!ended(type)) return;
    playClick();
    pushScene(FriendScene::create());
}

void MainMenuScene::gameRecordOnClicked(engine::Ref*, Widget::TouchEventType type) {
    if (!ended(type)) return;
    playClick();
    show(_gamePerformanceLayer);
}

void MainMenuScene::rankingOnClicked(engine::Ref*, Widget::TouchEventType type) {
    if (!ended(type)) return;
    playClick();
    show(_rankingListLayer);
}

void MainMenuScene::courseOnClicked(engine::Ref*, Widget::TouchEventType type) {
    if (!ended(type)) return;
    playClick();
    pushScene(CourseExplainScene::create());
}

void MainMenuScene::achievementOnClicked(engine::Ref*, Widget::TouchEventType type) {
    if (!ended(type)) return;
    playClick();
    show(_achievementListLayer);
}

void MainMenuScene::inviteBtnOnClicked(engine::Ref*, Widget::TouchEventType type) {
    if (!ended(type)) return;
    playClick();
    shareInvitation();
}

void MainMenuScene::userHeadOnClicked(engine::Ref*, Widget::TouchEventType type) {
    if (!ended(type)) return;
    playClick();
    show(_personalInfoLayer);
}

// ---- Notifications and schedules

void MainMenuScene::registerNotification() {
    using namespace std::placeholders;
    namespace N = NotificationNames;
    // Pairs a notification with its handler; two of them share updateUserInfo(). The handlers pass
    // their work to runOnMainThread(), so a new one that touches widgets should do the same.
    const std::pair<const char*, void (MainMenuScene::*)(engine::Ref*)> observers[] = {
        {N::kRefreshUserInfo, &MainMenuScene::updateUserInfo},
        {N::kRefreshUserStageLevelInfo, &MainMenuScene::updateUserInfo},
        {N::kRefreshZuanShiNumber, &MainMenuScene::updateUserZuanshiNumber},
        {N::kRefreshBuyZuanShiNumber, &MainMenuScene::updateUserBuyZuanShi},
        {N::kRefreshUserExperience, &MainMenuScene::updateUserExpAndLevel},
        {N::kRefreshExperienceOrbNumber, &MainMenuScene::updateUserExpBallNumber},
        {N::kRefreshUserGameEmail, &MainMenuScene::updateUserGameEmail},
        {N::kApplyFromTeamAlert, &MainMenuScene::showApplyTeamAlert},
        {N::kRefreshFriendsRankingList, &MainMenuScene::refreshFriendsRankingList},
        {N::kRefreshUserShareSignInSuccess, &MainMenuScene::showShareSignInSuccessPresentNumber},
    };
    for (const auto& observer : observers) observe(observer.first, std::bind(observer.second, this, _1));
}

void MainMenuScene::updateUserInfo(engine::Ref*) {
    liveness().runOnMainThread([this] { refreshUserInfo(); });
}

void MainMenuScene::updateUserZuanshiNumber(engine::Ref*) {
    // Redraws only the balance, in the menu and in the store, and leaves the heavier
    // refreshUserInfo() aside.
    liveness().runOnMainThread([this] {
        WidgetLookup::setText(_rootNode, "txt_zuanshiNumber", KZHelpTool::conversionBigUnit(UserData::money));
        if (_storeLayer) _storeLayer->setupNumberOfZuanshi(UserData::money);
    });
}

void MainMenuScene::updateUserBuyZuanShi(engine::Ref* object) {
    // Read before the step is queued, so the lambda holds a plain number and not a pointer to an
    // object that may be gone when it runs.
    const int bought = amountOf(object);
    liveness().runOnMainThread([bought] { engine::log("购买了 %d 钻石", bought); });
}

void MainMenuScene::updateUserExpAndLevel(engine::Ref*) {
    liveness().runOnMainThread([this] {
        refreshUserInfo();
        reportLevelUp();
    });
}

void MainMenuScene::reportLevelUp() {
    if (!UserData::isUpLevel) return;
    // Cleared at the first report, so further experience notifications do not report the same
    // level again. It is cleared even when there is no SDK manager to tell.
    UserData::isUpLevel = false;
    if (auto* sdk = YJGameSDKManager::getManager()) sdk->reportLevelUpRole(KZHelpTool::getCurrentTime());
}

void MainMenuScene::updateUserExpBallNumber(engine::Ref*) {
    liveness().runOnMainThread([this] {
        WidgetLookup::setText(_rootNode, "txt_jingYanQiuNumber", std::to_string(UserData::experienceOrbNumber));
        if (_experienceOrbLayer) _experienceOrbLayer->updateUserExpBallNumber();
    });
}

void MainMenuScene::updateUserGameEmail(engine::Ref*) {
    liveness().runOnMainThread([this] { WidgetLookup::setVisible(_s_emailPoint, UserData::unreadEmailCount > 0); });
}

void MainMenuScene::showApplyTeamAlert(engine::Ref* object) {
    auto* text = dynamic_cast<engine::String*>(object);
    // A notification without a string object is no invitation and is dropped.
    if (!text) return;
    // The text is kept until the step runs, whatever the poster does with its object.
    liveness().runOnMainThread([this, invitation = text->getString()] { showInvitation(invitation); });
}

bool MainMenuScene::isInvitationShown(int rulesType) { return MatchingFlow::hasTeamTable(rulesType); }

void MainMenuScene::showInvitation(const std::string& text) {
    // Only on the menu itself: over a pushed scene or a table the invitation is lost.
    if (engine::Director::getInstance()->getRunningScene() != this) return;
    const std::vector<std::string> pieces = Tools::split(text, '&');
    // The order is id, name, head, level, rules type: "1001&Wolf&nopic&6&2" is an inviter of level
    // 6 for rules type 2. A name that contains "&" makes six pieces, and the invitation is dropped
    // rather than read shifted.
    if (pieces.size() != 5) {
        engine::log("组队邀请格式不符, 忽略");
        return;
    }
    const int type = std::atoi(pieces[4].c_str());
    if (!isInvitationShown(type)) {
        engine::log("组队邀请的规则类型 %d 没有组队房间, 忽略", type);
        return;
    }
    // Lives on the stack until this function returns, so the alert has to take what it needs
    // during createWithModel() and must not keep the pointer.
    UserInfoModel inviter;
    inviter.userId = pieces[0];
    inviter.name = pieces[1];
    inviter.head = pieces[2];
    inviter.level = std::atoi(pieces[3].c_str());
    if (ApplyTeamAlertLayer* alert = ApplyTeamAlertLayer::createWithModel(&inviter, type)) {
        addChild(alert, kInvitationZOrder);
    }
}

void MainMenuScene::refreshFriendsRankingList(engine::Ref*) {
    liveness().runOnMainThread([this] { resetFriendsRankingList(); });
}

void MainMenuScene::showShareSignInSuccessPresentNumber(engine::Ref* object) {
    // Taken out at once, for the same reason as in updateUserBuyZuanShi().
    const int presented = amountOf(object);
    liveness().runOnMainThread([this, presented] { showAwardAlert(presented, kArenaAwardZOrder); });
}

void MainMenuScene::showAwardAlert(int diamonds, int zOrder) {
    KZGameShowAlertLayer* alert = KZGameShowAlertLayer::createAwardZuanShiAlert(diamonds);
    if (!alert) return;
    // The alert joins the scene before show() is called on it. The caller chooses the layer:
    // presents use kPresentAwardZOrder, arena and sign-in awards kArenaAwardZOrder.
    addChild(alert, zOrder);
    alert->show();
}

void MainMenuScene::initScheduler() {
    schedule([this](float) { giveGifts(); }, kGiveGiftsInterval, kGiveGiftsKey);
    schedule([this](float) { refreshZuanShiIfNeeded(); }, kUpdateInterval, kUpdateKey);
}

void MainMenuScene::giveGifts() {
    // Returning here keeps the schedule alive, so the question is asked again at the next tick
    // until guide and notice are out of the way.
    if (!PlayerData::isCompleteNoviceGuide || !PlayerData::isShowAlert) return;
    if (PlayerData::presentZuanShiNumber > 0) {
        showAwardAlert(PlayerData::presentZuanShiNumber, kPresentAwardZOrder);
        // Zeroed only after the alert has taken the amount; this keeps the next menu from giving
        // it again.
        PlayerData::presentZuanShiNumber = 0;
    }
    // Stops with or without a present. One that arrives after this waits until another menu is
    // built, since only init() starts the schedule.
    unschedule(kGiveGiftsKey);
}

void MainMenuScene::refreshZuanShiIfNeeded() {
    if (UserData::needRefreshZuanShi < 1) return;
    // A count and not a flag: a value of 3 sends one request on each of the next three ticks,
    // spaced by kUpdateInterval.
    --UserData::needRefreshZuanShi;
    NetContral::requestZuanshiNumber();
}
