#pragma once

#include "VariantTableScene.h"

// The 12-seat table of the Bear rule set (rules type 10), on the Bear 12-seat
// connection.
class MainGameOfBearScene : public VariantTableScene {
public:
    static MainGameOfBearScene* create();

private:
    MainGameOfBearScene();
};
