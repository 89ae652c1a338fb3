#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A bar filled from the left to a percentage of its width. Headless: it keeps
// its picture and its percentage.
class LoadingBar : public Widget {
public:
    ENGINE_CREATE_FUNC(LoadingBar)

    void loadTexture(const std::string& picture) { _picture = picture; }
    const std::string& getTextureName() const { return _picture; }
    // Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return _percent; }

protected:
    LoadingBar() = default;
    std::string _picture;
    float _percent = 100.f;
};

}  // namespace ui
}  // namespace engine
