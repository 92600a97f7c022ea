/*
 * Plays real levels to see when a tutorial card opens, what blocks input while it is up and what
 * its tap leaves behind. playLevel starts a level and openCard waits through the goal popup for
 * the card; the remaining helpers find the card's node and timeline or send touches. Stored keys
 * decide whether a card shows, and they outlive a single level within a test, so some tests set
 * them again before a replay. Waits are counted in frames at 60 a second, including the frames the
 * touch helpers run themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/ui/get_reward_layers.h"
#include "engine/animation/armature.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/input/dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/shown.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/board/line_ball.h"
#include "level/cell/pop_cell.h"
#include "level/guide/cards.h"
#include "level/guide/spotlight.h"
#include "level/screen/game_scene.h"
#include "level/support/level_test.h"

namespace quintaro::testing {
namespace {

engine::Store& store() {
  return engine::Store::current();
}

class GuideTest : public LevelTest {
 protected:
  void playLevel(int level, int shots = 30) {
    LevelSpec plan;
    plan.rows = {"112233445566", "11223344556", "112233445566"};
    plan.level = level;
    plan.shots = shots;
    plan.tutorials = true;
    play(plan);
  }
  // Needs a running level: the scene is held weakly, and with none alive this would dereference
  // null.
  GameScene& screen() const { return *AnimationPool::getInstance().liveGameScene.lock(); }
  engine::Showing shown() const { return engine::showing(screen()); }
  // A card can be shown under either name, and openCard has to recognise both.
  bool cardShown() const { return shown().has("GuideCard") || shown().has("SwapGuide"); }
  /// Frames until `done`, at most `limit` seconds' worth; -1 when it never holds.
  template <class Done>
  int framesUntil(Done done, float limit = 15) {
    // The test comes before the frame, so a condition that already holds returns 0. A limit of 2.5
    // allows 150 frames and checks 151 times.
    for (int n = 0; n <= static_cast<int>(limit * 60); ++n) {
      if (done()) return n;
      frames(1);
    }
    return -1;
  }
  /// Plays `level` until its card opens; false when none does once the goal popup has gone.
  bool openCard(int level) {
    // The order matters: waiting for the goal popup to appear first keeps the second wait from
    // succeeding before the popup has even opened.
    playLevel(level);
    if (framesUntil([this] { return shown().has("TargetLayer"); }) < 0) return false;
    if (framesUntil([this] { return !shown().has("TargetLayer"); }) < 0) return false;
    // The boosters are announced first, 2.2 s for the three-ball box.
    return framesUntil([this] { return cardShown(); }, 2.5f) >= 0;
  }
  /// The card's layout on the game screen layer, or null.
  engine::LayoutRoot* cardNode(std::string_view file) const {
    // Looks at the scene's direct children. The raw pointer it returns is good as long as the card
    // is on screen.
    for (const auto& child : screen().children()) {
      auto* root = dynamic_cast<engine::LayoutRoot*>(child.get());
      if (root && root->file() == file) return root;
    }
    return nullptr;
  }
  static engine::Timeline& timelineOf(const engine::Node& node) {
    // A missing action and one of another type both end as null here, so the throw covers both and
    // the test stops with a clear message.
    auto* timeline = dynamic_cast<engine::Timeline*>(node.actionByTag(kGuideTimelineTag));
    if (!timeline) throw std::runtime_error("the card runs no timeline");
    return *timeline;
  }
  static engine::Vec2 centreOf(const engine::Node& node) {
    engine::Size size = node.contentSize();
    // Touches are sent in world coordinates, so the node's local centre is converted.
    return node.toWorld({size.width / 2, size.height / 2});
  }
  void tapAt(engine::Vec2 at) {
    auto& input = engine::input::Dispatcher::instance();
    input.touchDown(at);
    frames(1);
    input.touchUp(at);
    frames(1);
  }
  /// A finger down, a move and a release at `at`, as an aim at the board would be.
  bool aimFires(engine::Vec2 at) {
    // Compares the number of shots before and after, so true means that a ball was really fired.
    // The call runs four frames, which the timed tests have to count.
    int fired = board().playRecord.shotsFired;
    auto& input = engine::input::Dispatcher::instance();
    input.touchDown(at);
    frames(1);
    input.touchMove(at);
    frames(1);
    input.touchUp(at);
    frames(2);
    return board().playRecord.shotsFired != fired;
  }
};

TEST_F(GuideTest, OnlyTheLevelsOfTheTableOpenACardAndItsKeyIsClearedAsItOpens) {
  for (int level : {5, 23, 282}) {
    EXPECT_FALSE(openCard(level)) << level;
    // Looks for the key itself, because reading it with a default could not tell a missing key
    // from one that holds the default.
    EXPECT_FALSE(store().find("guide" + std::to_string(level)).has_value()) << level << " writes no key";
  }
  ASSERT_TRUE(openCard(1));
  // The default is true, so false proves that the key was written and not merely absent.
  EXPECT_FALSE(store().getBool("guide1", true)) << "cleared before any tap";
  EXPECT_NE(cardNode("CSBs/jichuxiao.csb"), nullptr);
  // Leaving before the tap: the card never comes back.
  EXPECT_FALSE(openCard(1));
}

// Level 41 opens by the key of 61 and clears that one, and level 61 does the reverse. That is why
// opening 41 first does not keep 61 from opening.
TEST_F(GuideTest, LevelsFortyOneAndSixtyOneReadAndClearEachOthersKeys) {
  ASSERT_TRUE(openCard(41));
  EXPECT_NE(cardNode("CSBs/shucailan.csb"), nullptr);
  EXPECT_FALSE(store().getBool("guide61", true));
  EXPECT_FALSE(store().find("guide41").has_value());
  ASSERT_TRUE(openCard(61));
  EXPECT_NE(cardNode("CSBs/zhuanpan.csb"), nullptr);
  EXPECT_FALSE(store().getBool("guide41", true));

  // With 61's key false and 41's true, level 41 stays shut and level 61 opens. If each level read
  // its own key, both results would be the other way round.
  store().setBool("guide61", false);
  store().setBool("guide41", true);
  EXPECT_FALSE(openCard(41));
  EXPECT_TRUE(openCard(61));
}

TEST_F(GuideTest, ThePlayButtonAnswersAfterASecondAndTheCardGoesHalfASecondAfterItsTap) {
  ASSERT_TRUE(openCard(1));
  engine::LayoutRoot& card = *cardNode("CSBs/jichuxiao.csb");
  engine::Timeline& timeline = timelineOf(card);
  engine::ui::Button& play = *board().guideButton;
  EXPECT_EQ(play.parent(), card.findByName("Panel_1").get());
  EXPECT_EQ(play.position(), (engine::Vec2{580, 240}));
  EXPECT_EQ(play.localZOrder(), 15);
  EXPECT_EQ(play.scale(), 0);
  EXPECT_EQ(timeline.endFrame(), 50) << "the opening plays once";

  // While the card is open the board takes no touch, and the button none before a second.
  engine::Vec2 board{400, 700};
  EXPECT_FALSE(aimFires(board));
  // With the four frames of aimFires this tap starts at about frame 54, short of the 60 at which
  // the button begins to answer.
  frames(50);
  tapAt(centreOf(play));
  EXPECT_TRUE(cardShown());

  // About 66 frames have passed, so the opening of 50 frames is over and the timeline has moved on
  // to the loop from 70 to 220.
  frames(10);
  EXPECT_EQ(timeline.startFrame(), 70);
  EXPECT_EQ(timeline.endFrame(), 220);
  frames(13);
  EXPECT_FLOAT_EQ(play.scale(), 1);
  EXPECT_FALSE(aimFires(board));

  // A finger that slides off the button leaves the card open and the button as it was.
  auto& input = engine::input::Dispatcher::instance();
  input.touchDown(centreOf(play));
  frames(1);
  input.touchMove({100, 200});
  frames(1);
  input.touchUp({100, 200});
  // Longer than the half second a closing takes, so a card that had begun to close would be gone
  // by the next check.
  frames(31);
  EXPECT_TRUE(cardShown());
  EXPECT_TRUE(play.isTouchEnabled());

  tapAt(centreOf(play));
  EXPECT_FALSE(play.isTouchEnabled()) << "a card closes once";
  EXPECT_EQ(timeline.startFrame(), 220);
  EXPECT_EQ(timeline.endFrame(), 243);
  // The tap itself ran two frames, which makes 29 here and 31 after the next wait. The card's
  // removal at 30 lies between them.
  frames(27);
  EXPECT_TRUE(cardShown());
  frames(2);
  EXPECT_FALSE(cardShown());
  EXPECT_EQ(cardNode("CSBs/jichuxiao.csb"), nullptr);
  EXPECT_TRUE(untilReady(1));
  EXPECT_TRUE(aimFires(board));
}

TEST_F(GuideTest, ThePropCardsGrantThreeAndLoadAFreePropBallOnce) {
  // The stored count to read, the code of the ball that gets loaded and the index of its armed
  // flag in propArmed.
  struct Case {
    int level;
    const char* count;
    char ball;
    size_t armed;
  };
  for (Case c :
       {Case{6, "PROP_COLOR", 'Z', 0}, Case{12, "PROP_BOMB", '!', 1}, Case{17, "PROP_VINE", 't', 2}}) {
    SCOPED_TRACE(c.level);
    ASSERT_TRUE(openCard(c.level));
    EXPECT_TRUE(board().bottomBar->isVisible());
    engine::Ref<PopCell> before = board().currentBall;
    // Just over a second, so that the card's button takes the tap.
    frames(62);
    tapAt(centreOf(*board().guideButton));
    if (c.level == 12) {
      EXPECT_TRUE(board().bombButton->isVisible() && board().bombGlow->isVisible());
      EXPECT_FALSE(board().bombLockButton->isVisible());
    } else if (c.level == 17) {
      EXPECT_TRUE(board().vineButton->isVisible() && board().vineGlow->isVisible());
      EXPECT_FALSE(board().vineLockButton->isVisible());
    }
    EXPECT_EQ(store().getInt(c.count, 0), 0) << "granted once the card has gone";
    frames(30);
    EXPECT_FALSE(cardShown());
    EXPECT_TRUE(std::ranges::any_of(screen().children(), [](const engine::Ref<engine::Node>& child) {
      return dynamic_cast<GetRewardLayers*>(child.get()) && child->localZOrder() == 200000;
    })) << "the reward popup shows the grant";
    EXPECT_EQ(store().getInt(c.count, 0), 3) << "the first prop ball is free";
    // The grant of three is still whole although one prop ball is already in the shooter. The ball
    // it displaced is kept in savedBall and hidden, not thrown away.
    EXPECT_EQ(board().currentBall->cellType, c.ball);
    EXPECT_EQ(board().currentBall->tag(), 200000);
    EXPECT_TRUE(board().propArmed[c.armed]);
    EXPECT_EQ(board().savedBall, before);
    EXPECT_FALSE(before->isVisible());

    // A replay of the level shows no card and grants nothing.
    EXPECT_FALSE(openCard(c.level));
    // The count stays at 3; a second grant would make it 6.
    EXPECT_EQ(store().getInt(c.count, 0), 3);
    EXPECT_NE(board().currentBall->cellType, c.ball);
  }
}

TEST_F(GuideTest, TheLevelThreeCardSwapsTheBallsOrRotatesThreeWithTheBooster) {
  for (bool booster : {false, true}) {
    // Set before the level starts, and on both passes, because the tool is a shared instance that
    // keeps the value.
    CommonTool::getInstance()->preLevelPropSelected[0] = booster;
    // The first pass clears the key as its card opens, so without this the second would show no
    // card.
    store().setBool("guide3", true);
    ASSERT_TRUE(openCard(3)) << booster;
    EXPECT_FALSE(store().getBool("guide3", true));
    EXPECT_EQ(timelineOf(*cardNode("CSBs/qiehuanpao.csb")).endFrame(), 50);
    // These references keep the balls' identities, so the checks after the swap can tell which
    // ball moved where.
    engine::Ref<PopCell> current = board().currentBall, next = board().nextBall, third = board().thirdBall;
    engine::Vec2 shooterAt = current->position(), nextAt = next->position();

    engine::Vec2 steps = centreOf(*board().stepsButton);
    tapAt(steps);
    frames(30);
    EXPECT_EQ(board().currentBall, current) << "the tap target answers after half a second";
    EXPECT_FALSE(aimFires({400, 700}));
    tapAt(steps);
    EXPECT_EQ(board().currentBall, current) << "the card closes first";
    // The tap ran two frames, so this is frame 32: the card is gone after half a second, and the
    // jump that follows it still holds back shooting.
    frames(30);
    EXPECT_FALSE(cardShown());
    EXPECT_FALSE(board().canShoot) << "while the balls jump";
    frames(13);
    EXPECT_TRUE(board().canShoot);
    EXPECT_EQ(board().currentBall, next);
    EXPECT_EQ(board().currentBall->tag(), 200000);
    EXPECT_EQ(board().aimLine->ballCode, next->cellType);
    // With balls A, B and C the booster turns the order into B, C, A; without it A and B change
    // places. On a screen 800 wide B lands at (400, 250) and A at (600, 180).
    if (booster) {
      EXPECT_EQ(board().nextBall, third);
      EXPECT_EQ(board().thirdBall, current);
      engine::Size visible = engine::Director::instance().visibleSize();
      EXPECT_EQ(next->position(), (engine::Vec2{visible.width / 2, 250}));
      EXPECT_EQ(current->position(), (engine::Vec2{visible.width / 2 + 200, 180}));
    } else {
      EXPECT_EQ(board().nextBall, current);
      EXPECT_EQ(next->position(), shooterAt);
      EXPECT_EQ(current->position(), nextAt);
    }
  }
}

TEST_F(GuideTest, TheStepsSpotlightShowsOnceEverAndTakesNoTapForHalfASecond) {
  // Level 5 opens no card of its own, so the spotlight is the one guide that can appear here.
  playLevel(5);
  ASSERT_TRUE(untilReady());
  for (int kind : {0, 7}) {
    board().doGuideFirstTime(static_cast<GUIDE_TYPE>(kind));
    EXPECT_FALSE(shown().has("MoveGuide")) << kind;
    EXPECT_FALSE(store().find("guide_move").has_value()) << kind;
  }
  board().doGuideFirstTime(GUIDE_MOVE);
  EXPECT_TRUE(shown().has("MoveGuide"));
  EXPECT_FALSE(store().getBool("guide_move", true));
  engine::LayoutRoot& card = *cardNode("CSBs/shenwugepaopao.csb");
  EXPECT_EQ(card.scale(), 1);
  // Counted while the spotlight is up, so that its end can be checked as exactly four nodes fewer.
  size_t pieces = screen().children().size();

  frames(20);
  tapAt({100, 1000});
  EXPECT_FALSE(aimFires({400, 700}));
  // The frames so far are 20, 2 for the tap, 4 for the aim and these 10. That makes 36, past the
  // 30 during which taps are ignored, so the next tap closes the card.
  frames(10);
  EXPECT_TRUE(shown().has("MoveGuide"));
  EXPECT_EQ(timelineOf(card).endFrame(), 30);
  tapAt({100, 1000});
  EXPECT_EQ(timelineOf(card).startFrame(), 50);
  frames(30);
  EXPECT_FALSE(shown().has("MoveGuide"));
  EXPECT_EQ(screen().children().size(), pieces - 4) << "the card, the ring, the dark and the blocker";
  EXPECT_TRUE(aimFires({400, 700}));

  // The aim above fired a ball, which has to come to rest before the spotlight is asked for again.
  settleAndCheck();
  board().doGuideFirstTime(GUIDE_MOVE);
  EXPECT_FALSE(shown().has("MoveGuide")) << "once ever";
}

TEST_F(GuideTest, TheBatCardSetsItsArmatureFlyingAtFrame175AndBackToItsIdleHalfASecondLater) {
  ASSERT_TRUE(openCard(241));
  engine::LayoutRoot& card = *cardNode("CSBs/bianfu.csb");
  engine::Timeline& timeline = timelineOf(card);
  auto bat = std::dynamic_pointer_cast<engine::Armature>(card.findByName("ArmatureNode_1"));
  ASSERT_NE(bat, nullptr);
  EXPECT_EQ(bat->currentIndex(), 0);
  ASSERT_GE(framesUntil([&] { return timeline.currentFrame() >= 175; }), 0);
  // One more frame lets the armature follow the timeline. It then plays animation 3 for half a
  // second, and 32 frames are enough to see it back at 0.
  frames(1);
  EXPECT_EQ(bat->currentIndex(), 3);
  frames(32);
  EXPECT_EQ(bat->currentIndex(), 0);
}

// Cards shrink in step with a height below 1280: 1024 / 1280 gives 0.8. The spotlight keeps its
// scale of 1 at both heights.
TEST_F(GuideTest, ShortScreensShrinkTheCardsButNotTheSpotlight) {
  for (float height : {1280.0f, 1024.0f}) {
    engine::Director::instance().setFrameSize({800, height});
    // Both keys are cleared as their guides open, so the second height needs them set again.
    store().setBool("guide1", true);
    store().setBool("guide_move", true);
    ASSERT_TRUE(openCard(1)) << height;
    EXPECT_FLOAT_EQ(cardNode("CSBs/jichuxiao.csb")->scale(), height < 1280 ? 0.8f : 1) << height;
    board().doGuideFirstTime(GUIDE_MOVE);
    EXPECT_FLOAT_EQ(cardNode("CSBs/shenwugepaopao.csb")->scale(), 1) << height;
  }
}

}  // namespace
}  // namespace quintaro::testing
