// The slot machine on the world map, opened from its bar button and worked with real touches: the
// reels stop on the symbols that are paid, spin after spin, a losing spin is made again for a video
// and always wins, the map's back key waits for the reels, and a prize is never lost.

#include "core/rewards/spin/spin_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/map/bars/bar_keys.h"
#include "core/rewards/spin/spin_keys.h"
#include "core/services/achievement_system.h"
#include "core/services/global_schedule.h"
#include "core/ui/get_reward_layers.h"
#include "core/ui/reward_types.h"
#include "engine/base/clock.h"
#include "engine/java/bridge.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "map/map_screen_test.h"
#include "sdk/sdk_util.h"
#include "support/java_recorder.h"

namespace quintaro::testing {
namespace {

using Results = std::array<int, 3>;

/// The first second from `from` on whose draw stops the reels at `results`: the draw is seeded
/// with the clock's seconds, and each reel takes the C library's next number, a hundred of every
/// four hundred to a symbol.
int64_t secondDrawing(const Results& results, int64_t from) {
  // The loop has no upper bound: each result must lie in 0 to 3, or no second ever matches. With
  // 64 possible triples a match normally turns up within a few hundred seconds of clock time,
  // which costs little to search.
  for (int64_t t = from;; ++t) {
    std::srand(static_cast<unsigned>(t));
    Results drawn{};
    // The reels draw from left to right, and integer division makes the symbol: a remainder of 257
    // gives 2, one of 99 gives 0.
    for (int& reel : drawn) reel = std::rand() % 400 / 100;
    if (drawn == results) return t;
  }
}

constexpr int64_t kSomeDay = 1'798'000'000;
/// The picture each symbol pays with, on the stopped reel's middle line.
constexpr std::array<std::string_view, 4> kSymbolPicture{"zuanshi.png", "zha.png", "Coin.png",
                                                         "spinHeart.png"};

/// A Java side with no video to show, that records the calls as the usual one does.
class NoVideoJava final : public engine::java::Bridge {
 public:
  explicit NoVideoJava(std::vector<std::string>& calls) : recorder_(calls) {}
  using Bridge::callStatic;
  engine::java::Result callStatic(std::string_view classPath, std::string_view name,
                                  std::string_view signature,
                                  std::span<const engine::java::Arg> args) override {
    // The call is recorded before its answer is replaced, so a hasVideo query still shows up in
    // javaCalls.
    engine::java::Result answer = recorder_.callStatic(classPath, name, signature, args);
    return name == "hasVideo" ? engine::java::Result::of(false) : answer;
  }

 private:
  engine::testing::JavaRecorder recorder_;
};

// Fixture for a map whose bars hold the spin button. A test opens the machine with a chosen play
// time, picks the outcome by setting the clock to a second that seeds it, and runs frames until
// the close button works again.
class SpinMachine : public MapScreenTest {
 protected:
  void SetUp() override {
    MapScreenTest::SetUp();
    // Level and button flag are stored before the map is entered, so that the bars come up with
    // the button that open() taps.
    sdk_keys::kHighestLevel.set(30);
    bar_keys::kSpinButtonVisible.set(true);
    enterFromTitleBare(30);
    seconds(2.2f);
  }

  engine::Node& barButton(std::string_view name) const { return *map->hudNode->findByName(name); }

  /// The machine opened from the bars with `played` seconds counted towards the free spin.
  SpinLayer& open(int played) {
    // Set before the tap, so the machine already finds this count when it opens; kFreeSpinSeconds
    // or more means a free spin is ready.
    GlobalSchedule::setPlayTimes(played);
    tapNode(barButton("Button_8"));
    auto popup = std::dynamic_pointer_cast<SpinLayer>(map->childByTag(SpinLayer::kTag));
    // A gtest ASSERT needs a function returning void, so a missing popup is thrown instead of
    // being dereferenced.
    if (!popup) throw std::runtime_error("the slot machine did not open");
    seconds(0.5f);
    return *popup;
  }

  /// The clock stands at the second whose draw gives `results`; the spin button is tapped.
  void spinTo(SpinLayer& popup, const Results& results) {
    // Starting one second past the last draw keeps the clock moving forward, and gives a fresh
    // seed even when the same results are asked for twice.
    drawSecond_ = secondDrawing(results, drawSecond_ + 1);
    int64_t at = drawSecond_ * 1'000'000;
    // The source counts in microseconds and stands still, so the seed is the same on whichever
    // frame the tap is handled.
    engine::clock::setSource([at] { return at; });
    tapNode(*popup.spinButton);
  }
  /// Runs until the reels have stopped (the close button takes touches again); false after 8 s.
  bool untilStopped(SpinLayer& popup) {
    // The limit is 480 frames, 8 s at 60 a second, so reels that never stop fail the test instead
    // of hanging it.
    for (int frame = 0; frame < 8 * 60; ++frame) {
      if (popup.closeButton->isTouchEnabled()) return true;
      frames(1);
    }
    return false;
  }
  /// The picture that reel `reel` shows on its middle line, or "" when no icon stands there.
  static std::string onTheLine(const SpinLayer& popup, int reel) {
    for (int j = 0; j < SpinLayer::kIconsPerReel; ++j) {
      const engine::Sprite& icon = *popup.reelIcons[SpinLayer::iconIndex(reel, j)];
      // Half a unit of tolerance absorbs rounding in the icon's final position, while icons on
      // other lines do not match.
      if (std::abs(icon.positionY() - SpinLayer::kResultLineY) < 0.5f) return icon.spriteFrame()->name;
    }
    return "";
  }
  static GetRewardLayers* rewardOf(const SpinLayer& popup) {
    for (const auto& child : popup.children()) {
      if (auto* reward = dynamic_cast<GetRewardLayers*>(child.get())) return reward;
    }
    return nullptr;
  }
  size_t calls(std::string_view prefix) const {
    size_t n = 0;
    for (const std::string& call : javaCalls) n += call.starts_with(prefix) ? 1 : 0;
    return n;
  }
  // Progress stops at the task's target, which is why the tests compare it with the smaller of
  // spins and target.
  static int slotTask() {
    return AchievementSystem::getInstance()->getTaskInformation(TASK_PLAY_SLOT_MACHINE).progress;
  }

  static int slotTaskTarget() {
    return AchievementSystem::getInstance()->getTaskInformation(TASK_PLAY_SLOT_MACHINE).target;
  }

  // The last second used for a draw; it moves on with each search so that successive spins get
  // different seeds.
  int64_t drawSecond_ = kSomeDay;
};

TEST_F(SpinMachine, EachSpinStopsOnTheSymbolsThatArePaidAndLocksTheBackKeyUntilTwoSecondsAfterAPrize) {
  struct Case {
    Results results;
    REWARD_TYPE type;
    int count;
  };
  SpinLayer& popup = open(SpinLayer::kFreeSpinSeconds);
  EXPECT_EQ(popup.localZOrder(), SpinLayer::kZ);
  EXPECT_TRUE(popup.spinButton->isEnabled()) << "the free spin is ready";
  EXPECT_EQ(calls("UMUserAgent(event, spin_show,"), 1u);
  int spins = 0;
  // Two equal symbols pay wherever they stand: {0, 2, 0} and {1, 0, 0} both give 5 diamonds. Three
  // equal ones pay more, as hearts show with 5 for {3, 0, 3} and 15 for {3, 3, 3}.
  for (const Case& c : {Case{{0, 2, 0}, REWARD_ZUAN, 5}, Case{{1, 1, 1}, REWARD_PROP_BOMB_OUT, 3},
                        Case{{3, 0, 3}, REWARD_LIFE, 5}, Case{{2, 2, 2}, REWARD_COIN, 1500},
                        Case{{1, 0, 0}, REWARD_ZUAN, 5}, Case{{3, 3, 3}, REWARD_LIFE, 15}}) {
    SCOPED_TRACE(std::to_string(c.results[0]) + std::to_string(c.results[1]) + std::to_string(c.results[2]));
    // Balances carry over from case to case, so both are read before the spin and the prize is
    // checked as a difference.
    int diamonds = kDiamondBalance.get();
    int coins = kCoinBalance.get();
    spinTo(popup, c.results);
    ++spins;
    // The outcome is fixed at the tap, long before the reels come to rest on it.
    EXPECT_EQ(popup.reelResults, c.results);
    EXPECT_FALSE(popup.spinButton->isEnabled());
    EXPECT_FALSE(popup.closeButton->isTouchEnabled());
    EXPECT_EQ(GlobalSchedule::getPlayTimes(), 0) << "the wait starts again";
    EXPECT_EQ(slotTask(), std::min(spins, slotTaskTarget())) << "the day's task counts each spin";
    EXPECT_FALSE(map->spinCountdownLabel->isVisible()) << "the bars' countdown goes until their refresh";
    // Three seconds in, the reels are still turning, so this back key press must leave the popup
    // open.
    seconds(3);
    back();
    EXPECT_EQ(map->childByTag(SpinLayer::kTag).get(), &popup) << "the back key waits for the reels";
    EXPECT_EQ(rewardOf(popup), nullptr) << "nothing is shown before the reels stop";

    ASSERT_TRUE(untilStopped(popup));
    for (int reel = 0; reel < SpinLayer::kReels; ++reel) {
      EXPECT_EQ(onTheLine(popup, reel),
                kSymbolPicture[static_cast<size_t>(c.results[static_cast<size_t>(reel)])])
          << "reel " << reel + 1;
    }
    GetRewardLayers* reward = rewardOf(popup);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->singleType, c.type);
    EXPECT_EQ(reward->singleCount, c.count);
    EXPECT_EQ(reward->displayMode, REWARD_SHOW_CORNER);
    EXPECT_EQ(kDiamondBalance.get() - diamonds, c.type == REWARD_ZUAN ? c.count : 0) << "paid once";
    EXPECT_EQ(kCoinBalance.get() - coins, c.type == REWARD_COIN ? c.count : 0);
    EXPECT_TRUE(map->backKeyLocked);
    // 1.9 s and then 0.2 s put one check on each side of the two-second lock.
    seconds(1.9f);
    EXPECT_TRUE(map->backKeyLocked) << "for 2 s after the prize shows";
    seconds(0.2f);
    EXPECT_FALSE(map->backKeyLocked);
    seconds(3);
    ASSERT_EQ(rewardOf(popup), nullptr) << "the reward popup has gone";

    // The next free spin comes after 1200 s of play.
    EXPECT_FALSE(popup.spinButton->isEnabled());
    EXPECT_TRUE(popup.countdownLabel->isVisible());
    // The spin above set the count to 0, so it is filled up again for the next case; a little over
    // a second is enough for the machine to notice.
    GlobalSchedule::setPlayTimes(SpinLayer::kFreeSpinSeconds);
    seconds(1.05f);
    EXPECT_TRUE(popup.spinButton->isEnabled());
  }
  EXPECT_EQ(calls("UMUserAgent(event, spin_start,"), static_cast<size_t>(spins));
  // Of the six prizes the bomb triple goes unreported, which leaves five. Three of those are
  // currency: two pairs of diamonds and the triple of coins.
  EXPECT_EQ(calls("UMUserAgent(event, spin_reward,"), 5u) << "every prize but the little bombs";
  EXPECT_EQ(calls("FirebaselogEvent(earn_virtual_currency, spin_reward,"), 3u) << "diamonds and coins";
  EXPECT_EQ(calls("UMUserAgent(event, spin_no_reward,"), 0u);

  back();
  EXPECT_EQ(map->childByTag(SpinLayer::kTag), nullptr) << "the back key closes it once the reels rest";
}

TEST_F(SpinMachine, ALosingSpinOffersAVideoWhoseSpinAlwaysWinsAndCountsAgain) {
  SpinLayer& popup = open(SpinLayer::kFreeSpinSeconds);
  spinTo(popup, {0, 1, 2});
  ASSERT_TRUE(untilStopped(popup));
  EXPECT_EQ(rewardOf(popup), nullptr) << "a symbol on one reel only pays nothing";
  EXPECT_FALSE(map->backKeyLocked);
  EXPECT_EQ(calls("UMUserAgent(event, spin_no_reward,"), 1u);
  auto panel = popup.findByName("Button_2");
  ASSERT_NE(panel, nullptr) << "the no-prize panel offers the video";
  seconds(0.7f);

  tapNode(*panel);
  EXPECT_EQ(popup.findByName("Button_2"), nullptr) << "the panel goes";
  EXPECT_EQ(SDKUtil::getInstance().videoRequester, VIDEO_REQ_SPIN);
  EXPECT_EQ(calls("showExcitationVideo(minigame)"), 1u);
  // A result of 0 stands for a video that failed, and 1, further down, for one watched to its
  // reward.
  SDKUtil::getInstance().getVideoResult(0);
  frames(2);
  EXPECT_EQ(slotTask(), 1) << "a failed video spins nothing";
  // The callback is a broadcast, so the machine has to check who asked for the video. Here the
  // notification arrives with another requester set, and the spin's own is put back afterwards.
  SDKUtil::getInstance().videoRequester = VIDEO_REQ_LIVES;
  engine::NotificationCenter::instance().post(kVideoCallback);
  frames(2);
  EXPECT_EQ(slotTask(), 1) << "another screen's video spins nothing";
  SDKUtil::getInstance().videoRequester = VIDEO_REQ_SPIN;

  // The video's spin would lose again; it stops on a pair of coins instead.
  drawSecond_ = secondDrawing({3, 1, 0}, drawSecond_ + 1);
  int64_t at = drawSecond_ * 1'000'000;
  // The clock is set by hand because spinTo would also tap the spin button, and this spin has to
  // come from the video.
  engine::clock::setSource([at] { return at; });
  // The losing spin already left the count at 0; a value other than 0 is needed to see the video's
  // spin reset it, and 700 is still short of a free spin.
  GlobalSchedule::setPlayTimes(700);
  int coins = kCoinBalance.get();
  SDKUtil::getInstance().getVideoResult(1);
  frames(2);
  // The same success is delivered twice. The second one must be ignored, or the task would stand
  // at 3 instead of 2.
  SDKUtil::getInstance().getVideoResult(1);
  frames(2);
  EXPECT_TRUE(popup.videoRespin);
  EXPECT_EQ(popup.reelResults, (Results{2, 0, 2}));
  EXPECT_EQ(slotTask(), 2) << "the video's spin counts, once";
  EXPECT_EQ(GlobalSchedule::getPlayTimes(), 0) << "and starts the wait again";
  EXPECT_EQ(calls("UMUserAgent(event, video_spinRetry,"), 1u);
  ASSERT_TRUE(untilStopped(popup));
  for (int reel = 0; reel < SpinLayer::kReels; ++reel) {
    EXPECT_EQ(onTheLine(popup, reel), kSymbolPicture[reel == 1 ? 0 : 2]) << "reel " << reel + 1;
  }
  ASSERT_NE(rewardOf(popup), nullptr);
  EXPECT_EQ(rewardOf(popup)->singleType, REWARD_COIN);
  // A pair of coins pays 500, a third of the 1500 for three.
  EXPECT_EQ(kCoinBalance.get() - coins, 500);
}

TEST_F(SpinMachine, TheNoPrizePanelsOtherButtonJustTakesItAway) {
  SpinLayer& popup = open(SpinLayer::kFreeSpinSeconds);
  spinTo(popup, {3, 2, 1});
  ASSERT_TRUE(untilStopped(popup));
  seconds(0.7f);
  auto later = popup.findByName("Button_3");
  ASSERT_NE(later, nullptr);
  // The button's grandparent is the panel's root, 720 wide on an 800-wide screen, so its left edge
  // belongs at 40.
  EXPECT_FLOAT_EQ(later->parent()->parent()->positionX(), (800 - 720) / 2.0f)
      << "the panel stands mid-screen";
  tapNode(*later);
  EXPECT_EQ(popup.findByName("Button_3"), nullptr);
  EXPECT_EQ(calls("showExcitationVideo"), 0u);
  EXPECT_FALSE(popup.spinButton->isEnabled()) << "the next free spin is 1200 s away";
}

TEST_F(SpinMachine, WithoutAVideoAtOpeningALosingSpinShowsNoPanel) {
  // Has to come before open(), since the machine asks for a video as it opens and keeps the answer
  // in videoReady.
  engine::java::install(std::make_unique<NoVideoJava>(javaCalls));
  SpinLayer& popup = open(SpinLayer::kFreeSpinSeconds);
  EXPECT_FALSE(popup.videoReady);
  spinTo(popup, {2, 3, 0});
  ASSERT_TRUE(untilStopped(popup));
  seconds(0.5f);
  EXPECT_EQ(calls("UMUserAgent(event, spin_no_reward,"), 1u);
  EXPECT_EQ(popup.findByName("Button_2"), nullptr);
  EXPECT_EQ(rewardOf(popup), nullptr);
}

TEST_F(SpinMachine, OpenedBeforeTheFreeSpinItCountsDownAndThenLetsTheSpinGo) {
  SpinLayer& popup = open(SpinLayer::kFreeSpinSeconds - 1);
  // With the half second spent in open() this makes 0.9 s, so the label has its text but its first
  // one-second update is still to come.
  seconds(0.4f);
  EXPECT_FALSE(popup.spinButton->isEnabled());
  EXPECT_EQ(popup.countdownLabel->string(), "00:01");
  EXPECT_FALSE(popup.countdownLabel->isVisible()) << "shown from the first second on";
  tapNode(*popup.spinButton);
  EXPECT_EQ(slotTask(), 0) << "the spin button waits";
  GlobalSchedule::setPlayTimes(SpinLayer::kFreeSpinSeconds);
  // Now 1.1 s have passed since opening, enough for that first update to find the free spin ready.
  seconds(0.2f);
  EXPECT_TRUE(popup.spinButton->isEnabled());
  EXPECT_FALSE(popup.countdownLabel->isVisible());
  EXPECT_EQ(popup.countdownLabel->string(), "");
}

TEST_F(SpinMachine, TheCloseButtonAsksForAnInterstitialFromLevelSixWhenTheSettingSaysSo) {
  struct Case {
    int level;
    int setting;
    bool asks;
  };
  sdk_keys::kBannerControl.set(1);
  // The first two cases each miss one condition, the level or the setting; the third meets both.
  for (const Case& c : {Case{5, 1, false}, Case{6, 0, false}, Case{6, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.setting));
    javaCalls.clear();
    // The case before lowered the level, and below 6 the banner expected at opening would not be
    // requested.
    sdk_keys::kHighestLevel.set(30);
    SpinLayer& popup = open(0);
    EXPECT_EQ(calls("showBanner"), 1u) << "the banner comes with the machine";
    // Changed while the machine is open, so the close button must go by the level and setting at
    // the moment it is tapped.
    sdk_keys::kHighestLevel.set(c.level);
    spin_keys::kCloseInterstitial.set(c.setting);
    tapNode(*popup.closeButton);
    EXPECT_EQ(map->childByTag(SpinLayer::kTag), nullptr) << "gone at once";
    EXPECT_EQ(calls("showInterstitial(minigame)"), c.asks ? 1u : 0u);
    EXPECT_EQ(calls("UMUserAgent(event, interstitial_spin_request,"), c.asks ? 1u : 0u);
    EXPECT_EQ(calls("UMUserAgent(event, interstitial_spin_show,"), c.asks ? 1u : 0u);
    // Below level 6 the facade keeps the banner to itself.
    EXPECT_EQ(calls("hideBanner"), c.level > 5 ? 1u : 0u) << "and goes with it";
  }
}

TEST_F(SpinMachine, APrizeWhoseReelsStillTurnWhenTheMapGoesIsPaidOnce) {
  SpinLayer& popup = open(SpinLayer::kFreeSpinSeconds);
  int diamonds = kDiamondBalance.get();
  // A weak reference shows whether the popup is gone without keeping it alive; after the scene
  // change the popup reference must not be used.
  engine::Weak<engine::Node> weak = popup.shared_from_this();
  spinTo(popup, {0, 0, 0});
  seconds(2);
  engine::Director::instance().replaceScene(engine::Scene::create());
  // The fixture's own reference would keep the old map, and the popup in it, alive.
  map = nullptr;
  frames(2);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(kDiamondBalance.get() - diamonds, 15) << "the triple of diamonds";
  // More frames give a late second payment the chance to show itself.
  frames(10);
  EXPECT_EQ(kDiamondBalance.get() - diamonds, 15) << "once";
}

/// After a first win the post-win chain opens the machine when its free spin is ready.
TEST_F(SpinMachine, ThePostWinChainOpensTheMachineWhenItsFreeSpinIsReady) {
  struct Case {
    int won;
    bool opens;
  };
  engine::Store& store = engine::Store::current();
  store.setBool("libao_maoxian_haveget", true);
  store.setBool("firstSpin", false);
  // Winning level 6 is still too early, and level 7 is the first here that brings the machine up.
  for (const Case& c : {Case{6, false}, Case{7, true}, Case{12, true}}) {
    SCOPED_TRACE(c.won);
    // An earlier case may have revealed the button and used up the free spin, so both are set back
    // before each map.
    bar_keys::kSpinButtonVisible.set(false);
    GlobalSchedule::setPlayTimes(SpinLayer::kFreeSpinSeconds);
    store.setInt("CURR_LEVEL", c.won);
    store.setInt("LEVEL_" + std::to_string(c.won) + "_STAR", 3);
    enterMap(LEVEL_TYPE_FIRST_WIN, c.won, 3);
    EXPECT_FALSE(map->spinButton->isVisible());
    seconds(3.6f);
    auto popup = std::dynamic_pointer_cast<SpinLayer>(map->childByTag(SpinLayer::kTag));
    EXPECT_EQ(popup != nullptr, c.opens);
    EXPECT_EQ(map->spinButton->isVisible(), c.opens);
    EXPECT_EQ(bar_keys::kSpinButtonVisible.get(), c.opens) << "the bars keep the button from now on";
    // The remaining checks need an open machine, which the level 6 case does not have.
    if (!popup) continue;
    EXPECT_EQ(popup->localZOrder(), SpinLayer::kZ);
    EXPECT_TRUE(popup->spinButton->isEnabled());
    seconds(0.5f);
    tapNode(*popup->spinButton);
    EXPECT_EQ(GlobalSchedule::getPlayTimes(), 0) << "its spin is made through real touches";
  }
}

}  // namespace
}  // namespace quintaro::testing
