/*
 * Builds the notice board in one pass: the factory stores the picture address, then loads the
 * layout, which hands the address to the image view and wires the close button. Showing and hiding
 * both go through the timelines. When the layout can't be loaded, the layer stays without
 * children, picture and close button.
 */
#include "GameNoticeLayer.h"

#include <new>

#include "KZImageView.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"

const char* const GameNoticeLayer::kLayoutFile = "GameNoticeLayer/GameNoticeLayer.csb";

GameNoticeLayer* GameNoticeLayer::createWithImageUrl(const char* url) {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) GameNoticeLayer());
    if (!layer) return nullptr;
    // Set before loadSubview(), which reads it for the download; a null url becomes empty text,
    // since a std::string can't be made from null.
    layer->_imageUrl = url ? url : "";
    layer->loadSubview();
    return layer;
}

GameNoticeLayer::~GameNoticeLayer() { engine::log("GameNoticeLayer 析构"); }

void GameNoticeLayer::setupOKClickCallback(const std::function<void()>& callback) {
    if (callback) _closeCallback = callback;
}

void GameNoticeLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (!_rootNode) return;
    _timelines.load(this, _rootNode, kLayoutFile);
    engine::Node* box = WidgetLookup::find(_rootNode, "s_boxBg");
    _announcementImage = WidgetLookup::findAs<KZImageView>(box, "i_announcement");
    // No placeholder: a notice without a picture shows an empty board.
    if (_announcementImage) _announcementImage->loadWebImageTexture(_imageUrl, "");
    if (auto* close = WidgetLookup::findAs<engine::ui::Button>(box, "btn_close")) {
        close->addClickEventListener([this](engine::Ref*) { closeBtnOnClicked(); });
    }
    addChild(_rootNode);
}

// Hiding is requested first and the creator told second; with no callback set, the board just
// closes.
void GameNoticeLayer::closeBtnOnClicked() {
    setupVisible(false, true);
    if (_closeCallback) _closeCallback();
}

void GameNoticeLayer::setupVisible(bool visible, bool animated) { _timelines.setupVisible(this, visible, animated); }
