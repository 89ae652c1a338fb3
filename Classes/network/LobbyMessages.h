#pragma once

#include <string>
#include <vector>

#include "TableMessageDecoder.h"

// The messages of the login and lobby server, one handler per tag, in the
// shape of the table vocabularies: each handler reads its tag's fields in the
// server's order on the receive thread and leaves one apply step for the main
// thread (values, then flags, then notifications, then any request that the
// main thread sends in answer). Answers that go out at once are the decoded
// message's reply, written on the lobby connection by its receive thread.
//
// The loop also knows the standard table tags, as the lobby server may send
// them, except the gift and identity-snatching ones.
class LobbyMessages {
public:
    static TableMessageDecoder vocabulary(const std::string& name);

    // A player as the lobby messages carry one: id, name, head, level.
    struct PlayerFields {
        std::string id;
        std::string name;
        std::string head;
        int level = 0;
    };
    static PlayerFields readPlayer(WireReader& in);

    // The team-invitation text "id&name&head&level&rules&" of
    // NotificationNames::kApplyFromTeamAlert. An '&' inside a text would shift the fields
    // for the reader, so it becomes a blank.
    static std::string invitationText(const PlayerFields& inviter, int rules);

    // Stage of the ladder: a best stage above the 21 ordinary ones counts as
    // stars of stage 22 (main thread).
    static void storeStage(int stage, int stars, int bestStage);

private:
    // Each subsystem's handlers, in a file of its own (Lobby*Messages.cpp).
    static void addAccountTags(TableMessageDecoder& d);
    static void addProgressTags(TableMessageDecoder& d);
    static void addMailTags(TableMessageDecoder& d);
    static void addStoreTags(TableMessageDecoder& d);
    static void addFriendsTags(TableMessageDecoder& d);
    static void addTeamsTags(TableMessageDecoder& d);
};
