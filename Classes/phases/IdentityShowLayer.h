#pragma once

#include <string>

#include "KZGameUpdateDelegate.h"
#include "KZLayer.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The local player's role card at the start of a game (state 0): shown face
// down, it rests, then turns over to the role picture.
class IdentityShowLayer : public KZLayer, public KZGameUpdateDelegate {
public:
    // `identity`: the player's identity code when the table loads.
    static IdentityShowLayer* create(int identity);
    ~IdentityShowLayer() override;

    bool init() override;
    void loadSubview() override;
    void viewDidAppear() override;
    void updateGameState(int state) override;

    // Sets the card once: a negative code changes nothing; a code without a
    // picture is kept and the front keeps the designer file's picture.
    void setupRoleIdentity(int identity);
    // The flip: 0.8 s of rest, the back turns edge-on in duration / 2, the
    // front turns face-on in duration / 2.
    void openCard(float duration);

    // Front picture of an identity code; empty for a code without one.
    static std::string rolePicture(int identity);

    int getLastState() const { return _lastState; }
    int getIdentity() const { return _identity; }

private:
    IdentityShowLayer() = default;

    int _lastState = -1;
    engine::Node* _root = nullptr;
    engine::Sprite* _front = nullptr;
    engine::Sprite* _back = nullptr;
    int _identity = -1;
};
