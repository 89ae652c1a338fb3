#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {
class Node;
}

// Static helpers shared by the views and the receive threads. Nothing here
// keeps state.
class Tools {
public:
    // A copy of a display text. Returned by value so that nobody has to free it.
    static std::string f_UTF8(const char* text);
    static std::string f_UTF8(const std::string& text);

    // The pieces of `text` that end at `separator`. Text after the last
    // separator is dropped, two separators in a row give an empty piece and a
    // text that begins with the separator gives no pieces: senders end every
    // field with the separator.
    static std::vector<std::string> split(const std::string& text, char separator);

    // Milliseconds since the epoch. 64 bits, so differences of two stamps are
    // right whenever they are taken.
    static int64_t getTimeStamp();

    // A random integer in [0, n) as a float, reseeding the generator from the
    // clock first. n == 0 gives 0.
    static float myRand_0_1(int n);

    // Degrees clockwise from straight up of the direction from -> to.
    static float getAngle(const engine::Vec2& from, const engine::Vec2& to);
    // Offset of the point at `radius` along `angle` degrees (0 up, 90 right).
    static engine::Vec2 PolarCoor(const engine::Vec2& origin, float radius, int angle);
    static bool pointToRect(const engine::Vec2& point, const engine::Rect& rect);
    static bool lineToRect(const engine::Vec2& origin, int angle, float length, const engine::Rect& rect);
    static bool rectToRect(const engine::Rect& a, const engine::Rect& b);
    static bool rectXtoRectX(const engine::Rect& a, const engine::Rect& b);
    static int getAngleBy3Point(float a, float b, float c);
    // n + 1 points of the quadratic curve p0-p1-p2; n == 0 gives p0 alone.
    static std::vector<engine::Vec2> getBezierPoints(const engine::Vec2& p0, const engine::Vec2& p1,
                                                     const engine::Vec2& p2, unsigned n);

    // Debug drawing. Colour codes: 0 yellow, 1 green, 2 blue, 3 red, 4 black,
    // anything else fully transparent.
    static void getDrawNodeByRect(engine::Node* node, int zOrder, const engine::Rect& rect, int colorCode);
    static void drawPoint(engine::Node* node, const engine::Vec2& point);
    static void drawLineByPointAngle(engine::Node* node, const engine::Vec2& point, int angle, float length,
                                     int zOrder, int colorCode);
};
