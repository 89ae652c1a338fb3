#pragma once

// Second base of every phase layer that follows the game state: the table scene
// tells each such layer every new state, and the layer decides by itself
// whether it shows. Nothing is ever deleted through this interface (a layer is
// freed by its reference count), so it has no virtual destructor.
class KZGameUpdateDelegate {
public:
    virtual void updateGameState(int state) = 0;

protected:
    KZGameUpdateDelegate() = default;
    ~KZGameUpdateDelegate() = default;
};
