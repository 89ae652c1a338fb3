#pragma once

#include "KZLayer.h"

// Stand-in for the ladder-stage popup that the standard table adds after a
// game that was not an arena game. It has no layout and shows nothing: it
// keeps the star change the table hands it, a star gained (+1) or lost (-1).
class GameTournamentLayer : public KZLayer {
public:
    static GameTournamentLayer* create();

    // Stores the change; nothing on the layer shows it.
    void setStarChangeType(int change) { _starChange = change; }
    int getStarChangeType() const { return _starChange; }

protected:
    GameTournamentLayer() = default;

private:
    int _starChange = 0;
};
