/*
 * Runs curve actions on nodes in a live scene and compares the positions reached at chosen frames
 * with values worked out by hand from the curve formulas. The scene steps at 60 frames a second,
 * so frames(30) is the middle of a one-second curve.
 */
#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using Paths = testing::SceneTest;

// Compares the axes separately, within a thousandth, because points in the middle of a curve come
// out of float sums.
void expectNear(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
}

// Both nodes follow the same curve, one to absolute points and one relative to where it stands.
// Halfway, x is (0 + 0 + 600 + 200) / 8 = 100 and y is (0 + 300 + 300 + 0) / 8 = 75.
TEST_F(Paths, BezierToAndByFollowTheCubicAndEndOnItsEnd) {
  const BezierConfig curve{.control1 = {0, 100}, .control2 = {200, 100}, .end = {200, 0}};
  auto to = Node::create(), by = Node::create();
  scene->addChild(to);
  scene->addChild(by);
  to->setPosition(0, 0);
  by->setPosition(1000, 1000);
  to->runAction(bezierTo(1, curve));
  by->runAction(bezierBy(1, curve));
  frames(30);
  // At t = 0.5 a cubic is (p0 + 3 c1 + 3 c2 + p3) / 8.
  expectNear(to->position(), {100, 75});
  expectNear(by->position(), {1100, 1075});
  frames(30);
  // The absolute curve must land on its end exactly; the relative one adds to 1000 and gets a
  // tolerance.
  EXPECT_EQ(to->position(), (Vec2{200, 0}));
  expectNear(by->position(), {1200, 1000});
}

TEST_F(Paths, CardinalSplinePassesThroughItsPointsOnTime) {
  const std::vector<Vec2> points{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  auto n = Node::create();
  scene->addChild(n);
  n->runAction(cardinalSplineTo(1.5f, points, 0));  // three pieces of 0.5 s
  frames(30);
  expectNear(n->position(), points[1]);
  // Frame 45 is 0.75 s, the middle of the second piece, where the expected point is (112.5, 50).
  frames(15);
  // Tension 0 is Catmull-Rom: a middle piece's midpoint is (-p0 + 9 p1 + 9 p2 - p3) / 16.
  expectNear(n->position(), (points[0] * -1 + points[1] * 9 + points[2] * 9 - points[3]) / 16);
  frames(15);
  expectNear(n->position(), points[2]);
  frames(30);
  EXPECT_EQ(n->position(), points[3]);
}

TEST_F(Paths, TensionSetsHowWideTheCurveSwings) {
  const std::vector<Vec2> points{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  // Takes a fresh node for each tension and samples it halfway through the middle piece. By the
  // cardinal formula x is 100 + 12.5 * (1 - tension): 100, 112.5 and 125 for tensions 1, 0 and -1.
  auto midpointX = [&](float tension) {
    auto n = Node::create();
    scene->addChild(n);
    n->runAction(cardinalSplineTo(1.5f, points, tension));
    frames(45);
    float x = n->positionX();
    n->removeFromParent();
    return x;
  };
  EXPECT_NEAR(midpointX(1), 100, 1e-3);  // tension 1: straight between the points
  EXPECT_GT(midpointX(-1), midpointX(0));
  EXPECT_GT(midpointX(0), 100);
}

}  // namespace
}  // namespace engine
