// The team room, its friend rows and member slots, team matching and the
// team invitation, against a scripted lobby server and a scripted table
// server: the server's messages go through the real decoders, the player
// presses real touches, the clock is the manual one.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ApplyTeamAlertLayer.h"
#include "FriendOfTeamCellNode.h"
#include "HeadOfTeamNode.h"
#include "KZHelpTool.h"
#include "KZNotificationManager.h"
#include "LobbySceneTest.h"
#include "LocalStateData.h"
#include "MainGameOfBearScene.h"
#include "MainGameS.h"
#include "MainMenuScene.h"
#include "MatchLoadingLayer.h"
#include "MatchNetControl.h"
#include "MatchSuccessLayer.h"
#include "MatchingTest.h"
#include "MiMusic.h"
#include "NotificationNames.h"
#include "PlayerData.h"
#include "RQSocketUtil.h"
#include "SingleMatchScene.h"
#include "SnatchIdentityScene.h"
#include "TeamForGameScene.h"
#include "UserData.h"
#include "UserInfoModel.h"
#include "WidgetLookup.h"
#include "WireMessage.h"
#include "engine/ui/UI.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::LobbyScript;
using testsupport::pressByName;
using testsupport::WireFields;

namespace {

constexpr const char* kSelf = "u7";  // the account LobbyScript logs in
// The last phase of a touch. Tests pass it when they call a button handler directly instead of
// pressing the button through the touch helper.
const auto kEnded = ui::Widget::TouchEventType::ENDED;

// The name is derived from the id ("u1" becomes "name-u1"), so slots() can tell whether a slot's
// label belongs to the member it holds without a second table of names.
LobbyScript::Player player(const std::string& id) { return {id, "name-" + id, "nopic", 3}; }

// "<#ROOM_INFO#>": the twelve slots ("no" for a free one) and the owner's slot.
WireFields roomInfo(const std::map<int, std::string>& members, int owner) {
    // Every slot index is walked, so the message has the same shape however few members there are;
    // a map key outside the slot range is simply not looked up. With {{0, "u9"}, {1, "u7"}} and
    // owner 0 the result is the tag, u9's fields, u7's fields, ten "no" entries and a final 0.
    WireFields fields = {"<#ROOM_INFO#>"};
    for (int i = 0; i < TeamForGameScene::kSlotCount; ++i) {
        auto found = members.find(i);
        LobbyScript::appendPlayer(fields, found == members.end() ? LobbyScript::Player{"no", "", "", 0}
                                                                 : player(found->second));
    }
    // The owner index goes out unchecked, which lets a test send 12 or -5.
    fields.emplace_back(owner);
    return fields;
}

// Fixture for a room between two scripted servers: the lobby connection is always index 0, while
// table connections are numbered in the order they open. A closed table connection keeps its
// number, so a test with several searches has to count on from 0 and cannot reuse an index.
class TeamRoomTest : public lobbytest::LobbySceneTest {
protected:
    void SetUp() override {
        LobbySceneTest::SetUp();
        MiMusic::resetInstance();
        // Clearing the recorded misses here limits the check in TearDown to lookups made by this
        // test.
        WidgetLookup::clearMisses();
        _ports = std::make_unique<lobbytest::TableServerPorts>(table.port());
    }
    void TearDown() override {
        EXPECT_EQ(WidgetLookup::misses(), std::vector<std::string>{}) << "names the shipped layouts lack";
        _ports.reset();
        // The clock, the rules type and the music object are process-wide. They are put back here
        // so that the next test does not begin with values this one left behind.
        KZHelpTool::setCurrentTimeForTests(0);
        LocalStateData::setupGameRulesOfNoArena(LocalStateData::RULES_STANDARD_12);
        MiMusic::resetInstance();
        LobbySceneTest::TearDown();
    }

    // Logged in, on solo matching for `rules` (pushed over a stage scene),
    // then its team button: the new room in its place, its team asked for.
    void openFromSoloMatching(int rules, const LobbyScript::Account& account = {}) {
        // An ASSERT inside a helper returns from the helper only, and the calling test carries on.
        // When a test fails in several places, the first failure is the one to read.
        ASSERT_TRUE(logIn(account));
        // The rules type is set before either scene is created, so the solo scene and the room
        // that follows it are both built under it.
        LocalStateData::setupGameRulesOfNoArena(rules);
        Director::getInstance()->runWithScene(Scene::create());
        Director::getInstance()->pushScene(SingleMatchScene::create());
        runFrames(1);
        ASSERT_TRUE(pressByName("btn_multPipei"));
        runFrames(1);
        room = running<TeamForGameScene>();
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->getRoomMode(), 0);
        ASSERT_TRUE(lobby.expect(0, {"<#ENTER_TEAM#>"}));
        // The stage scene plus the room make two. Had the team button pushed the room instead of
        // replacing the solo scene, the count would be three, and leaving would uncover a
        // different scene.
        EXPECT_EQ(Director::getInstance()->getSceneCount(), 2u);
    }
    // Logged in, a room joined through an invitation, over a stage scene.
    void openInvited(int rules, const LobbyScript::Account& account = {}) {
        ASSERT_TRUE(logIn(account));
        LocalStateData::setupGameRulesOfNoArena(rules);
        Director::getInstance()->runWithScene(Scene::create());
        Director::getInstance()->pushScene(Scene::create());
        runFrames(1);
        // Mode 1 is the invited room. It is created directly, without playing the invitation
        // exchange, and unlike mode 0 it sends no request on opening, so there is nothing to
        // consume here.
        room = TeamForGameScene::create(1);
        ASSERT_NE(room, nullptr);
        Director::getInstance()->replaceScene(room);
        runFrames(1);
        ASSERT_EQ(running<TeamForGameScene>(), room);
    }

    // The lobby sends `message`, then a diamond count as a marker; returns
    // once the marker is stored and the steps the message queued have run.
    void lobbySays(const WireFields& message) {
        // The marker is static and only grows: the first call waits for 5001, the next for 5002. A
        // value left in UserData::money by an earlier call therefore cannot satisfy the wait of a
        // later one.
        static int marker = 5000;
        const int expected = ++marker;
        // Message and marker travel in one send with the marker last, so a stored marker means the
        // message before it has been decoded. This is what gives meaning to a check that a message
        // had no effect.
        lobby.send(0, testsupport::concat({message, {"<#REF_MONEY#>", expected}}));
        ASSERT_TRUE(runUntil([&] { return UserData::money == expected; }));
        runFrames(1);
    }
    ::testing::AssertionResult tableSays(size_t c, const std::vector<WireFields>& messages) {
        // The table helper is a free function and cannot run frames itself, so it is handed this
        // fixture's runUntil to keep the client moving while it waits.
        return lobbytest::tableSays(table, c, messages, [this](const std::function<bool()>& done) {
            return runUntil(done);
        });
    }
    // Tenth-of-a-second steps give the room's polls and countdowns many chances to fire: play(0.2)
    // is two steps, play(24.0) is 240.
    void play(double seconds) { advance(seconds, 0.1f); }
    static Scene* scene() { return Director::getInstance()->getRunningScene(); }

    // Each slot as the player sees it: "" free, else the member's id, "*"
    // with the owner's sign, "x" with the remove button.
    std::vector<std::string> slots() const {
        // Faults are written into the returned text, so that one vector comparison covers ids,
        // names, pictures, the owner's sign and the remove button. A slot holding "u1" whose label
        // still reads "name-u2" comes out as "u1<name name-u2>".
        std::vector<std::string> shown;
        for (HeadOfTeamNode* slot : room->memberSlots()) {
            auto* name = WidgetLookup::findAs<ui::Text>(slot, "txt_name");
            auto* head = WidgetLookup::findAs<ui::ImageView>(slot, "i_headImage");
            std::string s = slot->getMemberId();
            if (s.empty()) {
                // An empty id is not enough for a slot to count as free: the label must be blank
                // and the default head picture back, otherwise remains of the former member would
                // go unnoticed.
                const bool cleared = name->getString().empty() &&
                                     head->getTextureName() == "TeamForGameScene/tfgs_headBJ.png";
                s = cleared ? "" : "<not cleared>";
            } else if (name->getString() != "name-" + s && s != kSelf) {
                // The player's own slot is exempt from the name check because it can show the
                // account's nickname, as it does in a room just opened, rather than "name-u7".
                s += "<name " + name->getString() + ">";
            }
            // The two marks are added for free slots as well, so an owner's sign left behind on an
            // empty slot shows up as "*" and fails the comparison.
            if (WidgetLookup::find(slot, "i_houseOwer")->isVisible()) s += "*";
            if (WidgetLookup::find(slot, "btn_close")->isVisible()) s += "x";
            shown.push_back(s);
        }
        return shown;
    }
    static std::vector<std::string> freeSlotsBut(std::map<int, std::string> shown) {
        // Starts with every slot free and overwrites the given ones. Keys index the vector
        // directly, so they must lie between 0 and kSlotCount - 1. {{0, "u9*"}, {4, "u7"}} gives
        // twelve entries of which ten are empty.
        std::vector<std::string> all(TeamForGameScene::kSlotCount);
        for (const auto& entry : shown) all[static_cast<size_t>(entry.first)] = entry.second;
        return all;
    }
    bool startShown() const { return WidgetLookup::find(room, "btn_startPipei")->isVisible(); }
    // Reads only the overlay's visibility and says nothing about a table connection: under a
    // six-seat rules type the overlay shows while no connection exists.
    bool searching() const { return room->matching().loadingLayer()->isVisible(); }
    bool inReadyCheck() const { return room->matching().isInReadyCheck(); }

    // The friend rows as "id:state text" with "+" for a visible invite button.
    std::vector<std::string> friendRows() const {
        // The rows keep the room's order, so comparing the vectors checks the sorting too. An
        // invited friend still has the button and reads "1000001:已邀请+"; an offline one reads
        // "1000001:离线".
        std::vector<std::string> rows;
        for (FriendOfTeamCellNode* row : room->friendRows()) {
            std::string s = row->getFriendId() + ":" + WidgetLookup::findAs<ui::Text>(row, "txt_state")->getString();
            if (WidgetLookup::find(row, "btn_apply")->isVisible()) s += "+";
            rows.push_back(s);
        }
        return rows;
    }
    // Fetch the row again after each status message: sorting can put another friend in the same
    // position, and the row objects are refilled, not tied to one friend. An index past the end
    // throws, which gtest reports as a failure.
    FriendOfTeamCellNode* row(size_t i) const { return room->friendRows().at(i); }

    // The table connection `c` greets with a team match of `owner`.
    ::testing::AssertionResult expectTeamMatchBegin(size_t c, const std::string& owner) {
        // Connection c exists once c + 1 have been accepted. Checking that first gives a clear
        // message instead of a failed expectation on a connection that was never made.
        if (!table.waitForConnections(c + 1)) return ::testing::AssertionFailure() << "no table connection " << c;
        return table.expect(c, {"<#TEAM_MATCH_BEGIN#>", kSelf, owner});
    }
    // The lobby starts the team search; table connection `c` greets.
    void searchStarts(size_t c, const std::string& owner) {
        // The search begins with the lobby's message, not with a button, so the same helper serves
        // an owner and an ordinary member.
        lobby.send(0, {"<#TEAM_MATCH_START#>"});
        // The lobby's decoder opens the table connection on the main thread.
        ASSERT_TRUE(runUntil([&] { return searching() && table.connectionCount() > c; }));
        ASSERT_TRUE(expectTeamMatchBegin(c, owner));
        // Later code waits for this flag to fall when a search ends. Unless it has been seen up
        // first, such a wait could pass before the connection was ever registered.
        ASSERT_TRUE(runUntil([] { return PlayerData::isConnecting; }));
    }
    void tableEnds(size_t c) {
        table.drop(c);
        // The client has to notice the drop before the state is reset; the next search then waits
        // for a flag raised by its own connection and not for one left over.
        ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
        PlayerData::resetAll();
    }

    testsupport::ScriptedServer table;
    // Not owned by the fixture. It points at the room opened last, and once that scene has been
    // replaced it is good only for comparing against the running scene until a new room is
    // assigned.
    TeamForGameScene* room = nullptr;

private:
    std::unique_ptr<lobbytest::TableServerPorts> _ports;
};

// ---- Member slots and the owner

TEST_F(TeamRoomTest, ANewRoomIsOwnedByThePlayerAndTheServersRoomFillsTheSlots) {
    openFromSoloMatching(LocalStateData::RULES_STANDARD_12);
    // No "<#ROOM_INFO#>" has arrived yet, so the player's place in slot 0 and the ownership come
    // from the client alone.
    EXPECT_EQ(UserData::houseOwnerOfTeam, 0);
    EXPECT_EQ(slots(), freeSlotsBut({{0, std::string(kSelf) + "*"}}));
    EXPECT_EQ(WidgetLookup::findAs<ui::Text>(room->memberSlots()[0], "txt_name")->getString(), "小明");
    EXPECT_TRUE(startShown());

    struct Case {
        const char* what;
        std::map<int, std::string> members;
        int owner;
        bool byDecoder;  // else the state holds the owner index and the notification comes alone
        std::vector<std::string> shown;
        // True only if the owner index names the slot the player sits in. An index that names no
        // slot leaves the room without an owner's sign and without a start button.
        bool ownsRoom;
    };
    // The cases run in one room and each starts from the slots the previous one left. In the
    // out-of-range cases the player sits in slot 0, so an index silently turned into 0 would show
    // as "u7*". Twelve is the nearest bad value above, since the last slot is 11.
    const Case cases[] = {
        {"the player owns from slot 11", {{0, "u1"}, {5, "u5"}, {11, kSelf}}, 11, true,
         freeSlotsBut({{0, "u1x"}, {5, "u5x"}, {11, "u7*"}}), true},
        // Slots 5 and 11 come as "no": free again.
        {"another member owns", {{0, "u9"}, {4, kSelf}}, 0, true, freeSlotsBut({{0, "u9*"}, {4, "u7"}}), false},
        {"owner index 12", {{0, kSelf}, {3, "u3"}}, 12, true, freeSlotsBut({{0, "u7"}, {3, "u3"}}), false},
        {"owner index -5", {{0, kSelf}, {3, "u3"}}, -5, true, freeSlotsBut({{0, "u7"}, {3, "u3"}}), false},
        {"owner index 12 in the state", {{0, kSelf}, {3, "u3"}}, 12, false, freeSlotsBut({{0, "u7"}, {3, "u3"}}),
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        if (k.byDecoder) {
            lobbySays(roomInfo(k.members, k.owner));
        } else {
            // A valid owner goes through the decoder first and the state is then overwritten by
            // hand. That way the index 12 reaches the room itself, whatever the decoder does with
            // such a value.
            lobbySays(roomInfo(k.members, 0));
            UserData::houseOwnerOfTeam = k.owner;
            NotificationCenter::getInstance()->postNotification(NotificationNames::kRefreshPlayerInfosOfTeam);
            runFrames(1);
        }
        EXPECT_EQ(slots(), k.shown);
        EXPECT_EQ(startShown(), k.ownsRoom);
        if (k.ownsRoom) {
            ASSERT_TRUE(pressByName("btn_startPipei"));
            // Reading the request here also takes it off the script, so a later expectNothingMore
            // speaks only about what came after it. The press alone starts no search, because the
            // server has not answered.
            EXPECT_TRUE(lobby.expect(0, {"<#TEAM_MATCH#>"}));
        } else {
            // Even a start pressed past the hidden button asks for nothing.
            room->startPiPeiBtnOnClicked(nullptr, kEnded);
            EXPECT_TRUE(lobby.expectNothingMore(0));
        }
    }
}

TEST_F(TeamRoomTest, TheOwnerRemovesAMemberAndTheSlotsWaitForTheServer) {
    openFromSoloMatching(LocalStateData::RULES_STANDARD_12);
    lobbySays(roomInfo({{0, kSelf}, {1, "u1"}, {2, "u2"}}, 0));
    // Every slot has a button of this name, so the lookup has to start at the slot's own node.
    ASSERT_TRUE(pressByName("btn_close", room->memberSlots()[2]));
    EXPECT_TRUE(lobby.expect(0, {"<#OUT_TEAM#>", "u2"}));
    // The press only asks. Member u2 stays in slot 2 until the server sends a room without that
    // id, so the display follows the server's list and not the owner's wish.
    EXPECT_EQ(slots(), freeSlotsBut({{0, "u7*"}, {1, "u1x"}, {2, "u2x"}}));
    lobbySays(roomInfo({{0, kSelf}, {1, "u1"}}, 0));
    EXPECT_EQ(slots(), freeSlotsBut({{0, "u7*"}, {1, "u1x"}}));
    EXPECT_FALSE(pressByName("btn_close", room->memberSlots()[2])) << "a free slot has no remove button";
    EXPECT_FALSE(pressByName("btn_close", room->memberSlots()[0])) << "nor the owner's own slot";
    // Even a remove button left showing on a free slot has nobody to remove.
    WidgetLookup::find(room->memberSlots()[2], "btn_close")->setVisible(true);
    EXPECT_TRUE(pressByName("btn_close", room->memberSlots()[2]));
    EXPECT_TRUE(lobby.expectNothingMore(0));
}

// ---- Team matching

TEST_F(TeamRoomTest, AMembersSearchGreetsWithTheOwnerReadiesAndOpensWhatTheServerStarts) {
    struct Case {
        int rules;
        WireFields start;  // what the table server starts after the ready check
        std::function<bool(Scene*)> opened;
        const char* next;
    };
    const Case cases[] = {
        {0, {"<#GAME_BEGIN#>", 900}, [](Scene* s) { return dynamic_cast<MainGameS*>(s) != nullptr; }, "MainGameS"},
        {10, {"<#GAME_BEGIN#>", 901}, [](Scene* s) { return dynamic_cast<MainGameOfBearScene*>(s) != nullptr; },
         "the Bear table"},
        {0, {"<#IDENTITY_Q#>"}, [](Scene* s) { return dynamic_cast<SnatchIdentityScene*>(s) != nullptr; },
         "the snatch stage"},
    };
    // Logging in and running the first scene happen once. Later cases replace the whole scene
    // stack and go on over the same lobby connection, while c counts the table connections
    // upwards.
    bool loggedIn = false;
    size_t c = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.next);
        if (!loggedIn) {
            openInvited(k.rules);
            loggedIn = true;
        } else {
            LocalStateData::setupGameRulesOfNoArena(k.rules);
            room = TeamForGameScene::create(1);
            Director::getInstance()->replaceSceneStack(room);
            runFrames(1);
        }
        lobbySays(roomInfo({{0, "u9"}, {1, kSelf}}, 0));
        EXPECT_FALSE(startShown());
        searchStarts(c, "u9");
        EXPECT_FALSE(pressByName("btn_back")) << "the searching overlay takes every touch";

        ASSERT_TRUE(tableSays(c, {{"<#MATCH_OK#>"}}));
        // The table's message only changes shared state, and the room picks that up in a timed
        // poll. Without moving the manual clock the ready check would not open.
        play(0.2);
        EXPECT_FALSE(searching());
        ASSERT_TRUE(inReadyCheck());
        EXPECT_FALSE(pressByName("btn_back")) << "and so does the ready check";
        ASSERT_TRUE(pressByName("btn_enterGame"));
        EXPECT_TRUE(table.expect(c, {"<#SET_READY#>"}));

        ASSERT_TRUE(tableSays(c, {k.start}));
        ASSERT_TRUE(runUntil([&] { return scene() != room; }, 5.0, 0.05f));
        EXPECT_TRUE(k.opened(scene()));
        // The table keeps the connection.
        EXPECT_FALSE(table.closedByClient(c));
        // The game scene has taken over a live connection, so the test must end it itself before
        // the next case waits for a new one.
        tableEnds(c);
        ++c;
    }
    // Across all three cases the member sent the lobby nothing: the ready answer goes to the table
    // server, and starting the search was not the member's request.
    EXPECT_TRUE(lobby.expectNothingMore(0));
}

TEST_F(TeamRoomTest, TheOverlaysLieOverTheRoomAndTakeTheTouchesOfItsButtonsRowsAndSlots) {
    LobbyScript::Account account;
    account.friends = {player("1000001")};
    openFromSoloMatching(LocalStateData::RULES_STANDARD_12, account);
    // The ready check lies above the searching overlay, and both lie above the room's own content,
    // which is what lets them take touches first.
    EXPECT_EQ(room->matching().loadingLayer()->getLocalZOrder(), 1);
    EXPECT_EQ(room->matching().successLayer()->getLocalZOrder(), 2);
    // The message carries a count followed by id and state pairs. The friend must be online here,
    // since an offline row has no invite button to press.
    lobbySays({"<#IS_ONLINE#>", 1, "1000001", 1});
    lobbySays(roomInfo({{0, kSelf}, {1, "u1"}}, 0));
    ASSERT_EQ(slots(), freeSlotsBut({{0, "u7*"}, {1, "u1x"}}));
    ASSERT_EQ(friendRows(), std::vector<std::string>{"1000001:在线+"});

    // Each thing the owner can press in the room, and what it asks for.
    const struct {
        // The back button is last in the list because its press closes the room, after which the
        // other three could no longer be pressed. The row and slot nodes are taken once, which
        // works because no message changes them in between.
        const char* name;
        Node* root;
        WireFields sent;
    } buttons[] = {
        {"btn_apply", row(0), {"<#INVIT_F#>", "1000001", 0}},
        {"btn_close", room->memberSlots()[1], {"<#OUT_TEAM#>", "u1"}},
        {"btn_startPipei", room, {"<#TEAM_MATCH#>"}},
        {"btn_back", room, {"<#OUT_TEAM#>", kSelf}},
    };
    searchStarts(0, kSelf);
    // pressByName returns false when the touch does not reach the button. All four are tried under
    // each overlay, and the lobby check afterwards confirms that no request slipped out.
    for (const auto& b : buttons) EXPECT_FALSE(pressByName(b.name, b.root)) << b.name << " while searching";
    ASSERT_TRUE(tableSays(0, {{"<#MATCH_OK#>"}}));
    play(0.2);
    ASSERT_TRUE(inReadyCheck());
    for (const auto& b : buttons) EXPECT_FALSE(pressByName(b.name, b.root)) << b.name << " in the ready check";
    EXPECT_TRUE(lobby.expectNothingMore(0));

    // The server ends the search: the room is pressable again.
    lobby.send(0, {"<#CANCEL_TEAM_MATCH#>"});
    ASSERT_TRUE(runUntil([&] { return !inReadyCheck(); }));
    for (const auto& b : buttons) {
        EXPECT_TRUE(pressByName(b.name, b.root)) << b.name;
        EXPECT_TRUE(lobby.expect(0, b.sent)) << b.name;
    }
}

TEST_F(TeamRoomTest, ARejoinOfferedDuringATeamSearchIsNotTaken) {
    openInvited(LocalStateData::RULES_STANDARD_12);
    lobbySays(roomInfo({{0, "u9"}, {1, kSelf}}, 0));
    searchStarts(0, "u9");
    ASSERT_TRUE(tableSays(0, {{"<#RE_CON_ROOM_ID#>", 77}}));
    ASSERT_TRUE(PlayerData::isReLoad);
    // Ten steps give the room's poll time to react to the raised flag. Without them the scene
    // check below would pass simply because nothing had run.
    play(1.0);
    ASSERT_EQ(scene(), room) << "no loading scene";
    EXPECT_TRUE(searching());
    EXPECT_TRUE(table.expectNothingMore(0)) << "no rejoin request";
}

TEST_F(TeamRoomTest, UnderASixSeatRulesTypeASearchShowsButNeverReadiesNorOpensATable) {
    openFromSoloMatching(LocalStateData::RULES_BEAR_6);
    lobby.send(0, {"<#TEAM_MATCH_START#>"});
    ASSERT_TRUE(runUntil([&] { return searching(); }));
    // No table connection is open for any of these three rules types, so the search has not
    // quietly fallen back to the table of another type.
    for (int rules : {0, 10, 12}) EXPECT_TRUE(MatchNetControl::isClosed(rules, -1)) << rules;
    play(1.0);
    EXPECT_TRUE(searching());

    // Were a ready check to come, its ready press asks nothing of any table
    // and the start of a game opens none.
    PlayerData::isMatching = true;
    // The matching flag was raised by hand because no table connection exists that could deliver
    // "<#MATCH_OK#>". The poll reads the flag and does not care where it came from.
    play(0.2);
    ASSERT_TRUE(inReadyCheck());
    ASSERT_TRUE(pressByName("btn_enterGame"));
    PlayerData::isEnterGame = true;
    play(0.4);
    EXPECT_FALSE(inReadyCheck());
    EXPECT_EQ(scene(), room);
    EXPECT_EQ(table.connectionCount(), 0u);
    // The flag is static. Left up, it would be seen by the poll of the search started next.
    PlayerData::isEnterGame = false;

    // The searching overlay's cancel is the way out.
    lobby.send(0, {"<#TEAM_MATCH_START#>"});
    ASSERT_TRUE(runUntil([&] { return searching(); }));
    ASSERT_TRUE(pressByName("btn_cancel"));
    EXPECT_TRUE(lobby.expect(0, {"<#CANCEL_TEAM_MATCH#>"}));
    EXPECT_FALSE(searching());
    EXPECT_TRUE(pressByName("btn_back"));
    EXPECT_TRUE(lobby.expect(0, {"<#OUT_TEAM#>", kSelf}));
}

TEST_F(TeamRoomTest, ASearchEndsByTheServerByCancelOrByTheReadyCountdownAndCanStartAgain) {
    openFromSoloMatching(LocalStateData::RULES_STANDARD_12);
    ASSERT_TRUE(pressByName("btn_startPipei"));
    EXPECT_TRUE(lobby.expect(0, {"<#TEAM_MATCH#>"}));

    // The server cancels: the overlay goes, the poll stops, the decoder ends
    // the table connection.
    searchStarts(0, kSelf);
    lobby.send(0, {"<#CANCEL_TEAM_MATCH#>"});
    ASSERT_TRUE(runUntil([&] { return !searching(); }));
    // The table hears "<#MATCH_END#>" before the client closes, so the search is ended by message
    // and not just by a lost connection.
    EXPECT_TRUE(table.expect(0, {"<#MATCH_END#>"}));
    EXPECT_TRUE(table.waitForClientClose(0));
    // With the poll running, a raised flag opens the ready check within 0.2 seconds, as the other
    // tests show. Playing 0.3 with no ready check therefore proves that the poll has stopped.
    PlayerData::isMatching = true;
    play(0.3);
    EXPECT_FALSE(inReadyCheck()) << "the poll stopped";
    PlayerData::isMatching = false;
    // The next searchStarts waits for this flag to rise. It has to be down first, or that wait
    // would be met by the connection just ended.
    ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));

    // The overlay's cancel asks the server; the poll stops at once.
    searchStarts(1, kSelf);
    ASSERT_TRUE(pressByName("btn_cancel"));
    EXPECT_TRUE(lobby.expect(0, {"<#CANCEL_TEAM_MATCH#>"}));
    // The overlay goes at the press, before the lobby has answered. The table connection lasts
    // longer: it closes on the lobby's own "<#CANCEL_TEAM_MATCH#>", sent below.
    EXPECT_FALSE(searching());
    PlayerData::isMatching = true;
    play(0.3);
    EXPECT_FALSE(inReadyCheck());
    PlayerData::isMatching = false;
    lobby.send(0, {"<#CANCEL_TEAM_MATCH#>"});
    EXPECT_TRUE(runUntil([&] { return table.closedByClient(1); }));
    ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));

    // A ready check that runs out without a game asks the server to end the
    // search too, so the next one starts on a fresh connection.
    searchStarts(2, kSelf);
    ASSERT_TRUE(tableSays(2, {{"<#MATCH_OK#>"}}));
    play(0.2);
    ASSERT_TRUE(inReadyCheck());
    // The two steps bracket the countdown. After 24.0 seconds the check is still open and nothing
    // has been asked; after another 1.1, at 25.1, it has closed and the cancel has gone out.
    play(24.0);
    EXPECT_TRUE(inReadyCheck());
    EXPECT_TRUE(lobby.expectNothingMore(0));
    play(1.1);
    EXPECT_FALSE(inReadyCheck());
    EXPECT_TRUE(lobby.expect(0, {"<#CANCEL_TEAM_MATCH#>"}));
    lobby.send(0, {"<#CANCEL_TEAM_MATCH#>"});
    EXPECT_TRUE(runUntil([&] { return table.closedByClient(2); }));
    ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));

    // The server ends a search in the ready check: the check goes with it
    // and its countdown asks nothing later.
    searchStarts(3, kSelf);
    ASSERT_TRUE(tableSays(3, {{"<#MATCH_OK#>"}}));
    play(0.2);
    ASSERT_TRUE(inReadyCheck());
    lobby.send(0, {"<#CANCEL_TEAM_MATCH#>"});
    ASSERT_TRUE(runUntil([&] { return !inReadyCheck(); }));
    EXPECT_TRUE(runUntil([&] { return table.closedByClient(3); }));
    // Longer than the 25.1 seconds that outlast a countdown, so one still running behind the
    // closed check would have sent its cancel by now.
    play(26.0);
    EXPECT_TRUE(lobby.expectNothingMore(0));
    EXPECT_EQ(scene(), room);
    ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
    searchStarts(4, kSelf);
}

TEST_F(TeamRoomTest, RemovedWhileSearchingOrInTheReadyCheckTheRoomClosesWithItsTableConnection) {
    for (bool readyCheck : {false, true}) {
        SCOPED_TRACE(readyCheck ? "in the ready check" : "searching");
        // The second pass opens a second table connection, hence index 1.
        const size_t c = readyCheck ? 1 : 0;
        if (!readyCheck) {
            openInvited(LocalStateData::RULES_BEAR_12);
        } else {
            room = TeamForGameScene::create(1);
            Director::getInstance()->replaceSceneStack(room);
            runFrames(1);
        }
        lobbySays(roomInfo({{0, "u9"}, {1, kSelf}}, 0));
        searchStarts(c, "u9");
        if (readyCheck) {
            ASSERT_TRUE(tableSays(c, {{"<#MATCH_OK#>"}}));
            play(0.2);
            ASSERT_TRUE(inReadyCheck());
        }
        // From the server this tag comes without an id and means the player was removed. The
        // client's own request to leave carries the player's id.
        lobby.send(0, {"<#OUT_TEAM#>"});
        ASSERT_TRUE(runUntil([&] { return running<MainMenuScene>() != nullptr; }));
        // An invited room gives way to the main menu alone; the stage scene beneath it must be
        // gone as well.
        EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u);
        EXPECT_TRUE(table.expect(c, {"<#MATCH_END#>"}));
        EXPECT_TRUE(table.waitForClientClose(c));
        ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
        // -1 stands for being in no room, which differs from 0, the index of the first slot.
        EXPECT_EQ(UserData::houseOwnerOfTeam, -1);
        PlayerData::resetAll();
    }
}

TEST_F(TeamRoomTest, ARoomClosingBeforeTheLobbyAnswersItsCancelClosesTheSearchsConnection) {
    // The lobby never answers the cancel; the room goes first, and a new menu
    // sets another rules type before the room's exit runs.
    const struct {
        const char* what;
        bool byCountdown;  // else the searching overlay's cancel
        bool byServer;     // else the back button
    } cases[] = {{"cancelled, then back", false, false}, {"ready check ran out, then removed", true, true}};
    size_t c = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        if (c == 0) {
            openInvited(LocalStateData::RULES_BEAR_12);
        } else {
            // Closing the first room led to a menu that set the rules type back to the standard
            // one, so the second case must choose its type again before creating its room.
            LocalStateData::setupGameRulesOfNoArena(LocalStateData::RULES_BEAR_12);
            room = TeamForGameScene::create(1);
            Director::getInstance()->replaceSceneStack(room);
            runFrames(1);
        }
        lobbySays(roomInfo({{0, "u9"}, {1, kSelf}}, 0));
        searchStarts(c, "u9");
        if (k.byCountdown) {
            ASSERT_TRUE(tableSays(c, {{"<#MATCH_OK#>"}}));
            play(0.2);
            ASSERT_TRUE(inReadyCheck());
            play(25.1);
            ASSERT_FALSE(inReadyCheck());
        } else {
            ASSERT_TRUE(pressByName("btn_cancel"));
        }
        EXPECT_TRUE(lobby.expect(0, {"<#CANCEL_TEAM_MATCH#>"}));
        play(0.5);
        // Half a second without an answer leaves the connection open. The close seen further down
        // therefore comes from the room's exit and not from the cancel press.
        EXPECT_FALSE(table.closedByClient(c)) << "the lobby's answer would end it";

        if (k.byServer) {
            lobby.send(0, {"<#OUT_TEAM#>"});
            ASSERT_TRUE(runUntil([&] { return running<MainMenuScene>() != nullptr; }));
        } else {
            ASSERT_TRUE(pressByName("btn_back"));
            EXPECT_TRUE(lobby.expect(0, {"<#OUT_TEAM#>", kSelf}));
            runFrames(1);
            ASSERT_NE(running<MainMenuScene>(), nullptr);
        }
        // The search ran under RULES_BEAR_12, yet the current type has already changed. The room
        // must therefore end the connection of the type it searched under; going by the current
        // type would leave connection c open.
        EXPECT_EQ(LocalStateData::gameRulesType, LocalStateData::RULES_STANDARD_12);
        EXPECT_TRUE(table.expect(c, {"<#MATCH_END#>"}));
        EXPECT_TRUE(table.waitForClientClose(c));
        ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
        // Takes the new menu's requests off the script, so that the next case finds its own cancel
        // as the next message.
        EXPECT_TRUE(expectMenuBuildRequests());
        PlayerData::resetAll();
        ++c;
    }
}

TEST_F(TeamRoomTest, ALateAnswerToATeamCancelEndsNeitherTheNextTeamSearchNorASearchOfThePlayersOwn) {
    openFromSoloMatching(LocalStateData::RULES_STANDARD_12);
    ASSERT_TRUE(pressByName("btn_startPipei"));
    EXPECT_TRUE(lobby.expect(0, {"<#TEAM_MATCH#>"}));

    // The table finds a match just as the player cancels; the lobby's answer
    // ends that search. The next search shows no ready check of the old one.
    searchStarts(0, kSelf);
    ASSERT_TRUE(pressByName("btn_cancel"));
    EXPECT_TRUE(lobby.expect(0, {"<#CANCEL_TEAM_MATCH#>"}));
    // tableSays returns after the client has taken the message in, so the match is already
    // recorded when the lobby's answer ends the search. Sent the other way round, the stale match
    // would not arise.
    ASSERT_TRUE(tableSays(0, {{"<#MATCH_OK#>"}}));
    lobby.send(0, {"<#CANCEL_TEAM_MATCH#>"});
    EXPECT_TRUE(runUntil([&] { return table.closedByClient(0); }));
    ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
    ASSERT_TRUE(pressByName("btn_startPipei"));
    EXPECT_TRUE(lobby.expect(0, {"<#TEAM_MATCH#>"}));
    searchStarts(1, kSelf);
    // Five steps of the new search's poll. A match flag surviving from connection 0 would open a
    // ready check well within them.
    play(0.5);
    EXPECT_FALSE(inReadyCheck()) << "the old search's match";
    EXPECT_TRUE(searching());

    // Cancelled again, the room left before the lobby answers: the room ends
    // its search's connection, and the late answer leaves the solo search
    // the player starts next alone.
    ASSERT_TRUE(pressByName("btn_cancel"));
    EXPECT_TRUE(lobby.expect(0, {"<#CANCEL_TEAM_MATCH#>"}));
    ASSERT_TRUE(pressByName("btn_back"));
    EXPECT_TRUE(lobby.expect(0, {"<#OUT_TEAM#>", kSelf}));
    runFrames(1);
    // Nothing from the lobby has answered this second cancel, so the close can only come from
    // leaving the room.
    EXPECT_TRUE(table.waitForClientClose(1));
    ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
    auto* solo = running<SingleMatchScene>();
    ASSERT_NE(solo, nullptr);
    ASSERT_TRUE(pressByName("btn_singlePipei"));
    ASSERT_TRUE(table.waitForConnections(3));
    // A solo search greets with "<#MATCH_BEGIN#>" and the player's id alone, without an owner, so
    // this third connection is clearly not a team search.
    EXPECT_TRUE(table.expect(2, {"<#MATCH_BEGIN#>", kSelf}));
    // Sent through lobbySays because the checks below expect nothing to happen: the marker shows
    // that the late cancel was decoded before they run.
    lobbySays({"<#CANCEL_TEAM_MATCH#>"});
    play(0.5);
    EXPECT_FALSE(table.closedByClient(2)) << "the late team cancel ended the solo search";
    EXPECT_TRUE(PlayerData::isConnecting);
    EXPECT_TRUE(solo->matching().loadingLayer()->isVisible());
}

// ---- Friends

TEST_F(TeamRoomTest, FriendsAreListedOnlineInATeamInAGameThenOfflineAndRowsFollowTheirCount) {
    LobbyScript::Account account;
    for (int i = 0; i < 10; ++i) account.friends.push_back(player("100000" + std::to_string(i)));
    openInvited(LocalStateData::RULES_STANDARD_12, account);
    ASSERT_EQ(room->friendRows().size(), 10u);
    // States are 0 offline, 1 online, 2 in a team and 3 in a game. The ids are given out of
    // display order on purpose: 1000002 with state 1 comes first, then 1000003 with 2, 1000000
    // with 3 and 1000001 with 0.
    lobbySays({"<#IS_ONLINE#>", 4, "1000000", 3, "1000001", 0, "1000002", 1, "1000003", 2});
    const std::vector<std::string> top = {"1000002:在线+", "1000003:组队中", "1000000:游戏中", "1000001:离线"};
    const std::vector<std::string> rows = friendRows();
    // Only the first four rows are compared, because the message says nothing about the other six
    // friends.
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 4), top);
    const struct {
        // White is for the offline row; the other three states share one green.
        size_t row;
        Color4B colour;
    } colours[] = {{0, {80, 239, 0, 255}}, {1, {80, 239, 0, 255}}, {2, {80, 239, 0, 255}}, {3, {255, 255, 255, 255}}};
    for (const auto& k : colours) {
        EXPECT_EQ(WidgetLookup::findAs<ui::Text>(row(k.row), "txt_state")->getTextColor(), k.colour) << k.row;
    }
    auto* list = WidgetLookup::findAs<ui::ListView>(room, "lv_friend");
    EXPECT_EQ(list->getItems().size(), 10u);
    EXPECT_EQ(row(0)->getContentSize(), Size(360, 120));

    // Another login's friends: four of them; the rows copied what they
    // showed, the first four are refilled and the six others go.
    FriendOfTeamCellNode* first = row(0);
    UserData::resetAll();
    LobbyScript::Account again;
    for (int i = 0; i < 4; ++i) again.friends.push_back(player("200000" + std::to_string(i)));
    // New account data arrives over the same connection without another log-in, so the room stays
    // open and its list has to shrink from ten rows to four in place.
    lobbySays(LobbyScript::accountData(again));
    lobbySays({"<#IS_ONLINE#>", 4, "2000000", 3, "2000001", 0, "2000002", 1, "2000003", 2});
    EXPECT_EQ(friendRows(), (std::vector<std::string>{"2000002:在线+", "2000003:组队中", "2000000:游戏中",
                                                      "2000001:离线"}));
    EXPECT_EQ(list->getItems().size(), 4u);
    // Comparing pointers shows that the row object was kept and refilled; equal text alone could
    // also come from a newly built row.
    EXPECT_EQ(row(0), first);
    EXPECT_EQ(list->getItem(0), first);
}

TEST_F(TeamRoomTest, AFriendIsInvitedAgainOnlyAfterFiveWholeSecondsAndStaysInvitedForTheRoomsLife) {
    LobbyScript::Account account;
    account.friends = {player("1000001"), player("1000002")};
    openInvited(LocalStateData::RULES_BEAR_12, account);
    lobbySays({"<#IS_ONLINE#>", 2, "1000001", 1, "1000002", 1});
    ASSERT_EQ(friendRows(), (std::vector<std::string>{"1000001:在线+", "1000002:在线+"}));

    const struct {
        // The wait is counted from the last invitation sent and must exceed five: 105 - 100 = 5 is
        // refused, 106 - 100 = 6 goes out, 111 - 106 = 5 is refused, 112 - 106 = 6 goes out. A
        // refused press does not restart the wait, or the one at 106 would fail after that at 105.
        int64_t second;
        bool sent;
    } presses[] = {{100, true}, {105, false}, {106, true}, {111, false}, {112, true}};
    for (const auto& k : presses) {
        SCOPED_TRACE(k.second);
        KZHelpTool::setCurrentTimeForTests(k.second);
        // The history is emptied before each press, so the count of one belongs to this press
        // alone.
        AudioEngine::getInstance()->clearHistory();
        ASSERT_TRUE(pressByName("btn_apply", row(0)));
        EXPECT_EQ(AudioEngine::getInstance()->effectHistory().size(), 1u) << "the click, sent or not";
        if (k.sent) {
            // The last field is the room's rules type, 10 here and 0 under the standard rules,
            // which tells the invited player what to play.
            EXPECT_TRUE(lobby.expect(0, {"<#INVIT_F#>", "1000001", 10}));
        } else {
            EXPECT_TRUE(lobby.expectNothingMore(0));
        }
    }
    EXPECT_EQ(room->invitationTime("1000001"), 112);
    EXPECT_EQ(friendRows(), (std::vector<std::string>{"1000001:已邀请+", "1000002:在线+"}));

    // A redraw that still has the friend online keeps the invitation; gone
    // offline the row says so without a button, and back online it shows
    // the invitation again; the other row moves first meanwhile.
    lobbySays({"<#IS_ONLINE#>", 1, "1000002", 2});
    // The message named only friend 1000002. The other friend keeps the earlier state, and the
    // redraw does not turn the invited text back into the online one.
    EXPECT_EQ(friendRows(), (std::vector<std::string>{"1000001:已邀请+", "1000002:组队中"}));
    lobbySays({"<#IS_ONLINE#>", 2, "1000001", 0, "1000002", 1});
    EXPECT_EQ(friendRows(), (std::vector<std::string>{"1000002:在线+", "1000001:离线"}));
    KZHelpTool::setCurrentTimeForTests(200);
    ASSERT_TRUE(pressByName("btn_apply", row(0)));
    EXPECT_TRUE(lobby.expect(0, {"<#INVIT_F#>", "1000002", 10}));
    lobbySays({"<#IS_ONLINE#>", 1, "1000001", 1});
    EXPECT_EQ(friendRows(), (std::vector<std::string>{"1000001:已邀请+", "1000002:已邀请+"}));
    // The row now showing friend 1 carries its time: not again before 118.
    KZHelpTool::setCurrentTimeForTests(117);
    ASSERT_TRUE(pressByName("btn_apply", row(0)));
    EXPECT_TRUE(lobby.expectNothingMore(0));

    // A friend the server listed without an id has nobody to invite.
    lobbySays({"<#TEAM_FRIEND#>", 1, "", "无名", "nopic", 2});
    lobbySays({"<#IS_ONLINE#>", 1, "", 1});
    ASSERT_EQ(friendRows(), (std::vector<std::string>{":在线+", "1000001:已邀请+", "1000002:已邀请+"}));
    // At 300 every earlier invitation is far more than five seconds old, so the waiting rule
    // cannot be what stops this press; the empty id is.
    KZHelpTool::setCurrentTimeForTests(300);
    ASSERT_TRUE(pressByName("btn_apply", row(0)));
    EXPECT_TRUE(lobby.expectNothingMore(0));
    EXPECT_EQ(friendRows()[0], ":在线+");
}

TEST_F(TeamRoomTest, TheOnlineAskGoesEveryFiveSecondsOnlyWhileThePlayerHasFriends) {
    openInvited(LocalStateData::RULES_STANDARD_12);
    // Long enough for two five-second turns, neither of which may send anything while the friend
    // list is empty.
    advance(10.5);
    EXPECT_TRUE(lobby.expectNothingMore(0));
    // The first friend arrives while the room is open, so the condition has to be tested at each
    // turn and not once when the room is created.
    lobbySays({"<#TEAM_FRIEND#>", 1, "1000001", "甲", "nopic", 2});
    for (int i = 0; i < 2; ++i) {
        advance(5.0);
        EXPECT_TRUE(lobby.expect(0, {"<#FRIEND_ONLINE#>"})) << i;
    }
}

// ---- Leaving

TEST_F(TeamRoomTest, LeavingOrBeingRemovedClosesTheRoomByItsMode) {
    struct Case {
        int mode;
        bool byServer;
        bool answered = false;  // the server's removal queued just before the back press
    };
    // Back press, removal by the server, and both together, each in both modes. The third member
    // defaults to false, so the first four entries can leave it out.
    const Case cases[] = {{0, false}, {0, true}, {1, false}, {1, true}, {0, false, true}, {1, false, true}};
    bool loggedIn = false;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("mode ") + std::to_string(k.mode) + (k.byServer ? ", removed" : ", back") +
                     (k.answered ? " and removed" : ""));
        if (!loggedIn) {
            ASSERT_TRUE(logIn());
            loggedIn = true;
        }
        Director::getInstance()->replaceSceneStack(Scene::create());
        runFrames(1);
        // The scene below the room differs by mode only to resemble how each is reached. The room
        // replaces it either way, so every case starts with a stack of two.
        Director::getInstance()->pushScene(k.mode == 0 ? static_cast<Scene*>(SingleMatchScene::create())
                                                       : Scene::create());
        runFrames(1);
        room = TeamForGameScene::create(k.mode);
        Director::getInstance()->replaceScene(room);
        runFrames(1);
        if (k.mode == 0) {
            ASSERT_TRUE(lobby.expect(0, {"<#ENTER_TEAM#>"}));
        }
        lobbySays(roomInfo({{0, "u9"}, {1, kSelf}}, 0));

        if (k.byServer) {
            lobby.send(0, {"<#OUT_TEAM#>"});
            ASSERT_TRUE(runUntil([&] { return scene() != room; }));
        } else {
            // Its close runs at the next frame, after the back press's: the
            // room closes once.
            if (k.answered) NotificationCenter::getInstance()->postNotification(NotificationNames::kOutTeamFromTeam);
            ASSERT_TRUE(pressByName("btn_back"));
            EXPECT_TRUE(lobby.expect(0, {"<#OUT_TEAM#>", kSelf}));
            runFrames(1);
        }
        // Team data is shared and outlives the scene. Leaving must clear the owner and all slots,
        // or the next room would open showing the old members.
        EXPECT_EQ(UserData::houseOwnerOfTeam, -1);
        for (int i = 0; i < TeamForGameScene::kSlotCount; ++i) {
            EXPECT_TRUE(UserData::teamPlayer(i)->userId.empty()) << i;
            EXPECT_EQ(UserData::teamPlayer(i)->level, 0) << i;
        }
        if (k.mode == 0) {
            // A room opened from solo matching leads back there, although that scene had been
            // replaced: a solo scene has to take the room's place again for the stack to stay at
            // two.
            EXPECT_NE(running<SingleMatchScene>(), nullptr);
            EXPECT_EQ(Director::getInstance()->getSceneCount(), 2u) << "the stack as before the room";
            EXPECT_TRUE(lobby.expectNothingMore(0));
        } else {
            EXPECT_NE(running<MainMenuScene>(), nullptr);
            EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u) << "the menu alone";
            EXPECT_TRUE(expectMenuBuildRequests());
        }
    }
}

// ---- The invitation

class TeamInvitationTest : public TeamRoomTest {
protected:
    void SetUp() override {
        TeamRoomTest::SetUp();
        ASSERT_TRUE(logIn());
        // The guide flag and the notification registration are set before the menu is created, and
        // the menu's own requests are consumed afterwards, so each test begins with an empty lobby
        // script.
        PlayerData::isCompleteNoviceGuide = true;
        KZNotificationManager::getManager()->registerNotification();
        menu = MainMenuScene::create();
        Director::getInstance()->runWithScene(menu);
        runFrames(1);
        ASSERT_TRUE(expectMenuBuildRequests());
    }
    void TearDown() override {
        // The sender holds a pointer to this fixture. It is cleared here as well as in the test,
        // because a failed ASSERT would skip the test's own clearing and leave a callable that
        // outlives the object.
        NetContral::lobbySender = nullptr;
        TeamRoomTest::TearDown();
    }
    // Every lobby request still goes out; for each with `tag`, the rules and
    // arena types at the moment it is written go into rulesAtSend.
    void recordRulesWhenSending(const char* tag) {
        // The tag is encoded once and kept by value in the closure. A request matches when its
        // bytes begin with the encoded tag, so whatever fields follow play no part.
        NetContral::lobbySender = [this, prefix = WireMessage(tag).bytes()](const WireMessage& request) {
            if (request.bytes().compare(0, prefix.size(), prefix) == 0) {
                rulesAtSend.emplace_back(LocalStateData::gameRulesType, LocalStateData::gameArenaType);
            }
            return RQSocketUtil::sendMessage(request);
        };
    }
    ApplyTeamAlertLayer* invitedBy(const std::string& id, int rules) {
        lobby.send(0, {"<#INVIT_INFO#>", rules, id, "阿强", "http://heads.example/u9.png", 12});
        // Returns null if no alert appears in time, so callers must check the result. The alert
        // belongs to the menu, and the pointer is of no use once it has been closed.
        if (!runUntil([&] { return alert() != nullptr; })) return nullptr;
        return alert();
    }
    ApplyTeamAlertLayer* alert() const {
        // Only direct children of the menu are searched, which is where the invitation is added,
        // and the first match is returned.
        for (Node* child : menu->getChildren()) {
            if (auto* found = dynamic_cast<ApplyTeamAlertLayer*>(child)) return found;
        }
        return nullptr;
    }

    MainMenuScene* menu = nullptr;
    std::vector<std::pair<int, int>> rulesAtSend;
};

TEST_F(TeamInvitationTest, AgreeingTakesTheInvitersRulesBeforeTellingTheServerWhichOpensTheRoom) {
    // The test starts from a different rules type and from an arena, so taking over the
    // invitation's type 10 and dropping the arena are both visible changes.
    LocalStateData::setupGameRules(LocalStateData::RULES_BEAR_6, 102);
    ApplyTeamAlertLayer* shown = invitedBy("u9", 10);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getLocalZOrder(), MainMenuScene::kInvitationZOrder);
    EXPECT_EQ(WidgetLookup::findAs<ui::Text>(shown, "txt_name")->getString(), "阿强");
    recordRulesWhenSending("<#AGREE_TEAM#>");
    ASSERT_TRUE(pressByName("btn_agree", shown));
    NetContral::lobbySender = nullptr;
    // The pair was read at the moment of sending. Checking the state after the press, as done
    // below, could not tell whether the rules were set before or after the request. Comparing the
    // whole vector also requires exactly one such request.
    EXPECT_EQ(rulesAtSend, (std::vector<std::pair<int, int>>{{10, LocalStateData::NO_ARENA}})) << "set before it went out";
    EXPECT_EQ(LocalStateData::gameRulesType, 10);
    EXPECT_EQ(LocalStateData::gameArenaType, LocalStateData::NO_ARENA);
    EXPECT_TRUE(lobby.expect(0, {"<#AGREE_TEAM#>", "u9"}));
    runFrames(1);
    EXPECT_EQ(alert(), nullptr);

    // Agreeing alone opens nothing; the room appears when the server sends this message. Opened
    // this way, a "<#REF_TEAM#>" request follows to ask for the members.
    lobby.send(0, {"<#GOTO_TEAM#>"});
    ASSERT_TRUE(runUntil([&] { return running<TeamForGameScene>() != nullptr; }));
    room = running<TeamForGameScene>();
    EXPECT_EQ(room->getRoomMode(), 1);
    EXPECT_FALSE(startShown());
    EXPECT_TRUE(lobby.expect(0, {"<#REF_TEAM#>"}));
    lobbySays(roomInfo({{0, "u9"}, {1, kSelf}}, 0));
    EXPECT_EQ(slots(), freeSlotsBut({{0, "u9*"}, {1, "u7"}}));
}

TEST_F(TeamInvitationTest, RefusingClosingOrAnInvitationWithoutAnIdSendNothingAndKeepTheRules) {
    // Both ways out are tried in one menu, so the second pass also shows that an alert once
    // dismissed does not keep a new invitation from appearing.
    for (const char* button : {"btn_refuse", "btn_close"}) {
        SCOPED_TRACE(button);
        ApplyTeamAlertLayer* shown = invitedBy("u9", 10);
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(pressByName(button, shown));
        runFrames(1);
        EXPECT_EQ(alert(), nullptr);
        EXPECT_EQ(LocalStateData::gameRulesType, 0);
    }
    // The alert is built directly from a model with an empty id, because such an invitation from
    // the server is turned down earlier. This exercises the alert's own check.
    UserInfoModel nobody;
    nobody.name = "无名";
    ApplyTeamAlertLayer* shown = ApplyTeamAlertLayer::createWithModel(&nobody, 10);
    ASSERT_NE(shown, nullptr);
    menu->addChild(shown, MainMenuScene::kInvitationZOrder);
    LogSink::clear();
    ASSERT_TRUE(pressByName("btn_agree", shown));
    EXPECT_TRUE(LogSink::contains("申请人的id为空"));
    runFrames(1);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(LocalStateData::gameRulesType, 0);
    EXPECT_TRUE(lobby.expectNothingMore(0));

    // The server's own invitation without an id does not get that far: the
    // menu shows no alert for it.
    LogSink::clear();
    // invitedBy would wait for an alert that must not come. The marker in lobbySays gives a
    // definite point at which the refused message has been handled.
    lobbySays({"<#INVIT_INFO#>", 10, "", "阿强", "http://heads.example/u9.png", 12});
    EXPECT_TRUE(LogSink::contains("组队邀请格式不符"));
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(LocalStateData::gameRulesType, 0);
    EXPECT_TRUE(lobby.expectNothingMore(0));
}

}  // namespace
