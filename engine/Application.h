#pragma once

namespace engine {

// The game's entry into the engine's life cycle. The host (phone side or the
// desktop host) creates one, calls launch(), then drives the frame loop.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Runs initGLContextAttrs then applicationDidFinishLaunching.
    bool launch();

private:
    static Application* s_instance;
};

}  // namespace engine
