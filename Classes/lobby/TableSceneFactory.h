#pragma once

namespace engine {
class Scene;
}

// The table scene of a rules type, the one place that knows which: every way
// into a game (matching, the snatch stage, the reconnect loading scene) opens
// its table through it. Null for a rules type without a table.
class TableSceneFactory {
public:
    static engine::Scene* create(int rules);
    // Replaces the running scene with the table of `rules`; false (the scene
    // stays) when there is none.
    static bool replaceRunningScene(int rules);
};
