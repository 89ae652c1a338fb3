/*
 * Takes the player through the screens around a game by pressing their buttons with injected
 * touches, from login to log-out. act() runs once a frame and picks a handler by the type of the
 * running scene. The handlers share one DueSteps, so a step fires once, after its prompt has been
 * wanted long enough. Flags such as `_loggedIn` and `_reachedTable` record how far the session has
 * come, because the login and menu screens mean something else the second time. Play at the table
 * is passed on to `_table`.
 */
#include "LobbyAutoPlayer.h"

#include "FriendApplyInfoModel.h"
#include "FriendScene.h"
#include "GameArenaScene.h"
#include "KZGameMsgModel.h"
#include "LoadingScene.h"
#include "LoginScene.h"
#include "MainGameS.h"
#include "MainMenuScene.h"
#include "MatchGameRulesTypeScene.h"
#include "MatchSuccessLayer.h"
#include "PlayerData.h"
#include "SceneLook.h"
#include "SingleMatchScene.h"
#include "SnatchIdentityScene.h"
#include "TeamForGameScene.h"
#include "UserData.h"
#include "VariantTableScene.h"
#include "WidgetLookup.h"
#include "engine/Engine.h"
#include "engine/ui/TouchInjector.h"
#include "engine/ui/UI.h"

namespace {

using SceneLook::shown;
engine::Node* findIn(engine::Node* root, const std::string& name) { return SceneLook::find(root, name); }

// Also matches classes derived from S, and gives null for a null scene.
template <class S>
S* running(engine::Node* scene) {
    return dynamic_cast<S*>(scene);
}

// The newest chat record from somebody else than the player and the welcome.
const KZGameMsgModel* peerLine(size_t from) {
    const auto& records = UserData::gameMsgVector;
    for (size_t i = from; i < records.size(); ++i) {
        const KZGameMsgModel* record = records.at(i);
        if (record->u_name != UserData::userName && record->u_name != LoginScene::kWelcomeSender) return record;
    }
    // Null means that only the player's own lines and the welcome are there, which keeps
    // menuAfterGame() waiting.
    return nullptr;
}

bool pendingFriendRequest() {
    for (const FriendApplyInfoModel* request : UserData::allFriendsApply) {
        if (request && request->state == FriendApplyInfoModel::Pending) return true;
    }
    return false;
}

}  // namespace

// The lambda captures `say` by value, because it is called long after the constructor's parameter
// is gone. It tests for an empty `say` just as press() does.
LobbyAutoPlayer::LobbyAutoPlayer(Plan plan, Say say)
    : _plan(std::move(plan)), _say(say), _table([say](const std::string& line) {
          if (say) say(line);
      }) {}

// A key is used up as soon as this returns true, before the press it allows. Handlers therefore
// test that a button is shown first, so that the wait starts only once the button is there.
bool LobbyAutoPlayer::due(const std::string& key, double delay) { return _steps.due(key, delay); }

// Looks for the button under `root` only, so callers can narrow the search when a name is used
// more than once. A missing button counts as a touch not taken, and the line is written either
// way.
bool LobbyAutoPlayer::press(engine::Node* root, const std::string& name, const std::string& what) {
    engine::Node* button = findIn(root, name);
    const bool took = button && engine::TouchInjector::press(button);
    if (_say) _say("you " + what + (took ? "" : " (the touch was not taken)"));
    return took;
}

void LobbyAutoPlayer::login(engine::Node* scene) {
    // menu() sets this flag, so the first visit to this screen logs in and a visit after the menu
    // counts as logged out.
    if (_loggedIn) {
        // Back where a log-out leads: the session is over.
        _loggedOut = true;
        waitFor("nothing: logged out");
        return;
    }
    waitFor("the lobby's answer to the login");
    if (due("login")) press(scene, "btn_login_dl", "log in with the channel account");
}

void LobbyAutoPlayer::menu(engine::Node* scene) {
    _loggedIn = true;
    // Set by table(). From then on the menu is the end of the session, so this test must come
    // before those that would start another game.
    if (_reachedTable) {
        _backAtMenu = true;
        menuAfterGame(scene);
        return;
    }
    using Team = Plan::Team;
    // An invited player chooses no mode himself. He only waits for the agree button, whatever
    // rules or arena the plan names.
    if (_plan.team == Team::Invited) {
        waitFor("a friend's invitation to a team");
        engine::Node* agree = findIn(scene, "btn_agree");
        if (shown(agree) && due("agree-team")) press(scene, "btn_agree", "agree to join the friend's team");
        return;
    }
    // An arena tier takes precedence over the plan's rules.
    if (_plan.arena >= 101) {
        waitFor("the arena");
        if (due("arena")) press(scene, "btn_professionMode", "open the arena");
        return;
    }
    // Only the family of rules is chosen here, and chooseRules() picks the size: rules 12 press
    // btn_ladderMode here and btn_numberOf6 there.
    const bool bear = _plan.rules == 10 || _plan.rules == 12;
    waitFor("the rule-set choice");
    if (due("mode")) {
        press(scene, bear ? "btn_ladderMode" : "btn_classicMode",
              bear ? "choose the Bear rules" : "choose the classic rules");
    }
}

// Works in stages: answer a chat line, agree to a friend request, log out. A stage returns until
// its flag is set, and without `socialAtMenu` only the log-out remains.
void LobbyAutoPlayer::menuAfterGame(engine::Node* scene) {
    if (_plan.socialAtMenu && !_chatSent) {
        waitFor("a chat line from another player");
        // Comes before the chat is opened, so the player's line follows somebody else's.
        if (!peerLine(0)) return;
        if (due("chat-open")) press(scene, "btn_down", "open the chat");
        engine::Node* field = findIn(scene, "textField");
        if (!shown(field) || !due("chat-send")) return;
        if (auto* text = dynamic_cast<engine::ui::TextField*>(field)) text->setString(_plan.chatLine);
        _chatSent = press(scene, "sendBtn", "say \"" + _plan.chatLine + "\"");
        return;
    }
    if (_plan.socialAtMenu && !_friendAgreed) {
        // The open chat lies over the menu: closed with its own button.
        engine::Node* background = findIn(scene, "backgroundBtn");
        if (shown(background)) {
            // The search starts at the chat's own box, so that a btn_close elsewhere in the scene
            // cannot be found instead.
            engine::Node* box = findIn(background->getParent(), "box");
            if (due("chat-close")) press(box, "btn_close", "close the chat");
            return;
        }
        waitFor("a friend request");
        // Opens the friends screen only when a request is pending. friends() then sets
        // `_friendAgreed`, which lets this menu go on to the log-out.
        if (pendingFriendRequest() && due("friends")) press(scene, "btn_btm_firends", "open the friends");
        return;
    }
    waitFor("the log-out");
    if (due("setup")) press(scene, "btn_setup", "open the settings");
    engine::Node* logout = findIn(scene, "btn_logout");
    if (shown(logout) && due("logout")) press(scene, "btn_logout", "log out");
}

void LobbyAutoPlayer::chooseRules(engine::Node* scene) {
    // Rules 0 and 10 are played with 12 seats, the others with 6.
    const bool twelve = _plan.rules == 0 || _plan.rules == 10;
    waitFor("the table size");
    if (due("size")) press(scene, twelve ? "btn_numberOf12" : "btn_numberOf6", twelve ? "choose 12 seats" : "choose 6 seats");
}

// The search and the ready check of a matching screen.
void LobbyAutoPlayer::match(engine::Node* scene, const char* search) {
    engine::Node* ready = findIn(scene, "btn_enterGame");
    // Tested before the search, because once the ready button is shown a match has been found and
    // searching is over.
    if (shown(ready)) {
        waitFor("the others to be ready");
        if (due("ready")) press(scene, "btn_enterGame", "say you are ready");
        return;
    }
    waitFor("a match");
    // teamRoom() and arena() pass null: they press their own start button and need only the ready
    // check from here.
    if (!search || !due("search")) return;
    press(scene, search, std::string(search) == "btn_multPipei" ? "open a team room" : "search for a match");
}

void LobbyAutoPlayer::teamRoom(engine::Node* scene) {
    // Both the plan and the live team data must name this player as owner. Other members, and the
    // owner once the ready button is shown, go on to match().
    if (_plan.team == Plan::Team::Owner && UserData::isTeamOwner() && !shown(findIn(scene, "btn_enterGame"))) {
        waitFor("the team's search");
        if (shown(findIn(scene, "btn_startPipei")) && due("team-start")) {
            press(scene, "btn_startPipei", "start the team's search");
        }
        return;
    }
    match(scene, nullptr);
}

void LobbyAutoPlayer::arena(engine::Node* scene) {
    const int tier = _plan.arena;
    // Tiers 101 to 103 map to btn_bear_1 to btn_bear_3 and tiers 104 to 106 to btn_bz_1 to
    // btn_bz_3, so 105 gives "btn_bz_2".
    const std::string ticket = tier <= 103 ? "btn_bear_" + std::to_string(tier - 100)
                                           : "btn_bz_" + std::to_string(tier - 103);
    if (!shown(findIn(scene, "btn_enterGame")) && due("ticket")) {
        press(scene, ticket, "take the arena ticket " + std::to_string(tier));
    }
    match(scene, nullptr);
}

void LobbyAutoPlayer::snatch(engine::Node* scene) {
    waitFor("the game to begin");
    if (!_plan.snatch || !due("snatch")) return;
    // Card 1 (the second): its own button, under the card's box.
    engine::Node* box = findIn(findIn(scene, "n_idBox_2"), "s_idBox");
    press(box, "btn", "claim identity card 1");
}

void LobbyAutoPlayer::table(engine::Node* scene) {
    _reachedTable = true;
    waitFor("the game's end");
    if (!_plan.leaveAfterIdentity) {
        _table.act(_now);
        return;
    }
    // Up to the identity card, then out through the settings panel.
    if (PlayerData::isSeat(PlayerData::selfSeatId) && PlayerData::gameState >= 0 && _identitySince < 0) {
        _identitySince = _now;
    }
    // Leaves the identity on show for three game seconds: seen at 10.0, the way out starts at
    // 13.0.
    if (_identitySince < 0 || _now - _identitySince < 3) return;
    waitFor("the way out of the table");
    if (due("table-setup")) press(scene, "btn_setup", "open the table's settings");
    engine::Node* quit = findIn(scene, "btn_quitGame");
    if (shown(quit) && due("quit")) press(scene, "btn_quitGame", "leave the table");
}

void LobbyAutoPlayer::friends(engine::Node* scene) {
    // Reached again after the agreement, the screen has only the way back left.
    if (_friendAgreed || !_plan.socialAtMenu) {
        if (due("friends-back")) press(scene, "btn_back", "go back to the menu");
        return;
    }
    waitFor("the friend request's row");
    if (due("requests")) press(scene, "btn_apply", "look at the friend requests");
    // Searched inside the request list, because the name btn_agree is also used for the team
    // invitation in menu().
    engine::Node* agree = findIn(findIn(scene, "lv_applyList"), "btn_agree");
    // The flag follows the touch, so a press that was not taken does not count as an agreement.
    if (shown(agree) && due("agree")) _friendAgreed = press(agree, "btn_agree", "agree to the friend request");
}

// beginFrame() must come before any due() and endFrame() after the last one, as endFrame() forgets
// the waits that were not asked for in this frame. Handlers may return early, but act() itself
// must always reach the end.
void LobbyAutoPlayer::act(double gameSeconds) {
    _steps.beginFrame(gameSeconds);
    _now = gameSeconds;
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    if (running<LoginScene>(scene)) {
        login(scene);
    } else if (running<MainMenuScene>(scene)) {
        menu(scene);
    } else if (running<MatchGameRulesTypeScene>(scene)) {
        chooseRules(scene);
    } else if (running<SingleMatchScene>(scene)) {
        const bool team = _plan.team == Plan::Team::Owner;
        match(scene, team ? "btn_multPipei" : "btn_singlePipei");
    } else if (running<TeamForGameScene>(scene)) {
        teamRoom(scene);
    } else if (running<GameArenaScene>(scene)) {
        arena(scene);
    } else if (running<SnatchIdentityScene>(scene)) {
        snatch(scene);
    } else if (running<LoadingScene>(scene)) {
        // Nothing is pressed here; the scene has to change by itself.
        waitFor("the running game's snapshot");
    } else if (running<MainGameS>(scene) || running<VariantTableScene>(scene)) {
        table(scene);
    } else if (running<FriendScene>(scene)) {
        friends(scene);
    }
    _steps.endFrame();
}
