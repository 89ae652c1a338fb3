// The table's state machine: what each game state shows, hides and fills.
#include "MainGameS.h"

#include "engine/Actions.h"
#include "CloseEyesLayer.h"
#include "DayProgressNode.h"
#include "GameTournamentLayer.h"
#include "IdentityShowLayer.h"
#include "KZImageView.h"
#include "LocalStateData.h"
#include "engine/Log.h"
#include "MiMusic.h"
#include "NightCommonLayer.h"
#include "NightProphetSkillLayer.h"
#include "OpenEyesLayer.h"
#include "PayData.h"
#include "PlayerData.h"
#include "TableRules.h"
#include "UserData.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

using namespace TableRules;
using W = WidgetLookup;

namespace {
const char* const kDefaultHead = "commonImage/definedHead_100.png";
const engine::Vec2 kSayEndCentre(495, 62.5f);
const engine::Vec2 kSayEndRight(621, 62.5f);

std::string numbered(const char* format, int number) {
    char text[128];
    snprintf(text, sizeof text, format, number);
    return text;
}

void playOnce(engine::Timeline* timeline, const char* animation) {
    if (timeline) timeline->play(animation, false);
}

void pauseTimeline(engine::Timeline* timeline) {
    if (timeline) timeline->pause();
}

std::string seatNumberPicture(int seat) { return numbered("commonImage/mgs_number_%d.png", seat + 1); }

// Fills an image view with a seat's head picture, the default head when the
// seat has none ("", "nopic").
void loadHead(engine::Node* parent, const std::string& name, int seat) {
    auto* image = W::findAs<KZImageView>(parent, name);
    if (!image) return;
    // A seat outside the table is turned into an empty picture name here instead of an index out
    // of range.
    image->loadWebImageTexture(isSeat(seat) ? PlayerData::allPlayerImg[seat] : std::string(), kDefaultHead);
}
}  // namespace

// Draws the state held in shownState. The pass tells whether the state is being entered or shown
// again, and entryStepRuns decides from it which steps run. Whatever isn't wrapped in a step runs
// on each pass, so it has to give the same result when repeated. Clearing data belongs under
// clear, or a repeat would wipe what has come in since.
void MainGameS::updateState(EntryPass pass) {
    const int state = shownState;
    const LocalPlayer self = LocalPlayer::fromTable();
    // Taken once, before the cases below reset isActionFinish or nightActionDone. The runs helper
    // holds this copy, so a reset in the middle of a case doesn't change which steps still run in
    // this call.
    const bool answered = promptAnswered(state, PlayerData::isActionFinish, nightActionDone);
    auto runs = [pass, answered](EntryStep step) { return entryStepRuns(step, pass, answered); };
    const bool clear = runs(EntryStep::Clear);
    const bool animate = runs(EntryStep::Animation);

    // Step A: what every state does first. The scene may have been built
    // before the own seat and identity arrived.
    refreshOwnSeatIfChanged();
    judgeAddTime();
    if (runs(EntryStep::PhaseLayers)) {
        phaseLayers.tell(state);
    }
    if (clear) {
        selectGiftAndRoleBtnWithIndex(1, !isSpeechState(state));
        W::setVisible(dayProgressNode, false);
    }

    // Step B: the state's own work.
    const int countdown = stateCountdown(state);
    // A negative value means that the state has no countdown, so the running one is left alone.
    if (countdown >= 0 && runs(EntryStep::Countdown)) resetStateTime(countdown);
    const bool livingWolf = self.alive && self.is(PlayerData::IDENTITY_WOLF);
    // The speaker of the state before is gone; the speech states learn theirs
    // from the server.
    auto nobodySpeaks = [this] {
        PlayerData::sayId = -1;
        getSay();
    };
    // What the state hides of what earlier states left on show: one table per
    // state (TableRules::hiddenOnEntry); the cases below do only their own work.
    if (clear) hideOnEntry(state);
    switch (state) {
        case stateShowIdentity:
            getPlayerDieMessage();
            getDays();
            break;
        case stateCloseEyes:
            if (clear) {
                // The first night has no sheriff to redraw yet.
                if (PlayerData::dayCount != 1) sheriffWin();
                PlayerData::sayId = -1;
            }
            getDays();
            if (clear) {
                getSay();
                // Kept under clear because it wipes the tie marks, the death seats and the witch's
                // step; on a repeated pass those may already hold the new night's data.
                resetAllRes();
            }
            break;
        case stateNightAction:
            if (runs(EntryStep::Prompt)) {
                // Guard and wolf get their own panel, and only while alive. The others get just
                // the common layer below, which is shown whatever the role and on each pass.
                if (self.alive && self.is(PlayerData::IDENTITY_GUARD)) {
                    W::setVisible(guardLayout, true);
                    W::setVisible(guardLayout, "btn_giveup", true);
                } else if (livingWolf) {
                    W::setVisible(wolfLayout, true);
                    W::setVisible(wolfLayout, "btn_giveup", true);
                }
            }
            W::setVisible(nightCommonLayer, true);
            break;
        case stateWitchAction:
            if (clear) {
                // A guard who did not act this night leaves no last pick behind. nightActionDone
                // still speaks of this night here; it is reset later, at stateOpenEyes.
                if (self.is(PlayerData::IDENTITY_GUARD) && !nightActionDone) PlayerData::guardBefore = -1;
                PlayerData::isActionFinish = false;
                for (int& pick : PlayerData::selectSeatId) pick = -1;
                PlayerData::isUpdateSelect = true;  // clears the wolves' pick signs
            }
            if (self.is(PlayerData::IDENTITY_WITCH) && runs(EntryStep::Prompt)) showWitchPrompt(animate);
            break;
        case stateSheriffSignUp:
            if (clear) PlayerData::isActionFinish = false;
            if (self.alive && runs(EntryStep::Prompt)) W::setVisible(policeElectionLayout, true);
            if (animate) playOnce(policeElectionTimeline, "policeElectionAnimation");
            if (clear) for (int& vote : PlayerData::allPlayerSelect) vote = -1;
            break;
        case stateSheriffSpeech: {
            W::setVisible(wolfBoomLayout, livingWolf);
            getSheriffUp();
            W::setVisible(changeSayLayout, true);
            W::setVisible(policeElectionLayout, true);
            if (animate) {
                playOnce(changeSayTimeline, "changeSayAnimation");
                startLianziAnimation();
            }
            // The seat can be negative and must not index the array then. In sheriffUp, 1 is a
            // candidate, 2 the elected sheriff and 0 neither.
            const bool candidate = self.seat >= 0 && PlayerData::sheriffUp[self.seat] == 1;
            if (candidate) {
                W::setPosition(changeSayLayout, "btn_sayEnd", kSayEndRight);
            } else {
                W::setPosition(changeSayLayout, "btn_sayEnd", kSayEndCentre);
                W::setVisible(policeElectionLayout, "btn_electionCancel", false);
            }
            break;
        }
        case stateSheriffVote:
            if (clear) nobodySpeaks();
            if (runs(EntryStep::Prompt)) getToupiao(animate);
            if (clear) PlayerData::isActionFinish = false;
            break;
        case stateSheriffElected:
            if (clear) nobodySpeaks();
            // The tally runs while sheriffUp still tells the candidates apart; sheriffWin then
            // overwrites the whole array with 0 and 2.
            if (runs(EntryStep::Tally)) showSheriffSelectMessage();
            if (clear) {
                sheriffWin();
                hideHand();
                W::setVisible(voterSignNode, false);
                // The hidden sign's timeline would go on running, so it is paused as well.
                pauseTimeline(voterSignTimeline);
                for (int& entry : PlayerData::sheriffUp) {
                    if (entry != 2) entry = 0;
                }
            }
            break;
        case stateDeathNotice:
            if (clear) {
                nobodySpeaks();
                sheriffWin();
            }
            // showDieMessage uses up the death seats and sets them to -1. Run a second time for
            // the same deaths it would announce that nobody died, so the Notice step has to guard
            // it.
            if (runs(EntryStep::Notice)) showDieMessage();
            break;
        case stateLastWords:
            W::setPosition(changeSayLayout, "btn_sayEnd", kSayEndCentre);
            W::setVisible(changeSayLayout, true);
            break;
        case stateDeadSkill:
            // Writes PlayerData::sheriffAndHunter, which showDeadSkillPrompt reads just below, so
            // the order of the two is fixed.
            if (runs(EntryStep::DeadSkill)) getSheriffAndHunter();
            if (clear) nobodySpeaks();
            if (runs(EntryStep::DeadSkill)) showDeadSkillPrompt();
            break;
        case stateSheriffOrder:
            if (clear) nobodySpeaks();
            // The sheriff's choice of the speaking order is asked once: its
            // buttons close it, and no flag tells whether it was answered.
            if (self.alive && pass == EntryPass::Enter) showSheriffBtn();
            break;
        case stateExileVote:
            if (clear) nobodySpeaks();
            if (runs(EntryStep::Prompt)) showExileVotePrompt(animate);
            break;
        case stateExileResult:
            if (runs(EntryStep::Tally)) showTicketDieOrDieInfo();
            if (clear) {
                sheriffWin();
                W::setVisible(voterSignNode, false);
                pauseTimeline(voterSignTimeline);
            }
            break;
        case stateExileLastWords:
            W::setPosition(changeSayLayout, "btn_sayEnd", kSayEndCentre);
            W::setVisible(changeSayLayout, true);
            if (animate) {
                playOnce(changeSayTimeline, "changeSayAnimation");
                startLianziAnimation();
            }
            break;
        case stateOpenEyes:
            if (clear) {
                // Prepares the next night: stateWitchAction takes a true value to mean that the
                // guard has acted.
                nightActionDone = false;
                W::setVisible(guardSignNode, false);
                pauseTimeline(guardSignTimeline);
            }
            break;
        case stateDaySpeech:
            W::setVisible(wolfBoomLayout, livingWolf);
            W::setPosition(changeSayLayout, "btn_sayEnd", kSayEndCentre);
            W::setVisible(changeSayLayout, true);
            if (animate) {
                playOnce(changeSayTimeline, "changeSayAnimation");
                startLianziAnimation();
            }
            break;
        case stateGameOver:
            if (runs(EntryStep::Leave)) {
                quitVideoRoom();
                requests().closeConnect();
            }
            showGameOverReport();
            if (runs(EntryStep::Popup)) scheduleStarChange();
            break;
        default:
            break;
    }

    // Step C: the countdown bar.
    const BarSetting bar = barFor(state, self, PlayerData::sayId);
    if (runs(EntryStep::Bar)) TableCountdown::applyBar(dayProgressNode, bar);
}

// Turns the parts named by hiddenOnEntry into calls on the layouts. The switch has no default, so
// a compiler that checks enum switches can point out a new part without a case. Parts such as
// GuardGiveUp or ElectionOk hide one widget and leave the panel around it as it was.
void MainGameS::hideOnEntry(int state) {
    for (TablePart part : hiddenOnEntry(state)) {
        switch (part) {
            case TablePart::WolfBoomAnimation: W::setVisible(wolfBoomAnimationLayout, false); break;
            case TablePart::WolfBoom: W::setVisible(wolfBoomLayout, false); break;
            case TablePart::NightCommon: W::setVisible(nightCommonLayer, false); break;
            case TablePart::Witch: W::setVisible(witchLayout, false); break;
            case TablePart::Guard: W::setVisible(guardLayout, false); break;
            case TablePart::GuardGiveUp: W::setVisible(guardLayout, "btn_giveup", false); break;
            case TablePart::Wolf: W::setVisible(wolfLayout, false); break;
            case TablePart::SheriffResult: W::setVisible(sheriffResultLayout, false); break;
            case TablePart::SayOrder: W::setVisible(sayOrderLayout, false); break;
            case TablePart::SheriffTickets: W::setVisible(sheriffTicketsLayout, false); break;
            case TablePart::PoliceElection: W::setVisible(policeElectionLayout, false); break;
            case TablePart::ElectionSign: W::setVisible(policeElectionLayout, "s_electionSign", false); break;
            case TablePart::ElectionBackground: W::setVisible(policeElectionLayout, "background", false); break;
            case TablePart::ElectionOk: W::setVisible(policeElectionLayout, "btn_electionOk", false); break;
            case TablePart::ChangeSay: W::setVisible(changeSayLayout, false); break;
            case TablePart::DeadSkill: W::setVisible(deadSkillLayout, false); break;
            case TablePart::DeadInfo: W::setVisible(deadInfoLayout, false); break;
            case TablePart::ExileTickets: W::setVisible(exileTicketsLayout, false); break;
            case TablePart::Voter: W::setVisible(voterLayout, false); break;
        }
    }
}

void MainGameS::judgeAddTime() {
    const LocalPlayer self = LocalPlayer::fromTable();
    // All three must hold: a speech state, the own seat speaking, and enough money. The exact
    // price is enough: with a price of 100, a balance of 100 passes the test and 99 doesn't.
    const bool enabled =
        isSpeechState(shownState) && self.sits(PlayerData::sayId) && UserData::money >= PayData::payAddTime;
    if (addTimeButton) addTimeButton->setEnabled(enabled);
}

// Works in two questions, told apart by witchPoisonStep: at 0 she is asked about the antidote,
// otherwise about the poison. While it isn't 0, the texts and buttons are left as they are, so
// calling this again doesn't bring the first question back.
void MainGameS::showWitchPrompt(bool fadeIn) {
    const LocalPlayer self = LocalPlayer::fromTable();
    const WitchPrompt prompt = witchPrompt(self, PlayerData::allWorfSelect, PlayerData::warlocksafeCount);
    // Two different things share a name here: prompt.fadeIn tells whether the panel is opened by
    // this call at all, the parameter fadeIn whether that happens with an animation.
    if (prompt.fadeIn && witchLayout) {
        witchLayout->setVisible(true);
        if (fadeIn) {
            // The fade starts from fully transparent, and the common night layer stays under the
            // panel for the 2 seconds until it has been covered; then the callback hides it. The
            // captured layout is the node that runs the sequence.
            witchLayout->setOpacity(0);
            engine::Node* layout = witchLayout;
            witchLayout->runAction(engine::Sequence::create({
                engine::FadeIn::create(2.0f),
                engine::CallFunc::create([this, layout] {
                    W::setVisible(nightCommonLayer, false);
                    layout->setOpacity(255);
                }),
            }));
        } else {
            W::setVisible(nightCommonLayer, false);
        }
        if (!witchPoisonStep) {
            if (prompt.victimKnown) {
                // Number and words are two widgets read as one line: with victimNumber 5 they say
                // that player 5 has died. Without a known victim the number has to go, or a stale
                // one would stand beside the words that nobody died.
                W::setText(witchLayout, "txt_deadNumber", std::to_string(prompt.victimNumber));
                W::setVisible(witchLayout, "txt_deadNumber", true);
                W::setText(witchLayout, "txt_deadInfo", "号玩家死亡");
            } else {
                W::setVisible(witchLayout, "txt_deadNumber", false);
                W::setText(witchLayout, "txt_deadInfo", "无人死亡");
            }
            W::setVisible(witchLayout, "txt_deadInfo", true);
            W::setVisible(witchLayout, "txt_selectDuYao", false);
            W::setText(witchLayout, "txt_skillTitle", "女巫是否使用解药");
        }
    }
    // One answer per showing of the panel: once she declined the antidote,
    // only the poison's answer is left.
    if (!witchPoisonStep) {
        W::setVisible(witchLayout, "btn_ok", true);
        W::setVisible(witchLayout, "btn_no", true);
        // With saveEnabled false the button stays in sight but can't be pressed, which leaves her
        // the refusal.
        W::setEnabled(witchLayout, "btn_ok", prompt.saveEnabled);
        W::setVisible(witchLayout, "btn_kill_no", false);
    }
}

// Asks deadSkillPrompt which power comes up, the sheriff's badge or the hunter's shot, and fills
// one shared panel for it. sheriffAndHunter must be set beforehand by getSheriffAndHunter.
void MainGameS::showDeadSkillPrompt() {
    engine::log("PlayerData::killID == %d", PlayerData::killID);
    const DeadSkillPrompt prompt =
        deadSkillPrompt(LocalPlayer::fromTable(), PlayerData::sheriffAndHunter, PlayerData::killID,
                        PlayerData::bulletCount, PlayerData::sheriffId);
    switch (prompt.kind) {
        case DeadSkillPrompt::BadgeFirst: engine::log("双身份  警长技能界面"); break;
        case DeadSkillPrompt::HunterShot: engine::log("猎人技能界面"); break;
        case DeadSkillPrompt::Badge: engine::log("警长技能界面"); break;
        case DeadSkillPrompt::None: return;
    }
    W::setText(deadSkillLayout, "txt_skill", prompt.text);
    W::setTexture(deadSkillLayout, "s_skillBG", prompt.background);
    if (prompt.shown) {
        engine::log("显示");
        W::setVisible(deadSkillLayout, true);
        // Used up once the panel is on show; while nothing is shown the value is kept for a later
        // call.
        PlayerData::killID = -1;
    }
}

void MainGameS::showExileVotePrompt(bool animate) {
    if (PlayerData::isActionFinish) {
        // Already cast, as after a rejoin.
        W::setVisible(voterLayout, false);
        return;
    }
    // A player who may not vote still gets the panel, with a text saying so and no give-up button.
    // The marks in tiredUp go into the decision, so they must not be cleared before this.
    const bool mayVote = mayVoteInExile(LocalPlayer::fromTable(), PlayerData::tiredUp);
    W::setText(voterLayout, "txt_title", mayVote ? "点击玩家头像进行投票" : "您无法投票");
    W::setVisible(voterLayout, "btn_giveup", mayVote);
    W::setVisible(voterLayout, true);
    if (animate) playOnce(voterTimeline, "voterAnimation");
}

void MainGameS::getToupiao(bool animate) {
    if (PlayerData::isActionFinish) {
        W::setVisible(voterLayout, false);
        return;
    }
    // Uses the same panel as the exile vote but decides by sheriffUp, which must still hold the
    // candidates; sheriffWin would erase them.
    const bool mayVote = mayVoteForSheriff(LocalPlayer::fromTable(), PlayerData::sheriffUp);
    W::setText(voterLayout, "txt_title", mayVote ? "点击玩家头像进行投票" : "您无法投票");
    W::setVisible(voterLayout, "btn_giveup", mayVote);
    W::setVisible(voterLayout, true);
    if (animate) playOnce(voterTimeline, "voterAnimation");
}

void MainGameS::getSheriffAndHunter() {
    PlayerData::sheriffAndHunter = sheriffAndHunterOnEntry(LocalPlayer::fromTable(), PlayerData::sheriffId);
}

void MainGameS::showSheriffBtn() {
    // False is written too, so the panel is closed for anyone who isn't the sheriff.
    W::setVisible(sayOrderLayout, LocalPlayer::fromTable().sits(PlayerData::sheriffId));
}

void MainGameS::getPlayerDieMessage() {
    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        W::setVisible(rootNode, numbered("s_headDead_%d", seat + 1), PlayerData::allPlayerDie[seat]);
    }
}

void MainGameS::getDays() { W::setText(rootNode, "txt_day", std::to_string(PlayerData::dayCount)); }

// Rebuilds sheriffUp from sheriffId: with sheriffId 3, seat 3 gets 2 and all others 0. This also
// erases the candidates' 1, so it must not run while an election is still open.
void MainGameS::sheriffWin() {
    // A sheriff seat outside the table means no sheriff.
    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        PlayerData::sheriffUp[seat] = seat == PlayerData::sheriffId ? 2 : 0;
    }
    getSheriffUp();
}

void MainGameS::resetAllRes() {
    hideSelectId();
    for (bool& candidate : PlayerData::tiredUp) candidate = false;
    getPKIcon();
    PlayerData::isPK = false;
    PlayerData::isTiredUp = false;
    for (engine::Node* layout : {guardLayout, witchLayout, policeElectionLayout, changeSayLayout, voterLayout,
                                 sheriffTicketsLayout, sheriffResultLayout, deadInfoLayout, sayOrderLayout,
                                 exileTicketsLayout, deadSkillLayout}) {
        W::setVisible(layout, false);
    }
    // Back to the antidote question for the next night.
    witchPoisonStep = 0;
    PlayerData::nowDie1 = -1;
    PlayerData::nowDie2 = -1;
}

void MainGameS::fillDeathHead(engine::Node* head, int seat) {
    if (!head) return;
    head->setVisible(true);
    W::setTexture(head, "s_headNumber", seatNumberPicture(seat));
    loadHead(head, "i_headImage", seat);
}

void MainGameS::showDieMessage() {
    engine::Node* heads = W::find(deadInfoLayout, "s_deadHead");
    W::setVisible(heads, false);
    W::setVisible(deadInfoLayout, "i_noDeadInfo", false);
    engine::Node* one = heads ? heads->getChildByTag(660) : nullptr;
    engine::Node* first = heads ? heads->getChildByTag(661) : nullptr;
    engine::Node* second = heads ? heads->getChildByTag(662) : nullptr;
    // An earlier notice may have left another arrangement, one head or two, so everything is
    // hidden before choosing.
    W::setVisible(one, false);
    W::setVisible(first, false);
    W::setVisible(second, false);

    engine::log("死亡信息开始 %d,%d", PlayerData::nowDie1, PlayerData::nowDie2);
    MiMusic::getInstrins()->showEffic(1);
    // A death seat outside the table means nobody; a lone death in the second
    // slot is still shown.
    int dead1 = isSeat(PlayerData::nowDie1) ? PlayerData::nowDie1 : -1;
    int dead2 = isSeat(PlayerData::nowDie2) ? PlayerData::nowDie2 : -1;
    // Afterwards a single death is in dead1: seats -1 and 4 become 4 and -1. So dead1 == -1 alone
    // means that nobody died.
    if (dead1 == -1) std::swap(dead1, dead2);
    if (dead1 == -1) {
        W::setVisible(deadInfoLayout, "i_noDeadInfo", true);
    } else if (dead2 == -1 || dead1 == dead2) {
        // The same seat in both slots counts as one death and takes the middle head; two different
        // seats take the left and right ones.
        W::setVisible(heads, true);
        fillDeathHead(one, dead1);
        PlayerData::isHunterKill = false;
    } else {
        W::setVisible(heads, true);
        fillDeathHead(first, dead1);
        fillDeathHead(second, dead2);
        PlayerData::isHunterKill = false;
    }
    W::setVisible(deadInfoLayout, true);
    playOnce(deadInfoTimeline, "DeadInfoAnimation");
    PlayerData::nowDie1 = -1;
    PlayerData::nowDie2 = -1;
    engine::log("死亡信息重置 %d,%d", PlayerData::nowDie1, PlayerData::nowDie2);
}

void MainGameS::showGameOverReport() {
    const int selfSeat = isSeat(PlayerData::selfSeatId) ? PlayerData::selfSeatId : -1;
    // Gives each seat its place in the report, counted from 1, with 0 for a seat that has none. An
    // unseated player goes in as -1, which no seat of the loop equals.
    const std::array<int, 12> places =
        reportPlaces(PlayerData::playerIdentity, selfSeat, PlayerData::selfIdentity);
    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        const int place = places[seat];
        if (place == 0) continue;
        if (seat == selfSeat) {
            W::setTexture(gameOverLayout, numbered("i_numberBJ_%d", place), "commonImage/mgs_numberSelfBJ.png");
        }
        W::setTexture(gameOverLayout, numbered("s_number_%d", place), seatNumberPicture(seat));
        if (PlayerData::allPlayerDie[seat]) W::setVisible(gameOverLayout, numbered("s_headDead_%d", place), true);
        loadHead(gameOverLayout, numbered("i_headImage_%d", place), seat);
        W::setText(gameOverLayout, numbered("txt_name_%d", place), PlayerData::allPlayerName[seat]);
    }

    const bool goodWon = goodSideWon(PlayerData::winID);
    const char* const success = "GameOverLayer/gol_signResult_success.png";
    const char* const fail = "GameOverLayer/gol_signResult_fail.png";
    // s_signResult_shen and s_signResult_min share the good side's result and s_signResult_worf
    // gets the opposite, so exactly one side is marked as successful.
    W::setTexture(gameOverLayout, "s_signResult_shen", goodWon ? success : fail);
    W::setTexture(gameOverLayout, "s_signResult_min", goodWon ? success : fail);
    W::setTexture(gameOverLayout, "s_signResult_worf", goodWon ? fail : success);

    const bool won = localPlayerWon(PlayerData::winID, PlayerData::selfIdentity);
    W::setTexture(gameOverLayout, "s_result",
                  won ? "GameOverLayer/gol_ResultTitle_success.png" : "GameOverLayer/gol_ResultTitle_fail.png");
    W::setTexture(gameOverLayout, "background",
                  won ? "GameOverLayer/gol_ResultBJ_success.png" : "GameOverLayer/gol_ResultBJ_fail.png");
    W::setVisible(gameOverLayout, true);
}

void MainGameS::scheduleStarChange() {
    // Decided now and copied into the timer, so a change in PlayerData during the second of delay
    // has no effect.
    const bool won = localPlayerWon(PlayerData::winID, PlayerData::selfIdentity);
    if (LocalStateData::gameArenaType == LocalStateData::NO_ARENA) {
        scheduleOnce(
            [this, won](float) {
                auto* tournament = GameTournamentLayer::create();
                if (!tournament) return;
                tournament->setStarChangeType(won ? 1 : -1);
                // Order 100 lies over the game-over panel at 10 and under the reconnect layer at
                // 110.
                addChild(tournament, 100);
            },
            1.0f, "scheduler_fafangjinjijiangli");
    }
}
