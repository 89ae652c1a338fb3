/*
 * Runs the frame and the scene stack. Scene calls change _scenes at once but only note the next
 * scene; applyPendingScene makes the switch late in mainLoop, after schedules and actions have
 * run. The running scene has its own retain, so it outlives its removal from the stack until that
 * switch. Ending the game is the exception: it leaves the scenes immediately.
 */
#include "Director.h"

#include "ActionManager.h"
#include "GLView.h"
#include "Log.h"
#include "Ref.h"
#include "Scene.h"
#include "Scheduler.h"

namespace engine {

Director* Director::getInstance() {
    static Director* director = new Director();
    return director;
}

Director::Director() : _scheduler(new Scheduler()), _actionManager(new ActionManager()) {}

void Director::setOpenGLView(GLView* view) {
    if (view == _glView) return;
    // Retains the new view before letting go of the old one.
    if (view) view->retain();
    if (_glView) _glView->release();
    _glView = view;
}

Size Director::getWinSize() const {
    // Without a view, a fixed size stands in so that layout code still gets usable numbers.
    if (_glView) return _glView->getDesignResolutionSize();
    return Size(1280.f, 720.f);
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: null scene");
        return;
    }
    if (!_scenes.empty()) {
        log("Director::runWithScene: a scene already runs; replacing it");
        replaceScene(scene);
        return;
    }
    pushScene(scene);
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director::replaceScene: null scene");
        return;
    }
    if (_scenes.empty()) {
        pushScene(scene);
        return;
    }
    _scenes.replace(_scenes.size() - 1, scene);
    _nextScene = scene;
    _cleanupRunningScene = true;
    _sceneChangePending = true;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    _scenes.pushBack(scene);
    _nextScene = scene;
    // A covered scene exits without cleanup, because it stays on the stack and will be entered
    // again.
    _cleanupRunningScene = false;
    _sceneChangePending = true;
}

void Director::popScene() {
    if (_scenes.empty()) return;
    _scenes.popBack();
    if (_scenes.empty()) {
        // Popping the last scene ends the game right away instead of waiting for the frame
        // boundary.
        end();
        return;
    }
    _nextScene = _scenes.back();
    _cleanupRunningScene = true;
    _sceneChangePending = true;
}

void Director::replaceSceneStack(Scene* scene) {
    if (!scene) {
        log("Director::replaceSceneStack: null scene");
        return;
    }
    if (_scenes.empty()) {
        pushScene(scene);
        return;
    }
    // Kept until the boundary: a scene below may be the one asking.
    for (Scene* dropped : _scenes) {
        if (dropped != scene && !_droppedScenes.contains(dropped)) _droppedScenes.pushBack(dropped);
    }
    _scenes.clear();
    _scenes.pushBack(scene);
    _nextScene = scene;
    _cleanupRunningScene = true;
    _sceneChangePending = true;
}

void Director::releaseDroppedScenes(Scene* alreadyLeft) {
    // The scene that was running has left already; the others left when they
    // were covered and only need their schedules and actions stopped.
    Vector<Scene*> dropped;
    // Swapping into a local list lets onExit or cleanup drop more scenes without changing the list
    // being walked.
    dropped.swap(_droppedScenes);
    for (Scene* scene : dropped) {
        // Skips the scene applyPendingScene has just handled and any scene that is in use again.
        if (scene == alreadyLeft || scene == _runningScene || _scenes.contains(scene)) continue;
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
    }
}

void Director::applyPendingScene() {
    if (!_sceneChangePending) return;
    // Cleared before the callbacks below, so a change requested from onExit or onEnter stays
    // pending for the next frame.
    _sceneChangePending = false;
    Scene* next = _nextScene;
    _nextScene = nullptr;
    Scene* old = _runningScene;
    // Happens when a scene is pushed and popped within one frame: the running scene stays and gets
    // no exit or enter calls.
    if (next == old) {
        releaseDroppedScenes(nullptr);
        return;
    }
    if (old) {
        _runningScene = nullptr;
        if (old->isRunning()) old->onExit();
        if (_cleanupRunningScene) old->cleanup();
        // Balances the retain taken when this scene became the running one.
        old->release();
    }
    _runningScene = next;
    if (_runningScene) {
        _runningScene->retain();
        _runningScene->onEnter();
        _runningScene->onEnterTransitionDidFinish();
    }
    releaseDroppedScenes(old);
}

void Director::mainLoop(float dt) {
    if (_ended || !_animating) return;
    ++_totalFrames;
    _totalTime += dt;
    _scheduler->runFunctionsInMainThread();
    _scheduler->update(dt);
    _actionManager->update(dt);
    applyPendingScene();
    // Comes last, so objects autoreleased during the frame survive through the scene change.
    AutoreleasePool::getInstance()->clear();
}

void Director::dropAllScenes() {
    _sceneChangePending = false;
    _nextScene = nullptr;
    Scene* old = _runningScene;
    if (old) {
        _runningScene = nullptr;
        if (old->isRunning()) old->onExit();
        old->cleanup();
        old->release();
    }
    _scenes.clear();
    releaseDroppedScenes(old);
}

// Later mainLoop calls return at once, since _ended stays set until resetForTests.
void Director::end() {
    dropAllScenes();
    _ended = true;
    stopAnimation();
}

void Director::resetForTests() {
    dropAllScenes();
    AutoreleasePool::getInstance()->clear();
    _scheduler->unscheduleAll();
    _scheduler->discardMainThreadFunctions();
    _actionManager->removeAllActions();
    setOpenGLView(nullptr);
    _animationInterval = 1.0 / 60;
    _displayStats = true;
    _contentScaleFactor = 1.f;
    _animating = true;
    _ended = false;
    _totalFrames = 0;
    _totalTime = 0;
    // Second clear, for anything autoreleased by the removals above.
    AutoreleasePool::getInstance()->clear();
}

}  // namespace engine
