#pragma once

#include "Types.h"
#include "Vector.h"

namespace engine {

class ActionManager;
class GLView;
class Scene;
class Scheduler;

// Owns the scene stack, the scheduler and the action manager, and advances
// one frame per mainLoop(dt) call: the host calls it every 1/30 s, tests call
// it with a manual clock.
class Director {
public:
    static Director* getInstance();

    // Scene changes take effect at the next frame boundary.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    // Replaces the whole stack with `scene`: at the next frame boundary the
    // running scene and every scene below it leave and are freed, and `scene`
    // is the only one. The way to a new menu or login scene, so the stack
    // never grows across games.
    void replaceSceneStack(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }
    size_t getSceneCount() const { return _scenes.size(); }

    // One frame: main-thread queue, schedules, actions, pending scene change, autorelease pool.
    void mainLoop(float dt);

    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }

    void setAnimationInterval(double interval) { _animationInterval = interval; }
    double getAnimationInterval() const { return _animationInterval; }
    void setDisplayStats(bool show) { _displayStats = show; }
    bool isDisplayStats() const { return _displayStats; }
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _glView; }
    void setContentScaleFactor(float factor) { _contentScaleFactor = factor; }
    float getContentScaleFactor() const { return _contentScaleFactor; }
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }

    void startAnimation() { _animating = true; }
    void stopAnimation() { _animating = false; }
    bool isAnimating() const { return _animating; }
    unsigned long getTotalFrames() const { return _totalFrames; }
    // Total frame time advanced so far, in seconds.
    double getTotalTime() const { return _totalTime; }

    // Ends the game: the scenes are left and freed; the host stops its loop.
    void end();
    bool isEnded() const { return _ended; }

    // Back to a freshly started engine (scenes, schedules, actions, queue, view), for tests.
    void resetForTests();

private:
    Director();
    void applyPendingScene();
    void dropAllScenes();
    void releaseDroppedScenes(Scene* alreadyLeft);

    Scheduler* _scheduler;
    ActionManager* _actionManager;
    Vector<Scene*> _scenes;
    // Scenes taken off the stack by replaceSceneStack, freed at the boundary.
    Vector<Scene*> _droppedScenes;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    bool _cleanupRunningScene = false;
    bool _sceneChangePending = false;
    GLView* _glView = nullptr;
    double _animationInterval = 1.0 / 60;
    bool _displayStats = true;
    float _contentScaleFactor = 1.f;
    bool _animating = true;
    bool _ended = false;
    unsigned long _totalFrames = 0;
    double _totalTime = 0;
};

}  // namespace engine
