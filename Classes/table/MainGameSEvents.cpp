// The handlers of the poll's events: the speaker, the candidates' hands and
// the badge, the tie-break marks, a wolf's self-destruct, the wolves' picks
// and the thrown gifts.
#include "MainGameS.h"

#include <string>

#include "DayProgressNode.h"
#include "KZImageView.h"
#include "MicroPhoneOfGameNode.h"
#include "MiMusic.h"
#include "PlayerData.h"
#include "engine/Sprite.h"
#include "TableRules.h"
#include "UserData.h"
#include "engine/textures/SpriteFrame.h"

using namespace TableRules;
using W = WidgetLookup;

namespace {
const char* const kDefaultHead = "commonImage/definedHead_100.png";
const engine::Vec2 kButtonCentre(495, 62.5f);
const engine::Vec2 kButtonRight(621, 62.5f);
const engine::Vec2 kButtonLeft(369, 62.5f);
// The speaker's bar turns red in the last ten seconds.
constexpr float kSpeechWarning = 10;

std::string seatName(const char* prefix, int seat) { return prefix + std::to_string(seat + 1); }
}  // namespace

void MainGameS::getSay() {
    const int speaker = isSeat(PlayerData::sayId) ? PlayerData::sayId : -1;
    const LocalPlayer self = LocalPlayer::fromTable();
    const bool selfSpeaks = speaker >= 0 && self.sits(speaker);

    // Only the speaker's received gifts are on show.
    giftDispatch.showOnlySpeaker(speaker);
    changeRole();

    if (speaker < 0) {
        W::setVisible(rootNode, "s_bg", true);
        // The bar of a speech goes with its speaker; a vote's or a night's
        // bar stays (the first poll after a rejoin passes here too).
        if (isSpeechState(shownState)) W::setVisible(dayProgressNode, false);
    } else {
        // One cue per seat in the rounds of speeches, one for last words.
        if (const int cue = speakerCue(shownState, speaker)) MiMusic::getInstrins()->showEffic(cue);
        W::setVisible(rootNode, "s_bg", false);
        resetStateTime(UserData::miTime);
        judgeAddTime();
        if (dayProgressNode) {
            dayProgressNode->setupProgressTime(UserData::miTime, UserData::miTime, kSpeechWarning);
            dayProgressNode->setVisible(true);
        }
        // The speaker sees the identity panel, the others the gift panel.
        selectGiftAndRoleBtnWithIndex(selfSpeaks ? 1 : 0, false);
    }

    const bool electionSpeech = shownState == stateSheriffSpeech;
    const bool otherSpeech =
        shownState == stateLastWords || shownState == stateExileLastWords || shownState == stateDaySpeech;
    if (selfSpeaks) {
        if (electionSpeech) {
            W::setPosition(changeSayLayout, "btn_sayEnd", kButtonRight);
            W::setPosition(policeElectionLayout, "btn_electionCancel", kButtonLeft);
        } else if (otherSpeech) {
            W::setPosition(changeSayLayout, "btn_sayEnd", kButtonCentre);
        }
        W::setVisible(changeSayLayout, "btn_sayEnd", true);
    } else {
        if (electionSpeech) {
            W::setPosition(changeSayLayout, "btn_sayEnd", kButtonCentre);
            W::setPosition(policeElectionLayout, "btn_electionCancel", kButtonCentre);
        } else if (otherSpeech) {
            W::setPosition(changeSayLayout, "btn_sayEnd", kButtonCentre);
        }
        W::setVisible(changeSayLayout, "btn_sayEnd", false);
    }
    // Withdrawing is offered to a living candidate still standing; the others
    // have nothing to withdraw from.
    if (electionSpeech) {
        const bool standing = self.alive && PlayerData::sheriffUp[self.seat] == 1;
        W::setVisible(policeElectionLayout, "btn_electionCancel", standing);
    }

    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        W::setVisible(rootNode, seatName("i_sayKuang_", seat), seat == speaker);
        if (seat < static_cast<int>(microphones.size())) microphones.at(seat)->setVisible(seat == speaker);
    }
}

void MainGameS::getSheriffUp() {
    if (shownState == stateSheriffSignUp) {
        // While candidates sign up, only the own hand follows the server.
        const LocalPlayer self = LocalPlayer::fromTable();
        if (self.seat >= 0) {
            W::setVisible(rootNode, seatName("s_toupiaoHand_", self.seat), PlayerData::sheriffUp[self.seat] == 1);
        }
        return;
    }
    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        const std::string hand = seatName("s_toupiaoHand_", seat);
        const std::string badge = seatName("s_jinghui_", seat);
        switch (PlayerData::sheriffUp[seat]) {
            case 1:
                W::setVisible(rootNode, hand, true);
                W::setVisible(rootNode, badge, false);
                break;
            case 2:
                if (shownState == stateSheriffElected) MiMusic::getInstrins()->showEffic(4);
                W::setVisible(rootNode, badge, true);
                break;
            default:
                W::setVisible(rootNode, hand, false);
                W::setVisible(rootNode, badge, false);
                break;
        }
    }
}

void MainGameS::getPKIcon() {
    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        W::setVisible(rootNode, seatName("s_toupiaoHand_", seat), PlayerData::tiredUp[seat]);
    }
}

void MainGameS::miPlayBomm() {
    const int seat = PlayerData::boomID;
    if (!isSeat(seat)) return;
    W::setVisible(dayProgressNode, false);
    if (auto* head = W::findAs<KZImageView>(wolfBoomAnimationLayout, "i_headImage")) {
        head->loadWebImageTexture(PlayerData::allPlayerImg[seat], kDefaultHead);
    }
    W::setTexture(wolfBoomAnimationLayout, "s_headNumber", "commonImage/mgs_number_" + std::to_string(seat + 1) + ".png");
    W::setText(wolfBoomAnimationLayout, "txt_number", std::to_string(seat + 1));
    W::setVisible(wolfBoomAnimationLayout, true);
}

void MainGameS::updateSelect(float) {
    if (!PlayerData::isUpdateSelect) return;
    // Every wolf sees whom each wolf picked; nobody else sees anything.
    if (PlayerData::selfIdentity == PlayerData::IDENTITY_WOLF) {
        for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
            if (PlayerData::playerIdentity[seat] != PlayerData::IDENTITY_WOLF) continue;
            auto* mark = W::findAs<engine::Sprite>(rootNode, seatName("s_selectNumber_", seat));
            if (!mark) continue;
            const int target = PlayerData::selectSeatId[seat];
            engine::SpriteFrame* frame = isSeat(target) ? seatNumberFrames.at(target) : nullptr;
            if (frame) {
                mark->setSpriteFrame(frame);
                mark->setVisible(true);
            } else {
                mark->setVisible(false);
            }
        }
    }
    PlayerData::isUpdateSelect = false;
}

void MainGameS::showReceivedGifts(const engine::Vector<GameGiftInfoModel*>& gifts) { giftDispatch.show(gifts); }

void MainGameS::showGiftOnDisplay(GameGiftInfoModel* gift) { giftDispatch.show(gift); }

void MainGameS::refreshGiftDisplays() { giftDispatch.refreshAll(); }
