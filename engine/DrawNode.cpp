/*
 * Turns each draw call into one record at the end of _primitives and renders nothing itself. Calls
 * are neither merged nor checked.
 */
#include "DrawNode.h"

namespace engine {

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4B& color) {
    _primitives.push_back({Shape::SolidRect, {origin, destination}, 0, color});
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4B& color) {
    _primitives.push_back({Shape::Rect, {origin, destination}, 0, color});
}

// The one shape that uses radius; the others store 0 and describe themselves by points alone.
void DrawNode::drawDot(const Vec2& position, float radius, const Color4B& color) {
    _primitives.push_back({Shape::Dot, {position}, radius, color});
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4B& color) {
    _primitives.push_back({Shape::Line, {from, to}, 0, color});
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4B& fill) {
    _primitives.push_back({Shape::Polygon, points, 0, fill});
}

}  // namespace engine
