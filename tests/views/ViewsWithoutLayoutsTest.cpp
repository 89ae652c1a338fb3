// Every view over an empty resource folder: no designer file, picture or
// animation loads. Each view is built on the running scene and driven through
// a game's states for each identity of the local player; the log names every
// designer file it could not load, and nothing the view keeps is freed under
// it (the suite runs under AddressSanitizer). A new view adds its row.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AchievementListLayer.h"
#include "ApplyTeamAlertLayer.h"
#include "ChangePlayerHeadLayer.h"
#include "CloseEyesLayer.h"
#include "DayBearRoarReminderLayer.h"
#include "DayHunterSkillLayer.h"
#include "DayWorfBoomSkillLayer.h"
#include "DeadInfoNoticeLayer.h"
#include "ExchangeRMBLayer.h"
#include "ExperienceOrbLayer.h"
#include "FriendInfoModel.h"
#include "FriendOfTeamCellNode.h"
#include "GameEmailLayer.h"
#include "GameGiftSelectLayer.h"
#include "GameNoticeInfoLayer.h"
#include "GameNoticeLayer.h"
#include "GameOverLayer.h"
#include "GamePerformanceLayer.h"
#include "GameStoreAlertLayer.h"
#include "HeadOfTeamNode.h"
#include "GameStates.h"
#include "IdentityShowLayer.h"
#include "KZGameUpdateDelegate.h"
#include "KnightDuelLayer.h"
#include "LocalStateData.h"
#include "LoginScene.h"
#include "MainGameS.h"
#include "MiMusic.h"
#include "NightCommonLayer.h"
#include "NightGuardSkillLayer.h"
#include "NightProphetSkillLayer.h"
#include "NightWarlockSkillLayer.h"
#include "NightWorfSkillLayer.h"
#include "NotificationNames.h"
#include "OpenEyesLayer.h"
#include "PersonalInfoLayer.h"
#include "PlayerData.h"
#include "PoliceShieldHandoverLayer.h"
#include "ShareSignInLayer.h"
#include "SheriffElectedLayer.h"
#include "SpeakLayer.h"
#include "StoreLayer.h"
#include "TeamForGameScene.h"
#include "TicketsResultLayer.h"
#include "UserData.h"
#include "UserInfoModel.h"
#include "VoterLayer.h"
#include "WidgetLookup.h"
#include "WorfKingBoomSkillLayer.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Values.h"
#include "support/EngineTest.h"
#include "jni/JavaCallRecorder.h"

using namespace engine;

namespace {

namespace GS = GameStates;

// A game as a table goes through it: two nights and days, the dead sheriff's
// badge, the Bear and knight states, the end.
const int kGame[] = {
    GS::stateShowIdentity,  GS::stateCloseEyes,     GS::stateNightAction,     GS::stateWitchAction,
    GS::stateSheriffSignUp, GS::stateSheriffSpeech, GS::stateSheriffVote,     GS::stateSheriffElected,
    GS::stateDeathNotice,   GS::stateLastWords,     GS::stateDeadSkill,       GS::stateSheriffOrder,
    GS::stateDaySpeech,     GS::stateExileVote,     GS::stateExileResult,     GS::stateExileLastWords,
    GS::stateCloseEyes,     GS::stateNightAction,   GS::stateWitchAction,     GS::stateOpenEyes,
    GS::stateDeathNotice,   GS::stateHunterShot,    GS::stateBearRoar,        GS::stateKnightDuel,
    GS::stateWhiteWolfKingKill, GS::stateWhiteWolfKingSettle, GS::stateDaySpeech, GS::stateGameOver,
};

// Each row of views() is played once per entry, so an identity added here lengthens the run by a
// full pass over the table.
const int kIdentities[] = {PlayerData::IDENTITY_WOLF,    PlayerData::IDENTITY_VILLAGER, PlayerData::IDENTITY_HUNTER,
                           PlayerData::IDENTITY_PROPHET, PlayerData::IDENTITY_WITCH,    PlayerData::IDENTITY_GUARD};
// The local player's index into the per-seat arrays, counted from 0: seatEveryone names this seat
// "p4". serverEnters also makes it the elected sheriff and the day's speaker, so the views get to
// show the local player in both roles.
constexpr int kSelf = 3;

// Time here is the sum of the steps handed to the main loop, with no sleep in between:
// runSeconds(0.5) is five calls of mainLoop(0.1f). A wait must therefore cover the timers and
// animations it is meant to let finish, counted in loop time.
void runSeconds(double seconds) {
    auto* director = Director::getInstance();
    for (double t = 0; t < seconds; t += 0.1) director->mainLoop(0.1f);
}

// What the table's receive path writes with a state: a speaker, the dead of
// the night, a sheriff, votes, the result; the flags the scenes poll.
void serverEnters(int state) {
    // The state is written before the fields that go with it, and no frame runs until the caller
    // calls runSeconds, so a view that polls PlayerData sees the state and its data together.
    PlayerData::gameState = state;
    switch (state) {
        case GS::stateNightAction:
            PlayerData::allWorfSelect = 5;
            PlayerData::isUpdateSelect = true;
            break;
        case GS::stateSheriffSignUp:
            PlayerData::sheriffUp[1] = 1;
            PlayerData::isSheriffUp = true;
            break;
        case GS::stateSheriffSpeech:
        case GS::stateLastWords:
        case GS::stateDaySpeech:
        case GS::stateExileLastWords:
            // Both sides of a speech get played: in the day speech the local player has the floor,
            // in the other three states seat 1 does. A view that treats its own turn differently
            // goes through both branches in one game.
            PlayerData::sayId = state == GS::stateDaySpeech ? kSelf : 1;
            PlayerData::isChangeSay = true;
            break;
        case GS::stateSheriffElected:
            PlayerData::sheriffId = kSelf;
            // The map is keyed by day. The election comes before the only stateOpenEyes in kGame,
            // so with the start value from seatEveryone the key is 1.
            PlayerData::ticketSheriffMap[PlayerData::dayCount] = kSelf;
            PlayerData::isUpdateSheriff = true;
            break;
        case GS::stateDeathNotice:
            // kGame passes this state twice, before and after the exile, so nowDie1 goes 6, then 7
            // in the exile result, then 6 again. The dead flags are not taken back in between, so
            // from the exile on both 6 and 7 stay dead.
            PlayerData::nowDie1 = 6;
            PlayerData::allPlayerDie[6] = true;
            PlayerData::isDieUpdate = true;
            break;
        case GS::stateDeadSkill:
        case GS::stateHunterShot:
            // The hunter is the seat that the death notice has just marked dead, so the shot
            // belongs to a dead player, as both of these states expect of the game's order.
            PlayerData::hunterID = 6;
            break;
        case GS::stateExileVote:
            // Every seat votes for 7, the dead one included, which agrees with the seat that the
            // exile result puts out next. Change the two together, or the votes and the result
            // tell different stories.
            for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) PlayerData::allPlayerSelect[seat] = 7;
            break;
        case GS::stateExileResult:
            PlayerData::ticketModelMap[PlayerData::dayCount] = {7, 7, 2, -1};
            PlayerData::nowDie1 = 7;
            PlayerData::allPlayerDie[7] = true;
            PlayerData::isDieUpdate = true;
            break;
        // Moves the game from day 1 to day 2. Data written under the day's key before this point,
        // the sheriff and the exile tickets, stays under 1.
        case GS::stateOpenEyes: ++PlayerData::dayCount; break;
        case GS::stateBearRoar: PlayerData::isBearRoar = true; break;
        case GS::stateKnightDuel:
            PlayerData::knightSeatId = 2;
            PlayerData::knightEnemySeatId = 8;
            break;
        case GS::stateWhiteWolfKingKill: PlayerData::whiteWorfKillSeatId = 9; break;
        case GS::stateGameOver: PlayerData::winID = 1; break;
        // States without a case, such as stateCloseEyes or stateSheriffVote, change nothing but
        // gameState. The views meet them with the data that earlier states left behind.
        default: break;
    }
}

// A phase layer on the running scene, told each state of the game as its
// table tells it, then shown and hidden within the state.
template <class Layer>
std::function<void(Scene*)> phaseLayer(std::function<Layer*()> create) {
    // The factory is captured by value because the returned function is stored in the static table
    // of views() and runs long after phaseLayer has returned. It is called anew in each run, so no
    // layer is carried from one identity to the next.
    return [create](Scene* scene) {
        Layer* layer = create();
        // A fatal assertion leaves only this function. playEveryRow carries on with the file
        // checks and the next identity, so one view that fails to build does not hide the results
        // of the others.
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        for (int state : kGame) {
            serverEnters(state);
            // The data is already in PlayerData when the layer is told of the state, so
            // updateGameState may read it at once. Layers that are not a KZGameUpdateDelegate get
            // no call and depend on what they read from PlayerData themselves.
            if (auto* delegate = dynamic_cast<KZGameUpdateDelegate*>(layer)) delegate->updateGameState(state);
            if (state == GS::stateNightAction) {
                // Posted in both night actions of kGame and to whatever layer is being played,
                // whether or not the local player is the prophet. Layers that observe it must cope
                // with a result at that moment, before they are shown.
                NotificationCenter::getInstance()->postNotification(NotificationNames::kPerphetCheckUpResultInfo,
                                                                    String::create("0"));
            }
            // From the second state on the layer is hidden during this wait, because the previous
            // turn ended with setVisible(false). Updates thus reach it while hidden as well as
            // shown. One state takes 0.5 + 1.5 + 0.5 = 2.5 seconds, so the 28 states of kGame come
            // to 70 seconds of loop time for each identity.
            runSeconds(0.5);
            layer->setVisible(true);
            runSeconds(1.5);
            layer->setVisible(false);
            runSeconds(0.5);
        }
    };
}

// A panel on the running scene: shown, hidden and shown again, each time
// long enough for its animations to end.
template <class Layer>
std::function<void(Scene*)> panel(std::function<Layer*()> create) {
    return [create](Scene* scene) {
        Layer* layer = create();
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        // The second showing is the point of the sequence: it runs the layer's show code again on
        // whatever the hiding left behind. The panel ends visible and is still on the stage when
        // the next run replaces it.
        for (bool visible : {true, false, true}) {
            layer->setVisible(visible);
            runSeconds(1.5);
        }
    };
}

// A scene of its own, run in place of the stage.
template <class View>
std::function<void(Scene*)> scene(std::function<View*()> create) {
    // The stage passed in is ignored, since the view is a scene itself and cannot be its child.
    // Once replaced, the stage must not be touched again by this function.
    return [create](Scene*) {
        View* view = create();
        ASSERT_NE(view, nullptr);
        Director::getInstance()->replaceScene(view);
        runSeconds(3);
    };
}

// The standard table: built with the seats already known, then the game's
// states from its own poll.
void standardTable(Scene*) {
    auto* table = MainGameS::create();
    ASSERT_NE(table, nullptr);
    table->retain();  // to read what it entered, even once it has left
    Director::getInstance()->replaceScene(table);
    runSeconds(0.5);
    for (int state : kGame) {
        // Unlike in phaseLayer, nothing calls the table about the new state. It has to notice the
        // change in PlayerData by itself while runSeconds turns the main loop.
        serverEnters(state);
        if (state == GS::stateNightAction) {
            NotificationCenter::getInstance()->postNotification(NotificationNames::kPerphetCheckUpResultInfo,
                                                                String::create("0"));
        }
        runSeconds(0.2);
        // The wait before this gives the table two frames of 0.1 to pick up the state. EXPECT is
        // used so that a wrong state does not end the function: the remaining states are still
        // played and the release below is still reached.
        EXPECT_EQ(table->getShownState(), state);
        // Fills the state up to 3 seconds, 0.2 + 2.8, so what the table starts on entering it has
        // time to run before the next state arrives.
        runSeconds(2.8);
    }
    // Balances the retain above. The table may be destroyed here, so it must not be used past this
    // line.
    table->release();
}

// The team room of `mode` with two friends and three members: the room's
// notifications, a search into the ready check and out again, every button
// of the room, its rows and slots, and for a new team the way back.
std::function<void(Scene*)> teamRoom(int mode) {
    return [mode](Scene*) {
        for (int i = 0; i < 2; ++i) {
            auto* mate = new FriendInfoModel();
            // The ids come out as "1000000" and "1000001". The first friend is online and the
            // second already in a team, so the room gets a row of each kind.
            mate->userId = "100000" + std::to_string(i);
            mate->state = i == 0 ? FriendInfoModel::Online : FriendInfoModel::InTeam;
            UserData::storeFriend(mate);
        }
        UserData::setTeamPlayer(1, "u1", "one", "nopic", 2);
        // One member has "nopic" for a head and this one a URL, so both forms of the value go
        // through the slots. Names under .example are reserved, so the URL stands for no real
        // host.
        UserData::setTeamPlayer(2, "u2", "two", "http://heads.example/u2.png", 2);
        auto* room = TeamForGameScene::create(mode);
        ASSERT_NE(room, nullptr);
        Director::getInstance()->replaceScene(room);
        runSeconds(0.5);
        namespace N = NotificationNames;
        for (const char* name : {N::kRefreshPlayerInfosOfTeam, N::kRefreshFriendsList, N::kTeamStartPiPei}) {
            NotificationCenter::getInstance()->postNotification(name);
            runSeconds(0.2);
        }
        // The flag is raised directly, as the receive path would do, and the half second after it
        // gives the room time to react before the cancel notification takes it out again.
        PlayerData::isMatching = true;
        runSeconds(0.5);
        NotificationCenter::getInstance()->postNotification(N::kTeamCancelPiPei);
        runSeconds(0.2);
        const auto ended = ui::Widget::TouchEventType::ENDED;
        // The handlers are called directly with the event that ends a touch, so no widget has to
        // exist to be pressed. The sender is null: a handler that reads it would crash here, and
        // those called this way have to work from the room, row or slot alone.
        room->startPiPeiBtnOnClicked(nullptr, ended);
        for (FriendOfTeamCellNode* row : room->friendRows()) row->applyBtnOnClicked(nullptr, ended);
        for (HeadOfTeamNode* slot : room->memberSlots()) slot->removeBtnOnClicked(nullptr, ended);
        runSeconds(5.5);
        // Only the new team, mode 0, takes the back button. The joined room of mode 1 is left when
        // the next run puts its own stage in place.
        if (mode == 0) {
            room->backBtnOnClicked(nullptr, ended);
            runSeconds(0.5);
        }
        // seatEveryone resets PlayerData but touches only userID in UserData, so this row has to
        // clear the friends and members it stored itself. Otherwise they would carry over into
        // later runs.
        UserData::resetAll();
    };
}

// The team invitation on the running scene, answered by each of its buttons.
void teamInvitation(Scene* scene) {
    UserInfoModel inviter;
    inviter.userId = "u9";
    inviter.head = "http://heads.example/u9.png";
    const auto ended = ui::Widget::TouchEventType::ENDED;
    using Answer = void (ApplyTeamAlertLayer::*)(Ref*, ui::Widget::TouchEventType);
    // Each answer gets an alert of its own, since a button may close the alert it belongs to. The
    // pointer to member lets both go through the same steps: build, show for 0.2 seconds, answer,
    // and 0.2 seconds more for what follows.
    for (Answer answer : {&ApplyTeamAlertLayer::refuseBtnOnClicked, &ApplyTeamAlertLayer::agreeBtnOnClicked}) {
        ApplyTeamAlertLayer* alert = ApplyTeamAlertLayer::createWithModel(&inviter, 10);
        ASSERT_NE(alert, nullptr);
        scene->addChild(alert, 995);
        runSeconds(0.2);
        (alert->*answer)(nullptr, ended);
        runSeconds(0.2);
    }
    // Sets the same 12-seat rules that seatEveryone chose, so the run ends with them whatever the
    // answers did to the rules.
    LocalStateData::setupGameRulesOfNoArena(LocalStateData::RULES_STANDARD_12);
}

// A table the local player sits at with `identity`, every seat filled.
void seatEveryone(int identity) {
    // The reset has to come first, because it would wipe the seats and identity written below.
    PlayerData::resetAll();
    UserData::userID = "u42";
    LocalStateData::setupGameRulesOfNoArena(LocalStateData::RULES_STANDARD_12);
    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        // Seats count from 0 and names from 1: seat 0 is "p1" and the local player's seat 3 is
        // "p4".
        PlayerData::allPlayerName[seat] = "p" + std::to_string(seat + 1);
        PlayerData::allPlayerImg[seat] = "nopic";
        PlayerData::allPlayerLv[seat] = 1;
    }
    PlayerData::selfSeatId = kSelf;
    PlayerData::selfIdentity = identity;
    // The identity is held in two places, by itself and in the table of seats, and both must
    // agree. The other seats keep what resetAll gave them, so a view knows no identity but its
    // own.
    PlayerData::playerIdentity[kSelf] = identity;
    PlayerData::dayCount = 1;
}

// One line of the test table. The same class may have several rows, as GameOverLayer does for 12
// and 6 seats, so the name should also tell the variant: it is what a failure message shows.
struct ViewRow {
    const char* view;
    // Each path must be written exactly as the view asks for it, because playEveryRow searches the
    // log for this text. Folder and class names may differ, and two views may list the same file.
    std::vector<std::string> layouts;  // the designer files it loads
    // Called once for each identity, so it has to build a new view every time and leave no global
    // state behind that seatEveryone does not reset.
    std::function<void(Scene*)> play;  // builds it on the running scene and drives it
};

const std::vector<ViewRow>& views() {
    // Built on the first call and kept for both tests. Only factories are stored, so no view is
    // created here, and arguments such as PlayerData::selfIdentity are read when a row is played,
    // after seatEveryone has set them. Reading them while the table is built would fix one
    // identity for all runs.
    static const std::vector<ViewRow> rows = {
        {"MainGameS",
         {"MainGameScene/MainGameScene.csb", "ReConnectLayer/ReConnectLayer.csb", "HeadKuangNode/HeadKuangNode.csb",
          "ShowTicketsModelLayer/ShowTicketsModelLayer.csb", "NightCommonLayer/NightCommonLayer.csb",
          "NightPladinSkillLayer/NightPladinSkillLayer.csb", "NightWarlockSkillLayer/NightWarlockSkillLayer.csb",
          "NightProphetSkillLayer/NightProphetSkillLayer.csb", "NightWorfSkillLayer/NightWorfSkillLayer.csb",
          "SignPladinSkillNode/SignPladinSkillNode.csb", "SignWorfSkillNode/SignWorfSkillNode.csb",
          "SignVetorSkillNode/SignVetorSkillNode.csb", "PoliceElectionLayer/PoliceElectionLayer.csb",
          "PoliceElectedTicketsLayer/PoliceElectedTicketsLayer.csb",
          "PoliceElectedResultLayer/PoliceElectedResultLayer.csb",
          "PoliceSelectSayOrderLayer/PoliceSelectSayOrderLayer.csb", "VetorLayer/VetorLayer.csb",
          "DeadInfoLayer/DeadInfoLayer.csb", "OutPersonTicketsLayer/OutPersonTicketsLayer.csb",
          "IdentityShowLayer/IdentityShowLayer.csb", "OpenEyesLayer/OpenEyesLayer.csb",
          "CloseEyesLayer/CloseEyesLayer.csb", "ChangeSayLayer/ChangeSayLayer.csb", "GameOverLayer/GameOverLayer.csb",
          "DeadSkillLayer/DeadSkillLayer.csb", "DayWorfSkillLayer/DayWorfSkillLayer.csb",
          "WorfBoomAnimationLayer/WorfBoomAnimationLayer.csb", "InformAgainstLayer/InformAgainstLayer.csb",
          "InformAgainstLayer/InformAgainstInfoLayer.csb", "SetupLayer/SetupOfGameLayer.csb",
          "DayProgressNode/DayProgressNode.csb", "GameGiftSelectLayer/GameGiftSelectLayer.csb",
          "GameStoreAlertLayer/GameStoreAlertLayer.csb"},
         standardTable},
        {"CloseEyesLayer", {"CloseEyesLayer/CloseEyesLayer.csb"}, phaseLayer<CloseEyesLayer>(&CloseEyesLayer::create)},
        {"OpenEyesLayer", {"OpenEyesLayer/OpenEyesLayer.csb"}, phaseLayer<OpenEyesLayer>(&OpenEyesLayer::create)},
        {"IdentityShowLayer",
         {"IdentityShowLayer/IdentityShowLayer.csb"},
         phaseLayer<IdentityShowLayer>([] { return IdentityShowLayer::create(PlayerData::selfIdentity); })},
        {"NightCommonLayer",
         {"NightCommonLayer/NightCommonLayer.csb"},
         phaseLayer<NightCommonLayer>([] { return NightCommonLayer::create(LocalStateData::RULES_STANDARD_12); })},
        {"NightWorfSkillLayer",
         {"NightWorfSkillLayer/NightWorfSkillLayer.csb"},
         phaseLayer<NightWorfSkillLayer>(&NightWorfSkillLayer::create)},
        {"NightGuardSkillLayer",
         {"NightPladinSkillLayer/NightPladinSkillLayer.csb"},
         phaseLayer<NightGuardSkillLayer>(&NightGuardSkillLayer::create)},
        {"NightProphetSkillLayer",
         {"NightProphetSkillLayer/NightProphetSkillLayer.csb"},
         phaseLayer<NightProphetSkillLayer>(&NightProphetSkillLayer::create)},
        {"NightWarlockSkillLayer",
         {"NightWarlockSkillLayer/NightWarlockSkillLayer.csb"},
         phaseLayer<NightWarlockSkillLayer>(&NightWarlockSkillLayer::create)},
        {"SheriffElectedLayer",
         {"PoliceElectionLayer/PoliceElectionLayer.csb"},
         phaseLayer<SheriffElectedLayer>(&SheriffElectedLayer::create)},
        {"SpeakLayer", {"ChangeSayLayer/ChangeSayLayer.csb"}, phaseLayer<SpeakLayer>(&SpeakLayer::create)},
        {"VoterLayer", {"VetorLayer/VetorLayer.csb"}, phaseLayer<VoterLayer>(&VoterLayer::create)},
        {"TicketsResultLayer",
         {"OutPersonTicketsLayer/OutPersonTicketsLayer.csb"},
         phaseLayer<TicketsResultLayer>(&TicketsResultLayer::create)},
        {"DeadInfoNoticeLayer",
         {"DeadInfoLayer/DeadInfoLayer.csb"},
         phaseLayer<DeadInfoNoticeLayer>(&DeadInfoNoticeLayer::create)},
        {"DayHunterSkillLayer",
         {"DeadSkillLayer/DeadSkillLayer.csb"},
         phaseLayer<DayHunterSkillLayer>(&DayHunterSkillLayer::create)},
        {"PoliceShieldHandoverLayer",
         {"DeadSkillLayer/DeadSkillLayer.csb"},
         phaseLayer<PoliceShieldHandoverLayer>(&PoliceShieldHandoverLayer::create)},
        {"DayWorfBoomSkillLayer",
         {"WorfBoomAnimationLayer/WorfBoomAnimationLayer.csb"},
         phaseLayer<DayWorfBoomSkillLayer>(&DayWorfBoomSkillLayer::create)},
        {"WorfKingBoomSkillLayer",
         {"WorfKingBoomSkillLayer/WorfKingBoomSkillLayer.csb"},
         phaseLayer<WorfKingBoomSkillLayer>(&WorfKingBoomSkillLayer::create)},
        {"DayBearRoarReminderLayer",
         {"DayBearRoarReminderLayer/DayBearRoarReminderLayer.csb"},
         phaseLayer<DayBearRoarReminderLayer>(&DayBearRoarReminderLayer::create)},
        {"KnightDuelLayer",
         {"DayKnightSkillLayer/DayKnightSkillLayer.csb", "DeadInfoLayer/DeadInfoLayer.csb"},
         phaseLayer<KnightDuelLayer>(&KnightDuelLayer::create)},
        {"GameOverLayer 12 seats",
         {"GameOverLayer/GameOverLayer.csb"},
         phaseLayer<GameOverLayer>([] { return GameOverLayer::create(LocalStateData::RULES_STANDARD_12); })},
        {"GameOverLayer 6 seats",
         {"GameOverLayer/GameOver6Layer.csb"},
         phaseLayer<GameOverLayer>([] { return GameOverLayer::create(LocalStateData::RULES_STANDARD_6); })},
        {"GameGiftSelectLayer",
         {"GameGiftSelectLayer/GameGiftSelectLayer.csb"},
         panel<GameGiftSelectLayer>(&GameGiftSelectLayer::create)},
        {"GameStoreAlertLayer",
         {"GameStoreAlertLayer/GameStoreAlertLayer.csb"},
         panel<GameStoreAlertLayer>(&GameStoreAlertLayer::create)},
        {"StoreLayer", {"StoreLayer/StoreLayer.csb", "StoreLayer/SelectPayWayLayer.csb"}, panel<StoreLayer>(&StoreLayer::create)},
        {"ExchangeRMBLayer",
         {"ExchangeRMBLayer/ExchangeRMBLayer.csb", "ExchangeRMBLayer/BindingExchangeLayer.csb",
          "ExchangeRMBLayer/ExchangeRecordLayer.csb"},
         panel<ExchangeRMBLayer>(&ExchangeRMBLayer::create)},
        {"ExperienceOrbLayer",
         {"ExperienceOrbLayer/ExperienceOrbLayer.csb", "ExperienceOrbLayer/PresentExpBallAlertLayer.csb"},
         panel<ExperienceOrbLayer>(&ExperienceOrbLayer::create)},
        {"LoginScene", {"LoginScene/LoginScene.csb", "LoginScene/DisclaimerLayer.csb"},
         scene<LoginScene>(&LoginScene::create)},
        {"AchievementListLayer",
         {"AchievementListLayer/AchievementListLayer.csb"},
         panel<AchievementListLayer>(&AchievementListLayer::create)},
        {"ChangePlayerHeadLayer",
         {"PersonalInfoLayer/ChangePlayerHeadLayer.csb"},
         panel<ChangePlayerHeadLayer>(&ChangePlayerHeadLayer::create)},
        {"GameEmailLayer", {"GameEmailLayer/GameEmailLayer.csb"}, panel<GameEmailLayer>(&GameEmailLayer::create)},
        {"GameNoticeInfoLayer",
         {"GameNoticeLayer/GameNoticeInfoLayer.csb"},
         panel<GameNoticeInfoLayer>([] { return GameNoticeInfoLayer::createWithImage("GameNoticeLayer/gnil_watchGame.png"); })},
        {"GameNoticeLayer",
         {"GameNoticeLayer/GameNoticeLayer.csb"},
         panel<GameNoticeLayer>([] { return GameNoticeLayer::createWithImageUrl("http://127.0.0.1:1/notice.png"); })},
        {"GamePerformanceLayer",
         {"GamePerformanceLayer/GamePerformanceLayer.csb"},
         panel<GamePerformanceLayer>(&GamePerformanceLayer::create)},
        {"PersonalInfoLayer",
         {"PersonalInfoLayer/PersonalInfoLayer.csb", "PersonalInfoLayer/InformationLayer.csb",
          "PersonalInfoLayer/ProfessionWinRateLayer.csb"},
         panel<PersonalInfoLayer>(&PersonalInfoLayer::create)},
        {"ShareSignInLayer",
         {"ShareSignInLayer/ShareSignInLayer.csb"},
         panel<ShareSignInLayer>(&ShareSignInLayer::create)},
        {"TeamForGameScene new team",
         {"TeamForGameScene/TeamForGameScene.csb", "TeamForGameScene/HeadOfTeamNode.csb",
          "TeamForGameScene/FriendOfTeamCellNode.csb", "PipeiLayer/PipeiLoadingLayer.csb",
          "PipeiLayer/MatchSuccessLayer.csb", "PipeiLayer/MatchHeadNode.csb", "SingleMatchScene/SingleMatchScene.csb"},
         teamRoom(0)},
        {"TeamForGameScene joined",
         {"TeamForGameScene/TeamForGameScene.csb", "TeamForGameScene/HeadOfTeamNode.csb",
          "TeamForGameScene/FriendOfTeamCellNode.csb"},
         teamRoom(1)},
        {"ApplyTeamAlertLayer", {"TeamForGameScene/ApplyTeamAlertLayer.csb"}, teamInvitation},
    };
    return rows;
}

// Each test picks its resources with useEmptyFolder or useBareLayouts before it plays the rows.
// Both swap the global search paths, so the fixture saves them in SetUp and puts them back in
// TearDown for the tests that follow in the same process.
class ViewsWithoutLayoutsTest : public testsupport::EngineTest {
protected:
    // The table's voice room calls reach no phone.
    jni::JavaCallRecorder phone;
    void SetUp() override {
        EngineTest::SetUp();
        MiMusic::resetInstance();
        // Saved after the base SetUp, so these are the paths a test really starts with.
        // useBareLayouts also reads them to find the shipped files.
        _paths = FileUtils::getInstance()->getSearchPaths();
    }
    void TearDown() override {
        // The paths and the shared player data are restored first and the base TearDown runs last,
        // in the reverse order of SetUp.
        FileUtils::getInstance()->setSearchPaths(_paths);
        WidgetLookup::clearMisses();
        PlayerData::resetAll();
        UserData::userID.clear();
        MiMusic::resetInstance();
        EngineTest::TearDown();
    }

    // The resources are a folder with nothing in it.
    void useEmptyFolder() { useFolder("empty-resources/"); }
    // The resources are every shipped designer file, each broken down to a
    // bare root: the files load, none of the widgets or holders is there.
    void useBareLayouts() {
        const std::string folder = useFolder("bare-layouts/");
        // Walks the saved paths, not the current ones, which useFolder has just replaced with the
        // still empty target folder.
        for (const std::string& path : _paths) {
            // A search path need not exist, and the recursive iterator throws when it is given a
            // missing directory.
            if (!std::filesystem::is_directory(path)) continue;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
                if (entry.path().extension() != ".csb") continue;
                // The path below the search folder is kept, so a view finds the bare file under
                // the name it asks for: MainGameScene/MainGameScene.csb ends up under
                // bare-layouts/ in the same subfolder, with a root named "MainGameScene". If two
                // search paths hold the same relative file, the second write puts the same text
                // there again.
                const std::filesystem::path bare = folder / std::filesystem::relative(entry.path(), path);
                std::filesystem::create_directories(bare.parent_path());
                FileUtils::getInstance()->writeStringToFile(
                    R"({"root": {"type": "Node", "name": ")" + bare.stem().string() + R"("}})", bare.string());
            }
        }
    }

private:
    std::string useFolder(const std::string& name) {
        const std::string folder = writablePath() + name;
        std::filesystem::create_directories(folder);
        // Replaces the whole list instead of adding to it. With the shipped folders still in the
        // list, a file missing here could be found there and the test would prove nothing.
        FileUtils::getInstance()->setSearchPaths({folder});
        return folder;
    }

    // The search paths as they were before the test.
    std::vector<std::string> _paths;
};

// Plays each view with each identity. With namesMissingFiles the log must also hold a message for
// every file of the row; files logged beyond the row's list do not fail the test.
void playEveryRow(bool namesMissingFiles) {
    for (const ViewRow& row : views()) {
        for (int identity : kIdentities) {
            SCOPED_TRACE(std::string(row.view) + ", identity " + std::to_string(identity));
            // The seats are filled before the stage and the view are built, since views read
            // PlayerData as early as their creation.
            seatEveryone(identity);
            // A fresh stage each time; the table replaces it with itself.
            Scene* stage = Scene::create();
            Director::getInstance()->replaceScene(stage);
            runSeconds(0.1);
            // Emptied once the stage is up and just before the row plays, so a message found below
            // comes from this view and this identity. Without it, a file that an earlier row
            // failed to load would satisfy the check.
            LogSink::clear();
            row.play(stage);
            // With bare layouts the files do load, so there is no message to look for.
            if (!namesMissingFiles) continue;
            for (const std::string& file : row.layouts) {
                EXPECT_TRUE(LogSink::contains("layout not found: " + file)) << file;
            }
        }
    }
}

// Covers the case where a layout as a whole is missing: views must get by without any root node
// from a file, and say in the log which file it was.
TEST_F(ViewsWithoutLayoutsTest, EveryViewWorksThroughAGameWithoutItsFilesAndNamesEachOne) {
    useEmptyFolder();
    playEveryRow(true);
}

// Covers the other half: the layout loads but each lookup of a widget inside it comes back with
// nothing. The log is not checked, so the test rests on the assertions within the rows and on the
// views getting through the game without a crash.
TEST_F(ViewsWithoutLayoutsTest, EveryViewWorksThroughAGameWithLayoutsThatLackEveryWidget) {
    useBareLayouts();
    playEveryRow(false);
}

}  // namespace
