#pragma once

#include "engine/Application.h"
#include "engine/Types.h"

// The library's entry into the engine's application cycle.
class AppDelegate : public engine::Application {
public:
    static const engine::Size kDesignResolutionSize;
    static const engine::Size kSmallResolutionSize;
    static const engine::Size kMediumResolutionSize;
    static const engine::Size kLargeResolutionSize;
    static const char* const kGLViewName;

    AppDelegate() = default;
    ~AppDelegate() override = default;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// The package-registration hook of the launch sequence; nothing to register.
int registerAllPackages();
