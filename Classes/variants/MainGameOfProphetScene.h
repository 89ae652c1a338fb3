#pragma once

#include "VariantTableScene.h"

// The 6-seat table of the standard rule set (rules type 2), in free play and
// in the arena, on the standard 6-seat connection. `type` is the rules type;
// its seat-count code gives 6 seats for any value but 0 (12) and 1 (9).
class MainGameOfProphetScene : public VariantTableScene {
public:
    static MainGameOfProphetScene* create(int type);

private:
    explicit MainGameOfProphetScene(int type);
};
