#pragma once

#include "KZLayer.h"

// Introduction pages of the nine roles.
class RoleIntroduceLayer : public KZLayer {
public:
    ENGINE_CREATE_FUNC(RoleIntroduceLayer)
    bool init() override;
};
