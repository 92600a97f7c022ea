/*
 * Plays a small real level, hands its win popup a result and compares the stored progress, labels
 * and coin balance with worked numbers. `playLevel()` brings up the board that owns the popup,
 * `win()` adds the result and runs `reset()` and `showAction()`, and the tests then move time on
 * with `seconds()` or `frames()`. Stored keys are the state that the tests share with the popup,
 * so they are written before `win()`. A test with several cases calls `stop()` and `start()`
 * before each one, and `start()` has to precede the writes.
 */
#include "level/popups/win_layer.h"

#include <gtest/gtest.h>

#include <string>

#include "core/services/achievement_system.h"
#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/life_system.h"
#include "core/ui/loading_layers.h"
#include "core/ui/reward_types.h"
#include "engine/input/dispatcher.h"
#include "engine/render/label.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/popups/win_keys.h"
#include "level/screen/game_scene.h"
#include "level/support/level_test.h"
#include "sdk/sdk_keys.h"
#include "sdk/sdk_util.h"

namespace quintaro::testing {
namespace {

class WinLayerTest : public LevelTest {
 protected:
  /// Plays a small level numbered `level` up to the point where its win popup is ready.
  WinLayer& playLevel(int level) {
    play({.rows = {"1122"}, .level = level});
    seconds(0.2f);  // the popup asks whether a video is ready
    return *board().winLayer;
  }

  /// The board's side of a win: the results written, then `reset()` and `showAction()`.
  WinLayer& win(int level, int stars, int score = 500) {
    // The reference stays owned by the board's scene. The result fields go in before `reset()` and
    // `showAction()`, which work from them.
    WinLayer& popup = playLevel(level);
    popup.setVisible(true);
    popup.score = score;
    popup.stars = stars;
    popup.gameType = 1;
    popup.reset();
    popup.showAction();
    return popup;
  }

  // The requester is set before the post because the popup tells its own video from another
  // popup's by this value; the notification itself is the same for both.
  static void videoWatched() {
    SDKUtil::getInstance().videoRequester = VIDEO_REQ_WIN_COINS;
    engine::NotificationCenter::instance().post(kVideoCallback);
  }
};

TEST_F(WinLayerTest, TheBoardMakesThePopupHiddenAboveItself) {
  WinLayer& popup = playLevel(3);
  EXPECT_EQ(popup.level, 3);
  EXPECT_FALSE(popup.isVisible());
  EXPECT_EQ(popup.localZOrder(), 400);
  EXPECT_EQ(popup.parent(), &AnimationPool::getInstance().liveGameScene.lock()->contentLayer());
  EXPECT_TRUE(popup.videoButton().isVisible()) << "the recorded Java side has a video ready";
}

TEST_F(WinLayerTest, ResetStoresTheWinByWhatWasStoredBefore) {
  struct Case {
    const char* what;
    int level;
    int storedStars;
    int highest;
    int stars;
    int wantHighest;
    int wantStars;
    int wantFinished;   // on the level's page, from 5
    int wantPageStars;  // on the level's page, from 20
    int wantReturn;
  };
  // In "better replay", level 5 goes from 2 stars to 3, so the page gains 3 - 2 = 1 star (20 to
  // 21) and its finished count stays 5. A first win also raises the finished count, 5 to 6. Level
  // 7 under a highest level of 200 counts as a replay even with no stars stored, yet its 2 stars
  // still reach the page.
  const Case cases[] = {
      {"first win", 1, 0, 0, 2, 1, 2, 6, 22, WinLayer::kFirstWin},
      {"better replay", 5, 2, 10, 3, 10, 3, 5, 21, WinLayer::kReplayWin},
      {"worse replay", 5, 3, 10, 1, 10, 3, 5, 20, WinLayer::kReplayWin},
      {"below the highest level but never won", 7, 0, 200, 2, 200, 2, 5, 22, WinLayer::kReplayWin},
      {"the last level", 400, 0, 399, 3, 400, 3, 6, 23, WinLayer::kFirstWin},
      {"past the last level", 401, 0, 399, 1, 399, 1, 5, 21, WinLayer::kReplayWin},
      {"the last level of page 1", 40, 0, 39, 1, 40, 1, 6, 21, WinLayer::kFirstWin},
      {"the first level of page 2", 41, 0, 40, 1, 41, 1, 6, 21, WinLayer::kFirstWin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stop();
    start(c.what);
    int page = mapPage(c.level);
    // These writes follow `start()` and precede `win()`, so the popup finds them as the state
    // before the win.
    kLevelStars.set(c.level, c.storedStars);
    sdk_keys::kHighestLevel.set(c.highest);
    kPageFinished.set(page, 5);
    kPageStars.set(page, 20);
    // Takes away exactly the lives there are, so the 5 found later can only have come from the
    // win.
    LifeSystem::getInstance()->addLife(-LifeSystem::getInstance()->getLife());

    WinLayer& popup = win(c.level, c.stars);
    EXPECT_EQ(sdk_keys::kHighestLevel.get(), c.wantHighest);
    EXPECT_EQ(kLevelStars.get(c.level), c.wantStars);
    EXPECT_EQ(kPageFinished.get(page), c.wantFinished);
    EXPECT_EQ(kPageStars.get(page), c.wantPageStars);
    EXPECT_EQ(popup.returnLevelType, c.wantReturn);
    EXPECT_EQ(popup.coinLabel().string(), c.wantReturn == WinLayer::kFirstWin ? "+100" : "+10");
    EXPECT_EQ(LifeSystem::getInstance()->getLife(), 5) << "the level's five points come back";
    // The completed flag is expected up to level 10 only: set for 1, 5 and 7, unset for 40, 41,
    // 400 and 401.
    EXPECT_EQ(kLevelCompleted.get(c.level), c.level <= 10);
  }
}

TEST_F(WinLayerTest, TheScoreCountsUpAndSettlesOnTheExactScore) {
  struct Case {
    int score;
    std::vector<std::string> shown;  // frame after frame
  };
  // The count climbs by 10 a frame, so a score of 0 overshoots to 10 once before it settles. 1234
  // is no multiple of 10 and checks only that the end is exact.
  const Case cases[] = {{0, {"10", "0", "0"}}, {250, {"10", "20"}}, {1234, {}}};
  for (const Case& c : cases) {
    stop();
    start("count" + std::to_string(c.score));
    WinLayer& popup = win(1, 1, c.score);
    for (const std::string& text : c.shown) {
      frames(1);
      EXPECT_EQ(popup.scoreLabel().string(), text) << c.score;
    }
    seconds(3);
    EXPECT_EQ(popup.scoreLabel().string(), std::to_string(c.score));
  }
}

TEST_F(WinLayerTest, TheVideoTriplesTheCoinRewardOnce) {
  struct Case {
    int storedStars;
    const char* before;
    const char* after;
    int coins;
  };
  // No stored stars make level 1 a first win, 100 tripled to 300; three stored stars make it a
  // replay, 10 tripled to 30. The 30 also needs a balance that starts from zero again after the
  // first case.
  for (Case c : {Case{0, "+100", "+300", 300}, Case{3, "+10", "+30", 30}}) {
    stop();
    start(c.before);
    kLevelStars.set(1, c.storedStars);
    WinLayer& popup = win(1, 3);
    seconds(4);
    EXPECT_EQ(popup.coinLabel().string(), c.before);
    SDKUtil::getInstance().videoRequester = VIDEO_REQ_RETRY;
    engine::NotificationCenter::instance().post(kVideoCallback);
    EXPECT_EQ(popup.coinLabel().string(), c.before) << "another popup's video";
    videoWatched();
    EXPECT_EQ(popup.coinLabel().string(), c.after);
    // A second notification must add nothing: the balance ends at three times the reward, the
    // first payment included.
    videoWatched();
    seconds(4);
    EXPECT_EQ(kCoinBalance.get(), c.coins);
  }
}

TEST_F(WinLayerTest, CoinsInTheAirAreCreditedWhenThePopupGoesFirst) {
  WinLayer& popup = win(1, 2);
  seconds(1.5f);  // the coins have set off, none has landed
  EXPECT_EQ(kCoinBalance.get(), 0);
  // Removal has to pay at once what the coins in flight would have paid on landing. The four
  // seconds after it would reveal a late second payment as 200.
  popup.removeFromParent();
  EXPECT_EQ(kCoinBalance.get(), 100);
  seconds(4);
  EXPECT_EQ(kCoinBalance.get(), 100) << "credited once";
}

TEST_F(WinLayerTest, NextClosesBehindTheCurtainOnceAndThenNothingElseActs) {
  WinLayer& popup = win(2, 2);
  seconds(2.5f);  // the waiting loop has begun
  // Both points are taken before any tap, so the later tap on the video button lands where it was
  // offered.
  engine::Vec2 video = popup.videoButton().toWorld({40, 40});
  engine::Vec2 next = popup.nextButton().toWorld({40, 40});
  auto tap = [](engine::Vec2 at) {
    engine::input::Dispatcher::instance().touchDown(at);
    engine::input::Dispatcher::instance().touchUp(at);
  };
  // Cleared so that a video request made by either tap would show up in the last check.
  SDKUtil::getInstance().videoRequester = 0;
  tap(next);
  seconds(0.2f);
  EXPECT_TRUE(kLevelLeftByNext.get(2));
  EXPECT_FALSE(popup.nextButton().isTouchEnabled());
  // The cast gives null for children of other types, so this counts curtains alone; a second one
  // would mean that the popup had started closing twice.
  size_t curtains = 0;
  for (const auto& child : popup.children()) curtains += dynamic_cast<LoadingLayers*>(child.get()) ? 1 : 0;
  EXPECT_EQ(curtains, 1u) << "the closing curtain";
  tap(video);
  EXPECT_TRUE(popup.videoButton().isVisible()) << "the video is offered no more";
  EXPECT_EQ(SDKUtil::getInstance().videoRequester, 0);
}

}  // namespace
}  // namespace quintaro::testing
