/*
 * Clears, writes out and checks the chat records held in UserData's statics. reset zeroes
 * gameMsgTag and _tagBefore together, because checkAfter takes the distance between them as the
 * number of records the last message added, so it has to run once after every message.
 */
#include "support/ChatState.h"

#include "KZGameMsgModel.h"
#include "RQSocketUtilOfChat.h"
#include "UserData.h"
#include "support/FuzzCheck.h"

namespace fuzzing {

void ChatState::reset() {
    UserData::gameMsgVector.clear();
    UserData::gameMsgTag = 0;
    _tagBefore = 0;
}

void ChatState::write(StateSink& o) const {
    o("tag", UserData::gameMsgTag);
    for (const KZGameMsgModel* record : UserData::gameMsgVector) {
        if (record) o("name", record->u_name)("text", record->u_message);
    }
}

void ChatState::checkAfter(const DecodedMessage&, std::string& trace) {
    const auto& records = UserData::gameMsgVector;
    FUZZ_CHECK(records.size() <= RQSocketUtilOfChat::kMaxKeptMessages,
               "chat keeps " + std::to_string(records.size()) + " records");
    for (const KZGameMsgModel* record : records) {
        FUZZ_CHECK(record != nullptr, "null chat record");
        FUZZ_CHECK(record->isMsgAvailable(), "chat record without a name or a text kept");
    }
    // A tag that went from 4 to 5 gives 1 and traces "chat+"; an unchanged tag traces nothing.
    const int added = UserData::gameMsgTag - _tagBefore;
    FUZZ_CHECK(added == 0 || added == 1, "one message counted " + std::to_string(added) + " records");
    _tagBefore = UserData::gameMsgTag;
    if (added == 1) trace += "chat+\n";
}

}  // namespace fuzzing
