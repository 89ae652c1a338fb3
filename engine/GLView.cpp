/*
 * Stores the frame size, design size and policy of a view and derives the design-to-frame scale
 * from them on request. Nothing is cached, so a changed frame size shows in the next scale query.
 */
#include "GLView.h"

#include <algorithm>

namespace engine {

namespace {
GLContextAttrs g_attrs;
}

GLView* GLView::create(const std::string& name) { return createWithFrameSize(name, Size(1280.f, 720.f)); }

GLView* GLView::createWithFrameSize(const std::string& name, const Size& frameSize) {
    auto* view = new GLView();
    view->_name = name;
    view->_frameSize = frameSize;
    view->autorelease();
    return view;
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // A rejected size also leaves the policy unchanged, and keeps zero out of the divisions in the
    // scale getters.
    if (width <= 0 || height <= 0) return;
    _designSize = Size(width, height);
    _policy = policy;
}

float GLView::getScaleX() const {
    float sx = _frameSize.width / _designSize.width;
    float sy = _frameSize.height / _designSize.height;
    // For a 1280x720 frame and a 960x640 design, sx is about 1.33 and sy is 1.125: SHOW_ALL takes
    // 1.125, NO_BORDER takes 1.33.
    switch (_policy) {
        case ResolutionPolicy::SHOW_ALL: return std::min(sx, sy);
        case ResolutionPolicy::NO_BORDER: return std::max(sx, sy);
        case ResolutionPolicy::FIXED_HEIGHT: return sy;
        default: return sx;
    }
}

float GLView::getScaleY() const {
    float sx = _frameSize.width / _designSize.width;
    float sy = _frameSize.height / _designSize.height;
    switch (_policy) {
        case ResolutionPolicy::SHOW_ALL: return std::min(sx, sy);
        case ResolutionPolicy::NO_BORDER: return std::max(sx, sy);
        case ResolutionPolicy::FIXED_WIDTH: return sx;
        // EXACT_FIT ends here and in the default of getScaleX, so its two axes may scale
        // differently.
        default: return sy;
    }
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { g_attrs = attrs; }

GLContextAttrs GLView::getGLContextAttrs() { return g_attrs; }

}  // namespace engine
