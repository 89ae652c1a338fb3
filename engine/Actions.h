/*
 * Declares the actions that can run on a node and the contract they share: startWithTarget, then
 * step until isDone, then stop. Action holds the target, FiniteTimeAction adds a duration, and
 * below it ActionInstant acts in one step while ActionInterval spreads its work over time.
 * Composites hold other finite actions and are finite themselves, so they nest. The relative
 * tweens reuse the absolute ones through a _relative flag that makes startWithTarget compute the
 * end value. Objects come from the static create functions, which return them autoreleased.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "Ref.h"
#include "Types.h"
#include "Vector.h"

namespace engine {

class Node;

// An action changes its target over frame time. update(t) receives the
// progress 0..1; step(dt) turns frame time into progress.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // Keeps a plain pointer without retaining the node. Overrides call the base version as well,
    // since update relies on _target being set while running and null after stop.
    virtual void startWithTarget(Node* target) { _target = target; }
    virtual void stop() { _target = nullptr; }
    virtual void step(float dt) = 0;
    virtual void update(float) {}
    virtual bool isDone() const = 0;
    virtual float getDuration() const { return 0.f; }
    Node* getTarget() const { return _target; }
    // The node the action was started on, kept after stop for bookkeeping.
    Node* getOriginalTarget() const { return _originalTarget; }
    // Starting and stopping leave this pointer alone; it is null until set here.
    void setOriginalTarget(Node* target) { _originalTarget = target; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

protected:
    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;
};

// The type the composites accept: they need a known length to place a child on their timeline.
class FiniteTimeAction : public Action {
public:
    float getDuration() const override { return _duration; }

protected:
    // In seconds. It stays 0 for instants, so a Sequence or Spawn finishes them in the same update
    // that reaches them.
    float _duration = 0.f;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }

protected:
    // Set by step alone. Inside a Sequence, Spawn or Repeat, update is called directly and this
    // stays false, so the composites keep their own record of what has finished.
    bool _done = false;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return _elapsed; }

protected:
    // A negative duration becomes 0, which completes on the first step.
    void initWithDuration(float duration) { _duration = duration < 0 ? 0 : duration; }
    // May run past _duration; RepeatForever uses the excess to keep its cycles even.
    double _elapsed = 0;
    bool _firstTick = true;
};

// Has no update of its own: it changes nothing and just takes up time, for instance between two
// children of a Sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
};

class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Vector<FiniteTimeAction*> _actions;
    // Start time of the action at the same index in _actions. Durations 1, 0 and 2 give 0, 1 and
    // 1.
    std::vector<double> _starts;
    // Index of the child in progress; equal to _actions.size() once all have finished.
    size_t _current = 0;
    bool _currentStarted = false;
};

class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Vector<FiniteTimeAction*> _actions;
    // One flag per child, rebuilt at each start; a set flag means the child has had its update(1)
    // and stop.
    std::vector<bool> _finished;
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    // Holds one action, or none when create was given null.
    Vector<FiniteTimeAction*> _inner;
    unsigned _times = 1;
    // Finished cycles since the last start, from 0 to _times.
    unsigned _completed = 0;
};

// Derives from Action, not FiniteTimeAction, so the type system keeps this endless action out of
// Sequence, Spawn and Repeat.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    // Typed as ActionInterval because step needs getElapsed to work out the overshoot.
    Vector<ActionInterval*> _inner;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    void update(float t) override;

private:
    std::function<void()> _function;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
};

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;

private:
    bool _cleanup = true;
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 _start;
    Vec2 _end;
    // Used only when _relative is set; _end is then overwritten at each start.
    Vec2 _delta;
    bool _relative = false;
};

// Adds no behaviour beyond create, which sets _delta and _relative for MoveTo to act on.
class MoveBy : public MoveTo {
public:
    static MoveBy* create(float duration, const Vec2& delta);
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _startX = 1, _startY = 1, _endX = 1, _endY = 1;
    // Factors applied to the start scale when _relative is set.
    float _byX = 1, _byY = 1;
    bool _relative = false;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
};

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _start = 0, _end = 0, _by = 0;
    bool _relative = false;
};

class RotateBy : public RotateTo {
public:
    static RotateBy* create(float duration, float degrees);
};

// Hides and shows its target `times` times over the duration, then leaves
// it as visible as it was at the start.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    unsigned getTimes() const { return _times; }

protected:
    unsigned _times = 1;
    bool _originalVisible = true;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Replaced by the target's opacity at each start, so FadeIn and FadeOut begin from the current
    // value, not from a fixed end.
    uint8_t _from = 255;
    uint8_t _to = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

}  // namespace engine
