/*
 * Builds the lobby connection's tag table and holds the helpers that its handler files share. The
 * table starts from the standard table's decoder, loses the tags the lobby does not take, gets two
 * handlers of its own, and is then filled by six subsystem functions. Handlers read their fields
 * on the receive thread, with readPlayer for a player's four, and leave changes to UserData, such
 * as storeStage, to a closure that the main thread runs later.
 */
#include "LobbyMessages.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

#include "EmailInfoModel.h"
#include "ExchangeRecordModel.h"
#include "FriendApplyInfoModel.h"
#include "FriendInfoModel.h"
#include "KZWeChatPayDataModel.h"
#include "LocalStateData.h"
#include "NetContral.h"
#include "NetContralForBearGame.h"
#include "NotificationNames.h"
#include "PayData.h"
#include "PlayerData.h"
#include "RQSocketUtil.h"
#include "StandardTableMessages.h"
#include "UserData.h"
#include "UserInfoModel.h"
#include "WireMessage.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Values.h"

namespace {

// Standard table tags that differ here, and the ending tags.

// The lobby's check result reaches no prophet's layer.
void prophetCheck(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int seat = in.readInt();
    const int identity = in.readInt();
    // The closure holds copies, as the reader is gone by the time the main thread runs it.
    out.apply = [seat, identity] { StandardTableMessages::storeProphetCheck(seat, identity); };
}

// Has no fields to read and leaves no apply step, so nothing is shown when the connection ends.
void closeRoomQuietly(WireReader&, const SessionInfo&, DecodedMessage& out) { out.endsConnection = true; }

}  // namespace

LobbyMessages::PlayerFields LobbyMessages::readPlayer(WireReader& in) {
    PlayerFields p;
    p.id = in.readString();
    p.name = in.readString();
    p.head = in.readString();
    p.level = in.readInt();
    return p;
}

std::string LobbyMessages::invitationText(const PlayerFields& inviter, int rules) {
    auto field = [](std::string text) {
        std::replace(text.begin(), text.end(), '&', ' ');
        return text;
    };
    // Two ints of at most 11 characters, two '&' and the end mark need 25 bytes, so 32 cannot cut
    // the text.
    char numbers[32];
    std::snprintf(numbers, sizeof numbers, "%d&%d&", inviter.level, rules);
    return field(inviter.id) + "&" + field(inviter.name) + "&" + field(inviter.head) + "&" + numbers;
}

void LobbyMessages::storeStage(int stage, int stars, int bestStage) {
    UserData::stageLv = stage;
    UserData::stageStar = stars;
    UserData::stageLvMax = bestStage;
    if (UserData::stageLvMax > 21) {
        // The stars must be taken before the next line caps the stage: a best stage of 25 gives 4
        // stars, then stage 22.
        UserData::stageStarMax = UserData::stageLvMax - 21;
        UserData::stageLvMax = 22;
    }
}

TableMessageDecoder LobbyMessages::vocabulary(const std::string& name) {
    TableMessageDecoder d = StandardTableMessages::vocabulary(name);
    // Gifts and identity snatching belong to the tables alone.
    for (const char* tag : {"<#RENG_DJ#>", "<#CLEAN#>", "<#RECON_DJ#>", "<#ZUANSHI_BUZU#>", "<#IDENTITY_Q#>",
                            "<#SELECT_IDENTITY#>", "<#SNATCH_IDENTITY#>"}) {
        d.remove(tag);
    }
    d.set("<#PROP_CHECK#>", prophetCheck);
    // "<#CLOSE_ROOM#>" ends the connection as at a table.
    d.set("<#CLOSE_ROOM1#>", closeRoomQuietly);
    addAccountTags(d);
    addProgressTags(d);
    addMailTags(d);
    addStoreTags(d);
    addFriendsTags(d);
    addTeamsTags(d);
    return d;
}
