/*
 * Routes each touch id from its beginning to its end. touchBegan collects the nodes under the
 * point, offers them the touch and stores the takers as targets, along with the enclosing widgets
 * as interceptors. Later calls look this record up by id and do nothing when there is none. On a
 * move the interceptors are asked first, since one may take the gesture from the first widget; at
 * an end or cancel the targets hear it before the interceptors.
 */
#include "engine/ui/TouchDispatcher.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TouchListener.h"
#include "engine/ui/Widget.h"

namespace engine {

using ui::Widget;

TouchDispatcher* TouchDispatcher::getInstance() {
    // Created on first use and never destroyed, so it remains usable during program shutdown.
    static TouchDispatcher* instance = new TouchDispatcher();
    return instance;
}

void TouchDispatcher::collect(Node* node, const Vec2& location, std::vector<Node*>& out) const {
    if (!node->isVisible()) return;
    auto& children = node->getChildren();
    auto* layout = dynamic_cast<ui::Layout*>(node);
    // A touch outside a clipping layout skips all its children, as they are not visible there. The
    // layout itself is still listed, and touchBegan's own hit test turns it down.
    bool clipped = layout && layout->isClippingEnabled() && !layout->hitTest(location);
    if (!clipped) {
        // Walks backwards to meet later siblings first. Children ordered z = -1, 0, 1 yield 1, 0,
        // the parent, then -1.
        for (size_t i = children.size(); i-- > 0;) {
            if (children.at(i)->getLocalZOrder() >= 0) collect(children.at(i), location, out);
        }
    }
    out.push_back(node);
    if (!clipped) {
        for (size_t i = children.size(); i-- > 0;) {
            if (children.at(i)->getLocalZOrder() < 0) collect(children.at(i), location, out);
        }
    }
}

std::vector<Node*> TouchDispatcher::candidatesAt(const Vec2& location) const {
    std::vector<Node*> out;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene) collect(scene, location, out);
    return out;
}

std::shared_ptr<TouchDispatcher::Active> TouchDispatcher::find(int id) const {
    auto it = _touches.find(id);
    return it == _touches.end() ? nullptr : it->second;
}

std::vector<Node*> TouchDispatcher::touchBegan(int id, const Vec2& location) {
    // A second began with the same id ends the first one's gesture.
    if (isTouchActive(id)) touchCancelled(id);
    auto active = std::make_shared<Active>(id, location);
    Touch* touch = &active->touch;

    // Hold every candidate: a handler may remove nodes further back.
    Vector<Node*> candidates;
    for (Node* node : candidatesAt(location)) candidates.pushBack(node);

    Widget* firstWidget = nullptr;
    for (Node* node : candidates) {
        // Checked again for each node because a handler called earlier in this loop may have
        // hidden it or removed it.
        if (!node->isVisibleInTree()) continue;
        bool taken = false;
        bool swallow = false;
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            if (!widget->isEnabled() || !widget->isTouchEnabled() || !widget->hitTest(location)) continue;
            taken = widget->onTouchBegan(touch);
            swallow = widget->isSwallowTouches();
            if (taken && !firstWidget) firstWidget = widget;
        } else if (auto* listener = dynamic_cast<TouchListener*>(node)) {
            if (!listener->isEnabled()) continue;
            // A listener without a began callback counts as taking the touch.
            taken = listener->onTouchBegan ? listener->onTouchBegan(touch) : true;
            swallow = listener->isSwallowTouches();
        }
        // Swallowing matters only for a node that took the touch; a refusal lets the walk go on.
        if (!taken) continue;
        active->targets.pushBack(node);
        if (swallow) break;
    }
    // With no taker nothing is stored, so later moves and the end of this id are ignored.
    if (active->targets.empty()) return {};
    _touches[id] = active;

    if (firstWidget) {
        for (Node* up = firstWidget->getParent(); up; up = up->getParent()) {
            auto* container = dynamic_cast<Widget*>(up);
            // A disabled container is passed over, but the walk continues to those further out.
            if (!container || !container->isEnabled() || !container->isTouchEnabled()) continue;
            // A container that is itself a target already hears the touch directly; listing it
            // twice would make a ScrollView apply each delta twice.
            if (active->targets.contains(container)) continue;
            active->interceptors.pushBack(container);
        }
        for (Node* node : active->interceptors) {
            static_cast<Widget*>(node)->interceptTouchEvent(Widget::TouchEventType::BEGAN, firstWidget, touch);
        }
    }
    return std::vector<Node*>(active->targets.begin(), active->targets.end());
}

namespace {
Widget* firstWidgetOf(const Vector<Node*>& targets) {
    // Targets are stored front to back, so the first widget found is the frontmost one, the same
    // that touchBegan used to find the interceptors.
    for (Node* node : targets) {
        if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
    }
    return nullptr;
}
}  // namespace

void TouchDispatcher::touchMoved(int id, const Vec2& location) {
    std::shared_ptr<Active> active = find(id);
    if (!active) return;
    Touch* touch = &active->touch;
    // Updates the touch before any handler runs, so that all of them read the same new location
    // and delta.
    touch->moveTo(location);
    Widget* first = firstWidgetOf(active->targets);
    for (Node* node : active->interceptors) {
        bool takes = static_cast<Widget*>(node)->interceptTouchEvent(Widget::TouchEventType::MOVED, first, touch);
        // The first interceptor to claim the gesture, nearest container first, cancels the widget
        // once. Other interceptors still hear every move, and the cancelled widget is skipped for
        // the rest of the touch.
        if (takes && first && !active->takenOver) {
            active->takenOver = first;
            first->onTouchCancelled(touch);
        }
    }
    for (Node* node : active->targets) {
        if (node == active->takenOver) continue;
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            widget->onTouchMoved(touch);
        } else if (auto* listener = dynamic_cast<TouchListener*>(node)) {
            if (listener->onTouchMoved) listener->onTouchMoved(touch);
        }
    }
}

void TouchDispatcher::touchEnded(int id, const Vec2& location) {
    std::shared_ptr<Active> active = find(id);
    if (!active) return;
    // Removed before the handlers run, so one of them can begin a new touch with this id; the
    // local shared pointer keeps the old record alive.
    _touches.erase(id);
    Touch* touch = &active->touch;
    // Moving to the same point would reset the delta to zero. After a move from 10 to 14, an end
    // at 14 keeps the delta of 4.
    if (touch->getLocation() != location) touch->moveTo(location);
    Widget* first = firstWidgetOf(active->targets);
    for (Node* node : active->targets) {
        if (node == active->takenOver) continue;
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            widget->onTouchEnded(touch);
        } else if (auto* listener = dynamic_cast<TouchListener*>(node)) {
            if (listener->onTouchEnded) listener->onTouchEnded(touch);
        }
    }
    // Containers hear the end even if they took the gesture over, which lets a PageView turn its
    // page or a ScrollView clear its drag flag.
    for (Node* node : active->interceptors) {
        static_cast<Widget*>(node)->interceptTouchEvent(Widget::TouchEventType::ENDED, first, touch);
    }
}

void TouchDispatcher::touchCancelled(int id) {
    std::shared_ptr<Active> active = find(id);
    if (!active) return;
    _touches.erase(id);
    Touch* touch = &active->touch;
    Widget* first = firstWidgetOf(active->targets);
    for (Node* node : active->targets) {
        // This widget was already told of the cancel when the container took over, so it is not
        // told twice.
        if (node == active->takenOver) continue;
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            widget->onTouchCancelled(touch);
        } else if (auto* listener = dynamic_cast<TouchListener*>(node)) {
            if (listener->onTouchCancelled) listener->onTouchCancelled(touch);
        }
    }
    for (Node* node : active->interceptors) {
        static_cast<Widget*>(node)->interceptTouchEvent(Widget::TouchEventType::CANCELED, first, touch);
    }
}

}  // namespace engine
