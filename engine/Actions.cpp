/*
 * Turns frame time into changes on a node. An interval's step adds up time, converts it to a
 * progress of 0 to 1 and passes that to update, where the tweens interpolate from a state they
 * read in startWithTarget. Sequence, Spawn and Repeat receive that progress in their own update
 * and drive their children through startWithTarget, update and stop, without calling step on them.
 * RepeatForever has no end to measure progress against, so it steps its child directly. A child's
 * callback may stop the enclosing action in mid-frame, which clears _target, so the loops test
 * _target again before going on.
 */
#include "Actions.h"

#include <algorithm>
#include <cmath>

#include "Node.h"

namespace engine {

namespace {
// Slack for end-of-action tests, because summed frame times can land a hair below the duration. It
// is in seconds in the time comparisons and in cycles in Repeat::update.
constexpr double kEpsilon = 1e-5;

// Hands the reference from new to the autorelease pool and keeps the concrete type, so each create
// can return its own class. An action needed beyond the pool's next clear has to be retained by
// someone.
template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}
}  // namespace

// ---- instant and interval bases

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _done = false;
}

// Frame time is irrelevant here: the first step applies the whole effect. _done is set before
// update, so a callback that asks isDone already sees true.
void ActionInstant::step(float) {
    _done = true;
    update(1.f);
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0;
    _firstTick = true;
}

void ActionInterval::step(float dt) {
    // The frame that starts an action shows its first state; time counts from the next frame.
    if (_firstTick) {
        _firstTick = false;
        _elapsed = 0;
    } else {
        _elapsed += dt;
    }
    // A zero duration would divide by zero, so it counts as complete. For a duration of 2, an
    // elapsed time of 0.5 gives 0.25.
    double progress = _duration > 0 ? _elapsed / _duration : 1.0;
    // Snaps to exactly 1 near the end, because the composites and Blink test for t >= 1 to finish.
    if (_elapsed + kEpsilon >= _duration) progress = 1.0;
    update(static_cast<float>(std::min(1.0, std::max(0.0, progress))));
}

// The _firstTick test keeps a zero-length action from counting as done before it has had one step,
// and so one update(1).
bool ActionInterval::isDone() const { return !_firstTick && _elapsed + kEpsilon >= _duration; }

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    action->initWithDuration(duration);
    return autoreleased(action);
}

// ---- sequence

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

// Null entries are skipped. _starts gets one entry per kept action, holding the sum of the
// durations before it, so both lists share an index. An empty list gives a zero-length sequence
// that ends on its first step.
Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence();
    double total = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        sequence->_actions.pushBack(action);
        sequence->_starts.push_back(total);
        total += action->getDuration();
    }
    sequence->initWithDuration(static_cast<float>(total));
    return autoreleased(sequence);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

// Children are not started here but when their turn comes, so that a tween reads the state its
// predecessor left behind.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    // Children before _current were stopped as they finished, and later ones have not started, so
    // at most one needs stopping.
    if (_currentStarted && _current < _actions.size()) _actions.at(_current)->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    double now = t * static_cast<double>(_duration);
    // One update may finish several children, so a long frame skips none of them. With durations 1
    // and 2, t = 0.5 gives now = 1.5: the first child gets update(1) and stop, then the second
    // starts and gets (1.5 - 1) / 2 = 0.25.
    while (_current < _actions.size() && _target) {
        FiniteTimeAction* action = _actions.at(_current);
        double start = _starts[_current];
        double length = action->getDuration();
        if (!_currentStarted) {
            action->startWithTarget(_target);
            _currentStarted = true;
        }
        // The t >= 1 test finishes whatever is left even if rounding puts now slightly short of
        // the last end.
        if (t >= 1.f || now + kEpsilon >= start + length) {
            action->update(1.f);
            action->stop();
            ++_current;
            _currentStarted = false;
            continue;
        }
        action->update(static_cast<float>(length > 0 ? (now - start) / length : 1.0));
        break;
    }
}

// ---- spawn

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

// Lasts as long as its longest child; nulls are skipped.
Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn();
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        spawn->_actions.pushBack(action);
        longest = std::max(longest, action->getDuration());
    }
    spawn->initWithDuration(longest);
    return autoreleased(spawn);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _finished.assign(_actions.size(), false);
    for (FiniteTimeAction* action : _actions) action->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < _actions.size(); ++i) {
        // Finished children were already stopped by update and must not be stopped twice.
        if (!_finished[i]) _actions.at(i)->stop();
    }
    ActionInterval::stop();
}

// Children share one clock that starts at 0. With durations 1 and 2, t = 0.5 gives now = 1: the
// first child finishes and the second gets 0.5.
void Spawn::update(float t) {
    double now = t * static_cast<double>(_duration);
    for (size_t i = 0; i < _actions.size() && _target; ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* action = _actions.at(i);
        double length = action->getDuration();
        if (t >= 1.f || now + kEpsilon >= length) {
            action->update(1.f);
            action->stop();
            _finished[i] = true;
        } else {
            // length is above zero here, since a zero-length child always takes the branch above.
            action->update(static_cast<float>(now / length));
        }
    }
}

// ---- repeats

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    auto* repeat = new Repeat();
    if (action) repeat->_inner.pushBack(action);
    // Zero repeats are raised to one. A null action leaves _inner empty and the duration 0, so the
    // repeat ends on its first step with no effect.
    repeat->_times = std::max(1u, times);
    repeat->initWithDuration(action ? action->getDuration() * static_cast<float>(repeat->_times) : 0.f);
    return autoreleased(repeat);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    if (!_inner.empty()) _inner.front()->startWithTarget(target);
}

void Repeat::stop() {
    // Once all cycles are completed, update has already stopped the inner action.
    if (!_inner.empty() && _completed < _times) _inner.front()->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (_inner.empty()) return;
    FiniteTimeAction* inner = _inner.front();
    double cycles = t * static_cast<double>(_times);
    // Closes each cycle that progress has passed. With _times = 3, t = 0.5 gives cycles = 1.5: one
    // cycle is finished and restarted, then the inner action gets 1.5 - 1 = 0.5.
    while (_completed < _times && _target && (t >= 1.f || cycles + kEpsilon >= _completed + 1.0)) {
        inner->update(1.f);
        inner->stop();
        ++_completed;
        // Restarting makes a relative action read its start again, so MoveBy adds its delta once
        // per cycle.
        if (_completed < _times) inner->startWithTarget(_target);
    }
    if (_completed < _times && _target) inner->update(static_cast<float>(cycles - _completed));
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* repeat = new RepeatForever();
    if (action) repeat->_inner.pushBack(action);
    return autoreleased(repeat);
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (!_inner.empty()) _inner.front()->startWithTarget(target);
}

// Needs _target checked twice, because the inner step may run a callback that stops this action.
void RepeatForever::step(float dt) {
    if (_inner.empty() || !_target) return;
    ActionInterval* inner = _inner.front();
    inner->step(dt);
    if (inner->isDone() && _target) {
        // Carry the time past the end into the next cycle so cycles keep their length.
        double overshoot = inner->getElapsed() - inner->getDuration();
        // The overshoot has to be read before this point, as the restart sets the elapsed time
        // back to 0.
        inner->stop();
        inner->startWithTarget(_target);
        // The first step after a start ignores its dt, so a zero step uses it up and the overshoot
        // then counts. A cycle of 1 that reached 1.25 begins the next one at 0.25.
        inner->step(0.f);
        if (overshoot > 0) inner->step(static_cast<float>(overshoot));
    }
}

// ---- instants

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc();
    action->_function = std::move(function);
    return autoreleased(action);
}

void CallFunc::update(float) {
    if (_function) _function();
}

Show* Show::create() { return autoreleased(new Show()); }

void Show::update(float) {
    if (_target) _target->setVisible(true);
}

Hide* Hide::create() { return autoreleased(new Hide()); }

void Hide::update(float) {
    if (_target) _target->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->_cleanup = cleanup;
    return autoreleased(action);
}

void RemoveSelf::update(float) {
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}

// ---- property tweens

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo();
    action->initWithDuration(duration);
    action->_end = position;
    return autoreleased(action);
}

// The start position is read here rather than in create, so target must not be null. For a
// relative move the end is worked out anew at each start: from x = 5 with a delta of 10 it is 15,
// and on a repeat 25.
void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
    if (_relative) _end = _start + _delta;
}

void MoveTo::update(float t) {
    if (_target) _target->setPosition(_start + (_end - _start) * t);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy();
    action->initWithDuration(duration);
    action->_delta = delta;
    action->_relative = true;
    return autoreleased(action);
}

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo();
    action->initWithDuration(duration);
    action->_endX = scaleX;
    action->_endY = scaleY;
    return autoreleased(action);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    // Relative scaling multiplies: a start of 2 with a factor of 1.5 ends at 3, and a factor of 1
    // leaves the axis unchanged.
    if (_relative) {
        _endX = _startX * _byX;
        _endY = _startY * _byY;
    }
}

void ScaleTo::update(float t) {
    if (_target) _target->setScale(_startX + (_endX - _startX) * t, _startY + (_endY - _startY) * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleBy();
    action->initWithDuration(duration);
    action->_byX = scaleX;
    action->_byY = scaleY;
    action->_relative = true;
    return autoreleased(action);
}

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo();
    action->initWithDuration(duration);
    action->_end = degrees;
    return autoreleased(action);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
    if (_relative) _end = _start + _by;
}

// Interpolates the plain numbers without looking for the shorter way round: from 350 to 10 it
// passes 180 at half time.
void RotateTo::update(float t) {
    if (_target) _target->setRotation(_start + (_end - _start) * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy();
    action->initWithDuration(duration);
    action->_by = degrees;
    action->_relative = true;
    return autoreleased(action);
}

Blink* Blink::create(float duration, unsigned times) {
    auto* action = new Blink();
    action->initWithDuration(duration);
    // At least one blink, as update divides by _times.
    action->_times = times == 0 ? 1 : times;
    return autoreleased(action);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _originalVisible = target->isVisible();
}

void Blink::update(float t) {
    if (!_target) return;
    // Handled apart because fmod(1, slice) can come out as 0, which would leave the node hidden at
    // the end.
    if (t >= 1.f) {
        _target->setVisible(_originalVisible);
        return;
    }
    // Each blink is hidden for its first half and shown for its second.
    const float slice = 1.f / static_cast<float>(_times);
    // With two blinks slice is 0.5: t = 0.6 gives 0.1, below 0.25, so hidden; t = 0.8 gives 0.3,
    // so shown.
    const float into = std::fmod(t, slice);
    _target->setVisible(into >= slice / 2);
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo();
    action->initWithDuration(duration);
    action->_to = opacity;
    return autoreleased(action);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!_target) return;
    float value = _from + (static_cast<float>(_to) - _from) * t;
    // Clamping comes before the narrowing cast, so a t outside 0..1 cannot wrap the byte. From 255
    // to 0 at t = 0.5 the value 127.5 rounds to 128.
    _target->setOpacity(static_cast<uint8_t>(std::lround(std::min(255.f, std::max(0.f, value)))));
}

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    action->initWithDuration(duration);
    action->_to = 255;
    return autoreleased(action);
}

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    action->initWithDuration(duration);
    action->_to = 0;
    return autoreleased(action);
}

}  // namespace engine
