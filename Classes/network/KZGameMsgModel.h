#pragma once

#include <string>

#include "engine/Ref.h"

// A chat record: the sender's name and the text. Reference-counted; kept in
// UserData::gameMsgVector.
class KZGameMsgModel : public engine::Ref {
public:
    static KZGameMsgModel* create();
    ~KZGameMsgModel() override = default;

    std::string u_name;
    std::string u_message;

protected:
    KZGameMsgModel() = default;
};
