#pragma once

#include <functional>
#include <string>

#include "MainThread.h"

class KZLayer;
namespace engine {
class Node;
namespace ui {
class Button;
}
}  // namespace engine

// What every phase layer shares: the 1.0 s fades of its designer root, the
// setupVisible switch, the own seat's life, and a liveness token that queued
// work checks before it touches a layer.
//
// A layer whose designer root could not be loaded (null root) still shows and
// hides, at once.
class PhaseLayerFrame {
public:
    static constexpr float kFadeSeconds = 1.0f;

    // Loads the layer's designer file and adds its root as the layer's child;
    // null (logged by the loader) when the file is missing.
    static engine::Node* loadRoot(KZLayer* layer, const std::string& file);
    // Every button of a phase layer: on the touch's end, the click (effect 0),
    // then `action`. A missing button is skipped.
    static void onButtonTap(engine::ui::Button* button, std::function<void()> action);

    // Fade-in: a hidden layer gets its root at opacity 0, becomes visible (its
    // appear hooks run) and fades in over 1.0 s; a visible one only gets its
    // root back to full opacity, no fade runs again.
    static void showAnimation(KZLayer* layer, engine::Node* root);
    // Fade-out: a visible layer gets its root at full opacity, fades out over
    // 1.0 s and is then hidden (its disappear hooks run); a hidden one: nothing.
    static void hideAnimation(KZLayer* layer, engine::Node* root);
    // The same fades without looking at the layer's visibility: the fade-in
    // always starts from transparent, the fade-out always runs and ends hidden.
    static void restartShowAnimation(KZLayer* layer, engine::Node* root);
    static void restartHideAnimation(KZLayer* layer, engine::Node* root);
    // Not animated: root at full opacity, visibility set at once. Animated: the
    // fade-in when `visible`, else the fade-out. Neither stops running actions.
    static void setupVisible(KZLayer* layer, engine::Node* root, bool visible, bool animated);

    // The own seat (PlayerData::selfSeatId) is a seat of the table and alive /
    // dead. A player without a seat of the table is neither, so no prompt for
    // the living or the dead shows to them.
    static bool isSelfAlive();
    static bool isSelfDead();

    // `seat` when it is one of the `seats` seats of the table the layer
    // serves, else -1 (nobody): a 6-seat table has no seat 6..11, which the
    // decoders keep for the 12-seat tables.
    static int seatAtTable(int seat, int seats);

    // "<Class> create success" in the engine log.
    static void logCreated(const char* className);

    // The liveness token of the foundation, by its old name.
    using Liveness = ::Liveness;
};
