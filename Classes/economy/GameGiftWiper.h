#pragma once

#include "GameGiftItem.h"

namespace engine {
class FrameEventListener;
}

// The wiper thrown at a seat: a 15-frame wipe over the receiver's display,
// after which the item removes itself. The display clears its bad gifts.
class GameGiftWiper final : public GameGiftItemOfType<GameGiftWiper, GIFT_TYPE_WIPER> {
public:
    ~GameGiftWiper() override;

    // The wipe (1 s); the item goes when its own sprite shows the last frame.
    // However often it starts, the item listens to the frames once.
    void showAnimation() override;

    static const char* const kAnimationName;
    static constexpr int kFrameCount = 15;

private:
    engine::FrameEventListener* _listener = nullptr;
};
