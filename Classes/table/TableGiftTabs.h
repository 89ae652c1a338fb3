#pragma once

#include <initializer_list>

namespace engine {
class Node;
namespace ui {
class Button;
}
}  // namespace engine

// The bottom panel's two tabs at every table: the gift picker (index 0) and
// the identity card (index 1). The selected tab shows as disabled with its
// own picture; the other stays selectable, or is locked (disabled with no
// picture) outside the speeches, where nobody throws gifts.
namespace TableGiftTabs {

struct Tab {
    engine::ui::Button* button;
    const char* picture;  // its disabled-state picture while selected
};

// `identityParts` are the root's children shown with the identity tab and
// hidden with the gift tab; `giftPanel` the other way round. Any index other
// than 0 and 1 does nothing.
void select(Tab gift, Tab identity, engine::Node* giftPanel, engine::Node* root,
            std::initializer_list<const char*> identityParts, int index, bool lockOther);

}  // namespace TableGiftTabs
