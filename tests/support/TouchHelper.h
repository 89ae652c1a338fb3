#pragma once

#include <string>

#include "engine/Node.h"

namespace testsupport {

// Real touches through the engine's touch dispatcher, into the running scene.

// Presses the node called `name` (searched depth-first under `root`, or the
// running scene) at its centre: a touch begins and ends there. True when
// that node took the touch, false when something else did or nothing did
// (hidden, disabled, under a modal layer). A name that is not found fails
// the test.
bool pressByName(const std::string& name, engine::Node* root = nullptr);
// A touch that begins and ends at a world point; true when anything took it.
bool tapAt(const engine::Vec2& world);
// A touch from one point to another in `steps` moves.
void drag(const engine::Vec2& from, const engine::Vec2& to, int steps = 5);
engine::Vec2 worldCenterOf(const engine::Node* node);

}  // namespace testsupport
