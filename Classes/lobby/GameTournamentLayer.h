#pragma once

#include "KZLayer.h"

// The ladder-stage popup shown after a game that was not an arena game: the
// stage emblem and stars, with a star gained (+1) or lost (-1).
class GameTournamentLayer : public KZLayer {
public:
    static GameTournamentLayer* create();

    // Only stores the change; the popup shows it once it is on screen.
    void setStarChangeType(int change) { _starChange = change; }
    int getStarChangeType() const { return _starChange; }

protected:
    GameTournamentLayer() = default;

private:
    int _starChange = 0;
};
