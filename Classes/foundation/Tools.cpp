/*
 * Splits text, reads the clock, draws random numbers, and does plane geometry and debug drawing.
 * Angles run clockwise from straight up, so getAngle and PolarCoor pair x with the sine and y with
 * the cosine. lineToRect and drawLineByPointAngle both rely on PolarCoor and add its offset to
 * their start point. rectToRect and rectXtoRectX each ask a one-way helper in both directions.
 */
#include "Tools.h"

#include <sys/time.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "engine/DrawNode.h"
#include "engine/Log.h"
#include "engine/Node.h"

using engine::Rect;
using engine::Vec2;

// Building a std::string from a null pointer is undefined, so null becomes an empty text here.
std::string Tools::f_UTF8(const char* text) { return text ? std::string(text) : std::string(); }

std::string Tools::f_UTF8(const std::string& text) { return text; }

std::vector<std::string> Tools::split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    size_t found = text.find(separator, start);
    // A separator at index 0 yields nothing, as senders never start with one.
    while (found != std::string::npos && found > 0) {
        pieces.push_back(text.substr(start, found - start));
        start = found + 1;
        // With "a,,b," and a comma this yields "a", "" and "b", then stops as start reaches the
        // length 5. With "a,b" only "a" comes back.
        if (start >= text.size()) break;
        found = text.find(separator, start);
    }
    return pieces;
}

int64_t Tools::getTimeStamp() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

float Tools::myRand_0_1(int n) {
    struct timeval now;
    gettimeofday(&now, nullptr);
    // The seed is process-wide, so this also restarts the sequence for other users of lrand48,
    // even when n is 0.
    srand48(static_cast<long>(now.tv_sec) * 1000 + now.tv_usec / 1000);
    long value = lrand48();
    // Has to stay ahead of the remainder below, which would divide by zero.
    if (n == 0) return 0.f;
    return static_cast<float>(value % n);
}

float Tools::getAngle(const Vec2& from, const Vec2& to) {
    float dx = to.x - from.x;
    float dy = to.y - from.y;
    if (dy == 0.f) {
        if (dx < 0.f) return 270.f;
        if (dx > 0.f) return 90.f;
        return 0.f;
    }
    if (dx == 0.f) return dy > 0.f ? 0.f : 180.f;
    // The arguments are swapped on purpose of the axis: atan2(dx, dy) measures from the y axis. An
    // offset of (1, 1) gives 45 and (1, -1) gives 135; offsets to the left come out negative, such
    // as -45 for (-1, 1).
    return std::atan2(dx, dy) * 180.f / 3.1415925f;
}

Vec2 Tools::PolarCoor(const Vec2& /*origin*/, float radius, int angle) {
    // The remainder keeps the sign of the angle, so a lies in -359..359 and the cases below list
    // both forms of an axis. For example 450 becomes 90 and gives (radius, 0).
    int a = angle % 360;
    // Exact values on the axes; sin/cos of converted degrees leave tiny residues there.
    switch (a) {
        case 0: return Vec2(0.f, radius);
        case 90: case -270: return Vec2(radius, 0.f);
        case 180: case -180: return Vec2(0.f, -radius);
        case 270: case -90: return Vec2(-radius, 0.f);
        default: break;
    }
    double rad = a * M_PI / 180.0;
    return Vec2(static_cast<float>(radius * std::sin(rad)), static_cast<float>(radius * std::cos(rad)));
}

bool Tools::pointToRect(const Vec2& p, const Rect& r) {
    return p.x >= r.getMinX() && p.x <= r.getMaxX() && p.y >= r.getMinY() && p.y <= r.getMaxY();
}

bool Tools::lineToRect(const Vec2& origin, int angle, float length, const Rect& rect) {
    // Walks the line in steps of one unit and tests each point. A length of 2.5 tests radii 0, 1
    // and 2; a length of 0 tests nothing and gives false, even if origin lies in the rectangle.
    for (float radius = 0.f; radius < length; radius += 1.f) {
        if (pointToRect(origin + PolarCoor(origin, radius, angle), rect)) return true;
    }
    return false;
}

namespace {
// Unlike pointToRect this leaves out the border, so a corner that merely touches the other
// rectangle does not count.
bool strictlyInside(float x, float y, const Rect& r) {
    return x > r.getMinX() && x < r.getMaxX() && y > r.getMinY() && y < r.getMaxY();
}

bool cornerInside(const Rect& a, const Rect& b) {
    return strictlyInside(a.getMinX(), a.getMinY(), b) || strictlyInside(a.getMaxX(), a.getMinY(), b) ||
           strictlyInside(a.getMinX(), a.getMaxY(), b) || strictlyInside(a.getMaxX(), a.getMaxY(), b);
}

// Compares x ranges only; the heights of the rectangles play no part.
bool edgeInside(const Rect& a, const Rect& b) {
    auto between = [&](float x) { return x > b.getMinX() && x < b.getMaxX(); };
    return between(a.getMinX()) || between(a.getMaxX());
}

engine::Color4B colorOfCode(int code) {
    switch (code) {
        case 0: return engine::Color4B(255, 255, 0, 255);
        case 1: return engine::Color4B(0, 255, 0, 255);
        case 2: return engine::Color4B(0, 0, 255, 255);
        case 3: return engine::Color4B(255, 0, 0, 255);
        case 4: return engine::Color4B(0, 0, 0, 255);
        default: return engine::Color4B(0, 0, 0, 0);
    }
}
}  // namespace

// Both directions are needed: when a encloses b, no corner of a lies in b, but the corners of b
// lie in a.
bool Tools::rectToRect(const Rect& a, const Rect& b) { return cornerInside(a, b) || cornerInside(b, a); }

bool Tools::rectXtoRectX(const Rect& a, const Rect& b) { return edgeInside(a, b) || edgeInside(b, a); }

int Tools::getAngleBy3Point(float, float, float) { return 0; }

std::vector<Vec2> Tools::getBezierPoints(const Vec2& p0, const Vec2& p1, const Vec2& p2, unsigned n) {
    std::vector<Vec2> points;
    // The cast comes before the addition, so that where size_t is wider than unsigned the largest
    // n does not wrap to 0.
    points.reserve(static_cast<size_t>(n) + 1);
    if (n == 0) {
        points.push_back(p0);
        return points;
    }
    float step = 1.f / static_cast<float>(n);
    float t = 0.f;
    for (unsigned i = 0; i <= n; ++i) {
        float u = 1.f - t;
        // The weights add up to 1. With n = 2, t runs 0, 0.5, 1 and the middle point is a quarter
        // of p0, half of p1 and a quarter of p2.
        points.push_back(p0 * (u * u) + p1 * (2.f * u * t) + p2 * (t * t));
        t += step;
    }
    return points;
}

void Tools::getDrawNodeByRect(engine::Node* node, int zOrder, const Rect& rect, int colorCode) {
    if (!node) return;
    auto* draw = engine::DrawNode::create();
    std::vector<Vec2> outline = {Vec2(rect.getMinX(), rect.getMinY()), Vec2(rect.getMaxX(), rect.getMinY()),
                                 Vec2(rect.getMaxX(), rect.getMaxY()), Vec2(rect.getMinX(), rect.getMaxY())};
    // Filled and bordered in one colour; the border has no width.
    draw->drawPolygon(outline, colorOfCode(colorCode));
    node->addChild(draw, zOrder);
}

void Tools::drawPoint(engine::Node* node, const Vec2& point) {
    if (!node) return;
    auto* draw = engine::DrawNode::create();
    // A red square of 10 by 10 units centred on the point.
    draw->drawSolidRect(Vec2(point.x - 5.f, point.y - 5.f), Vec2(point.x + 5.f, point.y + 5.f),
                        engine::Color4B(255, 0, 0, 255));
    node->addChild(draw, 4);
}

void Tools::drawLineByPointAngle(engine::Node* node, const Vec2& point, int angle, float length, int zOrder,
                                 int colorCode) {
    if (!node) return;
    Vec2 offset = PolarCoor(point, length, angle);
    // Logs the offset from the start point, not the end point of the line.
    engine::log("%f,%f", offset.x, offset.y);
    auto* draw = engine::DrawNode::create();
    draw->drawLine(point, point + offset, colorOfCode(colorCode));
    node->addChild(draw, zOrder);
}
