#pragma once

#include <string>

namespace engine {
class Node;
}

// A short-lived picture message: fades in at the bottom of the design area,
// stays two seconds, fades out and removes itself (3.5 s in all).
class KZToastUtil {
public:
    static void makeToast(engine::Node* parent, const std::string& picture);
};
