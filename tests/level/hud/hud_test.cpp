/*
 * Checks what the board shows around the bubbles: the star flights and score bar, the goal
 * counter, the settings button, the booster bar and the praise. Some tests prepare stored values
 * and then start a level, because the board takes them in at its start. Others write a board field
 * and call the method that redraws from it, so that no shots have to be played.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/services/animation_pool.h"
#include "core/services/stored_key.h"
#include "engine/input/dispatcher.h"
#include "engine/render/label.h"
#include "engine/render/progress_bar.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/screen/game_scene.h"
#include "level/support/level_test.h"
#include "sdk/sdk_keys.h"

namespace quintaro::testing {
namespace {

class HudTest : public LevelTest {
 protected:
  /// A small bird level with three caged birds, star scores 100, 300 and 500.
  void playBirds() {
    LevelSpec plan;
    plan.rows = {"1A22B3", "11223C"};
    play(plan);
  }
  // Flying stars are told from the bar's other children by their z-order. The cast gives null for
  // a child that is no sprite, and the condition then stops before the pointer is used.
  int flyingStars() const {
    int n = 0;
    for (const auto& child : board().topBar->children()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
      n += sprite && sprite->localZOrder() == 10000 ? 1 : 0;
    }
    return n;
  }
  // The score is assigned, not added, so a test can also lower it. The display follows with
  // updateProgress().
  void score(int points) {
    board().score = points;
    board().updateProgress();
  }
};

TEST_F(HudTest, StarsFlyOnceEachAsTheirScoresAreReachedAndTheBarStopsFull) {
  playBirds();
  struct Step {
    int score;
    int starsShown;
    float percent;
  };
  // The percentage is the score over the third star's 500: 99 gives 19.8, and 600 is held at 100.
  // The step from 250 to 600 passes two star scores in one update, and both stars have to fly.
  // Falling back to 50 lowers the bar to 10 but takes no star away.
  for (Step s :
       {Step{99, 0, 19.8f}, Step{100, 1, 20}, Step{250, 1, 50}, Step{600, 3, 100}, Step{50, 3, 10}}) {
    score(s.score);
    EXPECT_EQ(board().starsShown, s.starsShown) << s.score;
    EXPECT_EQ(flyingStars(), s.starsShown) << s.score << ": a star never flies twice";
    EXPECT_NEAR(board().scoreBar->percentage(), s.percent, 1e-3) << s.score;
  }
  seconds(2);
  EXPECT_EQ(flyingStars(), 3) << "they stay on the bar";
}

TEST_F(HudTest, TheGoalCounterCountsTheBirdsOrTheSixDropsOfWater) {
  playBirds();
  EXPECT_EQ(board().gameType, 1);
  EXPECT_EQ(board().goalTotal, 3);
  EXPECT_EQ(board().goalLabel->string(), "0/3");

  LevelSpec water;
  water.rows = {"112233"};
  water.gameType = 2;
  water.shots = 17;
  // This level has no birds in its rows; with game type 2 the total is the six drops, and the
  // shots are those of the plan.
  play(water);
  EXPECT_EQ(board().goalTotal, 6);
  EXPECT_EQ(board().goalLabel->string(), "0/6");
  EXPECT_EQ(board().stepsLeft, 17);
  for (const auto& drop : board().waterDrops) {
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->parent(), board().bubbleNode.get());
  }
}

TEST_F(HudTest, TheSettingsButtonWaitsForAFirstWinAndThePropBarForItsTutorials) {
  struct Case {
    int highest;
    bool colorPending, bombPending, vinePending;
    bool settingsShown, barShown;
    int hintLimit;
  };
  // The second case has the vine tutorial done but the bomb's still pending, and the limit stays
  // at 1; it reaches 2 when none of the three is pending.
  for (Case c : {Case{0, true, true, true, false, false, -1}, Case{3, false, true, false, true, true, 1},
                 Case{9, false, false, false, true, true, 2}}) {
    sdk_keys::kHighestLevel.set(c.highest);
    // True means that the tutorial is still to come, which is also the default of an unwritten
    // key. The flags have to be stored before the level starts.
    StoredBool{"guide6", true}.set(c.colorPending);
    StoredBool{"guide12", true}.set(c.bombPending);
    StoredBool{"guide17", true}.set(c.vinePending);
    playBirds();
    EXPECT_EQ(board().settingsButton->isVisible(), c.settingsShown) << c.highest;
    EXPECT_EQ(board().bottomBar->isVisible(), c.barShown) << c.highest;
    EXPECT_EQ(board().propHintLimit, c.hintLimit) << c.highest;
  }
}

TEST_F(HudTest, ATapOnTheSettingsButtonLeavesItAtItsOwnSize) {
  sdk_keys::kHighestLevel.set(3);
  playBirds();
  ASSERT_TRUE(untilReady());
  engine::ui::Button& settings = *board().settingsButton;
  engine::Vec2 at = settings.toWorld({settings.contentSize().width / 2, settings.contentSize().height / 2});
  // The second round would reveal a resting size that the first had shifted, for instance one
  // taken while the button was still grown.
  for (int tap = 0; tap < 2; ++tap) {
    engine::input::Dispatcher::instance().touchDown(at);
    frames(2);
    EXPECT_GT(settings.scale(), 0.8f) << "it grows under the finger";
    engine::input::Dispatcher::instance().touchUp(at);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(settings.scale(), 0.8f) << "tap " << tap;
    // The tap opened the pause menu over the button; it goes before the next.
    AnimationPool::getInstance().liveGameScene.lock()->removeChildByTag(5151);
  }
}

TEST_F(HudTest, APraiseShowsForGoodTurnsOnlyAndGoes) {
  playBirds();
  size_t before = board().children().size();
  // Grade 0 must add no node at all, so the child count is compared and not just a picture.
  board().praiseGrade = 0;
  board().addGoodUI();
  EXPECT_EQ(board().children().size(), before);
  board().praiseGrade = 2;
  board().addGoodUI();
  ASSERT_EQ(board().children().size(), before + 1);
  // The praise is the child added last. The cast to a reference throws if that child is no sprite,
  // which fails the test.
  EXPECT_EQ(dynamic_cast<engine::Sprite&>(*board().children().back()).spriteFrame(),
            engine::SpriteFrameCache::instance().frame("nice.png"));
  seconds(1.5f);
  EXPECT_EQ(board().children().size(), before);
}

}  // namespace
}  // namespace quintaro::testing
