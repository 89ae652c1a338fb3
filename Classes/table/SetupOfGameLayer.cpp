#include "SetupOfGameLayer.h"

#include <new>

#include "engine/Log.h"
#include "MiMusic.h"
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
        button->addTouchEventListener([action](engine::Ref*, TouchEventType type) {
            if (type == TouchEventType::ENDED) action();
        });
    };
    onEnded("btn_switch_music", [this] { setupBGMusicSwitch(!MiMusic::getInstrins()->getBGMusicSwitch()); });
    onEnded("btn_switch_sound", [this] { setupEffectSwitch(!MiMusic::getInstrins()->getEffectSwitch()); });
    onEnded("btn_quitGame", [this] {
        engine::log("退出本局游戏");
        MiMusic::getInstrins()->showEffic(0);
        if (quitGameCallback) quitGameCallback();
    });
    onEnded("btn_close", [this] { setVisible(false); });
}

void SetupOfGameLayer::setupQuiteGameBtnClickedCallback(const std::function<void()>& callback) {
    quitGameCallback = callback;
}

void SetupOfGameLayer::setupBGMusicSwitch(bool on) {
    auto* music = MiMusic::getInstrins();
    if (music->getBGMusicSwitch() != on) music->setBGMusicSwitch(on);
    WidgetLookup::setVisible(rootNode, "s_switch_signOpen_music", on);
    WidgetLookup::setVisible(rootNode, "s_switch_signClose_music", !on);
}

void SetupOfGameLayer::setupEffectSwitch(bool on) {
    auto* music = MiMusic::getInstrins();
    if (music->getEffectSwitch() != on) music->setEffectSwitch(on);
    WidgetLookup::setVisible(rootNode, "s_switch_signOpen_sound", on);
    WidgetLookup::setVisible(rootNode, "s_switch_signClose_sound", !on);
}

void SetupOfGameLayer::showSwitchSigns() {
    auto* music = MiMusic::getInstrins();
    const bool musicOn = music->getBGMusicSwitch();
    const bool effectOn = music->getEffectSwitch();
    WidgetLookup::setVisible(rootNode, "s_switch_signOpen_music", musicOn);
    WidgetLookup::setVisible(rootNode, "s_switch_signClose_music", !musicOn);
    WidgetLookup::setVisible(rootNode, "s_switch_signOpen_sound", effectOn);
    WidgetLookup::setVisible(rootNode, "s_switch_signClose_sound", !effectOn);
}

void SetupOfGameLayer::setVisible(bool visible) {
    if (visible) {
        showSwitchSigns();
        engine::log("SetupOfGameLayer visible");
    }
    engine::Layer::setVisible(visible);
}
