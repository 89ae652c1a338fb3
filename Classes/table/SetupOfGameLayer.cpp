/*
 * Wires the four buttons of the settings layout and redraws the switch signs whenever the panel is
 * shown. Taps on the switches read the current setting from MiMusic and pass its opposite to
 * SoundSwitchSigns. Quitting plays an effect and then runs the installed callback, while closing
 * only hides the panel.
 */
#include "SetupOfGameLayer.h"

#include <new>

#include "engine/Log.h"
#include "MiMusic.h"
#include "SoundSwitchSigns.h"
#include "WidgetLookup.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"

using TouchEventType = engine::ui::Widget::TouchEventType;

SetupOfGameLayer* SetupOfGameLayer::create() {
    return engine::initAndAutorelease(new (std::nothrow) SetupOfGameLayer());
}

SetupOfGameLayer::SetupOfGameLayer() { loadSubview(); }

SetupOfGameLayer::~SetupOfGameLayer() { engine::log("SetupOfGameLayer  析构"); }

void SetupOfGameLayer::loadSubview() {
    rootNode = engine::LayoutLoader::createNode("SetupLayer/SetupOfGameLayer.csb");
    if (rootNode) addChild(rootNode);
    auto onEnded = [this](const char* name, std::function<void()> action) {
        auto* button = WidgetLookup::findAs<engine::ui::Button>(rootNode, name);
        if (!button) return;
        // The listener holds its own copy of action, because the parameter is gone once onEnded
        // returns.
        button->addTouchEventListener([action](engine::Ref*, TouchEventType type) {
            if (type == TouchEventType::ENDED) action();
        });
    };
    onEnded("btn_switch_music", [this] { setupBGMusicSwitch(!MiMusic::getInstrins()->getBGMusicSwitch()); });
    onEnded("btn_switch_sound", [this] { setupEffectSwitch(!MiMusic::getInstrins()->getEffectSwitch()); });
    onEnded("btn_quitGame", [this] {
        engine::log("退出本局游戏");
        MiMusic::getInstrins()->showEffic(0);
        // Looked up at the tap, so the callback may be installed after creation; without one only
        // the log and the sound happen.
        if (quitGameCallback) quitGameCallback();
    });
    onEnded("btn_close", [this] { setVisible(false); });
}

void SetupOfGameLayer::setupQuiteGameBtnClickedCallback(const std::function<void()>& callback) {
    quitGameCallback = callback;
}

void SetupOfGameLayer::setupBGMusicSwitch(bool on) { SoundSwitchSigns::setMusic(rootNode, on); }

void SetupOfGameLayer::setupEffectSwitch(bool on) { SoundSwitchSigns::setEffect(rootNode, on); }

void SetupOfGameLayer::setVisible(bool visible) {
    if (visible) {
        // The signs are refreshed before the panel is shown, since the settings may have changed
        // while it was hidden.
        SoundSwitchSigns::showCurrent(rootNode);
        engine::log("SetupOfGameLayer visible");
    }
    engine::Layer::setVisible(visible);
}
