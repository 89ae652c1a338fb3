/*
 * Gives a new scene the window size the director reports.
 */
#include "Scene.h"

#include "Director.h"

namespace engine {

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
