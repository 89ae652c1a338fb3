/*
 * Supplies the bear12 traits; the base constructor builds the whole table from them.
 */
#include "MainGameOfBearScene.h"

#include <new>

MainGameOfBearScene* MainGameOfBearScene::create() {
    return logCreated(engine::initAndAutorelease(new (std::nothrow) MainGameOfBearScene()));
}

MainGameOfBearScene::MainGameOfBearScene() : VariantTableScene(VariantTraits::bear12()) {}
