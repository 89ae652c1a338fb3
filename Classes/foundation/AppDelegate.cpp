/*
 * Runs the engine's launch and its moves between foreground and background. Launch sets up the
 * view and its scaling first, then the SDK manager's three callbacks, the login server connection
 * and the first scene, and last the background sound and the notification manager. The two
 * foreground and background handlers mirror each other: each switches the animation, then the
 * music, then posts a notification that other code can observe.
 */
#include "AppDelegate.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "KZNotificationManager.h"
#include "engine/Log.h"
#include "LoginScene.h"
#include "MiMusic.h"
#include "NetContral.h"
#include "engine/NotificationCenter.h"
#include "NotificationNames.h"
#include "YJGameSDKManager.h"

using namespace engine;

const Size AppDelegate::kDesignResolutionSize(1280, 720);
const Size AppDelegate::kSmallResolutionSize(1280, 720);
const Size AppDelegate::kMediumResolutionSize(1280, 720);
const Size AppDelegate::kLargeResolutionSize(1280, 720);
const char* const AppDelegate::kGLViewName = "Quenby";

int registerAllPackages() { return 0; }

// Eight bits for each colour channel and alpha make a 32-bit pixel; 24 depth bits and 8 stencil
// bits fill another 32.
void AppDelegate::initGLContextAttrs() {
    GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    GLView::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    auto* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    // A view the director already holds is kept, so kGLViewName counts only when one is created
    // here.
    if (!view) {
        view = GLView::create(kGLViewName);
        director->setOpenGLView(view);
    }
    director->setDisplayStats(false);
    // About 33 ms a frame. The float literal matters: 1 / 30 in whole numbers would be 0.
    director->setAnimationInterval(1.0f / 30);

    Size frame = view->getFrameSize();
    view->setDesignResolutionSize(kDesignResolutionSize.width, kDesignResolutionSize.height,
                                  ResolutionPolicy::SHOW_ALL);
    // With all four sizes at 1280 by 720 the choice changes only the logged name: a frame 1080
    // high logs largeResolutionSize, one 720 high smallResolutionSize, and the scale factor is 1
    // both times.
    const Size* chosen = &kSmallResolutionSize;
    const char* chosenName = "smallResolutionSize";
    if (frame.height > kMediumResolutionSize.height) {
        chosen = &kLargeResolutionSize;
        chosenName = "largeResolutionSize";
    } else if (frame.height > kSmallResolutionSize.height) {
        chosen = &kMediumResolutionSize;
        chosenName = "mediumResolutionSize";
    }
    director->setContentScaleFactor(std::min(chosen->height / kDesignResolutionSize.height,
                                             chosen->width / kDesignResolutionSize.width));
    log("%s", chosenName);

    registerAllPackages();

    auto* sdk = YJGameSDKManager::getManager();
    sdk->createAndSetupLoginCallback();
    sdk->createAndSetupExitCallback();
    sdk->createAndSetupPayResultCallback();

    NetContral::connectToLoginServer();

    // A scene that cannot be created is only logged; the steps below still run and the launch
    // reports success.
    if (auto* scene = LoginScene::create()) {
        director->runWithScene(scene);
    } else {
        log("登录场景创建失败");
    }

    MiMusic::getInstrins()->showBgSound(0);
    KZNotificationManager::getManager()->start();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    log("进入后台");
    MiMusic::getInstrins()->stopAllMusicAndEffect();
    NotificationCenter::getInstance()->postNotification(NotificationNames::kAppDidEnterBackground);
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    log("恢复到前台");
    MiMusic::getInstrins()->resumeAllMusicAndEffect();
    NotificationCenter::getInstance()->postNotification(NotificationNames::kAppWillEnterForeground);
}
