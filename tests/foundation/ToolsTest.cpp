/*
 * Checks the static helpers in Tools: splitting text, time stamps, random numbers, plane geometry
 * and debug drawing. Most tests feed a table of inputs and compare results, with emphasis on edges
 * such as empty text, a zero bound, axis angles and touching rectangles. Angles count clockwise
 * from straight up, in degrees, throughout. The drawing test needs the engine fixture and inspects
 * the nodes and primitives that were added to a parent.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "Tools.h"
#include "engine/DrawNode.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "support/EngineTest.h"

using testsupport::EngineTest;

using engine::Rect;
using engine::Vec2;

// A piece counts once a separator follows it, so "a&b&c" loses its "c". An empty piece in the
// middle is kept, but text that begins with the separator yields nothing at all.
TEST(ToolsSplit, KeepsOnlyPiecesThatEndAtTheSeparator) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a&b&c", {"a", "b"}},
        {"&a&", {}},
        {"a&&b&", {"a", "", "b"}},
        {"1&2&3&4&5&", {"1", "2", "3", "4", "5"}},
        {"a&", {"a"}},
        {"", {}},
        // No separator at all must end, not loop.
        {"abc", {}},
        {"&", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tools::split(c.text, '&'), c.pieces) << "text: " << c.text;
    }
}

TEST(ToolsText, CopiesAreOwnedByValue) {
    std::string copy = Tools::f_UTF8("狼人杀");
    EXPECT_EQ(copy, "狼人杀");
    // Null text gives an empty string; building a std::string straight from a null pointer would
    // be undefined behaviour.
    EXPECT_EQ(Tools::f_UTF8(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(Tools::f_UTF8(std::string("abc")), "abc");
}

TEST(ToolsTime, StampIsSixtyFourBitMilliseconds) {
    using namespace std::chrono;
    // Reading the same clock before and after brackets the stamp, so the test needs no guessed
    // tolerance.
    int64_t before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    int64_t stamp = Tools::getTimeStamp();
    int64_t after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Today's milliseconds no longer fit in 32 bits; a truncated stamp would fail here.
    EXPECT_GT(stamp, int64_t(1) << 32);
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    EXPECT_GE(Tools::getTimeStamp() - stamp, 0);
}

TEST(ToolsRandom, StaysBelowTheBoundAndSurvivesZero) {
    // A zero bound must return 0 instead of reaching a remainder by zero, which is undefined for
    // integers.
    EXPECT_EQ(Tools::myRand_0_1(0), 0.f);
    for (int i = 0; i < 50; ++i) {
        float r = Tools::myRand_0_1(6);
        EXPECT_GE(r, 0.f);
        EXPECT_LT(r, 6.f);
        // The result is a float but holds a whole number, so a bound of 6 gives one of 0 to 5.
        EXPECT_EQ(r, std::floor(r));
    }
    EXPECT_EQ(Tools::myRand_0_1(1), 0.f);
}

TEST(ToolsGeometry, AnglesClockwiseFromUp) {
    // Two equal points have no direction and give 0. Straight left is reported as 270, but
    // down-left as -135, the same direction as 225, so callers should not assume one fixed range.
    struct Case {
        Vec2 to;
        float degrees;
    } cases[] = {
        {{0, 5}, 0}, {{5, 0}, 90}, {{0, -5}, 180}, {{-5, 0}, 270}, {{0, 0}, 0}, {{1, 1}, 45}, {{-1, -1}, -135},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Tools::getAngle(Vec2(0, 0), c.to), c.degrees, 1e-3) << c.to.x << "," << c.to.y;
    }
    EXPECT_NEAR(Tools::getAngle(Vec2(10, 10), Vec2(10, 20)), 0, 1e-6);
}

TEST(ToolsGeometry, PolarOffsetsAreExactOnTheAxes) {
    // The result is the offset alone, without the centre (100, 100) being added: angle 90 at
    // radius 3 gives (3, 0). Angles outside 0 to 359 wrap, so 450 acts as 90 and -90 as 270.
    struct Case {
        int angle;
        Vec2 offset;
    } cases[] = {
        {0, {0, 3}}, {90, {3, 0}}, {180, {0, -3}}, {270, {-3, 0}}, {450, {3, 0}}, {-90, {-3, 0}}, {-180, {0, -3}},
    };
    for (const auto& c : cases) {
        Vec2 p = Tools::PolarCoor(Vec2(100, 100), 3, c.angle);
        // Exact equality is intended here: plain sine and cosine of a rounded pi would leave tiny
        // remainders on the axes.
        EXPECT_EQ(p.x, c.offset.x) << c.angle;
        EXPECT_EQ(p.y, c.offset.y) << c.angle;
    }
    Vec2 diagonal = Tools::PolarCoor(Vec2(), 2, 45);
    EXPECT_NEAR(diagonal.x, std::sqrt(2.f), 1e-5);
    EXPECT_NEAR(diagonal.y, std::sqrt(2.f), 1e-5);
}

TEST(ToolsGeometry, RectangleTests) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(Tools::pointToRect(Vec2(0, 0), r));
    // Points on the border count as inside, unlike the rectangle tests below, where sharing an
    // edge is not an overlap.
    EXPECT_TRUE(Tools::pointToRect(Vec2(10, 10), r));
    EXPECT_FALSE(Tools::pointToRect(Vec2(10.01f, 5), r));

    EXPECT_TRUE(Tools::rectToRect(r, Rect(5, 5, 10, 10)));
    EXPECT_TRUE(Tools::rectToRect(Rect(2, 2, 2, 2), r));   // inside the other
    EXPECT_FALSE(Tools::rectToRect(r, Rect(10, 0, 5, 5)));  // touching edges only
    EXPECT_FALSE(Tools::rectToRect(r, Rect(20, 20, 5, 5)));

    // Only the horizontal spans are compared: 5 to 15 overlaps 0 to 10 although the second
    // rectangle lies far above.
    EXPECT_TRUE(Tools::rectXtoRectX(r, Rect(5, 100, 10, 1)));
    EXPECT_FALSE(Tools::rectXtoRectX(r, Rect(10, 0, 5, 5)));

    // Walking up from (5, -20): the rectangle starts 20 steps away.
    EXPECT_TRUE(Tools::lineToRect(Vec2(5, -20), 0, 21, r));
    // A line of length 20 ends exactly on the lower edge at y = 0, and touching it does not count
    // as a hit.
    EXPECT_FALSE(Tools::lineToRect(Vec2(5, -20), 0, 20, r));
    EXPECT_FALSE(Tools::lineToRect(Vec2(5, -20), 180, 100, r));
    EXPECT_EQ(Tools::getAngleBy3Point(1, 2, 3), 0);
}

TEST(ToolsGeometry, BezierPoints) {
    // Zero segments give just the start point, so the result is not empty.
    auto none = Tools::getBezierPoints(Vec2(1, 2), Vec2(5, 5), Vec2(9, 2), 0);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0], Vec2(1, 2));

    // Four segments give five points, both ends included. The middle one is at t = 0.5: x = 0.5 *
    // 5 + 0.25 * 10 = 5 and y = 0.5 * 10 = 5.
    auto points = Tools::getBezierPoints(Vec2(0, 0), Vec2(5, 10), Vec2(10, 0), 4);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points.front(), Vec2(0, 0));
    EXPECT_NEAR(points[2].x, 5, 1e-5);
    EXPECT_NEAR(points[2].y, 5, 1e-5);
    EXPECT_NEAR(points.back().x, 10, 1e-5);
    EXPECT_NEAR(points.back().y, 0, 1e-5);
}

class ToolsDrawing : public EngineTest {};

TEST_F(ToolsDrawing, DebugShapesAreAddedAsDrawNodes) {
    auto* parent = engine::Node::create();
    Tools::getDrawNodeByRect(parent, 7, Rect(1, 2, 3, 4), 3);
    // 42 is not a known colour number and gives a fully transparent shape, while 3 above gives
    // opaque red.
    Tools::getDrawNodeByRect(parent, 8, Rect(1, 2, 3, 4), 42);
    Tools::drawPoint(parent, Vec2(50, 60));
    Tools::drawLineByPointAngle(parent, Vec2(0, 0), 90, 10, 9, 1);
    ASSERT_EQ(parent->getChildrenCount(), 4u);

    // Children are kept in z-order: point (4), rect (7), transparent rect (8), line (9).
    auto* rect = dynamic_cast<engine::DrawNode*>(parent->getChildren().at(1));
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->getLocalZOrder(), 7);
    ASSERT_EQ(rect->getPrimitives().size(), 1u);
    const auto& polygon = rect->getPrimitives()[0];
    EXPECT_EQ(polygon.shape, engine::DrawNode::Shape::Polygon);
    ASSERT_EQ(polygon.points.size(), 4u);
    // The third corner lies opposite the origin of the rectangle: (1 + 3, 2 + 4) = (4, 6).
    EXPECT_EQ(polygon.points[2], Vec2(4, 6));
    EXPECT_EQ(polygon.color, engine::Color4B(255, 0, 0, 255));

    auto* transparent = dynamic_cast<engine::DrawNode*>(parent->getChildren().at(2));
    EXPECT_EQ(transparent->getPrimitives()[0].color.a, 0);

    // The point was added third but comes first, because its z-order 4 is the lowest.
    auto* point = dynamic_cast<engine::DrawNode*>(parent->getChildren().at(0));
    EXPECT_EQ(point->getLocalZOrder(), 4);
    EXPECT_EQ(point->getPrimitives()[0].points.front(), Vec2(45, 55));

    auto* line = dynamic_cast<engine::DrawNode*>(parent->getChildren().at(3));
    // Angle 90 points right, so a line of length 10 from the origin ends at (10, 0). The same end
    // point is expected in the log with six decimals.
    EXPECT_EQ(line->getPrimitives()[0].points.back(), Vec2(10, 0));
    EXPECT_TRUE(engine::LogSink::contains("10.000000,0.000000"));
}
