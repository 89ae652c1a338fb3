#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps the running actions of every node once per frame. Actions and the
// node being stepped are held for the duration of their step, so an action
// may remove its own node (RemoveSelf) or stop other actions safely.
class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void update(float dt);

private:
    struct Element {
        Node* target = nullptr;
        std::vector<Action*> actions;  // null slots are removed after the frame's walk
        bool paused = false;
    };
    Element* find(const Node* target);
    const Element* find(const Node* target) const;
    void compact();

    std::vector<Element> _elements;
    bool _updating = false;
};

}  // namespace engine
