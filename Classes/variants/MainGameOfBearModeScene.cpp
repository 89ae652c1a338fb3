/*
 * Passes the rules type on to the bear6 traits, from which the base constructor builds the table.
 */
#include "MainGameOfBearModeScene.h"

#include <new>

MainGameOfBearModeScene* MainGameOfBearModeScene::create(int type) {
    return logCreated(engine::initAndAutorelease(new (std::nothrow) MainGameOfBearModeScene(type)));
}

MainGameOfBearModeScene::MainGameOfBearModeScene(int type) : VariantTableScene(VariantTraits::bear6(type)) {}
