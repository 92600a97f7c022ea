/*
 * Fires balls at prepared rows and follows them from the release through flight and landing to the
 * end of the turn. A shot is down, a frame for the aim, then up; the release alone already takes
 * the step and locks the shooter. framesUntilLanded stops at the landing, while settleAndCheck
 * lets the turn finish, which has to happen before the next shot. Ordinary balls bounce between
 * the walls and take a slot, whereas fire balls leave the board along a straight line and burn
 * what lies near it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/services/animation_pool.h"
#include "engine/animation/armature.h"
#include "engine/animation/skeleton.h"
#include "engine/render/label.h"
#include "engine/ui/layout.h"
#include "level/board/board_fixture.h"
#include "level/popups/revive_layer.h"
#include "level/screen/game_scene.h"

namespace quintaro::testing {
namespace {

using ShotTest = BoardTest;

const std::vector<std::string> kRedCeiling{"111111111111"};
constexpr float kFrame = 1.0f / 60;
constexpr int kTrailTag = 1130;

int countOf(const std::vector<std::string>& rows, char code) {
  int n = 0;
  for (const std::string& row : rows) n += static_cast<int>(std::count(row.begin(), row.end(), code));
  return n;
}

// No frame runs between the release and the first checks, so they hold only if the touch-up itself
// does all this work.
TEST_F(ShotTest, AShotCostsOneStepAndEndsInOneTurn) {
  playRows(kRedCeiling);
  BubbleClear& b = board();
  int steps = b.stepsLeft;
  down({400, 800});
  frames(1);
  up({400, 800});
  EXPECT_EQ(b.stepsLeft, steps - 1);
  EXPECT_EQ(b.stepsLabel->string(), std::to_string(steps - 1));
  EXPECT_FALSE(b.canShoot);
  EXPECT_TRUE(b.turnRunning);
  EXPECT_FALSE(b.ballLanded);
  EXPECT_FALSE(b.aimClip->isVisible());
  EXPECT_FALSE(b.aimMarker->isVisible());
  EXPECT_EQ(*b.shooter->currentAnimation(0), "sheji");
  EXPECT_EQ(b.playRecord.shotsFired, 1);
  settleAndCheck();
  // The launcher's x of 400 lies between columns 5 and 6 of row 0, right under which (1, 5) hangs.
  // A '2' does not match the red row, so it stays there.
  EXPECT_EQ(codeAt(1, 5), '2');
  EXPECT_EQ(b.playRecord.turnEnds, 1);
}

TEST_F(ShotTest, AfterTheTurnTheAimClipHoldsOneHiddenLineForTheNewBall) {
  // Colours alternate so that the current and the next ball differ; with equal ones a line left
  // over from the old ball could not be told from a new one.
  playRows(kRedCeiling, "2121212121");
  BubbleClear& b = board();
  const char next = b.nextBall->cellType;
  ASSERT_NE(next, b.currentBall->cellType);
  ASSERT_EQ(b.aimLine->ballCode, b.currentBall->cellType);
  shootAt({400, 800});
  settleAndCheck();
  ASSERT_EQ(b.currentBall->cellType, next);
  EXPECT_EQ(b.aimLine->ballCode, next);
  EXPECT_FALSE(b.aimLine->isVisible());
  EXPECT_EQ(b.aimLine->position(), (engine::Vec2{0, 0}));
  ASSERT_EQ(b.aimClip->children().size(), 1u) << "the old line went";
  EXPECT_EQ(b.aimClip->children().front(), b.aimLine);
}

TEST_F(ShotTest, APropBallCostsNoStepAndALandedRainbowBallMatchesAsAnyBallDoes) {
  playRows(kRedCeiling);
  BubbleClear& b = board();
  loadBall('Z');
  // loadBall only swaps the ball. Arming the prop is what makes the shot free of charge.
  b.propArmed[0] = true;
  int steps = b.stepsLeft;
  down({400, 800});
  frames(1);
  up({400, 800});
  EXPECT_EQ(b.stepsLeft, steps);
  ASSERT_GE(framesUntilLanded(), 0);
  // The rainbow ball takes the colour of the red row above it, which goes.
  seconds(1);
  EXPECT_EQ(codeAt(0, 5), '0');
  EXPECT_EQ(codeAt(0, 6), '0');
}

TEST_F(ShotTest, WithNoShotsLeftOnlyAPropBallGoes) {
  playRows(kRedCeiling, "2222222222", 1);
  BubbleClear& b = board();
  shootAt({400, 800});
  settleAndCheck();
  ASSERT_EQ(b.stepsLeft, 0);
  // The shooter is not locked at this point, so the refusal below comes from the missing shots.
  ASSERT_TRUE(b.canShoot);
  // The revive offer that opened takes every touch; the shots rule is the shooter's own.
  ASSERT_NE(b.reviveOffer.lock(), nullptr);
  b.reviveOffer.lock()->removeFromParent();

  // Kept to compare identity: a refused shot must leave the very same ball waiting, not another of
  // the same colour.
  PopCell* waiting = b.currentBall.get();
  down(aimPoint(20));
  frames(1);
  up(aimPoint(20));
  frames(1);
  EXPECT_EQ(b.playRecord.shotsFired, 1);
  EXPECT_EQ(b.currentBall.get(), waiting);
  EXPECT_TRUE(b.canShoot);
  EXPECT_FALSE(b.turnRunning);
  EXPECT_FALSE(b.aimClip->isVisible());
  EXPECT_FALSE(b.aimMarker->isVisible());
  EXPECT_EQ(b.stepsLeft, 0);

  loadBall('Z');
  b.propArmed[0] = true;
  down(aimPoint(20));
  frames(1);
  up(aimPoint(20));
  EXPECT_EQ(b.playRecord.shotsFired, 2);
  // The prop ball leaves the count at 0 instead of taking it below.
  EXPECT_EQ(b.stepsLeft, 0);
  settleAndCheck();
}

TEST_F(ShotTest, TheBallFliesItsLegsBetweenTheWallsAtItsSpeed) {
  // Met where the path comes back to the left wall a second time: three legs. A bird far from the
  // path keeps the goal open.
  LevelSpec plan;
  plan.rows = {"100000A"};
  plan.scriptedBalls = "2";
  play(plan);
  ASSERT_TRUE(untilReady());
  BubbleClear& b = board();
  down(aimPoint(-64.06));
  frames(1);
  up(aimPoint(-64.06));
  const std::vector<engine::Vec2>& bounces = b.aimLine->bouncePoints;
  // The marker's position is relative to the grid, the bounces to the board; gridOffset brings
  // both into the same coordinates.
  engine::Vec2 target = b.landingMarker->position() + engine::Vec2{0, b.gridOffset()};
  ASSERT_GE(bounces.size(), 3u);
  ASSERT_LT(bounces[2].y, target.y);
  // The length of the three legs over the speed of 2500 points a second. The first two are about
  // 408 and 815 points, so they take some 0.49 seconds.
  float flight =
      (bounces[1].distance(bounces[0]) + bounces[2].distance(bounces[1]) + target.distance(bounces[2])) /
      2500;
  EXPECT_NEAR(b.settleTime, flight + 0.2f, 1e-4);

  float left = 800;
  float right = 0;
  int landed = -1;
  // A ball that has not landed within a second leaves landed at -1, which the comparison with the
  // flight time then reports.
  for (int n = 1; n <= 60 && landed < 0; ++n) {
    frames(1);
    if (b.ballLanded) {
      landed = n;
      break;
    }
    engine::Vec2 at = b.currentBall->position();
    // The ball's centre turns half a cell, 33.33 points, from the screen's edge, so that its rim
    // touches the wall.
    EXPECT_GE(at.x, 800.0f / 24 - 0.01f);
    EXPECT_LE(at.x, 800 - 800.0f / 24 + 0.01f);
    left = std::min(left, at.x);
    right = std::max(right, at.x);
  }
  // Close to both walls, within a frame's travel of each bounce.
  EXPECT_LT(left, 800.0f / 24 + 2500 * kFrame);
  // The ball is seen once a frame and travels up to 41.67 points between two looks, so the turn at
  // the wall itself may be missed by that much.
  EXPECT_GT(right, 800 - 800.0f / 24 - 2500 * kFrame);
  EXPECT_NEAR(landed * kFrame, flight, kFrame);
  settleAndCheck();
}

TEST_F(ShotTest, TheTrailFollowsOnlyWhileTheComboOverlayShows) {
  for (bool combo : {false, true}) {
    playRows(kRedCeiling);
    BubbleClear& b = board();
    // The overlay is switched by hand, so the test needs no real combo. The trail must show up in
    // one round and stay away in the other.
    AnimationPool::getInstance().liveGameScene.lock()->comboOverlay->setVisible(combo);
    down({400, 800});
    frames(1);
    up({400, 800});
    frames(3);
    engine::Ref<engine::Node> trail = b.childByTag(kTrailTag);
    EXPECT_EQ(trail != nullptr, combo);
    if (trail) {
      EXPECT_EQ(trail->position(), b.currentBall->position());
    }
    ASSERT_GE(framesUntilLanded(), 0);
    EXPECT_EQ(b.childByTag(kTrailTag), nullptr);
    settleAndCheck();
  }
}

TEST_F(ShotTest, TransparentBubblesBelowTheLandingPopAsTheBallPasses) {
  playRows({"111111111111", "11111111111", "000000000000", "00000N00000"});
  down({400, 800});
  frames(1);
  up({400, 800});
  // 718.5 points from the launcher: popped 0.287 s after the release.
  frames(17);
  // 17 frames are 0.283 seconds and 18 are 0.300, so the pop at 0.287 falls between these two
  // looks.
  EXPECT_EQ(codeAt(3, 5), 'N');
  frames(1);
  EXPECT_EQ(codeAt(3, 5), '0');
  ASSERT_GE(framesUntilLanded(), 0);
  // The solid bubble met is (1, 5), straight above the launcher. Of the two slots under it, (2, 5)
  // and (2, 6), the ball takes the right one.
  EXPECT_EQ(codeAt(2, 6), '2');
  settleAndCheck();
}

TEST_F(ShotTest, TheLandingPushesTheBubblesNearItOutAndBack) {
  playRows({"111111111111", "11111111111"});
  BubbleClear& b = board();
  down({400, 800});
  frames(1);
  up({400, 800});
  ASSERT_GE(framesUntilLanded(), 0);
  PopCell* landed = b.cellAt(2, 6);
  ASSERT_NE(landed, nullptr);
  struct Watched {
    PopCell* cell;
    engine::Vec2 home;
  };
  std::vector<Watched> watched;
  // The landed ball, the two bubbles touching it from above, and one about 416 points away,
  // outside the reach of 300.
  for (board::Slot s : {board::Slot{2, 6}, board::Slot{1, 5}, board::Slot{1, 6}, board::Slot{0, 0}}) {
    PopCell* cell = b.cellAt(s.row, s.col);
    ASSERT_NE(cell, nullptr);
    // Homes are read at the landing, before another frame can move the cells.
    watched.push_back({cell, cell->position()});
  }
  frames(6);
  // The landed ball dips by 15 points; its neighbours move away from it by (300 - distance) / 20.
  EXPECT_NEAR(landed->positionY(), watched[0].home.y - 15, 0.01f);
  for (size_t i = 1; i < watched.size(); ++i) {
    engine::Vec2 away = watched[i].home - watched[0].home;
    float distance = away.length();
    engine::Vec2 moved = watched[i].cell->position() - watched[i].home;
    // A touching neighbour is 66.67 points away and moves by (300 - 66.67) / 20 = 11.67 points.
    float expected = distance < 300 ? (300 - distance) / 20 : 0;
    EXPECT_NEAR(moved.length(), expected, 0.01f) << i;
    if (expected > 0) {
      // The cross product is zero when the move lies on the line through both centres, so a
      // sideways push fails here.
      EXPECT_NEAR(moved.x * away.y - moved.y * away.x, 0, 0.01f) << i;
    }
    EXPECT_EQ(watched[i].cell->isShaking, expected > 0) << i;
  }
  // 28 frames after the landing each cell must be back exactly at its home, or its slot and its
  // place on the screen would drift apart.
  frames(22);
  for (const Watched& w : watched) {
    EXPECT_EQ(w.cell->position(), w.home);
    EXPECT_FALSE(w.cell->isShaking);
  }
  settleAndCheck();
}

TEST_F(ShotTest, AFireBallBurnsWhatLiesNearItsStraightPathNearestFirst) {
  playRows({"111111111111", "11111111111", "111111111111", "11111111111"});
  BubbleClear& b = board();
  loadBall('f');
  // This reference keeps the ball alive after it leaves the screen, so that its parent can still
  // be checked at the end.
  engine::Ref<PopCell> fireBall = b.currentBall;
  // 20 degrees right of the vertical: (3, 9) lies 766 points along, (0, 10) 941, (0, 0) far off.
  down(aimPoint(20));
  frames(1);
  up(aimPoint(20));
  EXPECT_TRUE(b.turnCleared);
  EXPECT_TRUE(b.turnRunning);
  EXPECT_GE(b.settleTime, 1.5f);
  ASSERT_NE(b.cellAt(3, 9), nullptr);
  // Bubbles in the path are marked busy at the release, long before the fire reaches them; one
  // outside the path is left alone.
  EXPECT_TRUE(b.cellAt(3, 9)->isBusy);
  EXPECT_FALSE(b.cellAt(0, 0)->isBusy);
  EXPECT_EQ(fireBall->parent(), AnimationPool::getInstance().liveGameScene.lock().get());
  EXPECT_EQ(fireBall->localZOrder(), 99999);
  ASSERT_TRUE(fireBall->effectArmature);
  EXPECT_NEAR(fireBall->effectArmature->rotation(), 20, 0.01f);

  // At 1250 points a second the fire reaches (3, 9) after about 0.61 seconds and (0, 10) after
  // 0.75, so the looks at 0.65 and 0.80 seconds show the first gone alone, then both.
  seconds(0.65f);
  EXPECT_EQ(codeAt(3, 9), '0');
  EXPECT_EQ(codeAt(0, 10), '1');
  seconds(0.15f);
  EXPECT_EQ(codeAt(0, 10), '0');
  EXPECT_EQ(codeAt(0, 0), '1');
  seconds(0.8f);
  EXPECT_EQ(fireBall->parent(), nullptr);
  settleAndCheck();
}

TEST_F(ShotTest, AFireBallPointsAndFliesAlongItsAimStraightUpToo) {
  struct Case {
    engine::Vec2 touch;
    float rotation;
    float endX;
  };
  // It flies a screen and a half (1920 points) and grows to twice its size; straight up it points
  // straight up.
  auto across = static_cast<float>(1920 * std::cos(70 * std::numbers::pi / 180));
  for (Case c : {Case{aimPoint(20), 20, 400 + across}, Case{aimPoint(-20), -20, 400 - across},
                 Case{{400, 800}, 0, 400}}) {
    playRows({"111111111111"});
    BubbleClear& b = board();
    loadBall('f');
    engine::Ref<PopCell> fireBall = b.currentBall;
    down(c.touch);
    frames(1);
    up(c.touch);
    ASSERT_TRUE(fireBall->effectArmature);
    EXPECT_NEAR(fireBall->effectArmature->rotation(), c.rotation, 0.01f) << c.touch.x;
    engine::Vec2 last = fireBall->position();
    for (int n = 0; n < 120 && fireBall->parent(); ++n) {
      // Read before each frame, so the last value may be a frame short of the end; the tolerance
      // of 1250 / 60 points allows for that.
      last = fireBall->position();
      frames(1);
    }
    EXPECT_EQ(fireBall->parent(), nullptr);
    EXPECT_NEAR(last.x, c.endX, 1250.0f / 60) << c.touch.x;
    EXPECT_GT(last.y, 1900) << c.touch.x;
    EXPECT_FLOAT_EQ(fireBall->scale(), 2);
    settleAndCheck();
  }
  // A touch comes through the camera and is never quite straight up; a release exactly above the
  // ball points the fire ball straight up too.
  playRows({"111111111111"});
  loadBall('f');
  engine::Ref<PopCell> fireBall = board().currentBall;
  // Calling fire directly gives two points with exactly the same x, the case where a slope would
  // divide by zero.
  board().fire({400, 800}, {400, 270});
  EXPECT_NEAR(fireBall->effectArmature->rotation(), 0, 0.01f);
  settleAndCheck();
}

TEST_F(ShotTest, EveryBallLandsInAFreeSlotOfItsOwnAndDestroysNothing) {
  // The queue holds no '1', so no ball can match the red rows, and their count has to stay the
  // same after every shot.
  playRows({"111111111111", "11111111111", "111111111111", "11111111111", "111111111111"}, "234562345623456");
  for (float degrees : {-66.0f, -50.0f, -35.0f, -12.0f, 0.0f, 9.0f, 28.0f, 47.0f, 65.0f}) {
    std::vector<std::string> before = gridRows();
    char ball = board().currentBall->cellType;
    board::Slot landing = shootAngle(degrees);
    ASSERT_TRUE(board::isRealSlot(landing)) << degrees;
    // A ball may land in a row below those recorded. The row is tested first, so that case never
    // indexes past the end of before.
    ASSERT_TRUE(static_cast<size_t>(landing.row) >= before.size() ||
                before[static_cast<size_t>(landing.row)][static_cast<size_t>(landing.col)] == '0')
        << degrees;
    settleAndCheck();
    EXPECT_EQ(codeAt(landing.row, landing.col), ball) << degrees;
    EXPECT_EQ(countOf(gridRows(), '1'), countOf(before, '1')) << degrees;
  }
}

}  // namespace
}  // namespace quintaro::testing
