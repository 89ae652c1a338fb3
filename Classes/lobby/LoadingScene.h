#pragma once

#include "KZScene.h"

// Back into a running game: asks the table server of the stored rules (and
// arena) type for the room again, waits for the table's snapshot, then opens
// that table. When the table connection has stayed closed for 5 s with
// neither, it gives up: a new menu, the matching state cleared.
class LoadingScene : public KZScene {
public:
    static constexpr float kGiveUpSeconds = 5.0f;

    static LoadingScene* create();
    bool init() override;
    void updateLoad(float dt);

protected:
    LoadingScene() = default;

private:
    float _closedFor = 0;
};
