#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Types.h"

// Finding and changing the widgets of a designer layout by name. A name that
// does not resolve (or a layout that did not load) is logged and skipped,
// never dereferenced; tests read the misses to check that every name the
// code looks up is in the shipped layouts.
namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

class WidgetLookup {
public:
    // Depth-first search below `parent`; null, logged, when it is missing.
    static engine::Node* find(engine::Node* parent, const std::string& name);
    // The same, of a given widget type; null, logged, when it has another type.
    template <class T>
    static T* findAs(engine::Node* parent, const std::string& name) {
        engine::Node* node = find(parent, name);
        if (!node) return nullptr;
        T* typed = dynamic_cast<T*>(node);
        if (!typed) miss(name, "控件类型不符");
        return typed;
    }

    // Among the direct children of `parent` only; null, logged, when missing.
    static engine::Node* child(engine::Node* parent, const std::string& name);
    template <class T>
    static T* childAs(engine::Node* parent, const std::string& name) {
        engine::Node* node = child(parent, name);
        if (!node) return nullptr;
        T* typed = dynamic_cast<T*>(node);
        if (!typed) miss(name, "控件类型不符");
        return typed;
    }

    static void setVisible(engine::Node* node, bool visible) {
        if (node) node->setVisible(visible);
    }
    static void setVisible(engine::Node* parent, const std::string& name, bool visible) {
        setVisible(find(parent, name), visible);
    }
    static void setPosition(engine::Node* parent, const std::string& name, const engine::Vec2& position);
    // A text widget's string.
    static void setText(engine::Node* parent, const std::string& name, const std::string& text);
    // The picture of a sprite or of an image view.
    static void setTexture(engine::Node* parent, const std::string& name, const std::string& picture);
    static void setEnabled(engine::Node* parent, const std::string& name, bool enabled);
    // A click on `button` (when there is one) runs `action`.
    static void onClick(engine::ui::Button* button, std::function<void()> action);

    // Names that did not resolve since the last clear, in order.
    static std::vector<std::string> misses();
    static void clearMisses();

private:
    static void miss(const std::string& name, const char* why);
};
