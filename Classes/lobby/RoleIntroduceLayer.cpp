#include "RoleIntroduceLayer.h"

bool RoleIntroduceLayer::init() {
    if (!KZLayer::init()) return false;
    setName("RoleIntroduceLayer");
    return true;
}
