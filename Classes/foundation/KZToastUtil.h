#pragma once

#include <string>

#include "engine/Types.h"

namespace engine {
class Node;
}

// A short-lived picture message: fades in, stays two seconds, fades out and
// removes itself (3.5 s in all). By default at the bottom of the design area
// over everything; the tables and the lobby panels place theirs themselves.
class KZToastUtil {
public:
    static constexpr int kZOrder = 296;
    static const engine::Vec2 kPosition;

    static void makeToast(engine::Node* parent, const std::string& picture);
    static void makeToast(engine::Node* parent, const std::string& picture, const engine::Vec2& position, int zOrder);
};
