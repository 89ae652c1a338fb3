#pragma once

#include "Node.h"

namespace engine {

// Root of what is on screen; sized to the design resolution.
class Scene : public Node {
public:
    ENGINE_CREATE_FUNC(Scene)
    bool init() override;
};

}  // namespace engine
