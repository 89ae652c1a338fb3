/*
 * Loads the settings layout once, while the panel is constructed, and binds its buttons by name to
 * actions. The two switches ask MiMusic for the present setting and pass the opposite to
 * SoundSwitchSigns along with the layout root, so the panel keeps no copy of the state. Closing
 * hides the panel, and showing it redraws the signs first. Logging out ends the connections before
 * the login scene takes over.
 */
#include "SetupOfMenuLayer.h"

#include <functional>
#include <new>

#include "LoginScene.h"
#include "MiMusic.h"
#include "NetContralOfChat.h"
#include "RQSocketUtil.h"
#include "SoundSwitchSigns.h"
#include "WidgetLookup.h"
#include "YJGameSDKManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"

using TouchEventType = engine::ui::Widget::TouchEventType;

const char* const SetupOfMenuLayer::kLayoutFile = "SetupLayer/SetupOfMenuLayer.csb";

SetupOfMenuLayer* SetupOfMenuLayer::create() {
    return engine::initAndAutorelease(new (std::nothrow) SetupOfMenuLayer());
}

SetupOfMenuLayer::SetupOfMenuLayer() { loadSubview(); }

void SetupOfMenuLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (_rootNode) addChild(_rootNode);
    // Ties an action to a named button; a name the layout lacks is skipped. The action is moved
    // into the listener because this helper is gone by the time a touch arrives.
    const auto onEnded = [this](const char* name, std::function<void()> action) {
        auto* button = WidgetLookup::findAs<engine::ui::Button>(_rootNode, name);
        if (!button) return;
        button->addTouchEventListener([action = std::move(action)](engine::Ref*, TouchEventType type) {
            if (type == TouchEventType::ENDED) action();
        });
    };
    // The setting is read at the moment of the tap, not when the button is bound, so a change made
    // elsewhere is still flipped correctly.
    onEnded("btn_switch_music", [this] { setupBGMusicSwitch(!MiMusic::getInstrins()->getBGMusicSwitch()); });
    onEnded("btn_switch_sound", [this] { setupEffectSwitch(!MiMusic::getInstrins()->getEffectSwitch()); });
    onEnded("btn_logout", [this] { logout(); });
    onEnded("btn_close", [this] { setVisible(false); });
}

// The signs are redrawn before the panel appears, so it does not come up with an old setting.
// Hiding skips the redraw.
void SetupOfMenuLayer::setVisible(bool visible) {
    if (visible) {
        viewWillAppear();
        engine::log("setupOfMenuLayer visible");
    }
    engine::Layer::setVisible(visible);
}

void SetupOfMenuLayer::viewWillAppear() { SoundSwitchSigns::showCurrent(_rootNode); }

void SetupOfMenuLayer::setupBGMusicSwitch(bool on) { SoundSwitchSigns::setMusic(_rootNode, on); }

void SetupOfMenuLayer::setupEffectSwitch(bool on) { SoundSwitchSigns::setEffect(_rootNode, on); }

void SetupOfMenuLayer::logout() {
    MiMusic::getInstrins()->showEffic(0);
    // Without an SDK manager this step is skipped and the rest of the log-out still runs.
    if (auto* sdk = YJGameSDKManager::getManager()) sdk->logout("logout");
    // In this order: a lobby connection that ends now must not be reopened.
    RQSocketUtil::isCanConnect = false;
    RQSocketUtil::closeConnect();
    NetContralOfChat::closeConnect();
    // The login scene clears the player's state; the menu and everything
    // pushed over it go.
    if (auto* login = LoginScene::create()) engine::Director::getInstance()->replaceSceneStack(login);
}
