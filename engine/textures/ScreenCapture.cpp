/*
 * Writes an opaque black PNG of the window size and reports the result through the scheduler, not
 * from inside the call.
 */
#include "engine/textures/ScreenCapture.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/textures/Image.h"

namespace engine {

void ScreenCapture::captureScreen(Callback callback, const std::string& filename) {
    std::string path = filename;
    if (path.empty() || path[0] != '/') path = FileUtils::getInstance()->getWritablePath() + filename;
    Size size = Director::getInstance()->getWinSize();
    bool ok = false;
    // An empty name skips the writing, so the callback gets false with the bare writable path.
    if (!filename.empty()) {
        auto* image = new Image();
        ok = image->initWithColor(static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)),
                                  0, 0, 0, 255) &&
             image->saveToFile(path);
        image->release();
    }
    if (!ok) log("ScreenCapture: cannot write %s", path.c_str());
    if (!callback) return;
    // The lambda holds copies, because the locals are gone by the time it runs.
    Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [callback, ok, path] { callback(ok, path); });
}

}  // namespace engine
