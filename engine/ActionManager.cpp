/*
 * Keeps a list of targets, each with its running actions, and steps them all once per frame. The
 * manager holds one reference to an action from the moment it is added until it is removed or
 * done, but only a bare pointer to the target between steps. Removal during a frame empties the
 * action's slot instead of erasing it, so that the indexes of the walk in update() stay valid;
 * compact() erases the empty slots once no walk is running.
 */
#include "ActionManager.h"

#include <algorithm>

#include "Actions.h"
#include "Node.h"

namespace engine {

// A linear search by address. The pointer it returns goes stale as soon as an element is added or
// compact() runs, so it must not be kept across either.
ActionManager::Element* ActionManager::find(const Node* target) {
    for (auto& element : _elements) {
        if (element.target == target) return &element;
    }
    return nullptr;
}

const ActionManager::Element* ActionManager::find(const Node* target) const {
    for (const auto& element : _elements) {
        if (element.target == target) return &element;
    }
    return nullptr;
}

// `paused` counts only for a target that has no element yet; otherwise the element's present flag
// stays. The action is started last, when it is already listed, and `element` is not used after
// that, since starting may change the list.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* element = find(target);
    if (!element) {
        _elements.push_back(Element{target, {}, paused});
        element = &_elements.back();
    }
    action->retain();
    action->setOriginalTarget(target);
    element->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& element : _elements) {
        for (auto& slot : element.actions) {
            if (slot == action) {
                // The slot is emptied before the release, because the release may destroy the
                // action and run further code that must not find it here.
                slot = nullptr;
                action->release();
                if (!_updating) compact();
                // Leaves at once, since compact() has just invalidated both loops' iterators.
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (auto& slot : element->actions) {
        if (slot && slot->getTag() == tag) {
            Action* action = slot;
            slot = nullptr;
            action->release();
            // Only the first action with the tag goes; others that share it keep running.
            break;
        }
    }
    if (!_updating) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    std::vector<Action*> actions;
    actions.swap(element->actions);
    // As many empty slots as there were actions: with three removed in the middle of a walk, the
    // walk passes over three nulls, and an action added meanwhile lands at index 3, still ahead of
    // it.
    element->actions.assign(actions.size(), nullptr);
    for (Action* action : actions) {
        if (action) action->release();
    }
    if (!_updating) compact();
}

void ActionManager::removeAllActions() {
    std::vector<Element> elements;
    // The list is emptied before the first release, so code run by a destructor finds no actions
    // that are about to go.
    elements.swap(_elements);
    for (auto& element : elements) {
        for (Action* action : element.actions) {
            if (action) action->release();
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* element = find(target);
    if (!element) return nullptr;
    for (Action* action : element->actions) {
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = find(target);
    if (!element) return 0;
    // Slots emptied during the current frame are still in the vector, so its size would count too
    // many. Paused actions are included.
    return static_cast<size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                             [](Action* action) { return action != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

void ActionManager::update(float dt) {
    _updating = true;
    // Index walk: stepping may append elements or actions (reallocating the vectors).
    for (size_t e = 0; e < _elements.size(); ++e) {
        if (_elements[e].paused || _elements[e].target == nullptr) continue;
        Node* target = _elements[e].target;
        target->retain();
        // The size is read anew on each turn, so an action that a step adds to this target is
        // reached in the same frame.
        for (size_t a = 0; a < _elements[e].actions.size(); ++a) {
            Action* action = _elements[e].actions[a];
            if (!action) continue;
            action->retain();
            action->step(dt);
            // The step may have removed its own action. Only if the slot still holds it is it
            // stopped and the manager's reference dropped, which would otherwise happen twice.
            if (action->isDone() && e < _elements.size() && a < _elements[e].actions.size() &&
                _elements[e].actions[a] == action) {
                action->stop();
                _elements[e].actions[a] = nullptr;
                action->release();
            }
            action->release();
            if (_elements[e].paused) break;
        }
        target->release();
    }
    _updating = false;
    compact();
}

// Empty slots go first, as an element left with nothing but nulls counts as empty only afterwards.
// Dropping an element also forgets its paused flag.
void ActionManager::compact() {
    for (auto& element : _elements) {
        element.actions.erase(std::remove(element.actions.begin(), element.actions.end(), nullptr),
                              element.actions.end());
    }
    _elements.erase(std::remove_if(_elements.begin(), _elements.end(),
                                   [](const Element& element) { return element.actions.empty(); }),
                    _elements.end());
}

}  // namespace engine
