#include "KZLayer.h"

KZLayer::KZLayer() : _exist(true) {}

KZLayer::~KZLayer() { _exist = false; }

void KZLayer::setVisible(bool visible) {
    if (visible == isVisible()) return;
    if (visible) {
        viewWillAppear();
    } else {
        viewWillDisappear();
    }
    engine::Layer::setVisible(visible);
    if (visible) {
        viewDidAppear();
    } else {
        viewDidDisappear();
    }
}
