#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Image;

// A decoded picture as the engine would upload it. Headless: it keeps the
// picture's size, not its pixels.
class Texture2D : public Ref {
public:
    static Texture2D* createWithImage(Image* image);
    bool initWithImage(Image* image);

    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    // In points: pixels divided by the content scale factor.
    Size getContentSize() const;
    // The texture cache's key ("" when not cached).
    const std::string& getPath() const { return _path; }
    void setPath(const std::string& path) { _path = path; }

private:
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    std::string _path;
};

}  // namespace engine
