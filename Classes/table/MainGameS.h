#pragma once

#include <string>
#include <vector>

#include "engine/Map.h"
#include "KZScene.h"
#include "TableCountdown.h"
#include "TableFlagPoll.h"
#include "TableGiftDispatch.h"
#include "TablePhaseLayers.h"
#include "TableRequests.h"
#include "TableVoiceRoom.h"
#include "TableVoteBoard.h"
#include "PhaseLayerFrame.h"
#include "TableRules.h"
#include "engine/Vector.h"
#include "VoteTally.h"
#include "WidgetLookup.h"
#include "engine/ui/Widget.h"

namespace engine {
class SpriteFrame;
class Sprite;
class Timeline;
class SkeletonAnimation;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class IdentityShowLayer;
class CloseEyesLayer;
class OpenEyesLayer;
class NightCommonLayer;
class NightProphetSkillLayer;
class SetupOfGameLayer;
class DayProgressNode;
class MicroPhoneOfGameNode;
class GameGiftInfoModel;
class GameGiftSelectLayer;
class GameGiftShowLayer;
class GameStoreAlertLayer;

// The 12-seat table of the standard rule set. It holds no socket code: the
// table's receive path fills PlayerData, and the scene polls it on the main
// thread, shows the phase the server is in, and sends the player's actions
// through its TableRequests (NetContral's unless set). Built whole in the
// constructor; leaves by replacing the scene stack with the main menu.
//
// The scene's methods are spread over a few files by concern:
//   MainGameS.cpp        construction, schedules, observers, voice room, leaving
//   MainGameSLayout.cpp  building the table from its designer layouts
//   MainGameSStates.cpp  the state machine and its helpers
//   MainGameSEvents.cpp  the poll's event handlers: speaker, hands, badges, picks, gifts
//   MainGameSTallies.cpp the vote tallies, the election result and the vote-pattern board
//   MainGameSInput.cpp   seat taps, the prompts' buttons, gift throws
//   MainGameSSide.cpp    the player card and the toasts
class MainGameS : public KZScene {
public:
    using TouchEventType = engine::ui::Widget::TouchEventType;

    static MainGameS* create();
    ~MainGameS() override;

    // ---- Countdown and voice room
    void resetStateTime(int seconds);
    void enterVideoRoom();
    void quitVideoRoom();
    void changeRole();

    // ---- State machine: applies `shownState`; the return from the
    // background passes over it again to show it (TableRules::EntryPass).
    void updateState(TableRules::EntryPass pass = TableRules::EntryPass::Enter);
    void getToupiao(bool animate = true);
    void getSheriffAndHunter();
    void showDieMessage();
    void getPlayerDieMessage();
    void showSheriffBtn();
    void resetAllRes();
    void sheriffWin();
    void getDays();
    void judgeAddTime();

    // ---- Layout
    void initRes();
    void registHead();
    void hideSelectId();
    void hideHand();

    // ---- Polls
    void gameUpdate(float dt);
    void updateIdentity(float dt);
    void updateSelect(float dt);

    // ---- Event handlers of the game in play
    // Thrown gifts taken off the table state, and the gift displays rebuilt
    // after a rejoin.
    void showReceivedGifts(const engine::Vector<GameGiftInfoModel*>& gifts);
    void refreshGiftDisplays();
    void getSay();
    void getSheriffUp();
    void getPKIcon();
    void miPlayBomm();

    // ---- Tallies
    void showSheriffSelectMessage();
    void showSheriffElectionInfo();
    void showTicketDieOrDieInfo();
    void showTicketModelLayerWithDay(int day);

    // ---- Side features
    void showInformAgainstLayer(int seat);
    void selectGiftAndRoleBtnWithIndex(int index, bool lockOther);
    void reportSuccessAnimation();
    void addTimeSuccessAnimation();
    void startLianziAnimation();
    void playTimeEndAnimation();
    void stopTimeEndAnimation();
    void appWillEnterForeground(engine::Ref* object);
    void nightOptionOver(engine::Ref* object);

    // ---- Input
    void headClick(engine::Ref* sender, TouchEventType type);
    // A gift picked in the gift picker (its item index).
    void giftPicked(engine::Ref* sender, int index);

    // ---- The game-over report's buttons and the settings panel's quit
    void backFromGameOver();
    // Screenshot of the report, offered to the share board; the picture is
    // deleted once it was shared.
    void shareGameOver();
    void quitFromSettings();

    // What the scene last applied and the seconds its countdown shows.
    int getShownState() const { return shownState; }
    // Where the player's actions go; a test may put a recorder behind it.
    TableRequests& requests() const { return *tableRequests; }
    void setRequests(TableRequests& requests) { tableRequests = &requests; }
    int getStateSeconds() const { return countdown.seconds(); }
    bool isNightActionDone() const { return nightActionDone; }

private:
    MainGameS();

    void registerNotification();
    // The ordered flag poll's list: each table flag with its handler.
    void listPolledFlags();
    void installSchedules();
    void updateStateTime();
    void reconnectIfDown();
    void leaveTable(bool fromSettings);
    void playEntrySound(int state);
    // The wolves agreed on the night's kill: their prompt closes.
    void wolvesAgreed();
    // The victim and potions can follow the witch's turn: her open prompt is filled again.
    void witchLearns();

    // Parts of the build.
    void buildSpriteFrames();
    void buildOwnSeat();
    void buildDeathNoticeHeads();
    void buildLayouts();
    void buildGiftLayers();
    void wireButtons();
    void wirePlayButtons();
    engine::Node* loadLayout(const std::string& file, engine::Timeline** timeline = nullptr);

    // The game in play.
    void showGiftOnDisplay(GameGiftInfoModel* gift);
    void deadPlayerGivesUp();
    void showToast(const std::string& picture);
    void guardGivesUp();
    void witchSaves();
    void witchDeclinesAntidote();
    void witchSkipsPoison();
    void wolfGivesUp();
    void runForSheriff();
    void withdrawFromElection();
    void abstainFromVote();
    void endSpeech();

    // Prompts of the state machine.
    // Hides what TableRules::hiddenOnEntry lists for the state.
    void hideOnEntry(int state);
    void showWitchPrompt(bool fadeIn);
    void showDeadSkillPrompt();
    void showExileVotePrompt(bool animate);
    void showGameOverReport();
    // The ladder's star change, shown once a second after the report.
    void scheduleStarChange();
    // Copies the server's state, plays its entry sound and enters it in full.
    void enterState(int state);
    void fillDeathHead(engine::Node* head, int seat);

    // Builds the own seat's marks, identity sign and card again when the own
    // seat or identity changed since they were built.
    void refreshOwnSeatIfChanged();
    // The own seat, identity card and sign were last built for these.
    int builtSeat = -2;
    int builtIdentity = -2;

    // Members, as the table's state machine and polls use them.
    int shownState = -1;
    int witchPoisonStep = 0;
    TableCountdown countdown;  // the state's seconds
    bool nightActionDone = false;
    int viewedVoteDay = 0;
    bool electionTieSeen = false;
    engine::Node* reconnectLayer = nullptr;
    engine::Node* rootNode = nullptr;
    engine::ui::Button* addTimeButton = nullptr;
    engine::ui::Button* giftTabButton = nullptr;
    engine::ui::Button* logicButton = nullptr;
    engine::ui::Button* identityTabButton = nullptr;
    IdentityShowLayer* identityShowLayer = nullptr;
    CloseEyesLayer* closeEyesLayer = nullptr;
    OpenEyesLayer* openEyesLayer = nullptr;
    engine::SkeletonAnimation* curtainAnimation = nullptr;
    NightProphetSkillLayer* nightProphetSkillLayer = nullptr;
    engine::Node* witchLayout = nullptr;
    engine::Node* guardLayout = nullptr;
    NightCommonLayer* nightCommonLayer = nullptr;
    engine::Node* wolfBoomLayout = nullptr;
    engine::Node* wolfLayout = nullptr;
    engine::Node* deadSkillLayout = nullptr;
    engine::Node* reportLayout = nullptr;
    engine::Node* reportInfoLayout = nullptr;
    SetupOfGameLayer* setupLayer = nullptr;
    engine::ui::Text* moneyText = nullptr;
    engine::Node* guardSignNode = nullptr;
    engine::Timeline* guardSignTimeline = nullptr;
    engine::Node* wolfSignNode = nullptr;
    engine::Timeline* wolfSignTimeline = nullptr;
    engine::Node* voterSignNode = nullptr;
    engine::Timeline* voterSignTimeline = nullptr;
    engine::Node* policeElectionLayout = nullptr;
    engine::Timeline* policeElectionTimeline = nullptr;
    engine::Node* voterLayout = nullptr;
    engine::Timeline* voterTimeline = nullptr;
    engine::Node* sheriffTicketsLayout = nullptr;
    engine::Timeline* sheriffTicketsTimeline = nullptr;
    engine::Node* sheriffResultLayout = nullptr;
    engine::Timeline* sheriffResultTimeline = nullptr;
    engine::Node* changeSayLayout = nullptr;
    engine::Timeline* changeSayTimeline = nullptr;
    engine::Node* deadInfoLayout = nullptr;
    engine::Timeline* deadInfoTimeline = nullptr;
    engine::Node* sayOrderLayout = nullptr;
    engine::Node* exileTicketsLayout = nullptr;
    engine::Timeline* exileTicketsTimeline = nullptr;
    engine::Node* voteModelLayout = nullptr;
    engine::Node* gameOverLayout = nullptr;
    engine::Node* wolfBoomAnimationLayout = nullptr;
    DayProgressNode* dayProgressNode = nullptr;
    GameGiftSelectLayer* giftSelectLayer = nullptr;
    TableRequests* tableRequests = &standardTableRequests();
    TableGiftDispatch giftDispatch;  // the seats' gift displays and the thrown gifts
    TableFlagPoll flagPoll;  // the poll's events, in order
    TableVoiceRoom voiceRoom;
    TablePhaseLayers phaseLayers;  // told every state
    TableVoteBoard electionTallyBoard;  // the sheriff election's tally
    TableVoteBoard exileTallyBoard;     // the exile vote's tally
    GameStoreAlertLayer* storeAlertLayer = nullptr;
    engine::Timeline* sceneTimeline = nullptr;
    engine::Map<int, engine::SpriteFrame*> identitySignFrames;
    engine::Map<int, engine::SpriteFrame*> identityCardFrames;
    engine::Map<int, engine::SpriteFrame*> seatNumberFrames;
    std::vector<engine::Vec2> headPositions;
    engine::Vector<MicroPhoneOfGameNode*> microphones;

    // Timelines the scene keeps a reference on (released when it goes).
    std::vector<engine::Timeline*> ownedTimelines;
};
