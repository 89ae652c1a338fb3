/*
 * Passes the base class's setVisible to the hook runner; calling the override there would recurse.
 */
#include "KZLayer.h"

#include "ViewHooks.h"

KZLayer::KZLayer() : _exist(true) {}

KZLayer::~KZLayer() { _exist = false; }

void KZLayer::setVisible(bool visible) {
    setVisibleWithHooks(*this, visible, [this, visible] { engine::Layer::setVisible(visible); });
}
