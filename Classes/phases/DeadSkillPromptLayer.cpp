/*
 * Builds a skill prompt from a shared designer file and shows or hides it as the game state
 * changes. A subclass supplies the background, the words and the showsIn test, which
 * updateGameState asks on each call. A tap on give-up plays a sound, runs the scene's callback and
 * hides the prompt.
 */
#include "DeadSkillPromptLayer.h"

#include "engine/Engine.h"
#include "MiMusic.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/UI.h"

using namespace engine;

void DeadSkillPromptLayer::loadSubview() {
    _root = LayoutLoader::createNode("DeadSkillLayer/DeadSkillLayer.csb");
    if (!_root) return;
    // The file is shared: whatever it was last drawn for, this prompt gets
    // its own background and words.
    if (auto* background = findNode<Sprite>(_root, "s_skillBG")) background->setTexture(_background);
    if (auto* text = findNode<ui::Text>(_root, "txt_skill")) text->setString(_words);
    _giveupButton = findNode<ui::Button>(_root, "btn_giveup");
    if (_giveupButton) _giveupButton->addClickEventListener([this](Ref*) { giveupClicked(); });
    addChild(_root);
}

void DeadSkillPromptLayer::giveupClicked() {
    MiMusic::getInstrins()->showEffic(0);
    // The callback runs before the hide, so it must leave this layer alive.
    if (_giveupCallback) _giveupCallback();
    setVisible(false);
}

void DeadSkillPromptLayer::updateGameState(int state) {
    _lastState = state;
    setVisible(showsIn(state));
}

void DeadSkillPromptLayer::setupGiveupClickedCallback(const std::function<void()>& callback) {
    if (callback) _giveupCallback = callback;
}
