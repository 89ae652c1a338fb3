// What a touch does at the table: the tap on a seat head and the buttons of
// the prompts, and the gift thrown at the speaker, by the state the scene shows
// and the local player's role, life and office. Each handler sends at most one request and returns at once; the
// server's answers come back through the poll.
#include "MainGameS.h"

#include <cstdio>
#include <string>

#include "engine/Actions.h"
#include "DayProgressNode.h"
#include "GameGiftSelectLayer.h"
#include "GameStoreAlertLayer.h"
#include "engine/Log.h"
#include "MiMusic.h"
#include "engine/NotificationCenter.h"
#include "NotificationNames.h"
#include "PlayerData.h"
#include "engine/Sprite.h"
#include "TableActions.h"
#include "TablePlayRules.h"
#include "TableRules.h"
#include "UserData.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Button.h"

using namespace TableRules;
using TablePlayRules::DeadGiveUp;
using TablePlayRules::SeatTap;
using W = WidgetLookup;

namespace {
// Head buttons are tagged in seat order from this value, so tag 1301 is seat 0 and tag 1304 is
// seat 3. headClick subtracts it to get the zero-based seat.
constexpr int kFirstHeadTag = 1301;
constexpr int kFirstReasonTag = 640;  // "Btn_Cancel"; the five reasons follow
const engine::Vec2 kButtonCentre(495, 62.5f);
const char* const kHunterSkillText = "猎人发动技能";
const char* const kHunterSkillBackground = "DeadSkillLayer/huntsmanSkillBG.png";

void click() { MiMusic::getInstrins()->showEffic(0); }

// Acts on the touch-ended event only.
engine::ui::Widget::TouchCallback onEnded(std::function<void()> action) {
    // The lambda holds its own copy of the action, because the listener outlives this call. Begin,
    // move and cancel events fall through without effect, so dragging off a button triggers
    // nothing.
    return [action](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) action();
    };
}

void onTouch(engine::Node* parent, const char* name, std::function<void()> action) {
    // A name that finds no button is skipped silently, so a layout lacking one simply has nothing
    // wired for it.
    if (auto* button = W::findAs<engine::ui::Button>(parent, name)) button->addTouchEventListener(onEnded(action));
}

void onClick(engine::Node* parent, const char* name, std::function<void()> action) {
    // A click listener receives no event type, so the action needs no filter here, unlike in
    // onTouch.
    if (auto* button = W::findAs<engine::ui::Button>(parent, name)) {
        button->addClickEventListener([action](engine::Ref*) { action(); });
    }
}

// Fades a night prompt out over two seconds, then hides it at full opacity.
void fadeOutPrompt(engine::Node* layout) {
    if (!layout) return;
    // The sequence runs in order, so the layer stays visible and keeps its children for the two
    // seconds of the fade. The final callback must restore the opacity as well as hide the layer:
    // the fade ends at 0, and the next setVisible(true) would otherwise show a transparent prompt.
    layout->runAction(engine::Sequence::create({
        engine::FadeOut::create(2.0f),
        engine::CallFunc::create([layout] {
            layout->setVisible(false);
            layout->setOpacity(255);
        }),
    }));
}
}  // namespace

// ---------------------------------------------------------------- seat taps

void MainGameS::headClick(engine::Ref* sender, TouchEventType type) {
    engine::log("点击");
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    if (!button) return;
    const int seat = button->getTag() - kFirstHeadTag;
    // Both checks come before the seat is used as an index or sent. A button with a foreign tag,
    // such as 1300, gives -1 and stops here.
    if (!isSeat(seat) || type != TouchEventType::ENDED) return;

    // There is no return after the card opens: the same tap still goes on to the rules below and
    // may send a request too.
    if (TablePlayRules::tapOpensPlayerCard(shownState)) showInformAgainstLayer(seat);

    TablePlayRules::SeatTapContext tap = TablePlayRules::tapFromTable(shownState, seat);
    // tapFromTable is given just the state and the seat, so the two facts held by the scene are
    // added here: the step the witch has reached and whether the dead player's prompt is on
    // screen. A null prompt counts as not offered.
    tap.witchPoisonStep = witchPoisonStep;
    tap.deadSkillOffered = deadSkillLayout && deadSkillLayout->isVisible();

    // A seat without a stored position falls back to the default Vec2, which keeps a short list
    // from being read past its end.
    const engine::Vec2 headPosition =
        seat < static_cast<int>(headPositions.size()) ? headPositions[seat] : engine::Vec2();
    // Both votes share this marker. It moves the single sign node, so voting for another seat
    // shifts the mark instead of adding a second one.
    auto markVote = [this, headPosition] {
        if (!voterSignNode) return;
        voterSignNode->setPosition(headPosition);
        voterSignNode->setVisible(true);
        if (voterSignTimeline) voterSignTimeline->play("ticketSelectAnimation", true);
    };

    // The tap is judged once, and the same result drives both the request and the switch, so what
    // the player sees matches what was sent. The tap's facts were gathered before any case below
    // changes the shared state.
    const SeatTap request = TablePlayRules::seatTap(tap);
    if (request == SeatTap::WhiteWolfKingKill) return;  // no such state at this table
    TableActions::send(requests(), request, seat);
    switch (request) {
        case SeatTap::None:
        case SeatTap::WhiteWolfKingKill: return;
        case SeatTap::ProphetCheck:
            // One check a night: a second quick tap sends nothing.
            PlayerData::isActionFinish = true;
            nightActionDone = true;
            W::setVisible(dayProgressNode, false);
            return;
        case SeatTap::Guard:
            if (guardSignNode) {
                guardSignNode->setPosition(headPosition);
                guardSignNode->setVisible(true);
            }
            if (guardSignTimeline) guardSignTimeline->play("guardSkillAnimation", true);
            PlayerData::isActionFinish = true;
            // Her pick is her night's action: the witch's turn must not forget
            // it, or the same seat could be guarded two nights running.
            nightActionDone = true;
            // The seat is remembered for the next night. After guarding seat 4 this holds 4;
            // guardGivesUp writes -1 instead, which matches no seat.
            PlayerData::guardBefore = seat;
            // The button goes at once because the rest of the prompt stays on screen while it
            // fades.
            W::setVisible(guardLayout, "btn_giveup", false);
            fadeOutPrompt(guardLayout);
            W::setVisible(dayProgressNode, false);
            // Posted after the flags and guardBefore are set, so an observer that reads them sees
            // the finished action.
            engine::NotificationCenter::getInstance()->postNotification(NotificationNames::kNightActionOperateOver);
            MiMusic::getInstrins()->showEffic(2);
            return;
        // Unlike the prophet's and the guard's cases, this one does not set isActionFinish itself,
        // and the give-up button stays in view. The sign node simply moves to the newest pick.
        case SeatTap::WolfPick:
            if (wolfSignNode) {
                wolfSignNode->setPosition(headPosition);
                wolfSignNode->setVisible(true);
            }
            if (wolfSignTimeline) wolfSignTimeline->play("worfKillSkillAnimation", false);
            MiMusic::getInstrins()->showEffic(7);
            return;
        case SeatTap::WitchPoison:
            // With this set, witchSkipsPoison returns early and cannot follow the chosen target
            // with a -1.
            PlayerData::isActionFinish = true;
            W::setVisible(witchLayout, "btn_kill_no", false);
            MiMusic::getInstrins()->showEffic(9);
            return;
        case SeatTap::SheriffVote:
            markVote();
            return;
        case SeatTap::ExileVote:
            markVote();
            return;
        case SeatTap::HunterShot:
            W::setVisible(deadSkillLayout, false);
            PlayerData::isHunterKill = true;
            PlayerData::bulletCount = 0;
            MiMusic::getInstrins()->showEffic(3);
            return;
        case SeatTap::SheriffBadge:
            W::setVisible(deadSkillLayout, false);
            return;
        // First of two steps for a player who holds both the badge and the shot. sheriffAndHunter
        // becomes 1 here once the badge is dealt with, and returns to 0 when the shot is fired or
        // given up.
        case SeatTap::BadgeBeforeShot:
            PlayerData::isHunterKill = true;
            PlayerData::sheriffAndHunter = 1;
            // The prompt stays open for the shot.
            W::setText(deadSkillLayout, "txt_skill", kHunterSkillText);
            W::setTexture(deadSkillLayout, "s_skillBG", kHunterSkillBackground);
            return;
        case SeatTap::ShotAfterBadge:
            PlayerData::bulletCount = 0;
            W::setVisible(deadSkillLayout, false);
            PlayerData::sheriffAndHunter = 0;
            MiMusic::getInstrins()->showEffic(3);
            return;
    }
}

// ---------------------------------------------------------------- buttons

void MainGameS::wirePlayButtons() {
    // The root's tabs, bought time and the button without a use.
    if (giftTabButton) {
        giftTabButton->addTouchEventListener(onEnded([this] {
            click();
            selectGiftAndRoleBtnWithIndex(0, false);
        }));
    }
    // Index 1 is the identity panel and 0 the gift panel, the same numbering getSay uses when the
    // speaker changes.
    if (identityTabButton) {
        identityTabButton->addClickEventListener([this](engine::Ref*) {
            click();
            selectGiftAndRoleBtnWithIndex(1, false);
        });
    }
    if (addTimeButton) {
        // This listener filters the event itself instead of using onEnded, because it needs the
        // sender in order to disable it. Disabling comes before the requests, so a quick second
        // tap cannot buy time twice.
        addTimeButton->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) {
            if (type != TouchEventType::ENDED) return;
            click();
            // Enabled again by the poll and the state machine, not here.
            if (auto* pressed = dynamic_cast<engine::ui::Button*>(sender)) pressed->setEnabled(false);
            requests().addTimes();
            requests().requestZuanshiNumber();
        });
    }
    if (logicButton) logicButton->addTouchEventListener([](engine::Ref*, TouchEventType) {});

    // The vote-pattern board.
    onTouch(voteModelLayout, "hideBtn", [this] { W::setVisible(voteModelLayout, false); });
    onTouch(voteModelLayout, "btn_left", [this] {
        // The stepped day is stored before the board is drawn, so the next press continues from
        // the day on show. dayCount is read at each press and not when the button is wired.
        viewedVoteDay = VoteTally::boardStep(viewedVoteDay, -1, PlayerData::dayCount);
        showTicketModelLayerWithDay(viewedVoteDay);
    });
    onTouch(voteModelLayout, "btn_right", [this] {
        viewedVoteDay = VoteTally::boardStep(viewedVoteDay, +1, PlayerData::dayCount);
        showTicketModelLayerWithDay(viewedVoteDay);
    });

    // Night prompts.
    onTouch(guardLayout, "btn_giveup", [this] { guardGivesUp(); });
    if (auto* save = W::findAs<engine::ui::Button>(witchLayout, "btn_ok")) {
        save->addTouchEventListener(onEnded([this] { witchSaves(); }));
    }
    onTouch(witchLayout, "btn_no", [this] { witchDeclinesAntidote(); });
    onTouch(witchLayout, "btn_kill_no", [this] { witchSkipsPoison(); });
    onTouch(wolfLayout, "btn_giveup", [this] { wolfGivesUp(); });

    // Day prompts.
    onTouch(policeElectionLayout, "btn_electionOk", [this] { runForSheriff(); });
    onTouch(policeElectionLayout, "btn_electionCancel", [this] { withdrawFromElection(); });
    // side is captured by value, since the loop variable is gone by the time of a press. The left
    // button sends 0 and the right one 1.
    for (int side = 0; side < 2; ++side) {
        onTouch(sayOrderLayout, side == 0 ? "btn_left" : "btn_right", [this, side] {
            click();
            requests().sheriff_l_r(side);
            W::setVisible(sayOrderLayout, false);
        });
    }
    onTouch(voterLayout, "btn_giveup", [this] { abstainFromVote(); });
    onTouch(changeSayLayout, "btn_sayEnd", [this] { endSpeech(); });
    onTouch(deadSkillLayout, "btn_giveup", [this] {
        click();
        deadPlayerGivesUp();
        W::setVisible(dayProgressNode, false);
    });
    onTouch(wolfBoomLayout, "btn_boom", [this] {
        click();
        requests().boom();
        W::setVisible(wolfBoomLayout, false);
    });

    // The player card and the report reasons. The protocol has no friend
    // request nor report at the table, so they send nothing and claim no success.
    onClick(reportLayout, "backgroundBtn", [this] {
        W::setVisible(reportLayout, false);
        W::setVisible(reportInfoLayout, false);
    });
    onClick(reportLayout, "informBtn", [this] {
        W::setVisible(reportLayout, false);
        W::setVisible(reportInfoLayout, true);
    });
    onClick(reportLayout, "friend_Btn", [] {});
    // n = 0 gives "Btn_Cancel" and n = 1 to 5 give "Btn_1" to "Btn_5". The listener goes by the
    // button's tag, not by n, so the tags in the layout must keep to the range from
    // kFirstReasonTag.
    for (int n = 0; n <= 5; ++n) {
        const std::string name = n == 0 ? std::string("Btn_Cancel") : "Btn_" + std::to_string(n);
        auto* reason = W::findAs<engine::ui::Button>(reportInfoLayout, name);
        if (!reason) continue;
        reason->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) {
            if (type != TouchEventType::ENDED) return;
            const int tag = static_cast<engine::ui::Button*>(sender)->getTag();
            engine::log("打印的tagid =%d", tag);
            if (tag == kFirstReasonTag) {
                engine::log("取消按钮");
            } else if (tag > kFirstReasonTag && tag <= kFirstReasonTag + 5) {
                engine::log("举报信息");
            }
            // Any of these buttons closes the panel, whatever its tag; the tag affects nothing but
            // the log.
            W::setVisible(reportInfoLayout, false);
        });
    }
}

void MainGameS::guardGivesUp() {
    click();
    // The prompt may still be fading after a pick or an earlier press, so a finished action must
    // not send a second request. The click sounds either way.
    if (PlayerData::isActionFinish) return;
    // -1 stands for nobody, as in the other give-up requests; 0 could not serve, being the first
    // seat.
    requests().guardOne(-1);
    W::setVisible(guardLayout, "btn_giveup", false);
    PlayerData::isActionFinish = true;
    nightActionDone = true;
    fadeOutPrompt(guardLayout);
    W::setVisible(dayProgressNode, false);
    PlayerData::guardBefore = -1;
    engine::NotificationCenter::getInstance()->postNotification(NotificationNames::kNightActionOperateOver);
}

void MainGameS::witchSaves() {
    MiMusic::getInstrins()->showEffic(6);
    // Saving needs an antidote left, the antidote step still open and no action taken yet.
    // witchDeclinesAntidote sets witchPoisonStep to 1, so a declined antidote cannot be used
    // afterwards. The sound plays even when the press is refused.
    if (PlayerData::warlocksafeCount <= 0 || witchPoisonStep != 0 || PlayerData::isActionFinish) return;
    W::setVisible(witchLayout, "btn_ok", false);
    W::setVisible(witchLayout, "btn_no", false);
    W::setVisible(witchLayout, "btn_kill_no", false);
    requests().warlockSafe();
    // No poison the night the antidote is used.
    PlayerData::isActionFinish = true;
}

void MainGameS::witchDeclinesAntidote() {
    click();
    // Nothing is sent here. The step moves from antidote to poison, which closes witchSaves and is
    // handed to the seat-tap rules by headClick.
    witchPoisonStep = 1;
    W::setVisible(witchLayout, "btn_ok", false);
    W::setVisible(witchLayout, "btn_no", false);
    W::setVisible(witchLayout, "btn_kill_no", true);
    W::setVisible(witchLayout, "txt_deadNumber", false);
    W::setVisible(witchLayout, "txt_deadInfo", false);
    W::setVisible(witchLayout, "txt_selectDuYao", true);
    // With no poison left the step is still shown, and the texts point to the give-up button,
    // whose press ends her turn through witchSkipsPoison.
    if (PlayerData::warlockkillCount > 0) {
        W::setText(witchLayout, "txt_selectDuYao", "请选择要毒杀的人");
        W::setText(witchLayout, "txt_skillTitle", "女巫是否使用毒药");
    } else {
        W::setText(witchLayout, "txt_selectDuYao", "没有毒药了");
        W::setText(witchLayout, "txt_skillTitle", "请点击放弃按钮");
    }
}

void MainGameS::witchSkipsPoison() {
    click();
    if (PlayerData::isActionFinish) return;
    requests().warlockKill(-1);
    W::setVisible(witchLayout, "btn_kill_no", false);
    // Declining the poison ends her turn: a later tap cannot poison anyway.
    PlayerData::isActionFinish = true;
}

void MainGameS::wolfGivesUp() {
    click();
    if (PlayerData::isActionFinish) return;
    requests().worfKill(-1);
    W::setVisible(wolfLayout, "btn_giveup", false);
    // An earlier pick may have left the sign on a head, so giving up takes the mark away and stops
    // its animation.
    W::setVisible(wolfSignNode, false);
    if (wolfSignTimeline) wolfSignTimeline->pause();
    PlayerData::isActionFinish = true;
}

void MainGameS::runForSheriff() {
    click();
    // The prompt can outlast its state, so the shown state is checked again before the request
    // goes out.
    if (shownState != stateSheriffSignUp) return;
    W::setVisible(policeElectionLayout, "btn_electionOk", false);
    W::setVisible(policeElectionLayout, "btn_electionCancel", false);
    W::setPosition(policeElectionLayout, "btn_electionCancel", kButtonCentre);
    W::setVisible(dayProgressNode, false);
    requests().sheriffUp();
}

void MainGameS::withdrawFromElection() {
    click();
    W::setVisible(policeElectionLayout, "btn_electionOk", false);
    W::setVisible(policeElectionLayout, "btn_electionCancel", false);
    W::setPosition(policeElectionLayout, "btn_electionCancel", kButtonCentre);
    // During the election speeches getSay puts the speaker's end button at x = 621 beside the
    // withdraw button. With that one gone it returns to the centre, x = 495, and the bar stays
    // because the speech goes on. In other states the bar belonged to the prompt and is hidden.
    if (shownState == stateSheriffSpeech) {
        W::setPosition(changeSayLayout, "btn_sayEnd", kButtonCentre);
    } else {
        W::setVisible(dayProgressNode, false);
    }
    requests().sheriffDown();
}

void MainGameS::abstainFromVote() {
    click();
    if (shownState == stateSheriffVote && !PlayerData::isActionFinish) {
        requests().selectSheriff(-1);
        PlayerData::isActionFinish = true;
        W::setVisible(voterLayout, "btn_giveup", false);
    } else if (shownState == stateExileVote) {
        requests().selectDie(-1);
        PlayerData::isActionFinish = true;
        W::setVisible(voterLayout, "btn_giveup", false);
    }
    W::setVisible(dayProgressNode, false);
}

void MainGameS::endSpeech() {
    click();
    requests().finishSpeak();
    W::setVisible(changeSayLayout, false);
    PlayerData::isActionFinish = true;
    // The reverse of the move in withdrawFromElection: with the end button gone, the withdraw
    // button takes the centre again.
    if (shownState == stateSheriffSpeech) W::setPosition(policeElectionLayout, "btn_electionCancel", kButtonCentre);
    // The button is hidden as well as its layer, so showing the layer again does not bring it back
    // until getSay finds the local player speaking.
    W::setVisible(changeSayLayout, "btn_sayEnd", false);
    W::setVisible(dayProgressNode, false);
}

void MainGameS::deadPlayerGivesUp() {
    const LocalPlayer self = LocalPlayer::fromTable();
    // The choice is made from sheriffAndHunter and bulletCount as they stand before the switch
    // changes them, so one press settles one step. A sheriff who is also the hunter can press
    // twice: BadgeGivenUp sets the flag to 1 and turns the prompt into the shot, then ShotGivenUp
    // closes it and clears both values.
    const DeadGiveUp giveUp =
        TablePlayRules::deadGiveUp(self, PlayerData::sheriffAndHunter, PlayerData::bulletCount, PlayerData::sheriffId);
    TableActions::send(requests(), giveUp);
    switch (giveUp) {
        // Nothing was given up, so the prompt and the counters stay as they are.
        case DeadGiveUp::None: return;
        case DeadGiveUp::HunterGivesUp:
            W::setVisible(deadSkillLayout, false);
            PlayerData::bulletCount = 0;
            return;
        case DeadGiveUp::SheriffGivesUp:
            W::setVisible(deadSkillLayout, false);
            return;
        case DeadGiveUp::BadgeGivenUp:
            PlayerData::sheriffAndHunter = 1;
            W::setText(deadSkillLayout, "txt_skill", kHunterSkillText);
            W::setTexture(deadSkillLayout, "s_skillBG", kHunterSkillBackground);
            return;
        case DeadGiveUp::ShotGivenUp:
            W::setVisible(deadSkillLayout, false);
            PlayerData::bulletCount = 0;
            PlayerData::sheriffAndHunter = 0;
            return;
    }
}

// ---------------------------------------------------------------- gifts

void MainGameS::giftPicked(engine::Ref*, int pickerIndex) {
    // The gift is aimed at the current speaker, read at the moment of the pick. The store prompt
    // is passed in as a callback, so this method leaves it to throwGift whether the prompt opens.
    TableActions::throwGift(requests(), shownState, PlayerData::sayId, pickerIndex, TableShape::standard(),
                            [this] { W::setVisible(storeAlertLayer, true); });
}
