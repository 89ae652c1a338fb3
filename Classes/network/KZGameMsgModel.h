#pragma once

#include <string>

#include "engine/Ref.h"

// A chat record: the sender's name and the text. Reference-counted; kept in
// UserData::gameMsgVector.
//
// On the chat connection a record travels as the compact JSON text
// {"cmd":"msg","u_info":{"u_name":...,"u_message":...}}.
class KZGameMsgModel : public engine::Ref {
public:
    static KZGameMsgModel* create();
    ~KZGameMsgModel() override = default;

    // Both texts are non-empty.
    bool isMsgAvailable() const;
    // Fills the record from a received JSON text. False (with a log line) when
    // the text is no chat record or no valid UTF-8; a record whose name or text is empty keeps
    // what it read and is reported as not available.
    bool setMsgWithJosnString(const std::string& json);
    // The record's JSON text, members in the order above, without spaces.
    bool getMsgJsonString(std::string& out) const;

    std::string u_name;
    std::string u_message;

protected:
    KZGameMsgModel() = default;
};
