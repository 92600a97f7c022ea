// The thirty-day calendar, opened from the map's bar and worked with real touches, day after day
// on a clock that the test sets.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/entry/start_layer.h"
#include "core/rewards/daily30/calendar_rewards.h"
#include "core/rewards/daily30/daily30_layer.h"
#include "core/rewards/daily30/daily_tips.h"
#include "core/services/achievement_system.h"
#include "core/services/day_keys.h"
#include "core/services/life_system.h"
#include "core/services/prop_keys.h"
#include "core/ui/get_reward_layers.h"
#include "core/ui/reward_types.h"
#include "engine/base/clock.h"
#include "engine/input/dispatcher.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "map/map_screen_test.h"

namespace quintaro::testing {
namespace {

/// 12:00 UTC on 30, 31 December 2026 and 1 January 2027.
constexpr int64_t kDec30 = 1798632000;
// Adding it keeps the hour at 12:00 UTC and moves only the date, so kDec30 + 2 * kDay is noon on 1
// January 2027.
constexpr int64_t kDay = 86400;
// Both event texts stop at the comma after the event's name, so `calls` counts the event whatever
// parameters follow and does not take in a longer name that begins the same way.
constexpr std::string_view kShowEvent = "UMUserAgent(event, daily30_show,";
constexpr std::string_view kClaimEvent = "UMUserAgent(event, 30daily_get,";

// Each test starts on a map entered with 30 levels won, with the date standing at 30 December and
// the map's own offers cleared away, so that taps reach the bar.
class Daily30Test : public MapScreenTest {
 protected:
  void SetUp() override {
    MapScreenTest::SetUp();
    sdk_keys::kHighestLevel.set(30);
    setDate(kDec30);
    enterMap(LEVEL_TYPE_FROM_MENU, 30);
    // The offers need time to come up: removed too early, they would not be there yet and could
    // open over the calendar later.
    seconds(2.2f);
    // The offers that the map opens as it is entered are put away.
    for (int tag : {LevelScene::kGiftsTag, LevelScene::kStartTag}) map->removeChildByTag(tag);
    frames(1);
  }

  /// The wall clock stands at `seconds` since 1970. The seven-day sign-in is taken for the day,
  /// so that only the calendar asks for the player.
  void setDate(int64_t at) {
    // The source counts in microseconds and returns a fixed value, so the wall clock stands still
    // however many frames run. A test moves the date only by calling this again.
    engine::clock::setSource([at] { return at * 1'000'000; });
    keys::kSevenDaySignIn.claim();
  }

  // Opens the calendar as a player does, through the button in the bar. It throws when none
  // appears, since there is no object to refer to. The local pointer is released on return, so the
  // reference is good only as long as the map holds the calendar.
  Daily30Layer& open() {
    tapNode(*map->thirtyDayButton);
    seconds(0.6f);
    auto popup = std::dynamic_pointer_cast<Daily30Layer>(map->childByTag(LevelScene::kDailyTag));
    if (!popup) throw std::runtime_error("no calendar on the map");
    EXPECT_EQ(popup->localZOrder(), LevelScene::kPopupZ);
    return *popup;
  }

  // The first reward popup directly under the calendar, or null when nothing was paid or the popup
  // has gone.
  static GetRewardLayers* rewardOf(const Daily30Layer& calendar) {
    for (const auto& child : calendar.children()) {
      if (auto* reward = dynamic_cast<GetRewardLayers*>(child.get())) return reward;
    }
    return nullptr;
  }

  StartLayer* startOpened() const {
    return dynamic_cast<StartLayer*>(map->childByTag(StartLayer::kMapTag).get());
  }

  /// The days the position marker stands on.
  static std::vector<int> markedDays(const Daily30Layer& calendar) {
    // The marker is found by what is drawn, not by asking the calendar: a visible sprite with the
    // marker's picture among the nodes beside the day buttons. The result is a list, so a missing
    // marker and a doubled one both show up in a comparison.
    std::vector<int> days;
    const engine::Node& board = *calendar.dayButton(0).parent();
    for (const auto& child : board.children()) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
      if (!sprite || !sprite->isVisible() || sprite->spriteFrame()->texture->path() != "users.png") continue;
      for (int day = 0; day < kCalendarDays; ++day) {
        engine::Vec2 at = calendar.dayButton(day).position();
        // The marker matches a day when it is in the same column, within 1 unit, and its y is
        // between 5 and 25 units greater than the button's.
        if (std::abs(sprite->positionX() - at.x) < 1 && std::abs(sprite->positionY() - at.y - 15) < 10)
          days.push_back(day);
      }
    }
    return days;
  }

  // The picture a day shows at the moment, as its texture path, which tells a claimed day from one
  // to come. Empty when the shown picture is not a sprite.
  static std::string face(const Daily30Layer& calendar, int day) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(calendar.dayButton(day).shownPicture());
    return sprite ? sprite->spriteFrame()->texture->path() : "";
  }

  bool badgeShown() const { return map->thirtyDayButton->findByName("tishi1")->isVisible(); }

  // A snapshot: the members read the stores when an object is made. `Balances before;` therefore
  // keeps the old values, while `Balances().coins` reads the present ones.
  struct Balances {
    int coins = kCoinBalance.get();
    int diamonds = kDiamondBalance.get();
    int littleBombs = kPropBombOut.get();
    int tenBalls = kPropTenBalls.get();
    // While lives regenerate normally, unlimited time counts as 0, whatever the seconds field
    // still holds.
    int unlimited = LifeSystem::getInstance()->normalRegen ? 0 : LifeSystem::getInstance()->unlimitedSeconds;
  };
  // The expected differences between two snapshots. What a case leaves out stays 0, so it also
  // checks that nothing else was paid.
  struct Gain {
    int coins = 0;
    int diamonds = 0;
    int tenBalls = 0;
    int unlimited = 0;
  };

  // Counts over all the calls recorded so far. These tests do not clear the record, so they
  // compare with a count taken beforehand.
  size_t calls(std::string_view prefix) const {
    size_t n = 0;
    for (const std::string& call : javaCalls) n += call.starts_with(prefix) ? 1 : 0;
    return n;
  }
};

// The stored count of claims is also the zero-based index of the next day. Starting from 7, the
// three rounds claim indices 7, 8 and 9, which are the eighth day, the ninth with its chest, and
// the tenth.
TEST_F(Daily30Test, DaysAreClaimedOneACalendarDayAcrossTheYearsEndWithTheNinthInAChest) {
  kContinue30Day.set(7);
  struct Claim {
    int64_t at;
    // The day of the year that the claim leaves in the store. It falls from 365 to 1 in the last
    // round, so a claim must be allowed whenever the number differs, not only when it has grown.
    int storedDay;
    bool chest;
  };
  // 30 and 31 December, day 364 of 2026 being the last; then 1 January.
  for (Claim claim :
       {Claim{kDec30, 364, false}, Claim{kDec30 + kDay, 365, true}, Claim{kDec30 + 2 * kDay, 1, false}}) {
    SCOPED_TRACE(claim.storedDay);
    setDate(claim.at);
    // The map stays open while the date changes, so the badge gets a little over a second to catch
    // up.
    seconds(1.1f);
    EXPECT_TRUE(badgeShown()) << "the bar tells of the day's claim";
    Balances before;
    int logins = kLoginAchievement.get();
    int day = kContinue30Day.get();
    size_t shows = calls(kShowEvent);
    size_t claims = calls(kClaimEvent);

    Daily30Layer& calendar = open();
    EXPECT_EQ(calls(kShowEvent), shows + 1);
    EXPECT_TRUE(calendar.claimButton->isVisible());
    EXPECT_EQ(markedDays(calendar), claim.chest ? std::vector<int>{} : std::vector<int>{day})
        << "the marker stands on the day to claim, never on a big day";
    tapNode(*calendar.claimButton);
    // The tap alone moves the count and the stored day, before any reward has finished showing. A
    // calendar closed early can therefore not be claimed twice.
    EXPECT_EQ(kContinue30Day.get(), day + 1);
    EXPECT_EQ(keys::kLast30DailyDay.get(), claim.storedDay);
    EXPECT_FALSE(calendar.claimButton->isVisible());
    EXPECT_EQ(kLoginAchievement.get(), logins + 1) << "the day counts as a login";
    EXPECT_EQ(calls(kClaimEvent), claims + 1);
    GetRewardLayers* reward = rewardOf(calendar);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->displayMode, claim.chest ? REWARD_SHOW_CHEST : REWARD_SHOW_CORNER);
    // A plain reward takes the calendar away by itself, so the close button is off meanwhile. A
    // chest waits for the player, who may still close the calendar.
    EXPECT_EQ(calendar.closeButton->isTouchEnabled(), claim.chest);

    if (claim.chest) {
      EXPECT_EQ(Balances().coins, before.coins) << "the chest pays when it is opened";
      seconds(1);
      tapNode(*reward->claimButton);
      Balances after;
      EXPECT_EQ(after.coins, before.coins + 1000);
      EXPECT_EQ(after.littleBombs, before.littleBombs + 2);
      // This is compared as a total and not as a gain, so it relies on no unlimited time running
      // before the chest is opened.
      EXPECT_EQ(after.unlimited, 3600);
    } else {
      EXPECT_EQ(Balances().coins, before.coins + 200);
    }
    EXPECT_EQ(startOpened(), nullptr);
    seconds(5);
    EXPECT_EQ(map->childByTag(LevelScene::kDailyTag), nullptr) << "the calendar goes after the reward";
    ASSERT_NE(startOpened(), nullptr) << "and the next level is offered";
    EXPECT_EQ(startOpened()->localZOrder(), StartLayer::kZ);
    // The fixture has 30 levels won, so the next is 31.
    EXPECT_EQ(startOpened()->level, 31);
    // The offered level has to go, or it would lie over the bar in the next opening and spoil the
    // later checks that no level is open.
    map->removeChildByTag(StartLayer::kMapTag);
    frames(1);

    // The same day again: nothing to claim, the marker on the day just claimed.
    seconds(1.1f);
    EXPECT_FALSE(badgeShown());
    Balances again;
    Daily30Layer& reopened = open();
    EXPECT_FALSE(reopened.claimButton->isVisible());
    // A tap where the hidden button stands must do nothing: the count and the coins are compared
    // again after it.
    tapNode(*reopened.claimButton);
    EXPECT_EQ(kContinue30Day.get(), day + 1);
    EXPECT_EQ(Balances().coins, again.coins);
    EXPECT_EQ(markedDays(reopened), claim.chest ? std::vector<int>{} : std::vector<int>{day});
    // A coin day changes from Coin2.png to Coin.png once claimed, while a chest day keeps one
    // picture. After the first round, index 7 shows the claimed coin and index 8, the ninth day,
    // its chest.
    EXPECT_EQ(face(reopened, day), claim.chest ? "CSBs/qiandao30/chest9.png" : "CSBs/CommonRecouse/Coin.png");
    EXPECT_EQ(face(reopened, day + 1),
              isBigDay(day + 1) ? "CSBs/qiandao30/chest9.png" : "CSBs/CommonRecouse/Coin2.png");
    EXPECT_EQ(calls(kClaimEvent), claims + 1) << "an opening without a claim reports none";
    tapNode(*reopened.closeButton);
    seconds(0.5f);
    EXPECT_EQ(map->childByTag(LevelScene::kDailyTag), nullptr);
    EXPECT_EQ(startOpened(), nullptr) << "closing opens no level";
  }
  EXPECT_EQ(calls("showInterstitial"), 0u) << "no claim in the openings closed by hand";
}

// The player may leave without opening the chest. The day is already used up by then, so the
// calendar must pay the chest as it is destroyed, whichever way that happens.
TEST_F(Daily30Test, AChestLeftShutIsPaidWhenTheCalendarGoes) {
  struct Case {
    int claims;
    bool byBackKey;  // else the map itself goes, as when the game closes
    Gain gain;
  };
  // Indices 18 and 29 are the nineteenth and thirtieth days. The back key case comes first because
  // the other one replaces the scene and leaves no map to open a calendar on.
  for (Case c : {Case{18, true, {.coins = 1000, .tenBalls = 2, .unlimited = 7200}},
                 Case{29, false, {.coins = 2000, .diamonds = 200, .unlimited = 14400}}}) {
    SCOPED_TRACE(c.claims);
    kContinue30Day.set(c.claims);
    // 0 is no day of the year, so the claim is open again without moving the clock.
    keys::kLast30DailyDay.set(0);
    Balances before;
    Daily30Layer& calendar = open();
    tapNode(*calendar.claimButton);
    ASSERT_NE(rewardOf(calendar), nullptr);
    EXPECT_EQ(kContinue30Day.get(), c.claims + 1) << "the day is taken as the chest appears";
    EXPECT_EQ(Balances().coins, before.coins);
    seconds(1);
    if (c.byBackKey) {
      back();
      EXPECT_EQ(map->childByTag(LevelScene::kDailyTag), nullptr);
    } else {
      // An empty scene takes the map's place, and the calendar goes with it. The frame after it
      // lets the change happen before the balances are read.
      engine::Director::instance().replaceScene(engine::Scene::create());
      frames(1);
    }
    Balances after;
    EXPECT_EQ(after.coins - before.coins, c.gain.coins) << "the chest is paid as it goes";
    EXPECT_EQ(after.diamonds - before.diamonds, c.gain.diamonds);
    EXPECT_EQ(after.tenBalls - before.tenBalls, c.gain.tenBalls);
    // Time won in the first case can still be held in the second, so only the difference from the
    // snapshot is compared.
    EXPECT_EQ(LifeSystem::getInstance()->unlimitedSeconds - before.unlimited, c.gain.unlimited);
    seconds(5);
    EXPECT_EQ(Balances().coins, after.coins) << "and only once";
    if (c.byBackKey) {
      EXPECT_EQ(startOpened(), nullptr) << "a calendar sent away opens no level";
    }
  }
  EXPECT_EQ(calls("showInterstitial"), 0u) << "neither was closed with its close button";

  // Thirty claims made: the next is the first day again, 200 coins. With every level won, no
  // level is offered after it.
  enterMap(LEVEL_TYPE_REPLAY_WIN, 30);
  // The last case took the map away, so a new one is entered and its offers are cleared as in
  // `SetUp`.
  seconds(2.2f);
  for (int tag : {LevelScene::kGiftsTag, LevelScene::kStartTag}) map->removeChildByTag(tag);
  sdk_keys::kHighestLevel.set(400);
  keys::kLast30DailyDay.set(0);
  Balances before;
  Daily30Layer& calendar = open();
  // The count is 30 here and the marker is back on index 0: the day is the count modulo 30.
  EXPECT_EQ(markedDays(calendar), std::vector<int>{0});
  EXPECT_EQ(face(calendar, 0), "CSBs/CommonRecouse/Coin2.png") << "the new cycle's days are all to come";
  tapNode(*calendar.claimButton);
  EXPECT_EQ(Balances().coins, before.coins + 200);
  // The count itself is not reset with the new cycle; it runs on from 30 to 31.
  EXPECT_EQ(kContinue30Day.get(), 31);
  seconds(5);
  EXPECT_EQ(map->childByTag(LevelScene::kDailyTag), nullptr);
  EXPECT_EQ(startOpened(), nullptr);
}

// With 5 claims made, index 5 is the day due now. A tip counts from there: index 8 is 3 days off
// and index 29 is 24, while index 2 gives -3 and hides the label.
TEST_F(Daily30Test, HoldingADayShowsWhatItPaysAndWhenUntilItIsLetGo) {
  kContinue30Day.set(5);
  Daily30Layer& calendar = open();
  auto& input = engine::input::Dispatcher::instance();
  struct Held {
    int day;
    size_t rewards;
    std::string daysText;  // empty: no days label
  };
  for (const Held& held :
       {Held{2, 1, ""}, Held{5, 1, "You can get it\n after 0 days"},
        Held{8, 3, "You can get it\n after 3 days"}, Held{29, 3, "You can get it\n after 24 days"}}) {
    SCOPED_TRACE(held.day);
    engine::ui::Button& day = calendar.dayButton(held.day);
    // The dispatcher takes touches in screen coordinates, while the tip's position below is
    // compared in those of the board.
    engine::Vec2 at = onScreen(day);
    input.touchDown(at);
    frames(1);
    ASSERT_NE(calendar.dayTip, nullptr);
    // Held here, so that it can be asked about once the calendar has let it go.
    engine::Ref<DailyTips> tip = calendar.dayTip;
    EXPECT_EQ(tip->rewards.size(), held.rewards);
    EXPECT_EQ(tip->daysLeft, held.day - 5);
    EXPECT_EQ(tip->daysLabel->isVisible(), !held.daysText.empty());
    if (!held.daysText.empty()) {
      EXPECT_EQ(tip->daysLabel->string(), held.daysText);
    }
    // The tip for the last day hangs 500 units lower than the others.
    float below = held.day == 29 ? 500 : 0;
    EXPECT_EQ(tip->position(), (day.position() - engine::Vec2{0, below}));
    EXPECT_EQ(tip->parent(), day.parent());
    // Each hold has to end before the next begins, as the calendar keeps a single tip.
    lift(at);
    EXPECT_EQ(calendar.dayTip, nullptr);
    EXPECT_EQ(tip->parent(), nullptr) << "let go, the tip goes";
  }
  // The index is zero-based here too: this is the ninth day, whose chest pays the two little bombs
  // checked in the first test.
  EXPECT_EQ(dayRewards(8)[2].type, REWARD_PROP_BOMB_OUT);
  EXPECT_EQ(kContinue30Day.get(), 5) << "holding a day claims nothing";
}

}  // namespace
}  // namespace quintaro::testing
