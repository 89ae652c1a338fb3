/*
 * Shared helpers for the phase layers: loading a layout, wiring buttons, fading and asking about
 * the player's own seat. A fade changes the opacity of the root and the visibility of the layer,
 * so the two have to be kept in step. The plain show and hide look at the current visibility
 * first, while the restart variants run in any case.
 */
#include "PhaseLayerFrame.h"

#include "engine/Engine.h"
#include "KZLayer.h"
#include "MiMusic.h"
#include "PlayerData.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

void fadeIn(KZLayer* layer, Node* root) {
    if (root) root->setOpacity(0);
    layer->setVisible(true);
    if (!root) return;
    // Again after the appear hooks: a hook that puts the root back to full
    // opacity (for a plain show) must not cancel the fade.
    root->setOpacity(0);
    root->runAction(FadeIn::create(PhaseLayerFrame::kFadeSeconds));
}

void fadeOut(KZLayer* layer, Node* root) {
    // Without a root there is nothing to fade and no node to run the delayed hide on, so the layer
    // goes at once.
    if (!root) {
        layer->setVisible(false);
        return;
    }
    // The fade begins at full opacity even if a fade-in was still under way. It ends at 0, which
    // the layer's hooks or the next show must undo.
    root->setOpacity(255);
    // The hide runs on the layer's own root, so it cannot outlive the layer.
    root->runAction(Sequence::create(
        {FadeOut::create(PhaseLayerFrame::kFadeSeconds), CallFunc::create([layer] { layer->setVisible(false); })}));
}

}  // namespace

Node* PhaseLayerFrame::loadRoot(KZLayer* layer, const std::string& file) {
    Node* root = LayoutLoader::createNode(file);
    if (root && layer) layer->addChild(root);
    return root;
}

void PhaseLayerFrame::onButtonTap(ui::Button* button, std::function<void()> action) {
    if (!button) return;
    button->addTouchEventListener([action = std::move(action)](Ref*, ui::Widget::TouchEventType type) {
        // A touch reports several events; acting on the end alone gives one sound and one action
        // per tap, and none for a cancelled touch.
        if (type != ui::Widget::TouchEventType::ENDED) return;
        MiMusic::getInstrins()->showEffic(0);
        if (action) action();
    });
}

void PhaseLayerFrame::showAnimation(KZLayer* layer, Node* root) {
    if (!layer) return;
    // A layer that already shows is made fully opaque instead of flashing through a new fade.
    if (layer->isVisible()) {
        if (root) root->setOpacity(255);
        return;
    }
    fadeIn(layer, root);
}

void PhaseLayerFrame::hideAnimation(KZLayer* layer, Node* root) {
    if (!layer || !layer->isVisible()) return;
    fadeOut(layer, root);
}

void PhaseLayerFrame::restartShowAnimation(KZLayer* layer, Node* root) {
    if (layer) fadeIn(layer, root);
}

void PhaseLayerFrame::restartHideAnimation(KZLayer* layer, Node* root) {
    if (layer) fadeOut(layer, root);
}

void PhaseLayerFrame::setupVisible(KZLayer* layer, Node* root, bool visible, bool animated) {
    if (!layer) return;
    if (!animated) {
        // Also done when hiding, so a root left transparent by an earlier fade is opaque at the
        // next plain show.
        if (root) root->setOpacity(255);
        layer->setVisible(visible);
        return;
    }
    if (visible) {
        showAnimation(layer, root);
    } else {
        hideAnimation(layer, root);
    }
}

bool PhaseLayerFrame::isSelfAlive() {
    int seat = PlayerData::selfSeatId;
    // Without a valid seat both this and isSelfDead are false, so "not alive" must not be read as
    // "dead".
    return PlayerData::isSeat(seat) && !PlayerData::allPlayerDie[seat];
}

bool PhaseLayerFrame::isSelfDead() {
    int seat = PlayerData::selfSeatId;
    return PlayerData::isSeat(seat) && PlayerData::allPlayerDie[seat];
}

int PhaseLayerFrame::seatAtTable(int seat, int seats) {
    // At a table of 6, seat 6 gives -1 and seat 5 gives 5, provided isSeat accepts it. Callers
    // must test for a negative result before using it as an index.
    return PlayerData::isSeat(seat) && seat < seats ? seat : -1;
}

void PhaseLayerFrame::logCreated(const char* className) { engine::log("%s create success", className); }
