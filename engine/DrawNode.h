/*
 * A node that keeps a list of shapes for others to read through getPrimitives. The list grows with
 * each draw call until clear is called.
 */
#pragma once

#include <vector>

#include "Node.h"

namespace engine {

// Records the primitives drawn into it, in order.
class DrawNode : public Node {
public:
    enum class Shape { SolidRect, Rect, Dot, Line, Polygon };
    struct Primitive {
        Shape shape;
        // Its length depends on shape: two for the rectangles and the line, one for a dot, and as
        // many as the caller gave for a polygon.
        std::vector<Vec2> points;
        float radius = 0;
        Color4B color;
    };

    ENGINE_CREATE_FUNC(DrawNode)

    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4B& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4B& color);
    void drawDot(const Vec2& position, float radius, const Color4B& color);
    void drawLine(const Vec2& from, const Vec2& to, const Color4B& color);
    void drawPolygon(const std::vector<Vec2>& points, const Color4B& fill);
    void clear() { _primitives.clear(); }
    const std::vector<Primitive>& getPrimitives() const { return _primitives; }

private:
    std::vector<Primitive> _primitives;
};

}  // namespace engine
