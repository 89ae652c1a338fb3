#pragma once

#include <functional>
#include <string>

namespace engine {

// The screenshot: a real PNG file of the design size. Headless, so the
// picture is the clear colour; what matters to callers is the file and the
// report.
class ScreenCapture {
public:
    using Callback = std::function<void(bool succeed, const std::string& outputFile)>;
    // A relative file name goes under the writable path, an absolute one is
    // used as it is. The callback runs on the main thread at the start of the
    // next frame, with the full path.
    static void captureScreen(Callback callback, const std::string& filename);
};

}  // namespace engine
