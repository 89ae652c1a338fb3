/*
 * Passes the rules type on to the standard6 traits, from which the base constructor builds the
 * table.
 */
#include "MainGameOfProphetScene.h"

#include <new>

MainGameOfProphetScene* MainGameOfProphetScene::create(int type) {
    return logCreated(engine::initAndAutorelease(new (std::nothrow) MainGameOfProphetScene(type)));
}

MainGameOfProphetScene::MainGameOfProphetScene(int type) : VariantTableScene(VariantTraits::standard6(type)) {}
