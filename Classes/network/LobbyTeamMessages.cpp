// The lobby messages of teams: invitations, the team room, team matching.
#include "LobbyMessages.h"

#include <utility>

#include "LobbyMessageHelpers.h"
#include "LocalStateData.h"
#include "NetContral.h"
#include "NetContralForBearGame.h"
#include "NotificationNames.h"
#include "UserData.h"
#include "UserInfoModel.h"
#include "engine/Log.h"
#include "engine/Values.h"

namespace {

using namespace LobbyMessageHelpers;
using Self = LobbyMessages;

// The rules come first in the message but last in the text: rules 10 and an inviter of level 7
// give a text ending in "&7&10&". The text is built on the receive thread, and only the engine
// string is made on the main thread.
void invitation(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int rules = in.readInt();
    Player inviter = Self::readPlayer(in);
    out.apply = [text = Self::invitationText(inviter, rules)] {
        post(NotificationNames::kApplyFromTeamAlert, engine::String::create(text));
    };
}

void gotoTeam(WireReader&, const SessionInfo&, DecodedMessage& out) { postOnly(out, NotificationNames::kAgreeApplyOfTeamAndGOTO); }

void teamRoom(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    std::vector<Player> slots;
    // The message has no slot count: it always carries TEAM_SLOT_COUNT players, and an empty slot
    // has all four fields too. Skipping any of them would shift the owner that follows.
    for (int i = 0; i < UserData::TEAM_SLOT_COUNT; ++i) slots.push_back(Self::readPlayer(in));
    const int owner = in.readInt();
    out.apply = [slots = std::move(slots), owner] {
        for (int i = 0; i < UserData::TEAM_SLOT_COUNT; ++i) {
            const Player& p = slots[static_cast<size_t>(i)];
            // The id "no" marks an empty slot, which is reset so that a player who left does not
            // stay on show.
            if (p.id == "no") {
                engine::log("存在 无值 %d", i);
                UserData::teamPlayer(i)->reset();
            } else {
                engine::log("存在 有值 %d", i);
                UserData::setTeamPlayer(i, p.id, p.name, p.head, p.level);
            }
        }
        // -1 is a valid value and means no owner. Any other slot outside the team is logged and
        // stored as -1 as well, so houseOwnerOfTeam never holds an index beyond the slots after
        // this step.
        if (owner >= -1 && owner < UserData::TEAM_SLOT_COUNT) {
            UserData::houseOwnerOfTeam = owner;
        } else {
            engine::log("ROOM_INFO: owner slot %d outside the team, no owner kept", owner);
            UserData::houseOwnerOfTeam = -1;
        }
        post(NotificationNames::kRefreshPlayerInfosOfTeam);
    };
}

void refreshTeam(WireReader&, const SessionInfo&, DecodedMessage& out) { replyWith(out, {"<#REF_TEAM#>"}); }

// Opens the table connection for the team search, with the owner's user id as the team text that
// the members have in common. Without an owner or an owner's id no connection is opened, yet the
// notification is still posted.
void teamMatchStarted(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        const UserInfoModel* owner = UserData::teamPlayer(UserData::houseOwnerOfTeam);
        if (owner && !owner->userId.empty()) {
            if (LocalStateData::gameRulesType == LocalStateData::RULES_STANDARD_12) {
                NetContral::matchGamesTeam(owner->userId);
                // Remembers which connection was opened, because gameRulesType may change before
                // the search is cancelled. teamMatchCancelled goes by this value alone.
                UserData::teamSearchRules = LocalStateData::gameRulesType;
            } else if (LocalStateData::gameRulesType == LocalStateData::RULES_BEAR_12) {
                NetContralForBearGame::matchGamesTeam(owner->userId);
                UserData::teamSearchRules = LocalStateData::gameRulesType;
            }
        }
        post(NotificationNames::kTeamStartPiPei);
    };
}

void teamMatchCancelled(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        // Only the connection the team search opened: by the time the answer
        // comes the player may have left the room and searched on his own.
        if (UserData::teamSearchRules == LocalStateData::RULES_STANDARD_12) {
            NetContral::isMatchingGames(false);
        } else if (UserData::teamSearchRules == LocalStateData::RULES_BEAR_12) {
            NetContralForBearGame::isMatchingGames(false);
        }
        // With -1 stored, a second cancel message closes nothing and cannot end a search that the
        // player has started alone since.
        UserData::teamSearchRules = -1;
        post(NotificationNames::kTeamCancelPiPei);
    };
}

void removedFromTeam(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        engine::log("我被踢掉了");
        post(NotificationNames::kOutTeamFromTeam);
    };
}

}  // namespace

void LobbyMessages::addTeamsTags(TableMessageDecoder& d) {
    d.set("<#INVIT_INFO#>", invitation);
    d.set("<#GOTO_TEAM#>", gotoTeam);
    d.set("<#ROOM_INFO#>", teamRoom);
    d.set("<#REF_TEAM#>", refreshTeam);
    d.set("<#TEAM_MATCH_START#>", teamMatchStarted);
    d.set("<#CANCEL_TEAM_MATCH#>", teamMatchCancelled);
    d.set("<#OUT_TEAM#>", removedFromTeam);
}
