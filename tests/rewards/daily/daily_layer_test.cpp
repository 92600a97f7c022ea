// The seven-day sign-in through the map's entry from the title screen and its bar button: the
// cycle over the days of a year's end, the day that claims nothing, the reward that a closed popup
// still pays, the video's diamonds and the newcomer gift left behind on the second day.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/rewards/daily/daily_keys.h"
#include "core/services/achievement_system.h"
#include "core/services/prop_keys.h"
#include "core/shop/gifts/gift_keys.h"
#include "core/shop/gifts/gifts_layer.h"
#include "engine/animation/timeline.h"
#include "engine/scene/notifications.h"
#include "engine/store/store.h"
#include "rewards/daily/daily_test.h"
#include "sdk/sdk_util.h"

namespace quintaro::testing {
namespace {

// Plays the sign-in over several days by setting the wall clock, and compares what the player owns
// before and after. The snapshot is taken with the popup open but before the claim, so a later
// difference is what the sign-in paid. A claim has two stages, the day being stored first and the
// reward paid later, and the tests stop before, between and after them. The popup is looked up
// again after each opening, because a closed one is gone.
struct Holdings {
  int coins, colour, bomb, vine;
  bool operator==(const Holdings&) const = default;
};

Holdings holdings() {
  return {kCoinBalance.get(), kPropColor.get(), kPropBomb.get(), kPropVine.get()};
}

// Subtracts field by field, so a balance that went down shows as a negative number and does not
// pass unseen.
Holdings operator-(Holdings a, Holdings b) {
  return {a.coins - b.coins, a.colour - b.colour, a.bomb - b.bomb, a.vine - b.vine};
}

// gtest finds this function by its name and argument type, so it must stay in the namespace of
// `Holdings`. It makes a failed comparison readable.
void PrintTo(const Holdings& h, std::ostream* out) {
  *out << h.coins << " coins, " << h.colour << " colour, " << h.bomb << " bomb, " << h.vine << " vine";
}

using SevenDaySignIn = DailyTest;

TEST_F(SevenDaySignIn, EightDaysAcrossTheYearsEndGoRoundTheCycleOnceAndStartItAgain) {
  // `lastDailyDay` is the day of the year: 26 December is 360, 31 December is 365, and six days
  // after the 26th it starts again at 1. The gain is in the order of `Holdings`.
  struct Day {
    int64_t daysAfterDec26;
    int shown;
    int lastDailyDay;
    Holdings gain;
  };
  // 30 December is skipped: the cycle goes on from where it stood.
  const Day days[] = {
      {0, 1, 360, {300, 0, 0, 0}}, {1, 2, 361, {500, 0, 0, 0}}, {2, 3, 362, {0, 1, 0, 0}},
      {3, 4, 363, {0, 0, 1, 0}},   {5, 5, 365, {0, 0, 0, 1}},   {6, 6, 1, {300, 1, 0, 0}},
      {7, 7, 2, {300, 0, 1, 0}},   {8, 1, 3, {300, 0, 0, 0}},
  };
  // The stored progress carries over from one day to the next, so the days must run in this order.
  for (const Day& day : days) {
    SCOPED_TRACE("day " + std::to_string(day.daysAfterDec26) + " after 26 December");
    // The clock is set before the map is entered, because the entry decides whether a sign-in is
    // due.
    setWallClock(kDec26Noon + day.daysAfterDec26 * kDay);
    fromTitle();
    DailyLayer* popup = daily();
    ASSERT_NE(popup, nullptr) << "the sign-in opens on entry";
    EXPECT_EQ(popup->localZOrder(), LevelScene::kPopupZ);
    // Today's mark is counted as soon as the popup opens, before the day is stored: the third day
    // gives "1110000".
    EXPECT_EQ(marksShown(*popup), std::string(static_cast<size_t>(day.shown), '1') +
                                      std::string(static_cast<size_t>(7 - day.shown), '0'));
    EXPECT_FALSE(popup->closeButton->isTouchEnabled()) << "no way out before the reward";
    Holdings before = holdings();

    // Stops between the two stages: the day is stored by now, but the reward is still to come.
    seconds(1.55f);
    EXPECT_EQ(daily_keys::kContinueDay.get(), day.shown);
    EXPECT_EQ(keys::kLastDailyDay.get(), day.lastDailyDay);
    EXPECT_TRUE(popup->claimedThisOpening);
    EXPECT_EQ(rewardPopupOf(*popup), nullptr) << "the stamp comes first";
    EXPECT_EQ(holdings(), before);

    seconds(1.5f);
    GetRewardLayers* reward = rewardPopupOf(*popup);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->localZOrder(), DailyLayer::kRewardZ);
    EXPECT_EQ(holdings() - before, day.gain);
    EXPECT_TRUE(popup->closeButton->isTouchEnabled());

    untilRewardGone(*popup);
    // Clears the recorded calls, so that the count below holds only what closing the popup asks
    // for.
    javaCalls.clear();
    tapClose(*popup);
    EXPECT_EQ(callsOf("interstitial_daily7_request"), 1u) << "a claim was made in this opening";
    seconds(0.45f);
    EXPECT_EQ(daily(), nullptr);
    EXPECT_TRUE(daily_keys::kClosedOnce.get());
    // Checked again after closing, because a popup that goes before its reward pays it then. One
    // that has already paid must not do so twice.
    EXPECT_EQ(holdings() - before, day.gain) << "paid once";

    // The same day again, from the bar: nothing to claim, the stamps of the days claimed.
    map->removeChildByTag(LevelScene::kStartTag);
    tapNode(*map->hudNode->findByName("Button_13"));
    popup = daily();
    ASSERT_NE(popup, nullptr) << "the bar's button opens it";
    // A claimed seventh day ends the cycle: 7 % 7 is 0, so no stamp is shown, while a claimed
    // third day leaves three.
    EXPECT_EQ(marksShown(*popup), std::string(static_cast<size_t>(day.shown % 7), '1') +
                                      std::string(static_cast<size_t>(7 - day.shown % 7), '0'));
    EXPECT_TRUE(popup->closeButton->isTouchEnabled());
    seconds(1.6f);
    // The frame where the timeline rests depends on the last day claimed: 140 for day 1, 200 for
    // day 2 and 500 for day 7.
    EXPECT_EQ(popup->timeline().currentFrame(), (day.shown - 1) % 7 * 60 + 140);
    EXPECT_FALSE(popup->claimedThisOpening);
    EXPECT_EQ(daily_keys::kContinueDay.get(), day.shown);
    javaCalls.clear();
    tapClose(*popup);
    seconds(0.45f);
    EXPECT_EQ(daily(), nullptr);
    EXPECT_EQ(callsOf("interstitial_daily7_request"), 0u);
    EXPECT_EQ(holdings() - before, day.gain);
  }
}

TEST_F(SevenDaySignIn, TheMapOpensItFromTheTitleScreenOnlyWhenDueAndFromLevelFive) {
  gift_keys::kNewcomerPackOnSale.set(false);
  fromTitle(3);
  EXPECT_EQ(daily(), nullptr) << "before level 5";
  EXPECT_FALSE(map->hudNode->findByName("Button_13")->isVisible()) << "level 5 is not yet playable";
  fromTitle(4);
  EXPECT_EQ(daily(), nullptr) << "before level 5 is won";
  EXPECT_TRUE(map->hudNode->findByName("Button_13")->isVisible()) << "level 5 is playable";
  fromTitle(5);
  ASSERT_NE(daily(), nullptr);
  // Long enough for the claim to be stored, so the second entry on the same day finds nothing due.
  seconds(3.2f);
  fromTitle(5);
  EXPECT_EQ(daily(), nullptr) << "claimed today";
  EXPECT_NE(map->childByTag(LevelScene::kStartTag), nullptr) << "the next level instead";
  // A new day makes the sign-in due again, which leaves the kind of entry as the only reason for
  // it to stay shut.
  setWallClock(kDec26Noon + kDay);
  enterMap(LEVEL_TYPE_RETRY, 5);
  EXPECT_EQ(daily(), nullptr) << "only from the title screen";
}

TEST_F(SevenDaySignIn, TheDayStoredIsPaidEvenWhenTheBackKeyTakesThePopupBeforeItsReward) {
  fromTitle();
  Holdings before = holdings();
  seconds(1.55f);
  ASSERT_EQ(daily_keys::kContinueDay.get(), 1);
  back();
  EXPECT_EQ(daily(), nullptr);
  EXPECT_EQ(holdings() - before, (Holdings{300, 0, 0, 0})) << "the day's coins, as the popup goes";
  // Goes past the moment when the open popup would have paid, to show that no second payment
  // follows.
  seconds(3);
  EXPECT_EQ(holdings() - before, (Holdings{300, 0, 0, 0})) << "once";
  EXPECT_FALSE(CommonTool::isDailyReady());
}

TEST_F(SevenDaySignIn, TakenAwayBeforeTheClaimItStoresAndPaysNothingButTheLoginCounts) {
  // Read before the entry, since the login is counted even though the claim never happens.
  int logins = kLoginAchievement.get();
  fromTitle();
  Holdings before = holdings();
  // One second is too early for the day to be stored, so going back here leaves the sign-in due.
  seconds(1);
  back();
  EXPECT_EQ(daily(), nullptr);
  seconds(2);
  EXPECT_EQ(daily_keys::kContinueDay.get(), 0);
  EXPECT_TRUE(CommonTool::isDailyReady());
  EXPECT_EQ(holdings(), before);
  EXPECT_EQ(kLoginAchievement.get(), logins + 1);
}

TEST_F(SevenDaySignIn, TheVideoPaysTenDiamondsOnceInEveryOpeningAlsoBeforeTheClaim) {
  fromTitle();
  DailyLayer* popup = daily();
  ASSERT_NE(popup, nullptr);
  seconds(0.6f);
  ASSERT_TRUE(popup->videoButton->isVisible());
  int diamonds = kDiamondBalance.get();

  auto& notices = engine::NotificationCenter::instance();
  // The video notice does not say whose video ended; `videoRequester` does. A notice with another
  // requester must pay nothing here.
  SDKUtil::getInstance().videoRequester = VIDEO_REQ_LIVES;
  notices.post(kVideoCallback);
  EXPECT_EQ(kDiamondBalance.get(), diamonds) << "nothing asked for";

  tapNode(*popup->videoButton);
  EXPECT_EQ(SDKUtil::getInstance().videoRequester, VIDEO_REQ_FREE_DIAMONDS);
  SDKUtil::getInstance().videoRequester = VIDEO_REQ_LIVES;
  notices.post(kVideoCallback);
  EXPECT_EQ(kDiamondBalance.get(), diamonds) << "another screen's video";
  SDKUtil::getInstance().videoRequester = VIDEO_REQ_FREE_DIAMONDS;
  notices.post(kVideoCallback);
  EXPECT_EQ(kDiamondBalance.get(), diamonds + DailyLayer::kVideoDiamonds);
  EXPECT_FALSE(popup->videoButton->isVisible());
  // The requester still matches, so what stops a second payment is that this opening has already
  // been paid.
  notices.post(kVideoCallback);
  EXPECT_EQ(kDiamondBalance.get(), diamonds + DailyLayer::kVideoDiamonds) << "one video, one reward";
  EXPECT_EQ(daily_keys::kContinueDay.get(), 0) << "the day's claim is still to come";

  // Lets the claim and its reward popup run their course, so that the close button answers.
  seconds(6);
  tapClose(*popup);
  seconds(0.45f);
  tapNode(*map->hudNode->findByName("Button_13"));
  popup = daily();
  ASSERT_NE(popup, nullptr);
  seconds(0.6f);
  EXPECT_TRUE(popup->videoButton->isVisible()) << "offered again in the next opening";
  tapNode(*popup->videoButton);
  notices.post(kVideoCallback);
  EXPECT_EQ(kDiamondBalance.get(), diamonds + 2 * DailyLayer::kVideoDiamonds);
}

TEST_F(SevenDaySignIn, ClosedOnTheSecondDayAfterTheFirstPlayItLeavesTheFreeNewcomerGift) {
  struct Case {
    const char* what;
    int64_t sinceFirstPlay;  // -1: never stored
    bool taken;
    bool chained;
  };
  // Both ends of the window count: exactly one day and exactly two days after the first play give
  // the gift, one second outside either end does not.
  for (const Case& c :
       {Case{"a second short", kDay - 1, false, false}, Case{"the first second", kDay, false, true},
        Case{"the last second", 2 * kDay, false, true}, Case{"a second late", 2 * kDay + 1, false, false},
        Case{"never played", -1, false, false}, Case{"already taken", kDay + 3600, true, false}}) {
    SCOPED_TRACE(c.what);
    setWallClock(kDec26Noon);
    // With today's claim already stored, the popup has nothing to claim and can be closed without
    // waiting for a reward.
    keys::kSevenDaySignIn.claim();
    gift_keys::kNewcomerFreeTaken.set(c.taken);
    sdk_keys::kHighestLevel.set(10);
    enterMap(LEVEL_TYPE_RETRY, 10);
    map->removeChildByTag(LevelScene::kStartTag);
    tapNode(*map->hudNode->findByName("Button_13"));
    DailyLayer* popup = daily();
    ASSERT_NE(popup, nullptr);
    seconds(0.6f);
    tapClose(*popup);
    // The window is measured as the popup goes, 0.4 s after the tap, within this second.
    setWallClock(kDec26Noon);
    // The cases share one store, so "never played" has to erase the time that an earlier case left
    // there.
    if (c.sinceFirstPlay < 0) {
      engine::Store::current().erase(keys::kFirstPlayTime.name);
    } else {
      firstPlayedSecondsAgo(c.sinceFirstPlay);
    }
    seconds(0.45f);
    EXPECT_EQ(daily(), nullptr);
    int gifts = opened<GiftsLayer>();
    EXPECT_EQ(gifts, c.chained ? 1 : 0);
    if (gifts == 1) {
      // The gift is added without its usual tag, so it has to be searched for by class.
      for (const auto& child : map->children()) {
        auto* gift = dynamic_cast<GiftsLayer*>(child.get());
        if (!gift) continue;
        EXPECT_EQ(gift->giftType, GIFT_NEWCOMER_FREE);
        EXPECT_EQ(gift->localZOrder(), LevelScene::kPopupZ);
        EXPECT_NE(gift->tag(), LevelScene::kGiftsTag) << "added without a tag";
      }
    }
  }
}

TEST_F(SevenDaySignIn, AfterTheFirstWinOfLevelFiveTheChainOpensItWhenTheGuideIsOn) {
  // The adventure gift comes before the sign-in in the chain and would open in its place if it
  // were still to be taken.
  gift_keys::kAdventureGiftTaken.set(true);
  engine::Store::current().setInt("CURR_LEVEL", 5);
  engine::Store::current().setInt("LEVEL_5_STAR", 2);
  int rateTimes = engine::Store::current().getInt("rateTimes", 0);
  enterMap(LEVEL_TYPE_FIRST_WIN, 5, 2);
  seconds(3.6f);
  ASSERT_NE(daily(), nullptr);
  EXPECT_EQ(daily()->localZOrder(), LevelScene::kPopupZ);
  EXPECT_EQ(map->childByTag(LevelScene::kStartTag), nullptr) << "one popup of the chain";
  EXPECT_EQ(engine::Store::current().getInt("rateTimes", 0), rateTimes + 1);
}

}  // namespace
}  // namespace quintaro::testing
