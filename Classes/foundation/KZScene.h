#pragma once

#include "ViewObservers.h"
#include "engine/Scene.h"

// Base of the app's scenes: the same observe call and liveness token as the
// view bases (KZLayer, KZNode), so a scene's observers go with the scene and
// its queued work never reaches a scene that was replaced and freed.
// What it keeps follows the views' rule (KZLayer).
class KZScene : public ObservingView<engine::Scene> {};
