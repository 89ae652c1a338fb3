// What the player can do at a variant table: tap a seat head, press the
// bottom panel's buttons, pick a gift, and answer the phase layers. Each
// handler decides with VariantPlayRules, sends at most one request through
// the table's requests and returns; the server's answers come back through
// the poll.
#include "VariantTableScene.h"

#include "DayHunterSkillLayer.h"
#include "DayProgressNode.h"
#include "InformAgainstLayer.h"
#include "InformAgainstUserInfoModel.h"
#include "GameStoreAlertLayer.h"
#include "MiMusic.h"
#include "NightGuardSkillLayer.h"
#include "NightWarlockSkillLayer.h"
#include "NightWorfSkillLayer.h"
#include "PlayerData.h"
#include "PoliceShieldHandoverLayer.h"
#include "SetupOfGameLayer.h"
#include "SheriffElectedLayer.h"
#include "SpeakLayer.h"
#include "TableActions.h"
#include "TableRequests.h"
#include "VariantPlayRules.h"
#include "VoterLayer.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"

using namespace TableRules;
using VariantPlayRules::Prompt;
using W = WidgetLookup;

namespace {
// Turns taps, button presses and layer callbacks into server requests and the local changes that
// go with them. Seat taps enter at onSeatTapped, while wireInput installs the handlers for buttons
// and layers. The handlers with a choice to make pass the table's state to VariantPlayRules and
// carry out the outcome they get back, so the rules stay out of the scene. PlayerData holds what
// they share: isActionFinish, bulletCount and sheriffAndHunter are written by one handler and read
// by another. Local changes are made right after sending, without waiting for a reply.
void click() { MiMusic::getInstrins()->showEffic(0); }

// A button the layout lacks is skipped without a word. The listener keeps its own copy of the
// action, so whatever the action captures has to live as long as the button.
void onClick(engine::ui::Button* button, std::function<void()> action) {
    if (button) button->addClickEventListener([action](engine::Ref*) { action(); });
}
}  // namespace

// ---------------------------------------------------------------- seat taps

TablePlayRules::SeatTapContext VariantTableScene::tapContext(int seat) const {
    // The common part comes from the table state; the two fields after it are known only to this
    // scene's layers. Without a witch layer the step is 0.
    TablePlayRules::SeatTapContext tap = TablePlayRules::tapFromTable(_gameState, seat, _traits.table);
    tap.witchPoisonStep = _nightWarlockSkillLayer ? _nightWarlockSkillLayer->getOperationPhase() : 0;
    tap.deadSkillOffered = deadSkillPromptOpen();
    return tap;
}

// The panels' visibility is itself the record of an open dead skill. Hiding or showing either
// panel therefore changes what seat taps and give-ups are allowed to do.
bool VariantTableScene::deadSkillPromptOpen() const {
    return (_policeShieldHandoverLayer && _policeShieldHandoverLayer->isVisible()) ||
           (_dayHunterSkillLayer && _dayHunterSkillLayer->isVisible());
}

// Carries out one tap outcome in a fixed order: report card, request, mark, PlayerData, prompts,
// bar. A tap that opens the report card ends there and sends nothing.
void VariantTableScene::onSeatTapped(int seat) {
    engine::log("seatId == %d", seat);
    const VariantPlayRules::TapOutcome out = VariantPlayRules::seatTap(tapContext(seat));
    if (out.opensReport) {
        showInformAgainstLayer(seat);
        return;
    }
    // Without a request the rest of the outcome is ignored, so no mark, flag or prompt changes.
    if (out.request == TablePlayRules::SeatTap::None) return;
    if (out.log) engine::log("%s", out.log);
    // The guard's mark sounds its own effect as it moves.
    if (out.sound >= 0 && out.mark != VariantPlayRules::Mark::Guard) MiMusic::getInstrins()->showEffic(out.sound);
    TableActions::send(*_traits.requests, out.request, seat);
    switch (out.mark) {
        case VariantPlayRules::Mark::None: break;
        case VariantPlayRules::Mark::WolfKill: setupWorfkillSignVisible(true, seat); break;
        case VariantPlayRules::Mark::Vote: setupTicketSelectSignVisible(true, seat); break;
        case VariantPlayRules::Mark::Guard: setupGuardSignVisible(true, seat); break;
    }
    // Read later by the guard's give-up and by the voter layer's abstain, so a pick made here
    // counts there as the answer already given.
    if (out.finishesAction) PlayerData::isActionFinish = true;
    if (out.setsGuardBefore) PlayerData::guardBefore = seat;
    if (out.usesBullet) {
        PlayerData::isHunterKill = true;
        PlayerData::bulletCount = 0;
    }
    // A negative value means "leave it as it is"; 0 is a real value and is stored.
    if (out.sheriffAndHunter >= 0) PlayerData::sheriffAndHunter = out.sheriffAndHunter;
    // Hiding comes before showing. An outcome that hides Badge and shows Hunter swaps the panels,
    // and one that named the same prompt twice would leave it open.
    showPrompt(out.hides, false);
    showPrompt(out.shows, true);
    if (out.hidesBar) W::setVisible(_dayProgressNode, false);
}

// None does nothing, so callers can pass an outcome's hides and shows without testing them first.
// The night prompts are also told that their action is complete when they are hidden; the two day
// prompts only change visibility.
void VariantTableScene::showPrompt(VariantPlayRules::Prompt prompt, bool visible) {
    switch (prompt) {
        case Prompt::None: return;
        case Prompt::Witch:
            if (_nightWarlockSkillLayer) {
                _nightWarlockSkillLayer->setupVisible(visible, true);
                if (!visible) _nightWarlockSkillLayer->setupActionComplete();
            }
            return;
        case Prompt::Guard:
            if (_nightGuardSkillLayer) {
                _nightGuardSkillLayer->setupVisible(visible, true);
                if (!visible) _nightGuardSkillLayer->setupActionComplete();
            }
            return;
        case Prompt::Hunter: W::setVisible(_dayHunterSkillLayer, visible); return;
        case Prompt::Badge: W::setVisible(_policeShieldHandoverLayer, visible); return;
    }
}

void VariantTableScene::showDeadSkillPrompt() {
    // The 6-seat standard table's dead skill in state 10 is the standard
    // table's: the server's kill names whose it is (1 the hunter's shot, 2
    // the sheriff's badge; a sheriff who is the hunter hands the badge first).
    // The Bear tables' hunter shoots in 17 and their prompts show themselves.
    if (_traits.table.isBear() || _gameState != stateDeadSkill) return;
    // Stored before the prompt is chosen, because the choice takes this value as input.
    PlayerData::sheriffAndHunter = sheriffAndHunterOnEntry(self(), PlayerData::sheriffId);
    const DeadSkillPrompt prompt = deadSkillPrompt(self(), PlayerData::sheriffAndHunter, PlayerData::killID,
                                                   PlayerData::bulletCount, PlayerData::sheriffId);
    // At most one of the two is true: a shown prompt of any kind but HunterShot counts as the
    // badge. With nothing shown both are false, and both panels get hidden.
    const bool badge = prompt.shown && prompt.kind != DeadSkillPrompt::HunterShot;
    const bool shot = prompt.shown && prompt.kind == DeadSkillPrompt::HunterShot;
    W::setVisible(_policeShieldHandoverLayer, badge);
    W::setVisible(_dayHunterSkillLayer, shot);
    // The kill is used up once it has opened a prompt, so a repeated call does not pass the same
    // kill again. When nothing was shown it is kept.
    if (prompt.shown) PlayerData::killID = -1;
}

void VariantTableScene::showInformAgainstLayer(int seat) {
    // The seat is checked before it indexes the PlayerData arrays below.
    if (!_traits.table.isSeat(seat) || !_informAgainstLayer) return;
    // The dialog copies what it shows.
    InformAgainstUserInfoModel model;
    model.name = PlayerData::allPlayerName[seat];
    model.head = PlayerData::allPlayerImg[seat];
    model.level = PlayerData::allPlayerLv[seat];
    model.games = PlayerData::allPlayerCount[seat];
    model.wins = PlayerData::allPlayerWinCount[seat];
    _informAgainstLayer->showInformAgainstLayerWithModel(&model);
}

// ---------------------------------------------------------------- gifts

void VariantTableScene::onGiftPicked(int index) {
    // The throw plays no click.
    TableActions::throwGift(*_traits.requests, _gameState, PlayerData::sayId, index, _traits.table,
                            [this] { W::setVisible(_storeAlertLayer, true); });
}

// ---------------------------------------------------------------- buttons and callbacks

void VariantTableScene::wireInput() {
    // The callbacks below capture the object behind this reference, not the pointer in _traits.
    // That object must outlive them, and pointing _traits.requests elsewhere later would not reach
    // them.
    TableRequests& requests = *_traits.requests;
    onClick(_btn_setup, [this] {
        click();
        W::setVisible(_setupOfGameLayer, true);
    });
    onClick(_btn_piaoxing, [this] {
        click();
        selectGiftAndRoleBtnWithIndex(0, false);
    });
    onClick(_btn_role, [this] {
        click();
        selectGiftAndRoleBtnWithIndex(1, false);
    });
    onClick(_btn_addTime, [this, &requests] {
        click();
        // Enabled again by the speaker's refresh; the server charges the time.
        if (_btn_addTime) _btn_addTime->setEnabled(false);
        requests.addTimes();
        requests.requestZuanshiNumber();
    });
    // No click here: daySkillPressed plays it only when the press does something.
    onClick(_btn_daySkill, [this] { daySkillPressed(); });
    // Side 0 is btn_left and sends 0, side 1 is btn_right and sends 1. The lambda copies side,
    // since the loop variable is gone when the button is pressed.
    for (int side = 0; side < 2; ++side) {
        onClick(W::findAs<engine::ui::Button>(_policeSelectSayOrderNode, side == 0 ? "btn_left" : "btn_right"),
                [this, side, &requests] {
                    click();
                    requests.sheriff_l_r(side);
                    W::setVisible(_policeSelectSayOrderNode, false);
                });
    }

    if (_nightWarlockSkillLayer) {
        _nightWarlockSkillLayer->setupCompleteCallback([this, &requests](int step, bool used) {
            switch (VariantPlayRules::witchAnswer(step, used)) {
                case VariantPlayRules::WitchAnswer::None: break;
                case VariantPlayRules::WitchAnswer::Save:
                    engine::log("使用了解药");
                    requests.warlockSafe();
                    // Her answer ends her turn: no poison after it, as at the standard table.
                    PlayerData::isActionFinish = true;
                    break;
                case VariantPlayRules::WitchAnswer::PoisonGivenUp:
                    engine::log("放弃使用毒药");
                    // Seat -1 stands for "no target", as in the other give-ups here.
                    requests.warlockKill(-1);
                    PlayerData::isActionFinish = true;
                    break;
            }
            // Runs for None as well: the bar goes, but isActionFinish stays as it was.
            W::setVisible(_dayProgressNode, false);
        });
    }
    if (_nightWorfSkillLayer) {
        _nightWorfSkillLayer->setupGiveupCallback([this, &requests] {
            // Unlike the witch's and the guard's give-up, this leaves isActionFinish and the
            // progress bar alone and only takes the kill mark away.
            requests.worfKill(-1);
            setupWorfkillSignVisible(false, -1);
        });
    }
    if (_nightGuardSkillLayer) {
        _nightGuardSkillLayer->setupGiveupCallback([this, &requests] {
            // Her pick is the night's answer: a later give-up must not undo it.
            if (PlayerData::isActionFinish) return;
            requests.guardOne(-1);
            PlayerData::isActionFinish = true;
            // Nobody was guarded, so this replaces the seat that a guard tap would have stored.
            PlayerData::guardBefore = -1;
            _nightGuardSkillLayer->setupVisible(false, true);
            W::setVisible(_dayProgressNode, false);
        });
    }
    if (_speakLayer) {
        _speakLayer->setupEndSpeakCallback([this, &requests] {
            requests.finishSpeak();
            PlayerData::isActionFinish = true;
            W::setVisible(_dayProgressNode, false);
        });
        _speakLayer->setupExitElectionCallback([&requests] { requests.sheriffDown(); });
    }
    if (_sheriffElectedLayer) {
        // Declining to stand sends the same request as leaving the election from the speak layer.
        _sheriffElectedLayer->setupElectionResultCallback([this, &requests](bool stand) {
            if (stand) {
                requests.sheriffUp();
            } else {
                requests.sheriffDown();
            }
            W::setVisible(_dayProgressNode, false);
        });
    }
    if (_voterLayer) {
        _voterLayer->setupGiveupClickedCallback([this, &requests] {
            // The state decides which vote is given up. Each abstention sends -1, clears the
            // ticket mark and finishes the action; None only hides the bar.
            switch (VariantPlayRules::abstain(_gameState, PlayerData::isActionFinish)) {
                case VariantPlayRules::Abstain::None: break;
                case VariantPlayRules::Abstain::Sheriff:
                    requests.selectSheriff(-1);
                    setupTicketSelectSignVisible(false, -1);
                    PlayerData::isActionFinish = true;
                    break;
                case VariantPlayRules::Abstain::Exile:
                    requests.selectDie(-1);
                    setupTicketSelectSignVisible(false, -1);
                    PlayerData::isActionFinish = true;
                    break;
            }
            W::setVisible(_dayProgressNode, false);
        });
    }
    // Both dead players' prompts give up through the one rule.
    if (_dayHunterSkillLayer) _dayHunterSkillLayer->setupGiveupClickedCallback([this] { deadPlayerGivesUp(); });
    if (_policeShieldHandoverLayer) {
        _policeShieldHandoverLayer->setupGiveupClickedCallback([this] { deadPlayerGivesUp(); });
    }
}

void VariantTableScene::daySkillPressed() {
    const int speaker = PlayerData::sayId;
    // isSeat comes first so that a speaker of -1, or one beyond the table, never indexes
    // allPlayerDie.
    const bool speakerAlive = _traits.table.isSeat(speaker) && !PlayerData::allPlayerDie[speaker];
    switch (VariantPlayRules::daySkill(_traits.table, self(), PlayerData::isKnightPk, speaker, speakerAlive)) {
        case VariantPlayRules::DaySkill::None: return;
        case VariantPlayRules::DaySkill::Boom:
            click();
            _traits.requests->boom();
            W::setVisible(_btn_daySkill, false);
            return;
        case VariantPlayRules::DaySkill::KnightDuel:
            engine::log("骑士决斗啦  决斗人是 ： %d", speaker);
            click();
            _traits.requests->sendSeatIdOfKnightDuel(speaker);
            W::setVisible(_btn_daySkill, false);
            // Cleared after the duel is sent, so the next press hands the rule false.
            PlayerData::isKnightPk = false;
            return;
    }
}

void VariantTableScene::deadPlayerGivesUp() {
    // The outcome is worked out while the prompt is still open, as the rule is told whether one
    // is. Hiding the panel first would change that answer.
    const VariantPlayRules::GiveUpOutcome out =
        VariantPlayRules::deadGiveUp(_traits.table, _gameState, self(), deadSkillPromptOpen(),
                                     PlayerData::sheriffAndHunter, PlayerData::bulletCount, PlayerData::sheriffId);
    TableActions::send(*_traits.requests, out.request);
    if (out.usesBullet) PlayerData::bulletCount = 0;
    if (out.sheriffAndHunter >= 0) PlayerData::sheriffAndHunter = out.sheriffAndHunter;
    showPrompt(out.hides, false);
    // Giving up one skill can open the other: the outcome may hide one prompt and show the next.
    showPrompt(out.shows, true);
}
