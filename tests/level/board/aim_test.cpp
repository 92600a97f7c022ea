#include <gtest/gtest.h>

#include "engine/animation/skeleton.h"
#include "engine/render/clipping_node.h"
#include "engine/render/draw_node.h"
#include "engine/ui/layout.h"
#include "level/board/board_fixture.h"

namespace quintaro::testing {
namespace {

using AimTest = BoardTest;

const std::vector<std::string> kRedCeiling{"111111111111"};

TEST_F(AimTest, ATouchOutsideTheConeIsNotTakenAndItsReleaseFiresNothing) {
  playRows(kRedCeiling);
  BubbleClear& b = board();
  int steps = b.stepsLeft;
  for (engine::Vec2 touch : {aimPoint(70), aimPoint(-70), engine::Vec2{500, 260}, engine::Vec2{300, 269}}) {
    down(touch);
    frames(1);
    EXPECT_FALSE(b.aimLine->isVisible()) << touch.x << ", " << touch.y;
    EXPECT_FALSE(b.aimMarker->isVisible());
    up(touch);
    frames(1);
    EXPECT_TRUE(b.canShoot);
    EXPECT_FALSE(b.turnRunning);
  }
  EXPECT_EQ(b.stepsLeft, steps);
  EXPECT_EQ(b.playRecord.shotsFired, 0);
}

TEST_F(AimTest, AimingShowsTheDotsAndTheMarkerAndLeavingTheConeTakesThemAway) {
  playRows(kRedCeiling);
  BubbleClear& b = board();
  // Straight up between columns 5 and 6 of the full top row: the ball goes under them, to (1, 5).
  down({400, 800});
  frames(1);
  EXPECT_TRUE(b.aimClip->isVisible());
  EXPECT_TRUE(b.aimLine->isVisible());
  EXPECT_TRUE(b.aimMarker->isVisible());
  EXPECT_EQ(slotOf(*b.aimMarker), (board::Slot{1, 5}));
  EXPECT_EQ(slotOf(*b.landingMarker), (board::Slot{1, 5}));
  EXPECT_EQ(b.aimMarker->position(), b.getPositionWithBubbleNode(1, 5));
  // A straight-up aim has its dots too, and only the one straight piece.
  EXPECT_TRUE(b.aimLine->segments[0]->isVisible());
  EXPECT_FALSE(b.aimLine->segments[1]->isVisible());
  EXPECT_FALSE(b.landingMarker->isVisible());
  EXPECT_EQ(*b.shooter->currentAnimation(0), "miaozhun");

  move(aimPoint(80));
  frames(1);
  EXPECT_FALSE(b.aimClip->isVisible());
  EXPECT_FALSE(b.aimMarker->isVisible());
  EXPECT_EQ(*b.shooter->currentAnimation(0), "daiji");

  // Back inside: to the left wall and off it, the two pieces show.
  move(aimPoint(-30));
  frames(1);
  EXPECT_TRUE(b.aimClip->isVisible());
  EXPECT_TRUE(b.aimMarker->isVisible());
  EXPECT_TRUE(b.aimLine->segments[0]->isVisible());
  EXPECT_TRUE(b.aimLine->segments[1]->isVisible());
  EXPECT_FLOAT_EQ(b.aimLine->segments[1]->position().x, 800.0f / 24);

  up(aimPoint(80));
  frames(1);
  EXPECT_FALSE(b.aimClip->isVisible());
  EXPECT_FALSE(b.aimMarker->isVisible());
  EXPECT_EQ(b.playRecord.shotsFired, 0);
  EXPECT_TRUE(b.canShoot);
}

TEST_F(AimTest, TheHudDimsWhileAiming) {
  playRows(kRedCeiling);
  BubbleClear& b = board();
  ASSERT_TRUE(b.hudRoot);
  down({400, 800});
  seconds(0.2f);
  EXPECT_EQ(b.hudRoot->opacity(), 100);
  up(aimPoint(80));
  seconds(0.2f);
  EXPECT_EQ(b.hudRoot->opacity(), 255);
}

TEST_F(AimTest, TheShooterLooksWorriedWithTenShotsLeft) {
  playRows(kRedCeiling, "2222222222", 10);
  BubbleClear& b = board();
  down({400, 800});
  frames(1);
  EXPECT_EQ(*b.shooter->currentAnimation(0), "miaozhun2");
  move(aimPoint(75));
  frames(1);
  EXPECT_EQ(*b.shooter->currentAnimation(0), "daiji2");
  up(aimPoint(75));
}

TEST_F(AimTest, ATransparentBubbleStopsTheMarkerButNotTheShot) {
  // A transparent bubble straight above the launcher, two rows under the full rows.
  playRows({"111111111111", "11111111111", "000000000000", "00000N00000"});
  BubbleClear& b = board();
  down({400, 800});
  frames(1);
  // Shown under the transparent bubble; the ball itself goes on up to the first solid bubble.
  EXPECT_EQ(slotOf(*b.aimMarker), (board::Slot{4, 6}));
  EXPECT_EQ(slotOf(*b.landingMarker), (board::Slot{2, 6}));
  up({400, 800});
  settleAndCheck();
}

TEST_F(AimTest, TheDotsStopAtTheFirstBubbleHit) {
  playRows(kRedCeiling);
  BubbleClear& b = board();
  down({400, 800});
  frames(1);
  auto* band = dynamic_cast<engine::DrawNode*>(b.aimClip->stencil().get());
  ASSERT_NE(band, nullptr);
  float top = 0;
  for (const auto& v : band->vertices()) top = std::max(top, v.position.y);
  EXPECT_NEAR(top, b.getPositionWithCoordinate(0, 6).y, 1.5f);
  up(aimPoint(80));
}

TEST_F(AimTest, AHitBeyondTheSecondBounceHidesTheMarker) {
  // A bubble in the top left corner, met where the path comes back to the left wall; a bird far
  // from the path keeps the goal open.
  LevelSpec plan;
  plan.rows = {"100000A"};
  play(plan);
  ASSERT_TRUE(untilReady());
  BubbleClear& b = board();
  down(aimPoint(-64.06));
  frames(1);
  ASSERT_GE(b.aimLine->bouncePoints.size(), 3u);
  EXPECT_FALSE(b.aimMarker->isVisible());
  EXPECT_TRUE(b.aimClip->isVisible());
  up(aimPoint(80));
}

TEST_F(AimTest, AFireBallShowsItsFirstPieceOnlyAndNoMarkers) {
  playRows(kRedCeiling);
  loadBall('f');
  BubbleClear& b = board();
  down(aimPoint(-30));
  frames(1);
  EXPECT_TRUE(b.aimLine->isVisible());
  EXPECT_TRUE(b.aimLine->segments[0]->isVisible());
  EXPECT_FALSE(b.aimLine->segments[1]->isVisible());
  EXPECT_FALSE(b.aimMarker->isVisible());
  EXPECT_FALSE(b.landingMarker->isVisible());
  up(aimPoint(80));
}

}  // namespace
}  // namespace quintaro::testing
