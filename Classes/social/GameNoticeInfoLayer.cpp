/*
 * Shows a notice picture in a designed box and hides it again with an animation. The image path is
 * stored first, the layout is then loaded and given that picture, and the close button goes
 * through the same setupVisible that callers use.
 */
#include "GameNoticeInfoLayer.h"

#include <new>

#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"

const char* const GameNoticeInfoLayer::kLayoutFile = "GameNoticeLayer/GameNoticeInfoLayer.csb";

GameNoticeInfoLayer* GameNoticeInfoLayer::createWithImage(const char* path) {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) GameNoticeInfoLayer());
    if (!layer) return nullptr;
    // Must be set before loadSubview, which reads it; a null path becomes an empty string, as
    // std::string cannot be built from null.
    layer->_imagePath = path ? path : "";
    layer->loadSubview();
    return layer;
}

GameNoticeInfoLayer::~GameNoticeInfoLayer() { engine::log("GameNoticeInfoLayer 析构"); }

void GameNoticeInfoLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (!_rootNode) return;
    // Loaded from the same file as the nodes, for setupVisible to use later.
    _timelines.load(this, _rootNode, kLayoutFile);
    WidgetLookup::setTexture(_rootNode, "s_boxBg", _imagePath);
    if (auto* close = WidgetLookup::findAs<engine::ui::Button>(_rootNode, "btn_close")) {
        close->addClickEventListener([this](engine::Ref*) { setupVisible(false, true); });
    }
    addChild(_rootNode);
}

void GameNoticeInfoLayer::setupVisible(bool visible, bool animated) { _timelines.setupVisible(this, visible, animated); }
