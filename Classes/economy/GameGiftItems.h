#pragma once

#include "GameGiftItem.h"

// The gift classes that pop on arrival; the wiper (GameGiftWiper.h) wipes.
// Each is made by its create() (or the factory) and binds the picture of its type.

class GameGiftRottenEgg final : public GameGiftItemOfType<GameGiftRottenEgg, GIFT_TYPE_ROTTEN_EGG> {};

class GameGiftSlipper final : public GameGiftItemOfType<GameGiftSlipper, GIFT_TYPE_SLIPPER> {};

class GameGiftExcrement final : public GameGiftItemOfType<GameGiftExcrement, GIFT_TYPE_EXCREMENT> {};

class GameGiftJunkBird final : public GameGiftItemOfType<GameGiftJunkBird, GIFT_TYPE_JUNK_BIRD> {
public:
    ~GameGiftJunkBird() override;
};

class GameGiftPerfect666 final : public GameGiftItemOfType<GameGiftPerfect666, GIFT_TYPE_PERFECT_666> {};

class GameGiftLoveGesture final : public GameGiftItemOfType<GameGiftLoveGesture, GIFT_TYPE_LOVE_GESTURE> {};

class GameGiftHusky final : public GameGiftItemOfType<GameGiftHusky, GIFT_TYPE_HUSKY> {};

class GameGiftVilla final : public GameGiftItemOfType<GameGiftVilla, GIFT_TYPE_VILLA> {};

// In the catalogue and drawn like any gift, though no button throws it.
class GameGiftIntelligentWiper final
    : public GameGiftItemOfType<GameGiftIntelligentWiper, GIFT_TYPE_INTELLIGENT_WIPER> {};
