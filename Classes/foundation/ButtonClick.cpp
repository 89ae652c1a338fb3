/*
 * Looks up buttons by name and filters their touch events; bind passes events on unfiltered, so a
 * handler without the ended() check runs for the other touch events too.
 */
#include "ButtonClick.h"

#include "MiMusic.h"
#include "WidgetLookup.h"
#include "engine/ui/Button.h"

namespace ButtonClick {

bool ended(engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return false;
    MiMusic::getInstrins()->showEffic(0);
    return true;
}

void bind(engine::Node* root, const std::string& name, Handler handler) {
    if (auto* button = WidgetLookup::findAs<engine::ui::Button>(root, name)) {
        button->addTouchEventListener(std::move(handler));
    }
}

}  // namespace ButtonClick
