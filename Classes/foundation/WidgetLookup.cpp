/*
 * Resolves layout nodes by name and applies changes only to those found with a fitting type.
 * Lookups and setters report failures through miss(), which logs them and appends to one list
 * shared by the whole process until clearMisses() empties it.
 */
#include "WidgetLookup.h"

#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace {
// A name is added for each failed lookup, so repeats stay in the list and it grows until cleared.
std::vector<std::string> g_misses;
}

engine::Node* WidgetLookup::find(engine::Node* parent, const std::string& name) {
    if (!parent) {
        miss(name, "布局不存在");
        return nullptr;
    }
    engine::Node* node = parent->findChildByName(name);
    if (!node) miss(name, "控件不存在");
    return node;
}

engine::Node* WidgetLookup::child(engine::Node* parent, const std::string& name) {
    if (!parent) {
        miss(name, "布局不存在");
        return nullptr;
    }
    engine::Node* node = parent->getChildByName(name);
    if (!node) miss(name, "控件不存在");
    return node;
}

void WidgetLookup::setPosition(engine::Node* parent, const std::string& name, const engine::Vec2& position) {
    if (engine::Node* node = find(parent, name)) node->setPosition(position);
}

void WidgetLookup::setText(engine::Node* parent, const std::string& name, const std::string& text) {
    if (auto* widget = findAs<engine::ui::Text>(parent, name)) widget->setString(text);
}

void WidgetLookup::setTexture(engine::Node* parent, const std::string& name, const std::string& picture) {
    engine::Node* node = find(parent, name);
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        sprite->setTexture(picture);
    } else if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) {
        // A cast from null yields null, so a missing node falls through both casts. The last
        // branch tests the node again so that find()'s miss is not recorded twice.
        image->loadTexture(picture);
    } else if (node) {
        miss(name, "控件类型不符");
    }
}

void WidgetLookup::setEnabled(engine::Node* parent, const std::string& name, bool enabled) {
    if (auto* widget = findAs<engine::ui::Widget>(parent, name)) widget->setEnabled(enabled);
}

std::vector<std::string> WidgetLookup::misses() { return g_misses; }

void WidgetLookup::clearMisses() { g_misses.clear(); }

void WidgetLookup::miss(const std::string& name, const char* why) {
    engine::log("%s: %s", why, name.c_str());
    g_misses.push_back(name);
}

// The listener owns the action, so whatever the action captured has to stay valid for as long as
// the button can be clicked.
void WidgetLookup::onClick(engine::ui::Button* button, std::function<void()> action) {
    if (button) button->addClickEventListener([action = std::move(action)](engine::Ref*) { action(); });
}
