#pragma once

#include <functional>
#include <string>
#include <vector>

#include "KZScene.h"
#include "TableCountdown.h"
#include "TableFlagPoll.h"
#include "TableGiftDispatch.h"
#include "TablePhaseLayers.h"
#include "TableRules.h"
#include "TableVoiceRoom.h"
#include "TableVoteBoard.h"
#include "VariantPlayRules.h"
#include "VariantTraits.h"
#include "engine/Log.h"
#include "engine/Vector.h"

namespace engine {
class Node;
class Timeline;
class SkeletonAnimation;
class Sprite;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class KZGameUpdateDelegate;
class HeadBoxOfGameNode;
class IdentityShowLayer;
class CloseEyesLayer;
class OpenEyesLayer;
class NightCommonLayer;
class NightWarlockSkillLayer;
class NightWorfSkillLayer;
class NightProphetSkillLayer;
class NightGuardSkillLayer;
class DayWorfBoomSkillLayer;
class WorfKingBoomSkillLayer;
class DayBearRoarReminderLayer;
class KnightDuelLayer;
class SheriffElectedLayer;
class SpeakLayer;
class VoterLayer;
class DeadInfoNoticeLayer;
class PoliceShieldHandoverLayer;
class DayHunterSkillLayer;
class GameOverLayer;
class SetupOfGameLayer;
class DayProgressNode;
class GameGiftSelectLayer;
class GameStoreAlertLayer;
class InformAgainstLayer;

// One table of a variant rule set: the Bear tables at 12 and 6 seats and the
// standard table at 6 (MainGameOfBearScene, MainGameOfBearModeScene,
// MainGameOfProphetScene pass their VariantTraits). It never reads a socket:
// the table connection's receive path fills PlayerData on the main thread,
// the scene polls it every 0.1 s and enters each new game state, and it sends
// the player's actions through its traits' requests. Built whole in the
// constructor; leaves by replacing the scene stack with the main menu.
//
// Every seat the server names is used only inside the table's seats; at a
// 6-seat table seats 6..11 are nobody.
//
// The methods are spread over a few files by concern:
//   VariantTableScene.cpp        construction, destruction, schedules, voice room, leaving
//   VariantTableSceneLayout.cpp  building the table from its designer layouts
//   VariantTableSceneStates.cpp  the poll and the entry into each game state
//   VariantTableSceneMarks.cpp   seat marks, the bottom panel, the table's animations
//   VariantTableSceneInput.cpp   seat taps, buttons, the phase layers' answers, gifts
class VariantTableScene : public KZScene {
public:
    ~VariantTableScene() override;

    const VariantTraits& traits() const { return _traits; }
    int seats() const { return _traits.table.seats; }

    // ---- Poll and state entry
    void updateOfGame(float dt);
    // Enters `_gameState`; the second pass after a return from the
    // background shows it again without repeating its one-shot steps.
    void gameStateUpdate(TableRules::EntryPass pass = TableRules::EntryPass::Enter);

    // ---- Countdown, rejoin, foreground, leaving, voice room
    void resetStateTime(int seconds, int warn);
    void addStateTime(int seconds);
    void appWillEnterForeground(engine::Ref* object);
    void quitGame();
    void enterVideoRoom();
    void quitVideoRoom();
    void changeRole();

    // ---- Marks and the bottom panel
    void getSpokesperson();
    void getSheriffHandUpInfo();
    void getSheriffElectionInfo();
    void getVoterPKSign();
    void finishOperationOfNightWorfState();
    void setupTicketSelectSignVisible(bool visible, int seat);
    void setupWorfkillSignVisible(bool visible, int seat);
    // The guard's mark; a table without it (the Bear tables) does nothing.
    void setupGuardSignVisible(bool visible, int seat);
    void selectGiftAndRoleBtnWithIndex(int index, bool lockOther);
    void updateShowDaySkillButton();
    void updateAddTimeBtnEnable();
    void showLianziAnimation();
    void showTimeEndAnimation();
    void stopTimeEndAnimation();
    void addTimeSuccessAnimation();

    // ---- The player's input (VariantTableSceneInput.cpp): the seat-tap
    // callback handed to every head and the gift picker call these.
    void onSeatTapped(int seat);
    void onGiftPicked(int index);
    // The report dialog of a seat of the table, filled from the table state.
    void showInformAgainstLayer(int seat);

    // ---- The day's tally boards (VariantTableSceneBoards.cpp)
    void showSheriffElectionVoterResult();
    void showSheriffElectionResult();
    void showOutPersonVoterResultLayer();
    // The deaths of the exile, only while the table shows the exile result.
    void showDeadInfoNotice();

    // ---- Read by tests and by the input
    int gameState() const { return _gameState; }
    int stateTime() const { return _countdown.seconds(); }
    int showDay() const { return _showDay; }
    HeadBoxOfGameNode* head(int seat) const;
    const engine::Vector<HeadBoxOfGameNode*>& heads() const { return _headBoxes; }
    engine::Node* rootNode() const { return _rootNode; }
    engine::Node* headsLayer() const { return _headsLayer; }
    DayProgressNode* dayProgressNode() const { return _dayProgressNode; }
    engine::ui::Button* daySkillButton() const { return _btn_daySkill; }
    engine::ui::Button* addTimeButton() const { return _btn_addTime; }
    engine::Node* guardSignNode() const { return _signPladinSkillNode; }
    engine::Node* wolfKillSignNode() const { return _signWorfSkillNode; }
    engine::Node* voteSignNode() const { return _signVetorSkillNode; }
    engine::Node* reconnectNode() const { return _reConnectNode; }
    const TableGiftDispatch& gifts() const { return _gifts; }
    engine::Node* sheriffBoardNode() const { return _policeElectedTicketsNode; }
    engine::Node* exileBoardNode() const { return _outPersonTicketsNode; }
    engine::Node* sheriffResultNode() const { return _policeElectedResultNode; }
    const TableVoteBoard& sheriffBoard() const { return _sheriffBoard; }
    const TableVoteBoard& exileBoard() const { return _exileBoard; }
    // The phase layers, in the order each state is told to them.
    const TablePhaseLayers& phaseLayers() const { return _phaseLayers; }

protected:
    explicit VariantTableScene(const VariantTraits& traits);

    // "<class> create success" once the scene was made; null stays null.
    template <class TableScene>
    static TableScene* logCreated(TableScene* scene);

    // The vote boards' state: a sheriff tally already held on screen as a
    // tie, and the boards' heads (index = seat, then the abstention sign).
    bool _sheriffVoteTied = false;
    TableVoteBoard _sheriffBoard;
    TableVoteBoard _exileBoard;

private:
    void registerNotification();
    void initHeadsClickedCallback();
    void listFlags();
    void initScheduler();
    void updateStateTime();
    void reconnectIfDown();

    // Layout.
    void loadSubview();
    void buildIdentityCard();
    void buildHeads();
    void buildMarks();
    void buildPhaseLayers();
    void wireButtons();
    engine::Node* loadLayout(const std::string& file, engine::Timeline** timeline = nullptr);
    // The own card, identity sign, day-skill picture, own head and reveal
    // again when the own seat or identity changed since they were built.
    void refreshOwnSeatIfChanged();

    // State entry.
    void playEntrySound(int state);
    void enterCountdown(int state, bool countdownRuns, bool barRuns);
    // Hides what VariantRules::hiddenOnEntry lists for the state.
    void hideOnEntry(int state);
    void enterGameOver(TableRules::EntryPass pass);
    void showStarChange();
    void applyHands(VariantRules::Hands hands);
    void updateSheriffElectedResult();
    void updateSheriffSelectSpeakOrder();
    void updateDeadInfoResult(bool notice, bool tally);
    void updatePlayerHandUpState();
    void resetHeadStateResources();
    void resetAllResources();
    void nobodySpeaks();
    // The poll's own steps.
    void showKnownIdentities();
    void showWolfPicks();
    void wolvesAgreed();
    void moveMark(engine::Node* mark, int seat);

    TableRules::LocalPlayer self() const;

    // Tally boards.
    void loadSheriffElectionVoterLayer();
    void loadOutPersonVoterResultLayer();
    void noticeDeaths();
    void showDeaths(int first, int second);

    // Input.
    void wireInput();
    TablePlayRules::SeatTapContext tapContext(int seat) const;
    bool deadSkillPromptOpen() const;
    void showPrompt(VariantPlayRules::Prompt prompt, bool visible);
    // State 10 at the 6-seat standard table: the hunter's or the badge's prompt.
    void showDeadSkillPrompt();
    void daySkillPressed();
    void deadPlayerGivesUp();

    VariantTraits _traits;
    int _gameState = -1;
    TableCountdown _countdown;  // the state's seconds; -1 for up to a second once run out
    int _showDay = 0;
    int _builtSeat = -2;
    int _builtIdentity = -2;
    engine::Vector<HeadBoxOfGameNode*> _headBoxes;
    std::function<void(int)> headsClickedCallback;

    engine::Node* _rootNode = nullptr;
    engine::ui::Text* _txt_day = nullptr;
    engine::ui::Button* _btn_addTime = nullptr;
    engine::ui::Button* _btn_piaoxing = nullptr;
    engine::ui::Button* _btn_luoji = nullptr;
    engine::ui::Button* _btn_role = nullptr;
    engine::ui::Button* _btn_setup = nullptr;
    engine::ui::Button* _btn_daySkill = nullptr;
    engine::ui::Text* _txt_zs = nullptr;
    engine::Sprite* _s_userIDSign = nullptr;
    engine::SkeletonAnimation* _bottomGlowAnimation = nullptr;
    engine::SkeletonAnimation* _identityAnimation = nullptr;
    engine::SkeletonAnimation* _curtainAnimation = nullptr;
    engine::Timeline* _sceneTimeline = nullptr;
    engine::Node* _headsLayer = nullptr;
    IdentityShowLayer* _identityShowLayer = nullptr;
    CloseEyesLayer* _closeEyesLayer = nullptr;
    OpenEyesLayer* _openEyesLayer = nullptr;
    NightCommonLayer* _nightCommonLayer = nullptr;
    NightWarlockSkillLayer* _nightWarlockSkillLayer = nullptr;
    NightWorfSkillLayer* _nightWorfSkillLayer = nullptr;
    NightProphetSkillLayer* _nightProphetSkillLayer = nullptr;
    NightGuardSkillLayer* _nightGuardSkillLayer = nullptr;
    DayWorfBoomSkillLayer* _dayWorfBoomSkillLayer = nullptr;
    WorfKingBoomSkillLayer* _worfKingBoomSkillLayer = nullptr;
    DayBearRoarReminderLayer* _dayBearRoarReminderLayer = nullptr;
    KnightDuelLayer* _knightDuelLayer = nullptr;
    DayProgressNode* _dayProgressNode = nullptr;
    engine::Node* _signVetorSkillNode = nullptr;
    engine::Timeline* _signVetorSkillTimeline = nullptr;
    engine::Node* _signWorfSkillNode = nullptr;
    engine::Timeline* _signWorfSkillTimeline = nullptr;
    engine::Node* _signPladinSkillNode = nullptr;
    engine::Timeline* _signPladinSkillTimeline = nullptr;
    SheriffElectedLayer* _sheriffElectedLayer = nullptr;
    engine::Node* _policeElectedTicketsNode = nullptr;
    engine::Timeline* _policeElectedTicketsTimeline = nullptr;
    engine::Node* _policeElectedResultNode = nullptr;
    engine::Timeline* _policeElectedResultTimeline = nullptr;
    SpeakLayer* _speakLayer = nullptr;
    engine::Node* _policeSelectSayOrderNode = nullptr;
    VoterLayer* _voterLayer = nullptr;
    engine::Node* _outPersonTicketsNode = nullptr;
    engine::Timeline* _outPersonTicketsTimeline = nullptr;
    DeadInfoNoticeLayer* _deadInfoNoticeLayer = nullptr;
    PoliceShieldHandoverLayer* _policeShieldHandoverLayer = nullptr;
    DayHunterSkillLayer* _dayHunterSkillLayer = nullptr;
    GameOverLayer* _gameOverLayer = nullptr;
    SetupOfGameLayer* _setupOfGameLayer = nullptr;
    InformAgainstLayer* _informAgainstLayer = nullptr;
    engine::Node* _reConnectNode = nullptr;
    GameGiftSelectLayer* _giftSelectLayer = nullptr;
    TableGiftDispatch _gifts;  // the seats' gift displays and the thrown gifts
    TableFlagPoll _flags;      // the poll's flags, in order
    TableVoiceRoom _voiceRoom;
    GameStoreAlertLayer* _storeAlertLayer = nullptr;

    TablePhaseLayers _phaseLayers;
    // Timelines the scene keeps a reference on (released when it goes).
    std::vector<engine::Timeline*> _ownedTimelines;
};

template <class TableScene>
TableScene* VariantTableScene::logCreated(TableScene* scene) {
    if (scene) engine::log("%s create success", scene->traits().className);
    return scene;
}
