#pragma once

#include <string>

#include "PlayerData.h"
#include "engine/Node.h"
#include "engine/ui/UI.h"

// How the host's trace and automatic player look at the running scene: by
// the designer names of its nodes, and at the table state they read.
namespace SceneLook {

// `root` itself when it has the name, else its first descendant of that name.
inline engine::Node* find(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    return root->getName() == name ? root : root->findChildByName(name);
}

inline bool shown(engine::Node* node) { return node && node->isVisibleInTree(); }

// Shown, and enabled when it is a widget.
inline bool usable(engine::Node* node) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(node);
    return shown(node) && (!widget || widget->isEnabled());
}

inline int self() { return PlayerData::selfSeatId; }
inline bool alive(int seat) { return PlayerData::isSeat(seat) && !PlayerData::allPlayerDie[seat]; }

}  // namespace SceneLook
