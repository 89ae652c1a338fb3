/*
 * Builds the update popup and animates its box open and shut. The forced flag from the constructor
 * decides what init() does: an optional alert shows and wires the close button, a forced one
 * leaves it as the layout has it, with no handler. init() leaves the box folded, so the popup
 * reaches full size only through the action that onEnter() starts.
 */
#include "GameUpdateAlertLayer.h"

#include <new>

#include "WidgetLookup.h"
#include "engine/Actions.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "url/OpenURLService.h"

using namespace engine;

namespace {
// Beside the close button, which an optional update shows.
constexpr float kUpdateButtonBesideCloseX = 487;
}  // namespace

const char* const GameUpdateAlertLayer::kDefaultStoreLink = "itms-apps://itunes.apple.com/app/id1302456719";
std::string GameUpdateAlertLayer::storeLink = GameUpdateAlertLayer::kDefaultStoreLink;

GameUpdateAlertLayer* GameUpdateAlertLayer::createWithUpdateType(bool forcedUpdate) {
    return initAndAutorelease(new (std::nothrow) GameUpdateAlertLayer(forcedUpdate));
}

bool GameUpdateAlertLayer::init() {
    if (!Layer::init()) return false;
    _rootNode = LayoutLoader::createNode("GameUpdateAlert/GameUpdateAlertLayer.csb");
    if (!_rootNode) return true;
    _box = WidgetLookup::find(_rootNode, "box");
    if (auto* update = WidgetLookup::findAs<ui::Button>(_box, "btn_update")) {
        // The handler reads storeLink at the click, so a link assigned after creation is the one
        // opened.
        update->addClickEventListener([](Ref*) { OpenURLService::openURL(storeLink); });
        if (!_forcedUpdate) update->setPositionX(kUpdateButtonBesideCloseX);
    }
    if (!_forcedUpdate) {
        if (auto* close = WidgetLookup::findAs<ui::Button>(_box, "btn_close")) {
            close->setVisible(true);
            close->addClickEventListener([this](Ref*) {
                if (!_box) return;
                // An opening animation still running would pull the scale up while the next action
                // pulls it down.
                _box->stopAllActions();
                _box->runAction(Sequence::create({ScaleTo::create(kPopTime, kFoldedScale), CallFunc::create([this] {
                                                      setVisible(false);
                                                      // Removal comes last, as it may destroy the layer
                                                      // that the lambda points to.
                                                      removeFromParent();
                                                  })}));
            });
        }
    }
    if (_box) _box->setScale(kFoldedScale);
    addChild(_rootNode);
    return true;
}

void GameUpdateAlertLayer::onEnter() {
    Layer::onEnter();
    if (_box) _box->runAction(ScaleTo::create(kPopTime, 1.0f));
}
