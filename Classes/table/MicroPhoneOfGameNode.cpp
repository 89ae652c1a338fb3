/*
 * Loads the microphone layout with its timeline, mirrors the picture by type, and plays or pauses
 * the animation as the view appears and disappears. The node holds its own reference to the
 * timeline from loading until destruction. A missing layout or timeline leaves the pointers null,
 * and playing and pausing then do nothing.
 */
#include "MicroPhoneOfGameNode.h"

#include <new>

#include "engine/Sprite.h"
#include "WidgetLookup.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"

namespace {
const char* const kFile = "MainGameScene/MicrophoneNode.csb";
}

MicroPhoneOfGameNode* MicroPhoneOfGameNode::createWithType(int type) {
    auto* node = new (std::nothrow) MicroPhoneOfGameNode();
    if (node && node->init()) {
        node->setupType(type);
        // Only a node that passed init joins the autorelease pool; a failed one is deleted
        // directly below.
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

MicroPhoneOfGameNode::MicroPhoneOfGameNode() { loadSubview(); }

MicroPhoneOfGameNode::~MicroPhoneOfGameNode() {
    // Balances the retain in loadSubview.
    if (timeline) timeline->release();
}

void MicroPhoneOfGameNode::loadSubview() {
    rootNode = engine::LayoutLoader::createNode(kFile);
    if (!rootNode) return;
    addChild(rootNode);
    timeline = engine::LayoutLoader::createTimeline(kFile);
    if (timeline) {
        // Kept here as well as on the node, so pausing is safe whatever the
        // node's actions do.
        timeline->retain();
        rootNode->runAction(timeline);
    }
}

void MicroPhoneOfGameNode::setupType(int type) {
    if (type != 0 && type != 1) return;
    // The type is stored even when the sprite is not found.
    markType = type;
    if (auto* sprite = WidgetLookup::findAs<engine::Sprite>(rootNode, "microphone")) sprite->setFlippedX(type == 1);
}

void MicroPhoneOfGameNode::viewWillAppear() {
    if (timeline) timeline->play("microphoneAnimation", true);
}

void MicroPhoneOfGameNode::viewDidDisappear() {
    if (timeline) timeline->pause();
}
