// The poll of the table state and the entry into each game state.
#include "VariantTableScene.h"

#include "DayProgressNode.h"
#include "DayWorfBoomSkillLayer.h"
#include "DeadInfoNoticeLayer.h"
#include "GameTournamentLayer.h"
#include "HeadBoxOfGameNode.h"
#include "KZGameUpdateDelegate.h"
#include "KZHelpTool.h"
#include "LocalStateData.h"
#include "MiMusic.h"
#include "NotificationNames.h"
#include "PlayerData.h"
#include "TableRequests.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Text.h"

using namespace TableRules;
using W = WidgetLookup;

namespace {
const char* const kStarChangeKey = "scheduler_fafangjinjijiangli";

void pauseTimeline(engine::Timeline* timeline) {
    if (timeline) timeline->pause();
}
}  // namespace

void VariantTableScene::updateOfGame(float) {
    // The own seat and identity raise no flag of their own: a table built
    // before they arrived draws them at the next tick.
    refreshOwnSeatIfChanged();
    // 1. A new state. A flag raised by a later step is seen on the next tick.
    if (PlayerData::gameState != _gameState) {
        _gameState = PlayerData::gameState;
        gameStateUpdate();
    }
    // 2 to 11: the events, in their order whatever the state.
    _flags.run();
    // The queue is taken whole; a receiver outside the table or a type that
    // is no gift shows nothing, the wiper too.
    _gifts.tick();
    if (_txt_zs) _txt_zs->setString(KZHelpTool::conversionBigUnit(UserData::money));
}

void VariantTableScene::listFlags() {
    using Poll = TableFlagPoll;
    _flags.add(PlayerData::isUpdateAddTime, Poll::ClearFirst, [this] {
        _traits.requests->requestZuanshiNumber();
        addStateTime(UserData::miTime);
        addTimeSuccessAnimation();
    });
    _flags.add(PlayerData::isSheriffUp, Poll::ClearFirst, [this] { getSheriffHandUpInfo(); });
    _flags.add(PlayerData::isUpdateSheriff, Poll::ClearFirst, [this] { getSheriffElectionInfo(); });
    _flags.add(PlayerData::isChangeSay, Poll::ClearFirst, [this] {
        getSpokesperson();
        updateShowDaySkillButton();
        // Whether the speaker may buy time follows every change of speaker.
        updateAddTimeBtnEnable();
    });
    _flags.add(PlayerData::isTiredUp, Poll::ClearFirst, [this] { getVoterPKSign(); });
    // A self-destruction ends the speech; the speaker refresh it asks for
    // runs at the next tick.
    _flags.add(PlayerData::isPlayBoom, Poll::ClearFirst, [this] {
        W::setVisible(_dayProgressNode, false);
        W::setVisible(_dayWorfBoomSkillLayer, true);
        PlayerData::sayId = -1;
        PlayerData::isChangeSay = true;
    });
    _flags.add(PlayerData::isUpdateSelect, Poll::ClearFirst, [this] { showWolfPicks(); });
    _flags.add(PlayerData::isWorfKillFinish, Poll::ClearFirst, [this] { wolvesAgreed(); });
    _flags.add(PlayerData::isUpdateIdentity, Poll::ClearFirst, [this] { showKnownIdentities(); });
    _flags.add(PlayerData::isDieUpdate, Poll::ClearFirst, [this] {
        for (int seat = 0; seat < seats(); ++seat) {
            if (HeadBoxOfGameNode* box = head(seat)) box->setupDeadState(PlayerData::allPlayerDie[seat]);
        }
    });
}

void VariantTableScene::showWolfPicks() {
    const LocalPlayer me = self();
    if (me.identity < 0 || !PlayerData::isWolfSide(me.identity)) return;
    for (int seat = 0; seat < seats(); ++seat) {
        if (!PlayerData::isWolfSide(PlayerData::playerIdentity[seat])) continue;
        HeadBoxOfGameNode* box = head(seat);
        if (!box) continue;
        // The seat this fellow wolf picked, 1-based; 0 (blank) for none or a
        // seat outside the table.
        const int pick = PlayerData::selectSeatId[seat];
        box->setupSelectNumber(true, _traits.table.isSeat(pick) ? pick + 1 : 0);
    }
}

void VariantTableScene::wolvesAgreed() {
    if (*_traits.wolvesAgreedLog) engine::log("%s", _traits.wolvesAgreedLog);
    finishOperationOfNightWorfState();
    engine::NotificationCenter::getInstance()->postNotification(NotificationNames::kNightWorfsHaveASameIdea);
}

void VariantTableScene::showKnownIdentities() {
    // The own head always shows the own identity, never what the table tells
    // about its seat.
    for (int seat = 0; seat < seats(); ++seat) {
        if (HeadBoxOfGameNode* box = head(seat)) {
            box->setupIdentity(VariantRules::seatSignAfterUpdate(_traits.table, seat, PlayerData::selfSeatId,
                                                                 PlayerData::selfIdentity,
                                                                 PlayerData::playerIdentity[seat]));
        }
    }
}

void VariantTableScene::playEntrySound(int state) {
    auto* music = MiMusic::getInstrins();
    for (const SoundStep& step :
         VariantRules::entrySounds(_traits.table, state, self(), PlayerData::isActionFinish, PlayerData::winID)) {
        switch (step.kind) {
            case SoundStep::Effect: music->showEffic(step.number); break;
            case SoundStep::Music: music->showBgSound(step.number); break;
            case SoundStep::StopMusic: music->stopBgSound(); break;
            case SoundStep::StopEffects: music->stopEffect(); break;
        }
    }
}

void VariantTableScene::gameStateUpdate(EntryPass pass) {
    const int state = _gameState;
    const bool answered = promptAnswered(state, PlayerData::isActionFinish, false);
    auto runs = [pass, answered](EntryStep step) { return entryStepRuns(step, pass, answered); };
    // A table built before the own seat or identity arrived draws them now.
    refreshOwnSeatIfChanged();

    if (!_traits.soundLast && runs(EntryStep::Sound)) playEntrySound(state);

    // What earlier states left.
    if (runs(EntryStep::Clear)) hideOnEntry(state);
    if (isSpeechState(state)) {
        if (runs(EntryStep::Animation)) showLianziAnimation();
        W::setVisible(_rootNode, "s_bg", false);
        selectGiftAndRoleBtnWithIndex(1, false);
    } else {
        if (runs(EntryStep::Clear)) nobodySpeaks();
        W::setVisible(_rootNode, "s_bg", true);
        selectGiftAndRoleBtnWithIndex(1, true);
    }

    // The phase layers decide for themselves whether they show; they keep
    // what they were told, so the second pass tells them nothing.
    if (runs(EntryStep::PhaseLayers)) {
        _phaseLayers.tell(state);
    }
    if (runs(EntryStep::DeadSkill)) showDeadSkillPrompt();
    if (runs(EntryStep::Tally)) updateSheriffElectedResult();
    if (runs(EntryStep::Prompt)) updateSheriffSelectSpeakOrder();
    updateDeadInfoResult(runs(EntryStep::Notice), runs(EntryStep::Tally));
    if (state == stateKnightDuel && _traits.table.isBear() && runs(EntryStep::Clear)) nobodySpeaks();
    if (state == stateExileVote && _traits.table.isBear() && runs(EntryStep::Clear)) {
        // A day death before the vote (a knight's duel, the white wolf king)
        // was shown when it came: the exile board must not count that seat
        // as the one just exiled, nor the notice name it again.
        PlayerData::nowDie1 = -1;
        PlayerData::nowDie2 = -1;
    }
    updatePlayerHandUpState();
    updateShowDaySkillButton();
    updateAddTimeBtnEnable();
    if (runs(EntryStep::Clear)) {
        resetHeadStateResources();
        resetAllResources();
    }

    enterCountdown(state, runs(EntryStep::Countdown), runs(EntryStep::Bar));
    if (state == stateGameOver) enterGameOver(pass);

    if (_traits.soundLast && runs(EntryStep::Sound)) playEntrySound(state);
}

void VariantTableScene::hideOnEntry(int state) {
    for (TablePart part : VariantRules::hiddenOnEntry(_traits.table, state)) {
        switch (part) {
            case TablePart::WolfBoomAnimation: W::setVisible(_dayWorfBoomSkillLayer, false); break;
            case TablePart::SheriffResult:
                W::setVisible(_policeElectedResultNode, false);
                pauseTimeline(_policeElectedResultTimeline);
                break;
            case TablePart::SheriffTickets:
                W::setVisible(_policeElectedTicketsNode, false);
                pauseTimeline(_policeElectedTicketsTimeline);
                break;
            case TablePart::DeadInfo: W::setVisible(_deadInfoNoticeLayer, false); break;
            case TablePart::ExileTickets:
                W::setVisible(_outPersonTicketsNode, false);
                pauseTimeline(_outPersonTicketsTimeline);
                break;
            default: break;  // not parts of these tables
        }
    }
}

void VariantTableScene::nobodySpeaks() {
    PlayerData::sayId = -1;
    PlayerData::isChangeSay = true;
}

void VariantTableScene::enterCountdown(int state, bool countdownRuns, bool barRuns) {
    const VariantRules::Countdown countdown =
        VariantRules::countdownFor(_traits.table, state, self(), PlayerData::isActionFinish);
    if (countdownRuns && countdown.seconds >= 0) resetStateTime(countdown.seconds, -1);
    if (barRuns && countdown.bar != VariantRules::Countdown::Unchanged) {
        W::setVisible(_dayProgressNode, countdown.bar == VariantRules::Countdown::Shown);
    }
}

void VariantTableScene::enterGameOver(EntryPass pass) {
    if (!entryStepRuns(EntryStep::Leave, pass, false)) return;
    _traits.requests->closeConnect();
    quitVideoRoom();
    if (LocalStateData::gameArenaType == LocalStateData::NO_ARENA) {
        scheduleOnce([this](float) { showStarChange(); }, 1.0f, kStarChangeKey);
    } else if (_traits.hasArena) {
        const int reward = VariantRules::arenaReward(_traits.arena, LocalStateData::gameArenaType, seats(),
                                                     PlayerData::winID, PlayerData::selfIdentity);
        // The losing side's award stays as it was.
        if (reward > 0) UserData::winZuanShiNumber = reward;
    }
}

void VariantTableScene::showStarChange() {
    auto* tournament = GameTournamentLayer::create();
    if (!tournament) return;
    tournament->setStarChangeType(localPlayerWon(PlayerData::winID, PlayerData::selfIdentity) ? 1 : -1);
    addChild(tournament, 55);
}

void VariantTableScene::updateSheriffElectedResult() {
    // Other states hid the board and the result panel on entry.
    if (_gameState == stateSheriffElected) showSheriffElectionVoterResult();
}

void VariantTableScene::updateSheriffSelectSpeakOrder() {
    const bool sheriffOrders = _gameState == stateSheriffOrder && _traits.table.isSeat(PlayerData::sheriffId) &&
                               self().sits(PlayerData::sheriffId);
    W::setVisible(_policeSelectSayOrderNode, sheriffOrders);
}

void VariantTableScene::updateDeadInfoResult(bool notice, bool tally) {
    if (_gameState == stateDeathNotice && notice) {
        noticeDeaths();
    } else if (_gameState == stateExileResult) {
        if (tally) showOutPersonVoterResultLayer();
    } else if (_gameState == stateWhiteWolfKingSettle && _traits.table.isBear() && notice) {
        showDeaths(PlayerData::whiteWorfKillSeatId, -1);
    }
}

void VariantTableScene::applyHands(VariantRules::Hands hands) {
    const LocalPlayer me = self();
    for (int seat = 0; seat < seats(); ++seat) {
        HeadBoxOfGameNode* box = head(seat);
        if (!box) continue;
        const bool running = PlayerData::sheriffUp[seat] == 1;
        switch (hands) {
            case VariantRules::Hands::Keep: return;
            case VariantRules::Hands::Clear: box->setupHandUpState(false); break;
            case VariantRules::Hands::Candidates: box->setupHandUpState(running); break;
            // Others' hands are not shown during the sign-up.
            case VariantRules::Hands::OwnCandidate:
                if (me.sits(seat) && running) box->setupHandUpState(true);
                break;
        }
    }
}

void VariantTableScene::updatePlayerHandUpState() { applyHands(VariantRules::handsOnEntry(_gameState)); }

void VariantTableScene::resetHeadStateResources() {
    const int state = _gameState;
    if (!isSpeechState(state)) {
        for (HeadBoxOfGameNode* box : _headBoxes) box->setupSpeakState(false);
    }
    if (state != stateSheriffVote && state != stateExileVote) setupTicketSelectSignVisible(false, -1);
    const LocalPlayer me = self();
    if (state != stateNightAction && me.identity >= 0 && PlayerData::isWolfSide(me.identity)) {
        finishOperationOfNightWorfState();
    }
    if (state != stateNightAction && state != stateWitchAction) setupGuardSignVisible(false, -1);
}

void VariantTableScene::resetAllResources() {
    if (_gameState != stateCloseEyes) return;
    for (bool& candidate : PlayerData::tiredUp) candidate = false;
    PlayerData::isPK = false;
    PlayerData::isTiredUp = false;
    PlayerData::nowDie1 = -1;
    PlayerData::nowDie2 = -1;
}
