/*
 * Plays a level down to few shots and then tests the ways to get more: the reward after a video,
 * and the buttons that lead to the video and to a purchase. Calls to the Java side are recorded in
 * javaCalls, and the tests count the events reported there. The end of a video is imitated by
 * naming a requester and posting the callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/services/animation_pool.h"
#include "core/ui/touch_blocker.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "level/board/board_fixture.h"
#include "level/popups/shop/buy_prop_layer.h"
#include "level/screen/game_scene.h"
#include "sdk/sdk_util.h"

namespace quintaro::testing {
namespace {

class OffersTest : public BoardTest {
 protected:
  /// A level ready to shoot with `shots` left after one shot, whose turn end warned of few shots.
  void playDownTo(int shots) {
    // One shot more than wanted is dealt, because the shot fired here uses it up. The balls are of
    // another kind than the row, and the warning comes at the end of that turn.
    playRows({"111111111111"}, "2222222222", shots + 1);
    shootAt(aimPoint(0));
    settleAndCheck();
    ASSERT_EQ(board().stepsLeft, shots);
  }
  size_t callsOf(std::string_view what) const {
    // Matches part of a recorded call, so the event name alone is enough.
    return static_cast<size_t>(std::ranges::count_if(
        javaCalls, [&](const std::string& call) { return call.find(what) != std::string::npos; }));
  }
  /// Frames over a second in which the steps label was hidden: a blinking label hides half of them.
  int hiddenFrames() {
    // Counting runs the level on by a second, so each call also moves the time of the test.
    int hidden = 0;
    for (int frame = 0; frame < 60; ++frame) {
      frames(1);
      hidden += board().stepsLabel->isVisible() ? 0 : 1;
    }
    return hidden;
  }
  static void sendVideoEnd(int requester) {
    // The requester has to be set before the post, since it tells the receivers whose video has
    // ended.
    SDKUtil::getInstance().videoRequester = requester;
    engine::NotificationCenter::instance().post(kVideoCallback);
  }
};

TEST_F(OffersTest, AVideoRewardAddsThreeShotsAndEndsTheWarningOnlyAboveTen) {
  struct Case {
    int before, after;
    bool warning;
  };
  // The reward is three shots: 9 becomes 12, above ten, and the warning ends; 5 becomes 8, and it
  // goes on.
  for (Case c : {Case{9, 12, false}, Case{5, 8, true}}) {
    stop();
    start("reward " + std::to_string(c.before));
    // Emptied for each case, so that the counts of one below belong to this case alone.
    javaCalls.clear();
    playDownTo(c.before);
    BubbleClear& b = board();
    EXPECT_GT(hiddenFrames(), 0) << "the label blinks at " << c.before;
    sendVideoEnd(VIDEO_REQ_THREE_STEPS);
    engine::Ref<GameScene> screen = AnimationPool::getInstance().liveGameScene.lock();
    frames(2);
    EXPECT_TRUE(screen->childByTag(kTouchBlockerTag)) << "touches wait for the flight";
    seconds(2.3f);
    EXPECT_FALSE(screen->childByTag(kTouchBlockerTag));
    EXPECT_EQ(b.stepsLeft, c.after);
    EXPECT_EQ(b.stepsLabel->string(), std::to_string(c.after));
    EXPECT_EQ(hiddenFrames() > 0, c.warning) << c.before;
    // The warning colours the label without any green, so that channel tells whether it is still
    // on.
    const engine::Color3B colour = b.stepsLabel->color();
    EXPECT_EQ(colour.g == 0, c.warning) << c.before;
    EXPECT_EQ(callsOf("game_Ads_3_suceess"), 1u);
    EXPECT_EQ(callsOf("video_threeSteps"), 1u);
  }
}

TEST_F(OffersTest, AVideoOfAnotherScreenChangesNothingHere) {
  playDownTo(9);
  sendVideoEnd(VIDEO_REQ_REVIVE);
  // Longer than the 2.3 seconds in which a reward arrives, so a late one would be noticed too.
  seconds(3);
  EXPECT_EQ(board().stepsLeft, 9);
  EXPECT_EQ(callsOf("game_Ads_3_suceess"), 0u);
}

TEST_F(OffersTest, TheVideoOfferShowsOnceAndATapAsksForTheThreeShotVideo) {
  playDownTo(9);
  BubbleClear& b = board();
  ASSERT_TRUE(b.videoBallButton->isVisible()) << "the recorded Java side always has a video";
  EXPECT_TRUE(b.tenBallButton->isVisible());
  EXPECT_EQ(callsOf("game_Ads_3_show"), 1u);

  // A shot in flight, then the goal popup's wait before the first shot.
  for (bool inFlight : {true, false}) {
    // In the first round canShoot stays true, and in the second no turn is running, so each state
    // has to refuse the taps by itself.
    b.turnRunning = inFlight;
    b.ballLanded = !inFlight;
    b.canShoot = inFlight;
    tapNode(*b.videoBallButton);
    tapNode(*b.tenBallButton);
    EXPECT_EQ(callsOf("game_Ads_3_click"), 0u) << inFlight;
    EXPECT_EQ(callsOf("game_diamonds_10_show"), 0u) << inFlight;
  }
  // Back to the state between turns by hand; without this the taps below would be refused as well.
  b.turnRunning = false;
  b.ballLanded = true;
  b.canShoot = true;

  tapNode(*b.tenBallButton);
  EXPECT_EQ(callsOf("game_diamonds_10_show"), 1u);
  // The ten balls' purchase opened over the board; closed, the video offer is in reach again.
  seconds(0.6f);
  auto screen = AnimationPool::getInstance().liveGameScene.lock();
  BuyPropLayer* purchase = nullptr;
  for (const auto& child : screen->children()) {
    if (auto* popup = dynamic_cast<BuyPropLayer*>(child.get())) purchase = popup;
  }
  ASSERT_NE(purchase, nullptr);
  tapNode(*purchase->closeButton);
  seconds(0.6f);
  // Cleared first, so the value read after the tap can only come from the tap.
  SDKUtil::getInstance().videoRequester = 0;
  tapNode(*b.videoBallButton);
  EXPECT_EQ(SDKUtil::getInstance().videoRequester, VIDEO_REQ_THREE_STEPS);
  EXPECT_EQ(callsOf("game_Ads_3_click"), 1u);
  EXPECT_FALSE(b.videoBallButton->isVisible());
  EXPECT_FALSE(b.videoBallGlow->isVisible());
  SDKUtil::getInstance().getVideoResult(0);

  // This turn ends with even fewer shots, which would be the occasion for another offer. The
  // button stays hidden and the show event is not reported again.
  shootAt(aimPoint(0));
  settleAndCheck();
  EXPECT_FALSE(b.videoBallButton->isVisible()) << "once a level";
  EXPECT_EQ(callsOf("game_Ads_3_show"), 1u);
}

}  // namespace
}  // namespace quintaro::testing
