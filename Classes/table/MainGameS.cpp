#include "MainGameS.h"

#include <new>

#include "engine/Actions.h"
#include "DayProgressNode.h"
#include "engine/Director.h"
#include "GameGiftInfoModel.h"
#include "GameGiftSelectLayer.h"
#include "GameGiftShowLayer.h"
#include "GameStoreAlertLayer.h"
#include "engine/FileUtils.h"
#include "IdentityShowLayer.h"
#include "KZUMShareKitManager.h"
#include "KZHelpTool.h"
#include "KZLayer.h"
#include "engine/Log.h"
#include "MicroPhoneOfGameNode.h"
#include "MiMusic.h"
#include "NightCommonLayer.h"
#include "engine/NotificationCenter.h"
#include "NotificationNames.h"
#include "PhaseLayerFrame.h"
#include "PlayerData.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "TableGiftTabs.h"
#include "TableLeave.h"
#include "TableRules.h"
#include "UserData.h"
#include "engine/layout/Timeline.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/textures/ScreenCapture.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {
const char* const kPollKey = "gameUpdate";
const char* const kIdentityKey = "updateIdentity";
const char* const kSelectKey = "updateSelect";
const char* const kStateTimeKey = "updateStateTime";
const char* const kReconnectKey = "reconnects";
const char* const kTimeEndAnimation = "videoTimeAnimation";
const char* const kGiftTabPicture = "MainGameScene/mgs_btn_gift.png";
const char* const kIdentityTabPicture = "MainGameScene/mgs_btn_identity.png";
}  // namespace

MainGameS* MainGameS::create() {
    return engine::initAndAutorelease(new (std::nothrow) MainGameS());
}

MainGameS::MainGameS() {
    // -1: the first poll applies whatever state the table is in, a fresh game
    // or a rejoined one.
    shownState = -1;
    if (PlayerData::isReLoad) PlayerData::isReLoad = false;
    nightActionDone = false;
    PlayerData::isChangeSay = true;  // the first poll applies the current speaker
    // Bought time confirmed after the player left the last table outlives the
    // table state's reset; it belongs to no speech of this one.
    PlayerData::isUpdateAddTime = false;
    viewedVoteDay = 0;
    initRes();
    registerNotification();
    listPolledFlags();
    installSchedules();
    MiMusic::getInstrins()->stopBgSound();
}

MainGameS::~MainGameS() {
    engine::log("MainGameS  析构方法");
    for (engine::Timeline* timeline : ownedTimelines) timeline->release();
}

void MainGameS::registerNotification() {
    observe(NotificationNames::kAppWillEnterForeground, [this](engine::Ref* object) { appWillEnterForeground(object); });
    observe(NotificationNames::kNightActionOperateOver, [this](engine::Ref* object) { nightOptionOver(object); });
}

void MainGameS::listPolledFlags() {
    using Poll = TableFlagPoll;
    flagPoll.add(PlayerData::isUpdateAddTime, Poll::ClearFirst, [this] {
        requests().requestZuanshiNumber();
        countdown.add(UserData::miTime);
        if (dayProgressNode) dayProgressNode->addProgressTime(UserData::miTime);
        addTimeSuccessAnimation();
    });
    flagPoll.add(PlayerData::isSheriffUp, Poll::ClearFirst, [this] { getSheriffUp(); });
    flagPoll.add(PlayerData::isUpdateSheriff, Poll::ClearAfter, [this] { sheriffWin(); });
    flagPoll.add(PlayerData::isChangeSay, Poll::ClearAfter, [this] { getSay(); });
    flagPoll.add(PlayerData::isDieUpdate, Poll::ClearAfter, [this] { getPlayerDieMessage(); });
    flagPoll.add(PlayerData::isTiredUp, Poll::ClearAfter, [this] { getPKIcon(); });
    flagPoll.add(PlayerData::isPlayBoom, Poll::ClearAfter, [this] { miPlayBomm(); });
    flagPoll.add(PlayerData::isWorfKillFinish, Poll::ClearFirst, [this] { wolvesAgreed(); });
    flagPoll.add(PlayerData::isWitchInfo, Poll::ClearFirst, [this] { witchLearns(); });
}

void MainGameS::installSchedules() {
    schedule([this](float dt) { gameUpdate(dt); }, 0.1f, kPollKey);
    schedule([this](float dt) { updateIdentity(dt); }, 1.0f, kIdentityKey);
    schedule([this](float dt) { updateSelect(dt); }, 1.0f, kSelectKey);
    schedule([this](float) { updateStateTime(); }, 1.0f, kStateTimeKey);
    enterVideoRoom();
    schedule([this](float) { reconnectIfDown(); }, 2.0f, kReconnectKey);
}

void MainGameS::resetStateTime(int seconds) { countdown.reset(seconds); }

void MainGameS::updateStateTime() {
    const TableCountdown::Tick tick = countdown.tick(shownState, nightActionDone);
    WidgetLookup::setText(rootNode, "txt_times", tick.text);
    if (tick.warn) {
        playTimeEndAnimation();
    } else {
        stopTimeEndAnimation();
    }
}

void MainGameS::playTimeEndAnimation() { TableCountdown::showWarning(rootNode, sceneTimeline, kTimeEndAnimation, true); }

void MainGameS::stopTimeEndAnimation() { TableCountdown::showWarning(rootNode, sceneTimeline, kTimeEndAnimation, false); }

void MainGameS::reconnectIfDown() {
    // Whether a call starts a new attempt while one is under way is the
    // connection's business; after the game over nothing is rejoined.
    if (!PlayerData::isConnecting && PlayerData::gameState != TableRules::stateGameOver) {
        requests().reConnectGame();
    }
}

void MainGameS::enterVideoRoom() { voiceRoom.enter(); }

void MainGameS::quitVideoRoom() { voiceRoom.quit(); }

void MainGameS::changeRole() { voiceRoom.followSpeaker(); }

void MainGameS::gameUpdate(float) {
    // 1. The connection sign: shown while the table connection is down,
    // never after the game over.
    if (PlayerData::gameState == TableRules::stateGameOver || PlayerData::isConnecting) {
        WidgetLookup::setVisible(reconnectLayer, false);
    } else {
        WidgetLookup::setVisible(reconnectLayer, true);
        WidgetLookup::setVisible(wolfSignNode, false);
    }
    // 2. The game state.
    if (PlayerData::gameState != shownState) enterState(PlayerData::gameState);
    // 3 to 13: the events, in their order whatever the state.
    flagPoll.run();
    giftDispatch.tick();
    if (moneyText) moneyText->setString(KZHelpTool::conversionBigUnit(UserData::money));
}

void MainGameS::witchLearns() {
    if (shownState != TableRules::stateWitchAction || PlayerData::isActionFinish || witchPoisonStep) return;
    if (!TableRules::LocalPlayer::fromTable().is(PlayerData::IDENTITY_WITCH)) return;
    showWitchPrompt(false);
}

void MainGameS::wolvesAgreed() {
    WidgetLookup::setVisible(wolfLayout, "btn_giveup", false);
    WidgetLookup::setVisible(wolfSignNode, false);
    if (wolfSignTimeline) wolfSignTimeline->pause();
    WidgetLookup::setVisible(dayProgressNode, false);
    if (wolfLayout) {
        engine::Node* layout = wolfLayout;
        wolfLayout->runAction(engine::Sequence::create({
            engine::FadeOut::create(2.0f),
            engine::CallFunc::create([this, layout] {
                layout->setVisible(false);
                layout->setOpacity(255);
                hideSelectId();
            }),
        }));
    }
    engine::NotificationCenter::getInstance()->postNotification(NotificationNames::kNightActionOperateOver);
    nightActionDone = true;
}

void MainGameS::playEntrySound(int state) {
    auto* music = MiMusic::getInstrins();
    for (const TableRules::SoundStep& step :
         TableRules::entrySounds(state, TableRules::LocalPlayer::fromTable(), PlayerData::winID)) {
        switch (step.kind) {
            case TableRules::SoundStep::Effect: music->showEffic(step.number); break;
            case TableRules::SoundStep::Music: music->showBgSound(step.number); break;
            case TableRules::SoundStep::StopMusic: music->stopBgSound(); break;
            case TableRules::SoundStep::StopEffects: music->stopEffect(); break;
        }
    }
}

void MainGameS::enterState(int state) {
    shownState = state;
    playEntrySound(state);
    updateState(TableRules::EntryPass::Enter);
}

void MainGameS::appWillEnterForeground(engine::Ref*) {
    if (engine::Director::getInstance()->getRunningScene() != this) return;
    liveness().runOnMainThread([this] {
        // The state entered before the app went away is shown again, and
        // nothing its entry used up is repeated; a state the server moved to
        // meanwhile is entered in full.
        if (TableRules::foregroundPass(shownState, PlayerData::gameState) == TableRules::EntryPass::Enter) {
            enterState(PlayerData::gameState);
        } else {
            updateState(TableRules::EntryPass::Return);
        }
    });
}

void MainGameS::nightOptionOver(engine::Ref*) {
    liveness().runOnMainThread([this] {
        if (shownState == TableRules::stateNightAction || shownState == TableRules::stateWitchAction) {
            WidgetLookup::setVisible(nightCommonLayer, true);
        }
    });
}

void MainGameS::backFromGameOver() { leaveTable(false); }

void MainGameS::shareGameOver() {
    MiMusic::getInstrins()->showEffic(0);
    // Under the writable path: the app's own storage, not a shared card.
    const std::string file = "capture_" + std::to_string(PlayerData::roomID) + ".png";
    engine::ScreenCapture::captureScreen(
        [](bool succeed, const std::string& path) {
            if (!succeed) return;
            engine::log("截图成功");
            engine::log("路径----：%s", path.c_str());
            KZUMShareKitManager::getManager()->openShare("", "", path.c_str(), nullptr, [path](bool shared) {
                if (!shared) return;
                engine::log("分享成功啦");
                engine::FileUtils::getInstance()->removeFile(path);
            });
        },
        file);
}

void MainGameS::quitFromSettings() { leaveTable(true); }

void MainGameS::leaveTable(bool fromSettings) {
    if (fromSettings) engine::log("退出本局");
    MiMusic::getInstrins()->showEffic(0);
    // Both ways out stop rejoining: the player left the table. At the game
    // over the state machine has already left the voice room.
    TableLeave::leave(*this, {kPollKey, kIdentityKey, kSelectKey, kStateTimeKey, kReconnectKey}, fromSettings, voiceRoom,
                      requests());
}

void MainGameS::updateIdentity(float) {
    // The own seat and identity raise no flag of their own: a table built
    // before they arrived (state 0 again, not entered again) shows them on
    // its card and own seat within a second.
    refreshOwnSeatIfChanged();
    if (!PlayerData::isUpdateIdentity) return;
    const int selfSeat = PlayerData::selfSeatId;
    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        int key;
        if (seat == selfSeat) {
            key = PlayerData::selfIdentity;
        } else {
            const int known = PlayerData::playerIdentity[seat];
            key = known == PlayerData::IDENTITY_WOLF ? 0 : known == PlayerData::IDENTITY_HIDDEN ? 6 : 7;
        }
        // An own identity outside the sign table leaves the sign as it is.
        engine::SpriteFrame* frame = identitySignFrames.at(key);
        auto* sign = WidgetLookup::findAs<engine::Sprite>(rootNode, "s_headIDSign_" + std::to_string(seat + 1));
        if (frame && sign) sign->setSpriteFrame(frame);
    }
    PlayerData::isUpdateIdentity = false;
}

void MainGameS::refreshOwnSeatIfChanged() {
    if (PlayerData::selfSeatId == builtSeat && PlayerData::selfIdentity == builtIdentity) return;
    const bool identityChanged = PlayerData::selfIdentity != builtIdentity;
    buildOwnSeat();
    if (identityChanged && identityShowLayer) identityShowLayer->setupRoleIdentity(PlayerData::selfIdentity);
}

void MainGameS::selectGiftAndRoleBtnWithIndex(int index, bool lockOther) {
    TableGiftTabs::select({giftTabButton, kGiftTabPicture}, {identityTabButton, kIdentityTabPicture}, giftSelectLayer,
                          rootNode, {"n_userIDSign", "n_daySkill"}, index, lockOther);
}

void MainGameS::startLianziAnimation() {
    if (!curtainAnimation) return;
    curtainAnimation->setVisible(true);
    curtainAnimation->addAnimation(0, "he", false, 0);
    curtainAnimation->addAnimation(0, "kai", false, 0);
}
