#include "KZNode.h"

void KZNode::setVisible(bool visible) {
    if (visible == isVisible()) return;
    if (visible) {
        viewWillAppear();
    } else {
        viewWillDisappear();
    }
    engine::Node::setVisible(visible);
    if (visible) {
        viewDidAppear();
    } else {
        viewDidDisappear();
    }
}
