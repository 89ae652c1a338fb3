/*
 * Tracks a finger by its start, previous and current positions, from which widgets derive total
 * drag distance and latest step.
 */
#pragma once

#include "engine/Types.h"

namespace engine {

// One finger on the screen, in world (design) coordinates.
class Touch {
public:
    Touch(int id, const Vec2& location) : _id(id), _start(location), _previous(location), _location(location) {}
    int getId() const { return _id; }
    const Vec2& getLocation() const { return _location; }
    const Vec2& getPreviousLocation() const { return _previous; }
    const Vec2& getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }
    void moveTo(const Vec2& location) {
        // Must precede the overwrite: moving from x = 10 to 14 leaves previous 10 and a delta of
        // 4.
        _previous = _location;
        _location = location;
    }

private:
    int _id;
    Vec2 _start;
    Vec2 _previous;
    Vec2 _location;
};

}  // namespace engine
