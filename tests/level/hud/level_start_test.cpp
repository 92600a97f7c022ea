/*
 * Follows the start of a level from the opening pan through the goal popup to the announcements of
 * boosters and bonus shots, checking at given frames what is on the screen. One touch blocker
 * covers the pan, the goal popup then takes over, and after it there is one blocker for each
 * announcement still to end. Time is counted in frames, sixty to the second, so the tests can look
 * at both sides of a change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/ui/touch_blocker.h"
#include "engine/render/label.h"
#include "engine/scene/director.h"
#include "engine/scene/shown.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/screen/game_scene.h"
#include "level/support/level_test.h"

namespace quintaro::testing {
namespace {

class LevelStartTest : public LevelTest {
 protected:
  void playRows(int rows) {
    LevelSpec plan;
    plan.rows.assign(static_cast<size_t>(rows), "112233445566");
    plan.gameType = 2;
    play(plan);
  }
  GameScene& screen() const { return *AnimationPool::getInstance().liveGameScene.lock(); }
  bool goalShown() const { return engine::showing(screen()).has("TargetLayer"); }
  // Blockers are counted because several can lie on the screen at once, one for each announcement.
  int blockers() const {
    int n = 0;
    for (const auto& child : screen().children()) n += child->tag() == kTouchBlockerTag ? 1 : 0;
    return n;
  }
  /// Frames until `done`, at most ten seconds' worth; -1 when it never holds.
  template <class Done>
  int framesUntil(Done done) {
    // The condition is tested before a frame is run, so 0 means that it held already.
    for (int n = 0; n <= 600; ++n) {
      if (done()) return n;
      frames(1);
    }
    return -1;
  }
  /// Runs until the goal popup has come and gone.
  void untilGoalClosed() {
    // Both waits are needed: the popup is not up yet at first, so waiting for its absence alone
    // would end at once. A failed ASSERT here leaves this helper but not the test that called it.
    ASSERT_GE(framesUntil([this] { return goalShown(); }), 0);
    ASSERT_GE(framesUntil([this] { return !goalShown(); }), 0);
  }
};

TEST_F(LevelStartTest, ThePanShowsTheLowestRowsAndTheGoalComesWhenItEnds) {
  engine::Size visible = engine::Director::instance().visibleSize();
  float diameter = visible.width / 12;
  for (int rows : {3, 30}) {
    playRows(rows);
    auto r = static_cast<float>(board().bubbleNode->rowsPlusOne);
    // Rows lie half a diameter times the root of three apart, and one diameter is added for the
    // full height of a ball. The board is lifted by what exceeds half the screen, and stays at 0
    // when everything fits.
    float extent = r * diameter / 2 * std::sqrt(3.0f) + diameter;
    float expectedY = extent > visible.height / 2 ? extent - visible.height / 2 : 0;
    // The pan lasts longer with more rows. With r = 30 it takes 30 / 150 * 2 + 0.5 = 0.9 seconds,
    // or 54 frames; other values of r need not give whole frames, hence the tolerance of one
    // below.
    int panFrames = static_cast<int>(std::lround((r / 150 * 2 + 0.5f) * 60));
    EXPECT_EQ(blockers(), 1) << rows;
    EXPECT_FALSE(board().canShoot);
    // One frame has run in play().
    int appeared = framesUntil([this] { return goalShown(); }) + 1;
    EXPECT_NEAR(appeared, panFrames, 1) << rows << " rows";
    EXPECT_NEAR(board().bubbleNode->positionY(), expectedY, 0.01f) << rows << " rows";
    EXPECT_TRUE(board().canShoot);
    EXPECT_EQ(blockers(), 0) << "the goal popup takes the touches now";
  }
}

TEST_F(LevelStartTest, FourBoostersAreAnnouncedOneAfterAnotherForSevenPointEightSeconds) {
  CommonTool::getInstance()->preLevelPropSelected = {true, true, true, true};
  playRows(3);
  untilGoalClosed();
  int shots = board().stepsLeft;
  // The four blockers are there from the start, and one goes as each announcement ends.
  EXPECT_EQ(blockers(), 4);
  for (int tag : {0, 1, 2, 3}) EXPECT_TRUE(screen().childByTag(tag)) << tag;

  struct Step {
    int frame;  // after the goal popup closed
    int blockersLeft;
    int extraShots;
  };
  int at = 0;
  // The ends lie at 2.2, 3.9, 6.1 and 7.8 seconds. The ten extra shots come with the third.
  for (Step s : {Step{132, 3, 0}, Step{234, 2, 0}, Step{366, 1, 10}, Step{468, 0, 10}}) {
    // Runs to the frame before the change. For the second step that is 234 - 1 - 132 = 101 frames,
    // and one more brings the change itself.
    frames(s.frame - 1 - at);
    EXPECT_EQ(blockers(), s.blockersLeft + 1) << "just before " << s.frame;
    frames(1);
    at = s.frame;
    EXPECT_EQ(blockers(), s.blockersLeft) << s.frame;
    EXPECT_EQ(board().stepsLeft, shots + s.extraShots) << s.frame;
  }
  for (int tag : {0, 1, 2, 3}) EXPECT_FALSE(screen().childByTag(tag)) << tag;
  EXPECT_EQ(board().stepsLabel->string(), std::to_string(shots + 10));
}

TEST_F(LevelStartTest, AVideoStartBringsFiveShotsBesideTheTenShotsBooster) {
  AnimationPool::getInstance().videoStartBonus = true;
  CommonTool::getInstance()->preLevelPropSelected = {false, false, true, false};
  playRows(3);
  untilGoalClosed();
  EXPECT_FALSE(AnimationPool::getInstance().videoStartBonus) << "taken once";
  int shots = board().stepsLeft;
  EXPECT_EQ(blockers(), 2);
  // These two run side by side, not in turn: both times count from the closing of the goal popup,
  // so the second comes 18 frames after the first.
  frames(132);
  EXPECT_EQ(board().stepsLeft, shots + 10) << "the ten shots arrive at 2.2 s";
  frames(18);
  EXPECT_EQ(board().stepsLeft, shots + 15) << "the bird king's five at 2.5 s";
  EXPECT_EQ(blockers(), 0);
}

TEST_F(LevelStartTest, WithNothingToAnnounceTheLevelIsFreeWhenTheGoalCloses) {
  playRows(3);
  untilGoalClosed();
  EXPECT_EQ(blockers(), 0);
  EXPECT_TRUE(board().canShoot);
  EXPECT_TRUE(untilReady(1));
}

}  // namespace
}  // namespace quintaro::testing
