#pragma once

#include <string>

#include "Ref.h"
#include "Types.h"

namespace engine {

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH };

struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

// The surface the game is shown on. Headless: it only keeps its name, the
// device frame size and the design resolution the game asked for.
class GLView : public Ref {
public:
    static GLView* create(const std::string& name);
    static GLView* createWithFrameSize(const std::string& name, const Size& frameSize);

    const std::string& getViewName() const { return _name; }
    void setFrameSize(const Size& size) { _frameSize = size; }
    const Size& getFrameSize() const { return _frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    // Scale from design points to frame pixels under the policy.
    float getScaleX() const;
    float getScaleY() const;

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

private:
    std::string _name;
    Size _frameSize{1280.f, 720.f};
    Size _designSize{1280.f, 720.f};
    ResolutionPolicy _policy = ResolutionPolicy::SHOW_ALL;
};

}  // namespace engine
