#pragma once

#include <string>
#include <vector>

#include "support/TableState.h"

namespace fuzzing {

// UserData, PayData's product ids and PlayerData as the lobby receive loop
// writes them (the lobby also decodes the standard table tags, so every
// invariant of TableState holds here too).
//
// Invariants after every message, besides those of the table:
// - every friend is stored under its own id; no two friend requests share an
//   id; no list is longer than a list field can announce, no record is null;
// - the team keeps its twelve slots and an owner slot of -1 or 0..11;
// - the unread mail count is at most the number of unread mails in the box;
// - the chat keeps at most its 50 newest records;
// - the best stage is at most 22;
// - a team invitation's text holds exactly its five '&'-ended fields;
// - every request a message makes is one whole message starting with a tag.
class LobbyState : public TableState {
public:
    void reset() override;
    void write(StateSink& out) const override;
    void checkAfter(const DecodedMessage& message, std::string& trace) override;

protected:
    void checkLobbyRequest(const std::string& request) override;
    void checkNotification(const std::string& name, const std::string& text) override;
    std::vector<std::string> observed() const override;
};

}  // namespace fuzzing
