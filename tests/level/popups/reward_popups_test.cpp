// The reward popup and the flying coins, on a level's screen, which has loaded every sheet and
// armature they show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/animation_pool.h"
#include "core/services/life_system.h"
#include "core/ui/get_reward_layers.h"
#include "core/ui/reward_types.h"
#include "engine/input/dispatcher.h"
#include "engine/render/label.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "level/popups/fly_coin_layer.h"
#include "level/screen/game_scene.h"
#include "level/support/level_test.h"

namespace quintaro::testing {
namespace {

// Collects in `posted`, in order of arrival, the close and grant notifications, so that a test can
// tell when something was granted or closed and whether it happened twice.
class RewardPopupsTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // No test here shoots, but screen() takes the running game scene from the pool, so a level has
    // to be playing first.
    play({.rows = {"1122"}});
    engine::NotificationCenter& centre = engine::NotificationCenter::instance();
    // The handlers ignore the notification's own argument, so each captures the name it was
    // registered under.
    for (std::string_view name : {kLibaoClose, kCoinReward, kColorReward, kBombReward})
      centre.observe(this, std::string(name), [this, name](std::string_view) { posted.emplace_back(name); });
  }
  void TearDown() override {
    // Comes before the base teardown because the handlers capture this fixture and the centre is a
    // singleton: a popup that posts while the screen goes away would otherwise still reach them.
    engine::NotificationCenter::instance().removeAll(this);
    LevelTest::TearDown();
  }

  GameScene& screen() const { return *AnimationPool::getInstance().liveGameScene.lock(); }

  /// Adds `popup` to the game screen and says how many seconds pass until it posts "libao_close".
  float untilClosed(const engine::Ref<GetRewardLayers>& popup, float limit = 10) {
    screen().addChild(popup, 200000);
    // Steps one frame at a time at 60 a second, so the result is exact to about 0.017 s, which the
    // callers' tolerance of 0.02 covers.
    for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
      frames(1);
      // Looks at everything posted so far, so an earlier close must be cleared from `posted`
      // first. A popup that never closes gives -1, which no expected time matches.
      if (count(kLibaoClose) > 0) return static_cast<float>(frame) / 60;
    }
    return -1;
  }

  size_t count(std::string_view name) const {
    return static_cast<size_t>(std::count(posted.begin(), posted.end(), name));
  }

  std::vector<std::string> posted;
};

TEST_F(RewardPopupsTest, ASingleRewardGrantsAtOnceAndClosesOnceAfterItsCelebration) {
  auto popup = GetRewardLayers::createWithType(REWARD_COIN, 50, REWARD_SHOW_CORNER);
  // Checked before the popup is on any screen: the grant belongs to its creation, not to its
  // animation.
  EXPECT_EQ(kCoinBalance.get(), 50);
  EXPECT_EQ(count(kCoinReward), 1u);
  EXPECT_NEAR(untilClosed(popup), 2.4f, 0.02f) << "2.3 s, then a 0.1 s fade";
  EXPECT_EQ(popup->parent(), nullptr);
  // Runs on well past the close to catch a second close or a second grant.
  seconds(3);
  EXPECT_EQ(count(kLibaoClose), 1u);
  EXPECT_EQ(kCoinBalance.get(), 50);
}

TEST_F(RewardPopupsTest, ABundleGrantsEveryItemAtOnceAndClosesAfterItsItems) {
  struct Case {
    RewardBundle bundle;
    float closes;
  };
  // The first bundle holds two coin items, so 100 + 20 = 120 coins and two coin notifications. The
  // empty one must still make a popup, which closes after 0.1 s.
  const Case cases[] = {
      {{{REWARD_COIN, 100}, {REWARD_COIN, 20}, {REWARD_PROP_BOMB, 2}}, 5.5f},
      {{}, 0.1f},
  };
  for (const Case& c : cases) {
    // Without this, the close of the previous case would end untilClosed on its first frame.
    posted.clear();
    kCoinBalance.set(0);
    auto popup = GetRewardLayers::createWithType(c.bundle, REWARD_SHOW_PROPBAR);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(kCoinBalance.get(), c.bundle.empty() ? 0 : 120);
    EXPECT_EQ(count(kCoinReward), c.bundle.empty() ? 0u : 2u);
    EXPECT_NEAR(untilClosed(popup), c.closes, 0.02f) << c.bundle.size() << " items";
  }
  // Both cases have run by now: two bombs from the first, none from the empty one.
  EXPECT_EQ(engine::Store::current().getInt("PROP_BOMB", 0), 2);
}

TEST_F(RewardPopupsTest, AChestGrantsOnItsClaimOnlyAndAnUnclaimedChestAsItGoes) {
  RewardBundle bundle{{REWARD_ZUAN, 10}, {REWARD_PROP_COLOR, 1}};
  auto popup = GetRewardLayers::createWithType(bundle, REWARD_SHOW_CHEST);
  screen().addChild(popup, 200000);
  // Long enough to show that the chest does not claim itself.
  seconds(5);
  EXPECT_EQ(kDiamondBalance.get(), 0) << "waits for its claim";
  engine::ui::Button& claim = *popup->claimButton;
  // The dispatcher is given a world position, so the button's centre is converted from its own
  // coordinates.
  engine::Vec2 at = claim.toWorld({claim.contentSize().width / 2, claim.contentSize().height / 2});
  engine::input::Dispatcher::instance().touchDown(at);
  engine::input::Dispatcher::instance().touchUp(at);
  EXPECT_EQ(kDiamondBalance.get(), 10);
  EXPECT_EQ(count(kColorReward), 1u);
  // Two items make 3 + 2 * 0.3 = 3.6 s, and the shrinking ends at 3.9 s: 3.85 s is just before it
  // and 3.95 s just after.
  seconds(3.85f);  // 3 s and 0.3 s an item, then it shrinks in 0.3 s
  EXPECT_EQ(count(kLibaoClose), 0u);
  seconds(0.1f);
  EXPECT_EQ(count(kLibaoClose), 1u);

  auto unclaimed = GetRewardLayers::createWithType(bundle, REWARD_SHOW_CHEST);
  screen().addChild(unclaimed, 200000);
  seconds(1);
  // Removed without a claim, the chest grants as it leaves, so the balance goes from 10 to 20 and
  // no reward is lost.
  unclaimed->removeFromParent();
  EXPECT_EQ(kDiamondBalance.get(), 20);
}

TEST_F(RewardPopupsTest, CountLabelsAndTheLivesRewards) {
  struct Case {
    GetReward reward;
    const char* text = nullptr;
  };
  // Times drop the hours when there are none and pad a one-digit leading part with a space: 7200 s
  // is " 2:00:00", 90 s is " 1:30". The half-hour reward shows a lone space whatever its count.
  const Case cases[] = {
      {{REWARD_LIFE_TIME, 7200}, " 2:00:00"},
      {{REWARD_LIFE_TIME, 1800}, "30:00"},
      {{REWARD_LIFE_TIME, 90}, " 1:30"},
      {{REWARD_LIFE_30MIN, 5}, " "},
      {{REWARD_ZUAN, 35}, "35"},
  };
  for (const Case& c : cases) EXPECT_EQ(rewardCountText(c.reward), c.text) << c.reward.count;

  LifeSystem& lives = *LifeSystem::getInstance();
  int before = lives.getLife();
  auto popup = GetRewardLayers::createWithType(REWARD_LIFE, 3, REWARD_SHOW_LIVES);
  EXPECT_EQ(lives.getLife(), before + 3);
  // The count of 99 is not multiplied in: the result is a single half hour, 1800 s.
  popup = GetRewardLayers::createWithType(REWARD_LIFE_30MIN, 99, REWARD_SHOW_LIVES);
  EXPECT_FALSE(lives.normalRegen);
  EXPECT_EQ(lives.unlimitedSeconds, 1800);
  EXPECT_EQ(popup->countLabel->string(), " ");
}

TEST_F(RewardPopupsTest, TheIconsFlyWhereTheModeSays) {
  engine::Size v = engine::Director::instance().visibleSize();
  EXPECT_EQ(GetRewardLayers::flyTarget(REWARD_SHOW_CORNER), (engine::Vec2{100, 100}));
  EXPECT_EQ(GetRewardLayers::flyTarget(REWARD_SHOW_PROPBAR), (engine::Vec2{v.width / 2, 250}));
  EXPECT_EQ(GetRewardLayers::flyTarget(REWARD_SHOW_LIVES), (engine::Vec2{40, v.height - 64}));
  // A mode without a target of its own, here 7, falls back to the middle of the visible area.
  EXPECT_EQ(GetRewardLayers::flyTarget(7), (engine::Vec2{v.width / 2, v.height / 2}));
}

TEST_F(RewardPopupsTest, FlyingCoinsLandTenAtATime) {
  struct Case {
    int amount;
    int coins;
  };
  // One coin flies for each full ten: 100 makes 10, 15 makes 1 and its remaining 5 are not paid, 5
  // makes none.
  for (Case c : {Case{100, 10}, Case{15, 1}, Case{5, 0}}) {
    kCoinBalance.set(0);
    auto layer = FlyCoinLayer::createWithCoin(c.amount, {400, 700});
    screen().addChild(layer, 99999);
    EXPECT_EQ(layer->pendingGrants(), static_cast<size_t>(c.coins)) << c.amount;
    // The first coin lands at about 1 s, between 0.98 and 1.02 s; by 1.47 s all ten have landed.
    seconds(0.98f);
    EXPECT_EQ(kCoinBalance.get(), 0) << c.amount;
    seconds(0.04f);
    EXPECT_EQ(kCoinBalance.get(), c.coins > 0 ? 10 : 0) << c.amount;
    seconds(0.45f);
    EXPECT_EQ(kCoinBalance.get(), 10 * c.coins) << c.amount;
    EXPECT_EQ(layer->counterLabel().string(), std::to_string(10 * c.coins));
    seconds(2.1f);
    EXPECT_EQ(layer->parent(), nullptr) << "gone 3.5 s after it was made";
  }
}

TEST_F(RewardPopupsTest, TheCounterShowsTheBalanceReadBackAfterEachLanding) {
  kCoinBalance.set(0);
  auto layer = FlyCoinLayer::createWithCoin(20, {400, 700});
  screen().addChild(layer, 99999);
  seconds(1.02f);
  // Changed between the two landings: the second adds 10 to the stored 1000 and shows 1010, where
  // a counter keeping its own sum would show 20.
  kCoinBalance.set(1000);
  seconds(0.1f);
  EXPECT_EQ(layer->counterLabel().string(), "1010");
}

}  // namespace
}  // namespace quintaro::testing
