#include "board/aim_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "board/slot_printer.h"

namespace quintaro::board {
namespace {

constexpr float kWidth = 800;
constexpr float kHeight = 1280;

const HexGeometry geometry(kWidth, kHeight);

void expectNear(engine::Vec2 actual, engine::Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-2f);
  EXPECT_NEAR(actual.y, expected.y, 1e-2f);
}

TEST(AimPath, BouncesBetweenTheWallLinesUntilAboveTheTop) {
  struct Case {
    double slope;
    std::vector<engine::Vec2> bounces;
  };
  for (const auto& [slope, bounces] : {Case{1, {{400, 270}, {766.667f, 636.667f}, {33.333f, 1370}}},
                                       Case{-2, {{400, 270}, {33.333f, 1003.333f}, {766.667f, 2470}}}}) {
    AimPath path = lineFunctions(geometry, slope, kHeight, false);
    ASSERT_EQ(path.bouncePoints.size(), bounces.size()) << slope;
    ASSERT_EQ(path.lines.size(), bounces.size());
    for (std::size_t i = 0; i < bounces.size(); ++i) {
      expectNear(path.bouncePoints[i], bounces[i]);
      // Each line runs through its start and the next bounce.
      EXPECT_NEAR(path.lines[i].distanceTo(bounces[i]), 0, 1e-2f);
      if (i + 1 < bounces.size()) {
        EXPECT_NEAR(path.lines[i].distanceTo(bounces[i + 1]), 0, 1e-2f);
      }
    }
  }

  // A scrolled grid raises the top: the path bounces on, wall after wall, and only the last bounce
  // lies above it.
  float top = kHeight + 3000;
  AimPath tall = lineFunctions(geometry, 1, top, false);
  ASSERT_GT(tall.bouncePoints.size(), 5u);
  for (std::size_t i = 1; i < tall.bouncePoints.size(); ++i) {
    EXPECT_FLOAT_EQ(tall.bouncePoints[i].x, i % 2 == 1 ? geometry.rightWall() : geometry.leftWall());
    EXPECT_EQ(tall.bouncePoints[i].y > top, i + 1 == tall.bouncePoints.size());
  }
}

TEST(AimPath, ShowsItsFirstTwoPiecesAndAStraightUpPieceToo) {
  AimPath path = aimPathToward(geometry, {600, 470}, geometry.launcher(), kHeight);
  std::vector<AimSegment> shown = path.shownSegments();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NEAR(shown[0].rotationDegrees, 45, 1e-3f);
  EXPECT_NEAR(shown[1].rotationDegrees, -45, 1e-3f);
  expectNear(shown[1].start, path.bouncePoints[1]);
  expectNear(shown[1].end, path.bouncePoints[2]);

  AimPath up = aimPathToward(geometry, {400, 900}, geometry.launcher(), kHeight + 120);
  EXPECT_TRUE(up.vertical);
  EXPECT_EQ(up.bouncePoints.size(), 1u);
  shown = up.shownSegments();
  ASSERT_EQ(shown.size(), 1u) << "a straight-up aim shows its dots";
  expectNear(shown[0].start, geometry.launcher());
  expectNear(shown[0].end, {400, kHeight + 120});
  EXPECT_EQ(shown[0].rotationDegrees, 0);
}

TEST(AimPath, AimConeTakesUpTo67AndAHalfDegreesAboveTheLauncher) {
  engine::Vec2 ball = geometry.launcher();
  auto at = [&](double degrees) {
    double r = degrees * std::numbers::pi / 180;
    return engine::Vec2{static_cast<float>(400 + 300 * std::sin(r)),
                        static_cast<float>(270 + 300 * std::cos(r))};
  };
  EXPECT_TRUE(isInAimCone(at(0), ball));
  EXPECT_TRUE(isInAimCone(at(67), ball));
  EXPECT_TRUE(isInAimCone(at(-67), ball));
  EXPECT_FALSE(isInAimCone(at(70), ball));
  EXPECT_FALSE(isInAimCone(at(-70), ball));
  EXPECT_FALSE(isInAimCone({400, 270}, ball));
  EXPECT_FALSE(isInAimCone({400, 200}, ball));
}

TEST(AimPath, BallSticksBesideTheFirstBubbleAndPassesTransparentOnes) {
  GridFill fill;
  fill.set({3, 5}, SlotFill::solid);
  fill.set({7, 5}, SlotFill::transparent);  // straight above the launcher, like (3, 5)
  AimPath up = aimPathToward(geometry, {400, 900}, geometry.launcher(), kHeight);

  MarkPoint shown = markPoint(geometry, up, 0, fill, false);
  EXPECT_EQ(shown.hit, (Slot{7, 5}));
  EXPECT_EQ(shown.hitLine, 0);
  ASSERT_TRUE(shown.slot);
  EXPECT_EQ(shown.slot->row, 8);
  EXPECT_TRUE(shown.slot->col == 5 || shown.slot->col == 6) << *shown.slot;

  MarkPoint landing = markPoint(geometry, up, 0, fill, true);
  EXPECT_EQ(landing.hit, (Slot{3, 5}));
  ASSERT_TRUE(landing.slot);
  EXPECT_EQ(landing.slot->row, 4);

  // An empty grid takes the ball under the ceiling, near the path.
  MarkPoint open = markPoint(geometry, up, 0, GridFill{}, false);
  EXPECT_FALSE(open.hit);
  ASSERT_TRUE(open.slot);
  EXPECT_EQ(open.slot->row, 0);
  EXPECT_TRUE(open.slot->col == 5 || open.slot->col == 6) << *open.slot;
}

/// A straight-up path along x coming down from above the grid, so that the first bubble it meets is
/// the top one.
AimPath fromAbove(float x) {
  AimPath path;
  path.vertical = true;
  path.top = kHeight;
  path.lines.push_back({1, 0, -x});
  path.bouncePoints.push_back({x, 3000});
  return path;
}

GridFill fullRows(int rows) {
  GridFill fill;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < slotsInRow(row); ++col) fill.set({row, col}, SlotFill::solid);
  }
  return fill;
}

TEST(AimPath, BallLandsInAFreeSlotWhenNoneBesideTheBubbleIsOnThePath) {
  // Under (0, 5) both slots on the path are taken; of its neighbours only (0, 6) is free, off the path.
  GridFill fill = fullRows(2);
  fill.set({0, 6}, SlotFill::empty);
  AimPath path = fromAbove(geometry.positionWithBubbleNode({0, 5}).x);
  MarkPoint mark = markPoint(geometry, path, 0, fill, false);
  EXPECT_EQ(mark.hit, (Slot{0, 5}));
  EXPECT_EQ(mark.slot, (Slot{0, 6}));

  // Every neighbour taken: the nearest free slot on the path that a ball can stick in.
  fill = fullRows(6);
  mark = markPoint(geometry, path, 0, fill, false);
  ASSERT_TRUE(mark.slot);
  EXPECT_EQ(mark.slot->row, 6) << *mark.slot;
  EXPECT_TRUE(mark.slot->col == 4 || mark.slot->col == 5) << *mark.slot;

  // Up past the right wall line the only slot beside (4, 11) on the path would be column 11 of the
  // odd row above, half off the screen; the ball takes the nearest real one instead.
  GridFill edge;
  edge.set({4, 11}, SlotFill::solid);
  AimPath alongWall;
  alongWall.vertical = true;
  alongWall.lines.push_back({1, 0, -780});
  alongWall.bouncePoints.push_back({780, 0});
  mark = markPoint(geometry, alongWall, 0, edge, false);
  EXPECT_EQ(mark.hit, (Slot{4, 11}));
  EXPECT_EQ(mark.slot, (Slot{5, 10}));

  // A full grid has nowhere to put the ball, and says so.
  EXPECT_FALSE(markPoint(geometry, path, 0, fullRows(kRows), false).slot);
}

// Random boards hanging from the ceiling, with transparent bubbles and level rows of 12 on odd rows,
// shot at across the whole cone with the grid scrolled or not.
TEST(AimPath, EveryAimLandsInARealFreeSlot) {
  std::mt19937 random(7);
  std::bernoulli_distribution cell(0.7);
  std::bernoulli_distribution clear(0.2);
  for (int board = 0; board < 12; ++board) {
    GridFill fill;
    int rows = 4 + board * 3;
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < kColumns; ++col) {
        if (!cell(random)) continue;
        fill.set({row, col}, clear(random) ? SlotFill::transparent : SlotFill::solid);
      }
    }
    float offset = board % 3 == 0 ? 0.f : static_cast<float>(board * 40);
    for (bool pass : {false, true}) {
      for (int degrees = -67; degrees <= 67; degrees += 3) {
        double r = degrees * std::numbers::pi / 180;
        engine::Vec2 touch{static_cast<float>(400 + 500 * std::sin(r)),
                           static_cast<float>(270 + 500 * std::cos(r))};
        AimPath path = aimPathToward(geometry, touch, geometry.launcher(), kHeight + offset);
        MarkPoint mark = markPoint(geometry, path, offset, fill, pass);
        ASSERT_TRUE(mark.slot) << board << " " << degrees;
        Slot s = *mark.slot;
        ASSERT_TRUE(isRealSlot(s)) << s << " board " << board << " at " << degrees;
        SlotFill f = fill.at(s);
        ASSERT_TRUE(f == SlotFill::empty || (pass && f == SlotFill::transparent))
            << s << " board " << board << " at " << degrees;
      }
    }
  }
}

}  // namespace
}  // namespace quintaro::board
