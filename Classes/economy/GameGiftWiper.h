#pragma once

#include "GameGiftItem.h"

namespace engine {
class FrameEventListener;
}

// The wiper thrown at a seat: a 15-frame wipe over the receiver's display,
// after which the item removes itself. The display clears its bad gifts.
class GameGiftWiper : public GameGiftItem {
public:
    static GameGiftWiper* create();
    ~GameGiftWiper() override;

    // The wipe (1 s); the item goes when its own sprite shows the last frame.
    void showAnimation() override;

    static const char* const kAnimationName;
    static constexpr int kFrameCount = 15;

private:
    GameGiftWiper() : GameGiftItem(GIFT_TYPE_WIPER) {}

    engine::FrameEventListener* _listener = nullptr;
};
