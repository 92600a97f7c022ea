/*
 * Opens the lives shop over a running level and follows its ways to more lives: a pack paid with
 * coins, the shop when coins are short, and a rewarded video. The popup works on state that
 * outlives it, namely the coin balance, the LifeSystem singleton and SDKUtil's record of who asked
 * for a video, so each test sets what it needs before opening. A successful purchase or video ends
 * in a reward popup placed on the lives shop, and both leave together. The last test drives the
 * countdown by hand.
 */
#include "core/shop/lives/life_layer.h"

#include <gtest/gtest.h>

#include <string>

#include "core/services/calendar.h"
#include "core/services/common_tool.h"
#include "core/services/day_keys.h"
#include "core/services/global_schedule.h"
#include "core/services/life_system.h"
#include "core/shop/shop/shop_layer.h"
#include "core/ui/get_reward_layers.h"
#include "core/ui/reward_types.h"
#include "engine/render/label.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "level/popups/level_popup_test.h"
#include "sdk/sdk_util.h"

namespace quintaro::testing {
namespace {

/// The lives shop on a level's screen, as the lose popup opens it, worked with real touches.
class LifeLayerTest : public LevelPopupTest {
 protected:
  // The level has to be ready before open() can add the popup to its screen.
  void SetUp() override {
    LevelPopupTest::SetUp();
    play({.rows = {"1122"}});
    ASSERT_TRUE(untilReady());
    engine::NotificationCenter& centre = engine::NotificationCenter::instance();
    for (std::string_view name : {"coinChange", "propChange"})
      centre.observe(this, std::string(name),
                     [this, name](std::string_view) { posted += std::string(name) + " "; });
  }
  // The observers capture this fixture, so they must go before it is destroyed. LifeSystem lives
  // on between tests, and its regeneration state would otherwise leak into the next one.
  void TearDown() override {
    engine::NotificationCenter::instance().removeAll(this);
    LifeSystem::getInstance()->normalRegen = true;
    LifeSystem::getInstance()->unlimitedSeconds = 0;
    LevelPopupTest::TearDown();
  }

  // The screen owns the popup and the reference does not keep it alive. Tests that outlast the
  // popup hold a weak pointer and must not touch the reference after it closes.
  LifeLayer& open() {
    auto popup = LifeLayer::create();
    screen().addChild(popup, LifeLayer::kOnGameScreenZ);
    seconds(0.6f);
    return *popup;
  }
  // LifeSystem is changed by a difference: going from 5 lives to 2 calls addLife(-3).
  void setLives(int lives) {
    LifeSystem& clock = *LifeSystem::getInstance();
    clock.addLife(lives - clock.getLife());
  }
  GetRewardLayers* reward(const LifeLayer& popup) const {
    for (const auto& child : popup.children()) {
      if (auto* shown = dynamic_cast<GetRewardLayers*>(child.get())) return shown;
    }
    return nullptr;
  }
  // Label names repeat across the panels, as Count_1 does under the pack buttons and Button_5, so
  // the search starts at a named parent. A node that is not a label makes the reference cast
  // throw.
  std::string label(const LifeLayer& popup, std::string_view name, std::string_view under) const {
    return dynamic_cast<engine::Label&>(*popup.child(under)->findByName(name)).string();
  }

  // The observed notifications in order of arrival, each followed by a space.
  std::string posted;
};

TEST_F(LifeLayerTest, APackPaidWithItsExactPriceGoesWhenItsRewardCloses) {
  for (const LifePack& pack : kLifePacks) {
    SCOPED_TRACE(pack.lives);
    posted.clear();
    setLives(2);
    // Exactly the price, the lowest balance that must still buy; nothing may be left over.
    kCoinBalance.set(pack.coins);
    LifeLayer& popup = open();
    engine::Weak<engine::Node> weak = popup.shared_from_this();
    EXPECT_EQ(label(popup, "BitmapFontLabel_1", pack.button), std::to_string(pack.coins))
        << "the price shown";
    EXPECT_EQ(label(popup, "Count_1", pack.button), "x" + std::to_string(pack.lives)) << "the lives shown";

    tapNode(*popup.button(pack.button));
    EXPECT_EQ(kCoinBalance.get(), 0);
    EXPECT_EQ(LifeSystem::getInstance()->getLife(), 2 + pack.lives);
    ASSERT_NE(reward(popup), nullptr);
    EXPECT_EQ(reward(popup)->singleCount, pack.lives);
    EXPECT_EQ(reward(popup)->displayMode, REWARD_SHOW_LIVES);
    EXPECT_EQ(posted, "coinChange propChange ");
    EXPECT_FALSE(popup.closeButton->isTouchEnabled());

    // Refilled so that a lack of coins cannot be what stops the second tap.
    kCoinBalance.set(5000);
    tapNode(*popup.button(pack.button));
    EXPECT_EQ(kCoinBalance.get(), 5000) << "the first choice holds";
    seconds(1);
    EXPECT_FALSE(weak.expired()) << "under its reward popup";
    seconds(2);
    EXPECT_TRUE(weak.expired()) << "gone with the reward popup";
    // Checked again after closing, so that neither the second tap nor the reward popup's end has
    // added lives.
    EXPECT_EQ(LifeSystem::getInstance()->getLife(), 2 + pack.lives);
  }
}

TEST_F(LifeLayerTest, OneCoinShortSpendsNothingAndOpensTheShopsDeals) {
  setLives(2);
  // The other side of the limit from the test above: the balance does not cover the pack, so coins
  // and lives must both stay as they were.
  kCoinBalance.set(499);
  LifeLayer& popup = open();
  engine::Weak<engine::Node> weak = popup.shared_from_this();
  tapNode(*popup.button("Button_2"));
  EXPECT_EQ(kCoinBalance.get(), 499);
  EXPECT_EQ(LifeSystem::getInstance()->getLife(), 2);
  EXPECT_EQ(reward(popup), nullptr);
  EXPECT_EQ(calls("closeAd(2)"), 1u);
  ShopLayer* shop = nullptr;
  for (const auto& child : popup.children()) {
    if (auto* shown = dynamic_cast<ShopLayer*>(child.get())) shop = shown;
  }
  ASSERT_NE(shop, nullptr) << "the shop opens on the lives shop";
  EXPECT_EQ(shop->currentTab, ShopLayer::kDealTab);
  EXPECT_EQ(shop->localZOrder(), 10000);
  // Once the shop is gone, the lives shop has to take touches again, or the player could not close
  // it.
  shop->removeFromParent();
  EXPECT_TRUE(popup.closeButton->isTouchEnabled());
  tapNode(*popup.closeButton);
  seconds(0.6f);
  EXPECT_TRUE(weak.expired()) << "closed";
}

TEST_F(LifeLayerTest, TheVideoGivesThreeLivesOnceForItsOwnAnswerAndRestartsItsCooldown) {
  // Starting from zero makes the final count equal to the video's gift alone.
  setLives(0);
  LifeLayer& popup = open();
  engine::Weak<engine::Node> weak = popup.shared_from_this();
  ASSERT_TRUE(popup.videoButton->isVisible());
  EXPECT_EQ(label(popup, "Count_1", "Button_5"), "+" + std::to_string(LifeLayer::kVideoLives));
  EXPECT_FALSE(popup.videoButton->findByName("daojishi")->isVisible()) << "no cooldown at first";
  tapNode(*popup.videoButton);
  EXPECT_EQ(SDKUtil::getInstance().videoRequester, VIDEO_REQ_LIVES);
  EXPECT_EQ(calls("showExcitationVideo(live)"), 1u);
  EXPECT_EQ(calls("UMUserAgent(event, video_life,"), 1u);
  EXPECT_EQ(GlobalSchedule::getlifeCDTime(), 0) << "the cooldown restarts when the video is asked for";
  EXPECT_FALSE(popup.videoButton->isTouchEnabled());
  EXPECT_TRUE(popup.videoButton->findByName("daojishi")->isVisible());
  EXPECT_EQ(label(popup, "BitmapFontLabel_2", "Button_5"), "03:00");

  // The callback is a broadcast, and videoRequester tells a listener whether the answer is its
  // own. The requester is changed here to stand for another screen, then put back for the real
  // answers.
  SDKUtil::getInstance().videoRequester = VIDEO_REQ_SHOP_DIAMONDS;
  engine::NotificationCenter::instance().post(kVideoCallback);
  EXPECT_EQ(LifeSystem::getInstance()->getLife(), 0) << "another screen's video";
  SDKUtil::getInstance().videoRequester = VIDEO_REQ_LIVES;
  // A failed answer pays nothing but does not use up the request: the success that follows still
  // pays.
  SDKUtil::getInstance().getVideoResult(0);
  frames(2);
  EXPECT_EQ(LifeSystem::getInstance()->getLife(), 0) << "a video that failed";

  SDKUtil::getInstance().getVideoResult(1);
  frames(2);
  // A repeated success must leave the lives and the day's count alone.
  SDKUtil::getInstance().getVideoResult(1);
  frames(2);
  EXPECT_EQ(LifeSystem::getInstance()->getLife(), LifeLayer::kVideoLives) << "once";
  EXPECT_EQ(keys::kLifeVideo.count.get(), 1);
  EXPECT_TRUE(CommonTool::getInstance()->levelVideoUsed);
  EXPECT_EQ(calls("UMUserAgent(event, video_life_success,"), 1u);
  ASSERT_NE(reward(popup), nullptr);
  EXPECT_EQ(reward(popup)->localZOrder(), 1000);
  seconds(3);
  EXPECT_TRUE(weak.expired()) << "gone with the reward popup";
}

TEST_F(LifeLayerTest, TheVideoShowsWhileFewerThanThreeWereWatchedToday) {
  int today = calendar::today();
  struct Case {
    int day;
    int watched;
    bool shown;
  };
  // The limit lies between 2 and 3 videos on the same day. The third case has 3 watched under
  // another day, so the old count no longer holds the button back.
  for (Case c : {Case{today, 2, true}, Case{today, 3, false}, Case{today - 1, 3, true}}) {
    keys::kLifeVideo.day.set(c.day);
    keys::kLifeVideo.count.set(c.watched);
    LifeLayer& popup = open();
    EXPECT_EQ(popup.videoButton->isVisible(), c.shown) << c.day << " " << c.watched;
    popup.removeFromParent();
  }
}

TEST_F(LifeLayerTest, TheClockShowsTheNextLifeOrTheFullMark) {
  LifeLayer& popup = open();
  LifeSystem& clock = *LifeSystem::getInstance();
  engine::Node& plate = *popup.child("jiaman");
  setLives(12);
  clock.normalRegen = true;
  clock.regenSeconds = 1;
  // Called by hand with no frames in between, so the clock cannot move on. With regenSeconds at 1
  // the label reads 00:59: it shows the time left, not the stored count.
  popup.lifeJump();
  EXPECT_EQ(label(popup, "BitmapFontLabel_2", "jiaman"), "00:59");
  EXPECT_FALSE(plate.findByName("man")->isVisible());
  EXPECT_EQ(label(popup, "BitmapFontLabel_3", "Panel_1"), "12");

  // Timer and full mark share the plate, so one must hide when the other shows.
  clock.set30Min();
  popup.lifeJump();
  EXPECT_FALSE(plate.findByName("BitmapFontLabel_2")->isVisible()) << "unlimited lives";
  EXPECT_TRUE(plate.findByName("man")->isVisible());
}

}  // namespace
}  // namespace quintaro::testing
