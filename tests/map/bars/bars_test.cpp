// The map's bars: the countdowns of the lives, the free spin and the newcomer pack, the badges,
// which shortcuts show, the counters following the currencies, and the settings button.

#include <gtest/gtest.h>

#include <string>

#include "core/services/common_tool.h"
#include "core/services/day_keys.h"
#include "core/services/global_schedule.h"
#include "core/services/life_system.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/notifications.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "level/popups/set_layer.h"
#include "map/map_screen_test.h"

namespace quintaro::testing {
namespace {

/// The bars are the same over every page; this level's page is shown.
constexpr int kShownLevel = 170;

// Both lookup helpers dereference what findByName returns, so a name passed to them must exist
// under the node searched. They suit checks on whether a child is shown, not on whether it is
// there.
class MapBars : public MapScreenTest {
 protected:
  engine::Node& barButton(std::string_view name) const { return *map->hudNode->findByName(name); }
  static bool shown(const engine::Node& under, std::string_view child) {
    return under.findByName(child)->isVisible();
  }
  static engine::Store& store() { return engine::Store::current(); }
};

TEST_F(MapBars, TheLivesCounterShowsTheTimeToTheNextLifeOrToTheEndOfUnlimitedLives) {
  enterMap(LEVEL_TYPE_RETRY, kShownLevel);
  struct Case {
    int life;
    bool regenerating;
    int regenSeconds;
    int unlimitedSeconds;
    const char* countdown;  // null: hidden, and the full sign shows
    const char* count;
  };
  // regenSeconds counts up while the label counts down: 1 s counted reads 00:59, and 0 s counted
  // reads 00:00, not 01:00. At 30 lives the full sign takes the countdown's place. With 3600 s of
  // unlimited lives, 1 s counted reads 59:59 and 0 s reads 01:00:00, so the hours appear only when
  // there are any, and the count becomes "f".
  for (const Case& c : {Case{29, true, 1, 0, "00:59", "29"}, Case{29, true, 0, 0, "00:00", "29"},
                        Case{30, true, 0, 0, nullptr, "30"}, Case{12, false, 1, 3600, "59:59", "f"},
                        Case{12, false, 0, 3600, "01:00:00", "f"}}) {
    LifeSystem& life = *LifeSystem::getInstance();
    // addLife takes a difference, so the wanted count minus the present one lands on the row's
    // number. Going from the row with 30 lives to the one with 12 adds -18.
    life.addLife(c.life - life.getLife());
    life.normalRegen = c.regenerating;
    life.regenSeconds = c.regenSeconds;
    life.unlimitedSeconds = c.unlimitedSeconds;
    // The refresh is called by hand so that the labels are redrawn from the values just set.
    map->lifeJump(0);
    SCOPED_TRACE(std::to_string(c.life) + " lives, " + std::to_string(c.regenSeconds) + " s counted");
    EXPECT_EQ(map->livesCountdownLabel->isVisible(), c.countdown != nullptr);
    EXPECT_EQ(map->livesFullSprite->isVisible(), c.countdown == nullptr);
    if (c.countdown) {
      EXPECT_EQ(map->livesCountdownLabel->string(), c.countdown);
    }
    EXPECT_EQ(map->livesCountLabel->string(), c.count);
  }
  // The last two rows leave the flag false on the singleton, which outlives this test, so it is
  // put back for whatever runs next. The checks above are EXPECTs, so a failing row still reaches
  // this line.
  LifeSystem::getInstance()->normalRegen = true;
}

TEST_F(MapBars, TheSlotMachineCountsDownToItsFreeSpinAndWobblesOnceItIsReady) {
  store().setBool("Spin_Button_Visible", true);
  // The free spin is due at 1200 counted seconds. With 1199 counted, one second is left and the
  // label reads 00:01.
  GlobalSchedule::setPlayTimes(1199);
  enterMap(LEVEL_TYPE_RETRY, kShownLevel);
  EXPECT_TRUE(map->spinButton->isVisible());
  EXPECT_EQ(map->spinCountdownLabel->string(), "00:01");
  EXPECT_FALSE(map->spinReady);
  EXPECT_FALSE(shown(*map->spinButton, "tishi1"));

  GlobalSchedule::setPlayTimes(1200);
  map->lifeJump(0);
  EXPECT_TRUE(map->spinReady);
  EXPECT_FALSE(map->spinCountdownLabel->isVisible());
  EXPECT_TRUE(shown(*map->spinButton, "tishi1"));
  // The count is taken once the wobble runs. A refresh that started it again would stack another
  // action on the button each time.
  size_t wobbles = map->spinButton->runningActionCount();
  map->lifeJump(0);
  EXPECT_EQ(map->spinButton->runningActionCount(), wobbles) << "the wobble starts once";

  // Half a second of wobbling moves the button off its resting pose. Without it, the scale and
  // rotation checks below would pass even if nothing put the pose back.
  seconds(0.5f);
  GlobalSchedule::reset();
  map->lifeJump(0);
  EXPECT_FALSE(map->spinReady);
  // Stopping the action alone would freeze the button at the angle and size it had reached, so the
  // pose is checked as well as the action count.
  EXPECT_EQ(map->spinButton->runningActionCount(), 0u);
  EXPECT_FLOAT_EQ(map->spinButton->scaleX(), 1);
  EXPECT_FLOAT_EQ(map->spinButton->rotation(), 0);
  EXPECT_FALSE(shown(*map->spinButton, "tishi1"));
}

TEST_F(MapBars, TheNewcomerPackCountsDownItsWindowFromTheFirstPlay) {
  int64_t now = CommonTool::getTime_t();
  // The window is 24 hours from the first play: with 23 hours gone, 86400 - 82800 = 3600 s are
  // left, shown as 01:00:00.
  keys::kFirstPlayTime.set(now - 23 * 3600);
  store().setBool("is6YuanGift", true);
  enterMap(LEVEL_TYPE_RETRY, kShownLevel);
  EXPECT_TRUE(map->newcomerSmallOpen);
  EXPECT_TRUE(map->giftCountdownLabel->isVisible());
  EXPECT_EQ(map->giftCountdownLabel->string(), "01:00:00");
  // The clock is read afresh so that the time spent entering the map does not eat into the
  // remainder: 86400 - 84600 = 1800 s, shown as 30:00 without an hours field.
  keys::kFirstPlayTime.set(CommonTool::getTime_t() - 23 * 3600 - 1800);
  map->lifeJump(0);
  EXPECT_EQ(map->giftCountdownLabel->string(), "30:00");

  // One hour past the window, the countdown and its small offer close while newcomerPackOpen stays
  // true. The two flags are separate and must not be merged.
  keys::kFirstPlayTime.set(CommonTool::getTime_t() - 25 * 3600);
  map->lifeJump(0);
  EXPECT_FALSE(map->newcomerSmallOpen);
  EXPECT_FALSE(map->giftCountdownLabel->isVisible());
  EXPECT_TRUE(map->newcomerPackOpen) << "the newcomer pack is still for sale";

  // The window is opened again first. Otherwise the icon would still be hidden from the 25-hour
  // step, and the checks after the erase would prove nothing.
  keys::kFirstPlayTime.set(now - 23 * 3600);
  map->lifeJump(0);
  store().erase("first_play_time");
  map->lifeJump(0);
  EXPECT_FALSE(map->giftCountdownIcon->isVisible()) << "a first play never recorded is long past";
  EXPECT_FALSE(map->newcomerSmallOpen);
}

TEST_F(MapBars, TheAchievementsBadgeCountsTheStarMilestonesWaitingOnTheFirstEightPages) {
  // The expected 3 fits two milestones waiting on page 1, with three reached and one claimed, and
  // one on page 3. The 120 stars of page 9 add nothing, as that page lies outside the eight
  // counted.
  store().setInt("map_1_star", 130);
  store().setInt("map_1_star_have_get", 1);
  store().setInt("map_3_star", 45);
  store().setInt("map_9_star", 120);
  enterMap(LEVEL_TYPE_RETRY, kShownLevel);
  const engine::Node& achievements = *map->achievementsButton;
  EXPECT_TRUE(shown(achievements, "tishi2"));
  EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(achievements.findByName("BitmapFontLabel_3"))->string(),
            "3");

  // Page 1 now has its milestones claimed and page 3 has 39 stars, just short of its first. With a
  // total of zero, both the badge and its number hide.
  store().setInt("map_1_star_have_get", 3);
  store().setInt("map_3_star", 39);
  map->reflashTishi();
  EXPECT_FALSE(shown(achievements, "tishi2"));
  EXPECT_FALSE(shown(achievements, "BitmapFontLabel_3"));
}

TEST_F(MapBars, ShortcutsShowFromTheirLevels) {
  struct Case {
    int highest;
    bool petOwned;
    bool gifts, petOffer, sevenDay;
  };
  // The rows stand on either side of each threshold: the seven-day button appears at 4, the gifts
  // at 22 and the pet offer at 29. The last row repeats 29 with the pet owned, which takes away
  // the pet offer alone.
  for (const Case& c : {Case{3, false, false, false, false}, Case{4, false, false, false, true},
                        Case{21, false, false, false, true}, Case{22, false, true, false, true},
                        Case{28, false, true, false, true}, Case{29, false, true, true, true},
                        Case{29, true, true, false, true}}) {
    store().setInt("CURR_LEVEL", c.highest);
    store().setBool("Pet4UnLock", c.petOwned);
    // The map is entered anew for each row, after the store is set, so the visibility checked is
    // what a fresh entry gives.
    enterMap(LEVEL_TYPE_RETRY, kShownLevel);
    SCOPED_TRACE("highest level " + std::to_string(c.highest));
    EXPECT_EQ(barButton("Button_2").isVisible(), c.gifts);
    EXPECT_EQ(barButton("Button_15").isVisible(), c.petOffer);
    EXPECT_EQ(barButton("Button_13").isVisible(), c.sevenDay);
    EXPECT_FALSE(barButton("Button_8").isVisible());
    EXPECT_FALSE(barButton("Button_11").isVisible());
    EXPECT_FALSE(barButton("Button_11_0").isVisible());
  }
}

TEST_F(MapBars, CountersFollowTheCurrenciesAndABoughtNewcomerPackLeavesTheLevelPass) {
  store().setInt("Coin", 2450);
  store().setInt("Zuan", 38);
  store().setBool("is6YuanGift", true);
  enterMap(LEVEL_TYPE_RETRY, kShownLevel);
  EXPECT_EQ(map->coinLabel->string(), "2450");
  EXPECT_EQ(map->diamondLabel->string(), "38");
  // Writing to the store is followed by a notification, and no lifeJump is called here: the posted
  // message is what brings the label up to date.
  store().setInt("Coin", 2550);
  engine::NotificationCenter::instance().post("_coin_reward");
  EXPECT_EQ(map->coinLabel->string(), "2550");
  store().setInt("Zuan", 40);
  engine::NotificationCenter::instance().post("coinChange");
  EXPECT_EQ(map->diamondLabel->string(), "40");

  EXPECT_TRUE(map->newcomerPackOpen);
  engine::NotificationCenter::instance().post("6YUAN_BUY");
  EXPECT_FALSE(map->newcomerPackOpen);
}

TEST_F(MapBars, TheTopGroupStaysUnderTheTopEdgeAndTheSettingsOpenOverTheMap) {
  enterMap(LEVEL_TYPE_REPLAY_WIN, kShownLevel);
  // A replay win blocks touches for two seconds and then opens the pre-level popup. The wait
  // passes both, so the tap below is not swallowed by the block.
  seconds(2.2f);
  float top = engine::Director::instance().visibleSize().height;
  engine::Vec2 lives = barButton("Button_5").toWorld({0, barButton("Button_5").contentSize().height});
  EXPECT_LT(lives.y, top);
  EXPECT_GT(lives.y, top - 80);

  // The popup the entry opened would lie over the settings button and take the tap, so it is
  // removed first.
  if (auto start = map->childByTag(LevelScene::kStartTag)) start->removeFromParent();
  tapNode(barButton("Button_1"));
  auto* settings = dynamic_cast<SetLayer*>(map->childByTag(SetLayer::kTag).get());
  ASSERT_NE(settings, nullptr);
  seconds(1);
  // The whole board is on the screen, its bottom-right corner beside the settings button.
  engine::Node& board = *settings->panelNode->findByName("Board_1");
  // Both corners are converted to world coordinates, so the scale and position of the board's
  // parents count in the margins measured.
  engine::Vec2 low = board.toWorld({0, 0});
  engine::Vec2 high = board.toWorld({board.contentSize().width, board.contentSize().height});
  float width = engine::Director::instance().visibleSize().width;
  EXPECT_NEAR(high.x, width - 154, 0.5);
  EXPECT_NEAR(low.y, 30, 0.5);
  EXPECT_GT(low.x, 0);
  EXPECT_LT(high.y, top);
}

}  // namespace
}  // namespace quintaro::testing
