// The game screen's back key, acted on: the rules of back_key_rule.h done on a level's screen.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/ui/loading_layers.h"
#include "core/ui/touch_blocker.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "engine/scene/shown.h"
#include "level/board/bubble_clear.h"
#include "level/popups/level_popup_test.h"
#include "level/popups/lose_layer.h"
#include "level/popups/set_layer.h"

namespace quintaro::testing {
namespace {

/// A popup that carries one of the small tags.
class TaggedPopup : public engine::Layer, public engine::PopupClass {};

class BackKeyTest : public LevelPopupTest {
 protected:
  // The highest level must be above 0 before the key is pressed, since without a first win the key
  // opens nothing, as a later test checks.
  void SetUp() override {
    LevelPopupTest::SetUp();
    sdk_keys::kHighestLevel.set(3);
    play({.rows = {"112233"}});
    ASSERT_TRUE(untilReady());
  }
  void back() {
    screen().backKey();
    frames(1);
  }
  // Looks only at the screen's direct children, so a curtain put up on a popup would not count
  // here.
  bool curtainUp() const {
    return std::ranges::any_of(screen().children(), [](const auto& child) {
      return dynamic_cast<LoadingLayers*>(child.get()) != nullptr;
    });
  }
};

TEST_F(BackKeyTest, ThePauseMenuOpensAndTheKeyClosesItAgain) {
  back();
  SetLayer* settings = SetLayer::openOn(screen());
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(screen().childByTag(SetLayer::kTag)->localZOrder(), SetLayer::kZ);
  back();
  // The key only starts the closing; the menu is gone from the screen within the 0.6 seconds that
  // follow, so both moments are checked.
  EXPECT_TRUE(settings->isClosing);
  seconds(0.6f);
  EXPECT_EQ(SetLayer::openOn(screen()), nullptr);
  EXPECT_FALSE(curtainUp());
}

TEST_F(BackKeyTest, WithTheLosePopupOpenTheKeyLeavesBehindTheCurtain) {
  screen().addChild(DefeltLayer::create(), DefeltLayer::kZ, DefeltLayer::kTag);
  back();
  EXPECT_TRUE(curtainUp());
  EXPECT_EQ(SetLayer::openOn(screen()), nullptr);
}

// Both popups lie at the same depth and the one tagged 2 is added first, so it is the tag that
// decides: the first key removes tag 2 and leaves tag 1, and the second puts the lose popup in
// place of tag 1.
TEST_F(BackKeyTest, APopupTaggedOneTurnsIntoTheLosePopupAndOneTaggedTwoGoes) {
  auto two = engine::make<TaggedPopup>();
  screen().addChild(two, 50000, 2);
  auto one = engine::make<TaggedPopup>();
  screen().addChild(one, 50000, 1);
  back();
  EXPECT_EQ(two->parent(), nullptr) << "tag 2 first";
  EXPECT_NE(one->parent(), nullptr);
  back();
  EXPECT_EQ(one->parent(), nullptr);
  EXPECT_NE(shown<DefeltLayer>(), nullptr);
}

TEST_F(BackKeyTest, NothingHappensUnderATouchBlockerBeforeAFirstWinOrOnceTheLevelIsWon) {
  // A booster picture of the level start, under its intro's blocker.
  auto picture = engine::Sprite::create("add3Ball.png");
  // Carries tag 1 like the popup of the test before, but is a plain sprite without PopupClass, so
  // the tag alone must not make the key act on it.
  screen().addChild(picture, 2000000, 1);
  addTouchBlocker(screen());
  back();
  EXPECT_EQ(SetLayer::openOn(screen()), nullptr);
  EXPECT_EQ(shown<DefeltLayer>(), nullptr);
  EXPECT_NE(picture->parent(), nullptr);
  removeTouchBlocker(screen());
  back();
  EXPECT_NE(picture->parent(), nullptr) << "a picture is never taken for a popup";
  ASSERT_NE(SetLayer::openOn(screen()), nullptr);
  // Taken off at once instead of closed by the key, so that no menu still closing can blur the
  // checks below.
  SetLayer::openOn(screen())->removeFromParent();

  board().levelWon = true;
  back();
  EXPECT_EQ(SetLayer::openOn(screen()), nullptr);
  // Put back before the stored level drops to 0, so that each of the two refusals is tested alone.
  board().levelWon = false;
  sdk_keys::kHighestLevel.set(0);
  back();
  EXPECT_EQ(SetLayer::openOn(screen()), nullptr);
}

TEST_F(BackKeyTest, TheSettingsButtonOpensThePauseMenuOnlyBetweenShotsAndAReachedGoalClosesIt) {
  board().turnRunning = true;
  tapNode(*board().settingsButton);
  EXPECT_EQ(SetLayer::openOn(screen()), nullptr);
  board().turnRunning = false;
  tapNode(*board().settingsButton);
  SetLayer* settings = SetLayer::openOn(screen());
  ASSERT_NE(settings, nullptr);
  // The win is set by hand and the closing called directly, so no shot has to be played to reach
  // the goal.
  board().levelWon = true;
  board().closePopupsForWin();
  EXPECT_TRUE(settings->isClosing);
  seconds(0.6f);
  EXPECT_EQ(SetLayer::openOn(screen()), nullptr);
}

}  // namespace
}  // namespace quintaro::testing
