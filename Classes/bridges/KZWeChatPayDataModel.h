#pragma once

#include <string>

#include "engine/Ref.h"

// A WeChat Pay order as the lobby server hands it out, on its way to the
// payment kit. The six texts are named by their place in the kit's call.
// Reference-counted.
class KZWeChatPayDataModel : public engine::Ref {
public:
    static KZWeChatPayDataModel* createModel();
    ~KZWeChatPayDataModel() override = default;

    std::string orderField1;
    std::string orderField2;
    std::string orderField3;
    std::string orderField4;
    std::string orderField5;
    std::string orderField6;

private:
    KZWeChatPayDataModel() = default;
};
