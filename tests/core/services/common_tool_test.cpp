/*
 * Draws 200 curves from a point to itself, so that the distance left in the control points is the
 * bend alone: under 50 across and at most 47.5 up or down.
 */
#include "core/services/common_tool.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quintaro {
namespace {

TEST(BezierWay, BendsAtMostAboutFortySevenPointsAndEndsAtTheTarget) {
  engine::Vec2 point{100, 200};
  for (int i = 0; i < 200; ++i) {
    engine::BezierConfig way = CommonTool::getBezierWay(point, point);
    EXPECT_EQ(way.end.x, point.x);
    EXPECT_EQ(way.end.y, point.y);
    EXPECT_EQ(way.control1.x, way.control2.x);
    EXPECT_EQ(way.control1.y, way.control2.y);
    EXPECT_LT(std::abs(way.control1.x - point.x), 50.f);
    EXPECT_LE(std::abs(way.control1.y - point.y), 47.5f);
  }
}

}  // namespace
}  // namespace quintaro
