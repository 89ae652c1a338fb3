/*
 * Hands visibility changes to the hook helper, with the engine's own setter as callback.
 */
#include "KZNode.h"

#include "ViewHooks.h"

void KZNode::setVisible(bool visible) {
    setVisibleWithHooks(*this, visible, [this, visible] { engine::Node::setVisible(visible); });
}
