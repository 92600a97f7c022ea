/*
 * Shows the title screen over saves in different states and checks what it writes back: gifts, the
 * login record, lives and Java calls. Building the title does the daily bookkeeping, so each case
 * prepares its stored values first, then calls showTitle and reads the keys. Later cases also run
 * time forward and send taps and keys to the running scene.
 */
#include "core/screens/main_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "core/screens/screens_test.h"
#include "core/screens/title_keys.h"
#include "core/services/day_keys.h"
#include "core/services/life_keys.h"
#include "core/services/prop_keys.h"
#include "core/ui/loading_layers.h"
#include "engine/base/clock.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "sdk/sdk_keys.h"

namespace quintaro::testing {
namespace {

using namespace title_keys;

// Must match the position of Button_1 in the CSBs/MainScene.csb that ScreensTest writes.
constexpr engine::Vec2 kPlay{400, 300};

class MainSceneTest : public ScreensTest {
 protected:
  /// Builds the title screen and makes it the running scene.
  MainScene& showTitle() {
    auto built = MainScene::createScene();
    engine::Director::instance().replaceScene(built);
    frames(1);
    title = std::dynamic_pointer_cast<MainScene>(built->children().front());
    return *title;
  }
  /// A player who has played before, so that no first-run gift applies.
  void returningPlayer() {
    // Setting the first play time matters as much as the other two: without it the title treats
    // the save as an older player's and hands out gifts.
    kVersion.set(1);
    kFirstTime.set(false);
    keys::kFirstPlayTime.set(nowSeconds());
  }
  // tm_yday counts from 0, so the key runs from 1 for January 1 to 366 at the end of a leap year.
  int todayKey() const { return engine::clock::localTime().tm_yday + 1; }
  int lives() const { return keys::kLife.get(); }
  // Returns null while no curtain is up. The pointer is borrowed from the title's children.
  LoadingLayers* curtain() const {
    for (const auto& child : title->children()) {
      if (auto* found = dynamic_cast<LoadingLayers*>(child.get())) return found;
    }
    return nullptr;
  }

  // Replaced by each showTitle, so curtain() looks at the latest title only.
  engine::Ref<MainScene> title;
};

TEST_F(MainSceneTest, ANewInstallationGetsItsGiftsAndItsFirstDayAndTwoDaysLaterADayIsMissed) {
  showTitle();
  EXPECT_EQ(kVersion.get(), 1);
  EXPECT_EQ(keys::kFirstPlayTime.get(), nowSeconds());
  for (const StoredInt& prop : {kPropBombOut, kProp3BallChange, kPropTenBalls, kPropColorOut}) {
    EXPECT_EQ(prop.get(), 1) << prop.name;
  }
  EXPECT_FALSE(kFirstTime.get());
  EXPECT_EQ(kFirstDate.get(), "20260615");
  EXPECT_EQ(kIsNew.get(), "true");
  EXPECT_EQ(kDays.get(), "1");
  EXPECT_EQ(kThirtyDays.get(), "1");
  EXPECT_EQ(keys::kLastDayLoginDay.get(), todayKey());

  // The record gains a 0 for the missed day and a 1 for today, turning "1" into "101", while the
  // day count rises by one start, not by two days.
  advanceDays(2);
  showTitle();
  EXPECT_EQ(kIsNew.get(), "false");
  EXPECT_EQ(kDays.get(), "2");
  EXPECT_EQ(kThirtyDays.get(), "101");
  EXPECT_EQ(kFirstDate.get(), "20260615");
  EXPECT_EQ(kPropBombOut.get(), 1) << "the gifts are given once";
}

// With the first-run flags already used but no first play time stored, two of the props start at 2
// instead of 1.
TEST_F(MainSceneTest, AnOlderPlayerWithoutAFirstPlayTimeGetsTheirGiftsOnce) {
  kVersion.set(1);
  kFirstTime.set(false);
  showTitle();
  EXPECT_EQ(keys::kFirstPlayTime.get(), nowSeconds());
  EXPECT_EQ(kPropBombOut.get(), 2);
  EXPECT_EQ(kProp3BallChange.get(), 2);
  EXPECT_EQ(kPropTenBalls.get(), 1);
  EXPECT_EQ(kPropColorOut.get(), 1);
  EXPECT_EQ(kFirstDate.get(), "") << "only a first start records its date";

  // Emptied first, so a gift repeated on the second start would be visible.
  kPropBombOut.set(0);
  showTitle();
  EXPECT_EQ(kPropBombOut.get(), 0);
}

TEST_F(MainSceneTest, TheLoginDayIsRecordedOnceADayAndTheThirtyDayRecordFillsUp) {
  struct Case {
    const char* name;
    int daysAgo;  // since the last start
    std::string record;
    std::string recordAfter;
    const char* daysAfter;
  };
  const std::string full(30, '1');
  // A gap of n days appends n - 1 zeros and a 1, cut at 30 characters. From 28 characters a 5-day
  // gap has room for two zeros only, so today's 1 is lost. The day count still goes up on a full
  // record, but not on the same day.
  for (const Case& c : {
           Case{"same day", 0, "1", "1", "4"},
           Case{"two days later", 2, "1", "101", "5"},
           Case{"28 recorded, 5-day gap", 5, std::string(28, '1'), std::string(28, '1') + "00", "5"},
           Case{"full record", 3, full, full, "5"},
       }) {
    // A fresh save for each case keeps the previous record and gifts out of the next one.
    engine::Store::install(engine::Store::open("").store);
    returningPlayer();
    kDays.set("4");
    kThirtyDays.set(c.record);
    keys::kLastDayLoginDay.set(todayKey() - c.daysAgo);
    showTitle();
    EXPECT_EQ(kThirtyDays.get(), c.recordAfter) << c.name;
    EXPECT_EQ(kDays.get(), c.daysAfter) << c.name;
    EXPECT_EQ(keys::kLastDayLoginDay.get(), todayKey()) << c.name;
  }
}

TEST_F(MainSceneTest, ASavedLoginDayOrDayCountAtTheEndsOfAnIntIsTakenAsFarOff) {
  constexpr int kMost = std::numeric_limits<int>::max();
  returningPlayer();
  kDays.set(std::to_string(kMost));
  kThirtyDays.set("1");
  // Today's key minus this minimum does not fit in an int, and neither does one day more than
  // kMost. The gap must still count as long, and the day count must stay at its maximum.
  keys::kLastDayLoginDay.set(std::numeric_limits<int>::min());
  showTitle();
  EXPECT_EQ(kThirtyDays.get(), "1" + std::string(29, '0')) << "the gap runs past the thirtieth day";
  EXPECT_EQ(kDays.get(), std::to_string(kMost));
}

TEST_F(MainSceneTest, PlayActsOnceAfterTheIntroAndTheFirstLevelCostsFiveLivesDownToNone) {
  struct Case {
    int highest;
    int livesBefore;
    int livesAfter;
    int chapter;
  };
  // At highest level 0 the play costs five lives: 7 leaves 2, and 3 stops at 0 instead of going to
  // -2. At level 45 nothing is paid and the curtain gets chapter 1.
  for (Case c : {Case{0, 7, 2, 0}, Case{0, 3, 0, 0}, Case{45, 7, 7, 1}}) {
    engine::Store::install(engine::Store::open("").store);
    engine::input::Dispatcher::instance().reset();
    returningPlayer();
    sdk_keys::kHighestLevel.set(c.highest);
    keys::kLife.set(c.livesBefore);
    showTitle();

    seconds(1);
    tap(kPlay);
    EXPECT_EQ(curtain(), nullptr) << "the button sleeps for the first 2.1 s";
    // Brings the total to 2.5 s, past the 2.1 s in which the button ignores taps.
    seconds(1.5f);
    tap(kPlay);
    ASSERT_NE(curtain(), nullptr);
    EXPECT_EQ(curtain()->loadingType(), LOADING_LEAVE);
    EXPECT_EQ(curtain()->chapter(), c.chapter);
    EXPECT_EQ(lives(), c.livesAfter) << c.livesBefore;

    tap(kPlay);
    EXPECT_EQ(lives(), c.livesAfter) << "a second tap under the curtain pays nothing";
    // Counts the curtains as well, because curtain() returns the first one and would hide a
    // second.
    EXPECT_EQ(std::count_if(title->children().begin(), title->children().end(),
                            [](const auto& child) { return dynamic_cast<LoadingLayers*>(child.get()); }),
              1);
  }
}

TEST_F(MainSceneTest, BackTogglesTheExitAdvertisementUntilPlayAndEveryOtherKeyAsksForTheExitDialog) {
  returningPlayer();
  sdk_keys::kHighestLevel.set(10);  // far enough into the game for advertisements
  showTitle();
  // Drops whatever the title's start recorded, so the list below holds the key presses alone.
  javaCalls.clear();
  releaseKey(engine::input::Key::Back);
  releaseKey(engine::input::Key::Back);
  EXPECT_EQ(javaCalls,
            (std::vector<std::string>{"showNative(3, exit)", "GameOut()", "closeAd(4)", "GameOut()"}));

  // Play is accepted only after the intro, and Back falls silent only once play has been taken.
  seconds(2.5f);
  tap(kPlay);
  javaCalls.clear();
  releaseKey(engine::input::Key::Back);
  EXPECT_TRUE(javaCalls.empty());
  releaseKey(engine::input::Key::Other);
  EXPECT_EQ(javaCalls, (std::vector<std::string>{"GameOut()"}));
}

}  // namespace
}  // namespace quintaro::testing
