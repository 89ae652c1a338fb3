/*
 * Loads one seat's layout and finds its parts by name, hiding the ready sign until a caller shows
 * it.
 */
#include "MatchHeadNode.h"

#include <new>

#include "KZImageView.h"
#include "WidgetLookup.h"
#include "engine/layout/LayoutLoader.h"

MatchHeadNode* MatchHeadNode::create() { return engine::initAndAutorelease(new (std::nothrow) MatchHeadNode()); }

bool MatchHeadNode::init() {
    if (!Node::init()) return false;
    engine::Node* root = engine::LayoutLoader::createNode("PipeiLayer/MatchHeadNode.csb");
    _i_headImage = WidgetLookup::findAs<KZImageView>(root, "i_headImage");
    _s_headBJ = WidgetLookup::find(root, "s_headBJ");
    _s_headReadyBJ = WidgetLookup::find(root, "s_headReadyBJ");
    WidgetLookup::setVisible(_s_headReadyBJ, false);
    // init succeeds even without a layout, so callers should be ready for a null head image or
    // sign.
    if (root) addChild(root);
    return true;
}
