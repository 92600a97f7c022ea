/*
 * Checks what the level shows as shots run out: a tip and extra offers at ten, a prop hint at
 * eight and a red pulse from five. `playWith()` starts a level with a given number of shots and
 * chosen prop tutorials, and each `shootOnce()` uses one shot and waits for the board to settle.
 * The tests start one or two shots above a threshold, so they see the turn before it as well as
 * the turn that reaches it. The hint also blocks shooting while it runs, so its tests follow time
 * as well as turns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "core/services/animation_pool.h"
#include "core/services/stored_key.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "level/board/board_fixture.h"
#include "level/hud/props.h"
#include "level/screen/game_scene.h"

namespace quintaro::testing {
namespace {

class LowShotsTest : public BoardTest {
 protected:
  /// A level of `shots` shots with the props' tutorials seen as given.
  void playWith(int shots, bool colourSeen = true, bool othersSeen = false) {
    // The stored flag is the opposite of "seen": a tutorial still pending keeps its prop out of
    // the hint. The flags are written before the level starts, which is when `propHintLimit` is
    // settled.
    kProps[kColorProp].guidePending.set(!colourSeen);
    kProps[kBombProp].guidePending.set(!othersSeen);
    kProps[kVineProp].guidePending.set(!othersSeen);
    playRows({"111111111111"}, "2222222222", shots);
  }
  void shootOnce() {
    shootAt(aimPoint(0));
    settleAndCheck();
  }
  // Tips are recognised by their sprite frame among the HUD's children, so a tip that has left the
  // HUD is no longer counted.
  int tenShotTips() const {
    auto frame = engine::SpriteFrameCache::instance().frame("left10Tips.png");
    return static_cast<int>(std::ranges::count_if(board().hudRoot->children(), [&](const auto& child) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
      return sprite && sprite->spriteFrame() == frame;
    }));
  }
  // Counts the recorded Java calls that contain the text anywhere.
  size_t callsOf(std::string_view what) const {
    return static_cast<size_t>(std::ranges::count_if(
        javaCalls, [&](const std::string& call) { return call.find(what) != std::string::npos; }));
  }
};

TEST_F(LowShotsTest, TheTipSlidesInOnceAtTenAndTheOffersStayBelow) {
  // Twelve shots: the first leaves 11, the second 10 and the third 9, which covers both sides of
  // the threshold.
  playWith(12);
  BubbleClear& b = board();
  shootOnce();
  EXPECT_FALSE(b.tenBallButton->isVisible()) << "11 is not low";
  EXPECT_EQ(tenShotTips(), 0);
  shootOnce();
  EXPECT_EQ(tenShotTips(), 1);
  EXPECT_TRUE(b.tenBallButton->isVisible());
  EXPECT_EQ(callsOf("level_left_10"), 1u);
  seconds(3.5f);
  EXPECT_EQ(tenShotTips(), 0) << "it slid out again";
  EXPECT_FLOAT_EQ(b.tenBallButton->scale(), 0.8f);
  shootOnce();
  EXPECT_EQ(tenShotTips(), 0) << "not at 9";
  EXPECT_TRUE(b.tenBallButton->isVisible());
  // Still one report after the shot to 9: it belongs to reaching ten, not to every low turn.
  EXPECT_EQ(callsOf("level_left_10"), 1u);
  const engine::Color3B colour = b.stepsLabel->color();
  EXPECT_EQ(colour.r, 255);
  EXPECT_EQ(colour.g, 0);
}

TEST_F(LowShotsTest, TheFirstLowTurnOpensTheFirstTimeSpotlight) {
  const StoredBool seen{"guide_move", true};
  playWith(12);
  // Set after the level has started, so the flag is pending whatever the start did to it.
  seen.set(true);
  shootOnce();
  EXPECT_TRUE(seen.get()) << "11 is not low";
  shootAt(aimPoint(0));
  settle(3);
  EXPECT_FALSE(seen.get());
}

TEST_F(LowShotsTest, TheScreenPulsesRedFromFiveShotsUntilShotsAreGainedAgain) {
  playWith(7);
  BubbleClear& b = board();
  shootOnce();
  EXPECT_FALSE(b.lowStepsBackground) << "made on first need";
  shootOnce();
  ASSERT_TRUE(b.lowStepsBackground);
  EXPECT_TRUE(b.lowStepsBackground->isVisible());
  EXPECT_EQ(b.lowStepsBackground->parent(), AnimationPool::getInstance().liveGameScene.lock().get());
  EXPECT_EQ(b.lowStepsBackground->localZOrder(), 40000);
  // 5 + 3 = 8, and the next shot leaves 7. The background is hidden rather than destroyed, so the
  // pointer still holds it.
  b.stepsLeft += 3;
  shootOnce();
  EXPECT_EQ(b.stepsLeft, 7);
  EXPECT_FALSE(b.lowStepsBackground->isVisible());
}

TEST_F(LowShotsTest, AtEightShotsTheHintPointsAtTheOnlyOpenPropAndHoldsTheShot) {
  playWith(9);
  BubbleClear& b = board();
  // The limit is the index of the last prop the hint may pick: 0 is the colour ball alone, 2 all
  // three, and -1 none.
  ASSERT_EQ(b.propHintLimit, 0);
  shootAt(aimPoint(0));
  settleAndCheck(3);
  ASSERT_EQ(b.stepsLeft, 8);
  ASSERT_TRUE(b.hudRoot->childByName("grade_clip"));
  ASSERT_TRUE(b.hudRoot->childByName("grade_cicle"));
  seconds(0.7f);
  EXPECT_GT(b.colorButton->scale(), 1.2f) << "the colour ball wiggles";
  EXPECT_FLOAT_EQ(b.bombButton->scale(), 1.1f);
  // This shot must be swallowed: the count stays at 1 here and reaches 2 only with the shot after
  // the hint has ended.
  shootAt(aimPoint(0));
  EXPECT_EQ(b.playRecord.shotsFired, 1) << "no shot during the hint";
  seconds(2);
  EXPECT_TRUE(b.canShoot);
  EXPECT_FALSE(b.hudRoot->childByName("grade_clip"));
  EXPECT_FALSE(b.hudRoot->childByName("grade_cicle"));
  EXPECT_FLOAT_EQ(b.colorButton->scale(), 1) << "settled, as after the idle wiggle";
  shootOnce();
  EXPECT_EQ(b.playRecord.shotsFired, 2);
}

TEST_F(LowShotsTest, WithEveryPropOpenTheHintPointsAtEachOfThem) {
  // The fixed seed makes the hint's random picks repeat from run to run. The loop ends as soon as
  // each prop has been picked, or fails after 12 plays.
  std::srand(1);
  std::array<bool, 3> pointedAt{};
  for (int play = 0; play < 12 && !std::ranges::all_of(pointedAt, std::identity{}); ++play) {
    playWith(9, true, true);
    BubbleClear& b = board();
    ASSERT_EQ(b.propHintLimit, 2);
    shootAt(aimPoint(0));
    settleAndCheck(3);
    engine::Ref<engine::Node> ring = b.hudRoot->childByName("grade_cicle");
    ASSERT_TRUE(ring);
    // The prop whose slot lies nearest the lit circle.
    const std::array slots{b.colorSlot.get(), b.bombSlot.get(), b.vineSlot.get()};
    // Only the horizontal distance from the slot's middle counts, as the aim is to tell the three
    // slots apart.
    auto distance = [&](const engine::Sprite* slot) {
      return std::abs(slot->toWorld({slot->contentSize().width / 2, 0}).x - ring->position().x);
    };
    const auto nearest = std::ranges::distance(slots.begin(), std::ranges::min_element(slots, {}, distance));
    pointedAt[static_cast<size_t>(nearest)] = true;
  }
  EXPECT_TRUE(std::ranges::all_of(pointedAt, std::identity{})) << "the vine is a slot it may pick too";
}

TEST_F(LowShotsTest, WithNoPropOpenThereIsNoHint) {
  playWith(9, false);
  // With the colour ball's tutorial pending as well, no prop is open. Reaching 8 shots then must
  // neither build the hint nor block the next shot.
  ASSERT_EQ(board().propHintLimit, -1);
  shootOnce();
  EXPECT_FALSE(board().hudRoot->childByName("grade_clip"));
  EXPECT_TRUE(board().canShoot);
}

}  // namespace
}  // namespace quintaro::testing
