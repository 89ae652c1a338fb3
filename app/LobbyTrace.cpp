/*
 * Tells the session as lines of text by taking a snapshot of the running scene and the game's
 * static data each frame and writing a line for what differs from the snapshot before. observe()
 * sets the time first, because each line is stamped with it, and stores the new snapshot last.
 * Lines passed to say() go through the same stamp and sink, so they fall in order with the
 * observed ones.
 */
#include "LobbyTrace.h"

#include <algorithm>
#include <cstdio>

#include "FriendApplyInfoModel.h"
#include "FriendScene.h"
#include "GameArenaScene.h"
#include "KZGameMsgModel.h"
#include "LoadingScene.h"
#include "LoginScene.h"
#include "MainGameS.h"
#include "MainMenuScene.h"
#include "MatchGameRulesTypeScene.h"
#include "PlayerData.h"
#include "SceneLook.h"
#include "SingleMatchScene.h"
#include "SnatchIdentityScene.h"
#include "TeamForGameScene.h"
#include "UserData.h"
#include "VariantTableScene.h"
#include "engine/Engine.h"
#include "engine/ui/UI.h"

LobbyTrace::LobbyTrace(Sink sink) : _sink(std::move(sink)) {}

std::string LobbyTrace::sceneName() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return "(none)";
    // The first matching cast wins, so a class derived from another one listed here would have to
    // stand above it.
    if (dynamic_cast<LoginScene*>(scene)) return "the login";
    if (dynamic_cast<MainMenuScene*>(scene)) return "the main menu";
    if (dynamic_cast<MatchGameRulesTypeScene*>(scene)) return "the rule-set choice";
    if (dynamic_cast<SingleMatchScene*>(scene)) return "solo matching";
    if (dynamic_cast<GameArenaScene*>(scene)) return "the arena";
    if (dynamic_cast<SnatchIdentityScene*>(scene)) return "the identity snatch";
    if (dynamic_cast<LoadingScene*>(scene)) return "the rejoin's loading screen";
    if (dynamic_cast<FriendScene*>(scene)) return "the friends";
    if (dynamic_cast<TeamForGameScene*>(scene)) return "the team room";
    if (dynamic_cast<MainGameS*>(scene)) return "the standard 12-seat table";
    // The scene's name is part of the text, so a change between two variant tables with different
    // names is told as a new scene.
    if (dynamic_cast<VariantTableScene*>(scene)) return "a rule-set table (" + scene->getName() + ")";
    return scene->getName().empty() ? "(an unnamed scene)" : scene->getName();
}

LobbyTrace::Seen LobbyTrace::look() const {
    Seen seen;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    seen.scene = sceneName();
    if (dynamic_cast<MainMenuScene*>(scene)) {
        // snprintf cuts the line at 255 characters, so a very long user name shortens the text but
        // cannot overrun the buffer.
        char line[256];
        std::snprintf(line, sizeof line, "%s, level %d, %d diamonds, ladder stage %d with %d stars (best %d)",
                      UserData::userName.c_str(), UserData::level, UserData::money, UserData::stageLv,
                      UserData::stageStar, UserData::stageLvMax);
        seen.account = line;
    }
    seen.chatTag = UserData::gameMsgTag;
    for (const FriendApplyInfoModel* request : UserData::allFriendsApply) {
        // Only pending requests count, so agreeing to one lowers the number.
        if (request && request->state == FriendApplyInfoModel::Pending) ++seen.requests;
    }
    seen.friends = UserData::allFriends.size();
    // Elsewhere the count stays 0, so a number left over from an earlier search is not told.
    if (dynamic_cast<SingleMatchScene*>(scene) || dynamic_cast<GameArenaScene*>(scene) ||
        dynamic_cast<TeamForGameScene*>(scene)) {
        seen.matching = PlayerData::matchingNumber;
    }
    for (bool ready : PlayerData::playerReady) seen.ready += ready ? 1 : 0;
    engine::Node* count = SceneLook::find(scene, "txt_countDownNumber");
    // A hidden countdown leaves the text empty, which observe() does not write.
    if (SceneLook::shown(count)) {
        if (auto* text = dynamic_cast<engine::ui::Text*>(count)) seen.countdown = text->getString();
    }
    if (auto* room = dynamic_cast<TeamForGameScene*>(scene)) {
        engine::Node* start = SceneLook::find(scene, "btn_startPipei");
        seen.teamRoom = room->getRoomMode() == 1 ? "a friend's team room, joined (mode 1)" : "a team room of your own (mode 0)";
        // The button is part of the text, so its appearing or vanishing makes observe() tell the
        // room again.
        seen.teamRoom += SceneLook::shown(start) ? ", with the start button" : ", no start button";
    }
    seen.snatchAnswered = PlayerData::snatchResult.received;
    return seen;
}

void LobbyTrace::say(const std::string& text) { write(text); }

void LobbyTrace::write(const std::string& text) {
    // An empty sink turns the trace off.
    if (!_sink) return;
    char stamp[32];
    // A time of 12.34 is written as "[   12.3s] "; before the first observe() the time is 0.
    std::snprintf(stamp, sizeof stamp, "[%7.1fs] ", _now);
    _sink(stamp + text);
}

void LobbyTrace::observe(double gameSeconds) {
    _now = gameSeconds;
    const Seen now = look();
    if (_first || now.scene != _last.scene) write("== " + now.scene);
    // Away from the menu the account is empty, so each return to the menu tells it again, even
    // unchanged.
    if (!now.account.empty() && now.account != _last.account) write("the menu shows " + now.account);
    // Chat lines, as the panels show them. Only the newest 50 are kept, so
    // the list stops growing: the tag, moved by every record added, tells
    // how many of the newest are new since the last frame.
    if (now.chatTag < _chatTagTold) _chatTagTold = 0;  // the account's data were reset
    const auto& records = UserData::gameMsgVector;
    // With the tag at 53, 50 told and 50 records kept, fresh is 3 and records 47 to 49 are
    // written. The minimum covers a tag that moved further than the list is long: the loop then
    // starts at 0 and the dropped lines are not told.
    const size_t fresh = std::min<size_t>(static_cast<size_t>(now.chatTag - _chatTagTold), records.size());
    for (size_t i = records.size() - fresh; i < records.size(); ++i) {
        const KZGameMsgModel* record = records.at(i);
        write("chat: " + record->u_name + ": " + record->u_message);
    }
    _chatTagTold = now.chatTag;
    // Only a rise is told, with one line even if several requests came in the same frame.
    if (now.requests > _last.requests) write("a friend request came");
    // The first frame only sets the number to compare with.
    if (now.friends != _last.friends && !_first) write("friends: " + std::to_string(now.friends));
    // A count of 1 or 0 is left out; telling starts at two players.
    if (now.matching != _last.matching && now.matching > 1) {
        write("matching: " + std::to_string(now.matching) + " players gathered");
    }
    if (!now.teamRoom.empty() && now.teamRoom != _last.teamRoom) write(now.teamRoom);
    // A fall is told too, such as 5 to 3, but not the return to 0.
    if (now.ready != _last.ready && now.ready > 0) write("ready: " + std::to_string(now.ready));
    if (now.countdown != _last.countdown && !now.countdown.empty()) write("the ready check: " + now.countdown + " s left");
    // Told when the flag goes up; it must be seen down again before another result is written.
    if (now.snatchAnswered && !_last.snatchAnswered) {
        write(std::string("identity card ") + std::to_string(PlayerData::snatchResult.cardIndex) +
              (PlayerData::snatchResult.success ? " is yours" : " went to somebody else"));
    }
    _last = now;
    _first = false;
}
