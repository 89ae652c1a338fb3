// Seat marks, the bottom panel's tabs and buttons, and the table's own
// animations. The marks keep no state: each refresher writes the heads from
// the table state, and each kind of mark is one node moved from seat to seat.
#include "VariantTableScene.h"

#include "DayProgressNode.h"
#include "GameGiftSelectLayer.h"
#include "HeadBoxOfGameNode.h"
#include "KZToastUtil.h"
#include "MiMusic.h"
#include "PayData.h"
#include "PlayerData.h"
#include "SpeakLayer.h"
#include "TableGiftTabs.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/layout/Timeline.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"

using namespace TableRules;
using W = WidgetLookup;

namespace {
const engine::Vec2 kToastPosition(495, 100);
constexpr int kToastZOrder = 99;
const char* const kTimeEndAnimation = "sayTimeEndAnimation";
const char* const kGiftTabPicture = "MainGameScene_New/mgs_btn_gift.png";
const char* const kIdentityTabPicture = "MainGameScene_New/mgs_btn_identity.png";
}  // namespace

// Runs when isChangeSay is polled, after any state entry of the same tick. A sayId that is not a
// seat counts as -1, which matches no seat in the loop below, so each head drops its speaking
// sign.
void VariantTableScene::getSpokesperson() {
    const int speaker = _traits.table.isSeat(PlayerData::sayId) ? PlayerData::sayId : -1;
    const LocalPlayer me = self();
    if (speaker < 0) {
        W::setVisible(_rootNode, "s_bg", true);
        // Outside the speech states the bar may belong to the countdown that enterCountdown has
        // just shown. nobodySpeaks raises isChangeSay during that entry, so hiding the bar here
        // whatever the state would wipe it in the same tick.
        if (isSpeechState(_gameState)) W::setVisible(_dayProgressNode, false);
    } else {
        W::setVisible(_rootNode, "s_bg", false);
        // A cue of 0 means this state and speaker have no sound.
        if (const int cue = speakerCue(_gameState, speaker, _traits.table)) MiMusic::getInstrins()->showEffic(cue);
        // The speaker's bar turns red when the speech warning starts.
        resetStateTime(UserData::miTime, TableCountdown::kSpeechWarningSeconds);
        W::setVisible(_dayProgressNode, true);
        // Listeners see the gift picker, ready to throw at the speaker.
        selectGiftAndRoleBtnWithIndex(me.sits(speaker) ? 1 : 0, false);
    }
    _gifts.showOnlySpeaker(speaker);
    if (_speakLayer) _speakLayer->setupSelfSpeak(speaker >= 0 && me.sits(speaker));
    for (int seat = 0; seat < seats(); ++seat) {
        if (HeadBoxOfGameNode* box = head(seat)) box->setupSpeakState(seat == speaker);
    }
    // The voice room follows every refresh, also when nobody speaks.
    changeRole();
}

// Shares applyHands with the state entry; only the rule that picks the Hands value differs,
// handsOnCandidates here and handsOnEntry there.
void VariantTableScene::getSheriffHandUpInfo() { applyHands(VariantRules::handsOnCandidates(_gameState)); }

// Ends the candidacies as well as drawing the badge: with sheriffUp at 0 a later applyHands finds
// no candidate. Each head loses its badge before the sheriff gets one, so a badge that changes
// hands does not show twice.
void VariantTableScene::getSheriffElectionInfo() {
    for (int seat = 0; seat < seats(); ++seat) {
        PlayerData::sheriffUp[seat] = 0;
        if (HeadBoxOfGameNode* box = head(seat)) {
            box->setupHandUpState(false);
            box->setupSheriffState(false);
        }
    }
    if (HeadBoxOfGameNode* sheriff = head(PlayerData::sheriffId)) sheriff->setupSheriffState(true);
}

// The run-off candidates use the same raised-hand sign as the sheriff candidates, so this
// overwrites whatever hands were drawn before.
void VariantTableScene::getVoterPKSign() {
    for (int seat = 0; seat < seats(); ++seat) {
        if (HeadBoxOfGameNode* box = head(seat)) box->setupHandUpState(PlayerData::tiredUp[seat]);
    }
}

// Runs when the wolves agree, and for a wolf on entry to states other than the night action. The
// entry calls it before enterCountdown, which may show the bar again; in the reverse order a wolf
// would lose the new state's bar.
void VariantTableScene::finishOperationOfNightWorfState() {
    for (HeadBoxOfGameNode* box : _headBoxes) box->setupSelectNumber(false);
    setupWorfkillSignVisible(false, -1);
    W::setVisible(_dayProgressNode, false);
    // Seat 0 is a real pick, so "none" has to be -1. showWolfPicks adds 1 to a valid pick, and a
    // leftover 0 would come back as number 1.
    for (int& pick : PlayerData::selectSeatId) pick = -1;
}

void VariantTableScene::moveMark(engine::Node* mark, int seat) {
    // A seat outside the table leaves the mark where it last stood.
    if (!mark || !_traits.table.isSeat(seat)) return;
    if (engine::Node* anchor = W::find(_headsLayer, VariantRules::headAnchor(_traits.table, seat))) {
        mark->setPosition(anchor->getPosition());
    }
}

// To hide the mark callers pass seat -1, which moveMark ignores. The timeline is paused too,
// because the animation loops and would otherwise run on unseen.
void VariantTableScene::setupTicketSelectSignVisible(bool visible, int seat) {
    moveMark(_signVetorSkillNode, seat);
    W::setVisible(_signVetorSkillNode, visible);
    if (!_signVetorSkillTimeline) return;
    if (visible) {
        _signVetorSkillTimeline->play("ticketSelectAnimation", true);
    } else {
        _signVetorSkillTimeline->pause();
    }
}

// The kill animation plays once for each showing, unlike the looping vote mark, and the sound does
// not depend on the node or its timeline being there.
void VariantTableScene::setupWorfkillSignVisible(bool visible, int seat) {
    moveMark(_signWorfSkillNode, seat);
    W::setVisible(_signWorfSkillNode, visible);
    if (visible) {
        MiMusic::getInstrins()->showEffic(7);
        if (_signWorfSkillTimeline) _signWorfSkillTimeline->play("worfKillSkillAnimation", false);
    } else if (_signWorfSkillTimeline) {
        _signWorfSkillTimeline->pause();
    }
}

// Without its node this mark does nothing, sound included. The animation has the same name as the
// wolves' but runs on this mark's own timeline, and it loops until the mark is hidden.
void VariantTableScene::setupGuardSignVisible(bool visible, int seat) {
    if (!_signPladinSkillNode) return;
    moveMark(_signPladinSkillNode, seat);
    _signPladinSkillNode->setVisible(visible);
    if (visible) {
        MiMusic::getInstrins()->showEffic(2);
        if (_signPladinSkillTimeline) _signPladinSkillTimeline->play("worfKillSkillAnimation", true);
    } else if (_signPladinSkillTimeline) {
        _signPladinSkillTimeline->pause();
    }
}

// Index 0 is the gift picker and 1 the own identity. State entry selects 1, with lockOther set
// outside the speech states; getSpokesperson then moves listeners to 0.
void VariantTableScene::selectGiftAndRoleBtnWithIndex(int index, bool lockOther) {
    TableGiftTabs::select({_btn_piaoxing, kGiftTabPicture}, {_btn_role, kIdentityTabPicture}, _giftSelectLayer,
                          _rootNode, {"n_userIDSign"}, index, lockOther);
}

void VariantTableScene::updateShowDaySkillButton() {
    W::setVisible(_btn_daySkill, VariantRules::daySkillShown(_traits.table, _gameState, self(),
                                                              PlayerData::isKnightPk, PlayerData::sayId));
}

void VariantTableScene::updateAddTimeBtnEnable() {
    if (!_btn_addTime) return;
    _btn_addTime->setEnabled(VariantRules::addTimeEnabled(_gameState, self(), PlayerData::sayId, UserData::money,
                                                          PayData::payAddTime));
}

void VariantTableScene::showLianziAnimation() {
    if (!_curtainAnimation) return;
    _curtainAnimation->setVisible(true);
    // Both go on track 0 through addAnimation, so "kai" waits behind "he"; setting the second
    // directly would cut the first short.
    _curtainAnimation->addAnimation(0, "he", false, 0);
    _curtainAnimation->addAnimation(0, "kai", false, 0);
}

void VariantTableScene::showTimeEndAnimation() {
    TableCountdown::showWarning(_rootNode, _sceneTimeline, kTimeEndAnimation, true);
}

void VariantTableScene::stopTimeEndAnimation() {
    TableCountdown::showWarning(_rootNode, _sceneTimeline, kTimeEndAnimation, false);
}

void VariantTableScene::addTimeSuccessAnimation() {
    KZToastUtil::makeToast(this, "commonImage/toast_addTimeSuccess.png", kToastPosition, kToastZOrder);
}
