#pragma once

#include "VariantTableScene.h"

// The 6-seat table of the Bear rule set (rules type 12), in free play and in
// the arena, on the Bear 6-seat connection. `type` is the rules type; its
// seat-count code gives 6 seats for any value but 0 (12) and 1 (9).
class MainGameOfBearModeScene : public VariantTableScene {
public:
    static MainGameOfBearModeScene* create(int type);

private:
    explicit MainGameOfBearModeScene(int type);
};
