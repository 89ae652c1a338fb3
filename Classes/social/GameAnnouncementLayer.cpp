#include "GameAnnouncementLayer.h"

#include <new>

#include "KZImageView.h"
#include "WidgetLookup.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/Button.h"

const char* const GameAnnouncementLayer::kLayoutFile = "GameAnnouncementLayer/GameAnnouncementLayer.csb";

GameAnnouncementLayer* GameAnnouncementLayer::createWithTexture(engine::Texture2D* texture) {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) GameAnnouncementLayer());
    if (layer && texture && layer->_announcementImage) layer->_announcementImage->loadTexture(texture);
    return layer;
}

GameAnnouncementLayer::~GameAnnouncementLayer() { engine::log("GameAnnouncementLayer 析构"); }

void GameAnnouncementLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (!_rootNode) return;
    _boxBg = WidgetLookup::find(_rootNode, "s_boxBg");
    _announcementImage = WidgetLookup::findAs<KZImageView>(_boxBg, "i_announcement");
    _closeButton = WidgetLookup::findAs<engine::ui::Button>(_boxBg, "btn_close");
    if (_closeButton) _closeButton->addClickEventListener([this](engine::Ref*) { closeLayer(); });
    addChild(_rootNode);
}

void GameAnnouncementLayer::showLayer() {
    if (!_boxBg) return;
    _boxBg->stopAllActions();
    _boxBg->setVisible(false);
    _boxBg->setScale(kClosedScale);
    _boxBg->runAction(
        engine::Sequence::create({engine::Show::create(), engine::ScaleTo::create(kScaleSeconds, 1.0f)}));
}

void GameAnnouncementLayer::closeLayer() {
    if (!_boxBg) {
        setVisible(false);
        return;
    }
    _boxBg->stopAllActions();  // a close during the opening shrinks from where it stands
    _boxBg->setVisible(true);
    // The action belongs to the box, a child of the layer: it never outlives it.
    _boxBg->runAction(engine::Sequence::create({engine::ScaleTo::create(kScaleSeconds, kClosedScale),
                                                engine::CallFunc::create([this] { setVisible(false); })}));
}
