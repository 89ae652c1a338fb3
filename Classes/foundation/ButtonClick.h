#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

// How the lobby's buttons take a press: on the touch's end only, after the
// click (effect 0). A handler starts with
//
//     if (!ButtonClick::ended(type)) return;
namespace ButtonClick {

using Handler = std::function<void(engine::Ref* sender, engine::ui::Widget::TouchEventType type)>;

// True for the touch-ended event, after the click has played; false, silent,
// for the other touch events.
bool ended(engine::ui::Widget::TouchEventType type);
// Gives every touch event of the button `name` under `root` to `handler`; a
// name that is missing is logged and skipped.
void bind(engine::Node* root, const std::string& name, Handler handler);

}  // namespace ButtonClick
