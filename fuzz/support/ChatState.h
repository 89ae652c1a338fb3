#pragma once

#include <string>

#include "support/ReceiveLoopFeed.h"

namespace fuzzing {

// The chat records as the chat receive loop writes them (UserData).
//
// Invariants after every message: at most the 50 newest records are kept,
// none null, each with a name and a text; a message adds at most one record
// and counts the record tag up by the records it added.
class ChatState : public StateModel {
public:
    void reset() override;
    void write(StateSink& out) const override;
    void checkAfter(const DecodedMessage& message, std::string& trace) override;

private:
    int _tagBefore = 0;
};

}  // namespace fuzzing
