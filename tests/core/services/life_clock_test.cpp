/*
 * Feeds catchUp a clock, a number of points, a cap and two local times, and checks the points it
 * returns and the clock it changes in place. Time away either counts on from the saved counters
 * or, when the two stamps do not allow that, causes a reset with full points and new deals. No
 * store or running scene takes part, so the cases are plain numbers.
 */
#include "core/services/life_clock.h"

#include <gtest/gtest.h>

#include <limits>

namespace quintaro {
namespace {

using calendar::LocalStamp;

// The cases below fill the fields by position, so a field added or moved here shifts their values.
struct Away {
  const char* name = nullptr;
  LocalStamp saved;
  LocalStamp now;
  int lifeBefore = 0;
  int regenBefore = 0;
  bool reset = false;
  int lifeAfter = 0;
  int regenAfter = 0;
};

TEST(LifeClockCatchUp, CountsTheTimeAwayOrStartsAfresh) {
  // A point takes 60 s. In the same-day case 310 s away and the 30 s already counted make 340 s:
  // five points, 12 to 17, with 40 s carried over. Over new year's eve 150 s give two points and
  // leave 30 s.
  const Away cases[] = {
      {"first run", {2026, 6, 15, 10, 0, 0}, {2026, 6, 15, 10, 0, 0}, 12, 30, false, 12, 30},
      {"same day", {2026, 6, 15, 10, 0, 0}, {2026, 6, 15, 10, 5, 10}, 12, 30, false, 17, 40},
      {"January's last day", {2026, 1, 31, 23, 59, 0}, {2026, 2, 1, 0, 1, 0}, 12, 0, false, 14, 0},
      {"a day before a month's end", {2026, 1, 30, 23, 59, 0}, {2026, 2, 1, 0, 1, 0}, 12, 0, true, 30, 0},
      {"February 28 of a leap year", {2028, 2, 28, 23, 0, 0}, {2028, 3, 1, 0, 0, 0}, 12, 0, true, 30, 0},
      {"February 29", {2028, 2, 29, 23, 59, 0}, {2028, 3, 1, 0, 0, 0}, 12, 0, false, 13, 0},
      {"February 28 of another year", {2027, 2, 28, 23, 59, 0}, {2027, 3, 1, 0, 0, 0}, 12, 0, false, 13, 0},
      {"new year's eve", {2026, 12, 31, 23, 58, 0}, {2027, 1, 1, 0, 0, 30}, 12, 0, false, 14, 30},
      {"two new years", {2026, 12, 31, 23, 58, 0}, {2028, 1, 1, 0, 0, 30}, 12, 0, true, 30, 0},
      {"three days", {2026, 6, 5, 10, 0, 0}, {2026, 6, 8, 9, 0, 0}, 12, 0, false, 30, 0},
      {"exactly two days", {2026, 6, 5, 10, 0, 0}, {2026, 6, 7, 10, 0, 0}, 12, 0, true, 30, 0},
      {"clock set back an hour", {2026, 6, 15, 10, 0, 0}, {2026, 6, 15, 9, 0, 0}, 12, 30, true, 30, 0},
      {"clock set back a day", {2026, 6, 15, 10, 0, 0}, {2026, 6, 14, 11, 0, 0}, 12, 30, true, 30, 0},
      {"December to March", {2026, 12, 10, 10, 0, 0}, {2026, 3, 10, 11, 0, 0}, 12, 0, false, 30, 0},
      {"same month a year on", {2026, 6, 15, 10, 0, 0}, {2027, 6, 15, 10, 0, 0}, 12, 0, true, 30, 0},
      // Points above the cap were bought or won: starting afresh keeps them.
      {"reset above the cap", {2026, 6, 15, 10, 0, 0}, {2026, 6, 15, 9, 0, 0}, 35, 30, true, 35, 0},
      {"caught up above the cap", {2026, 6, 15, 10, 0, 0}, {2026, 6, 15, 11, 0, 0}, 35, 30, false, 35, 30},
  };
  for (const Away& c : cases) {
    // The deal counter starts at 100 so that its return to 0 on a reset can be seen.
    LifeClock clock{.regenSeconds = c.regenBefore, .shopSeconds = 100};
    CatchUp caught = catchUp(clock, c.lifeBefore, kDefaultLifeCap, c.saved, c.now);
    EXPECT_EQ(caught.reset, c.reset) << c.name;
    EXPECT_EQ(caught.life, c.lifeAfter) << c.name;
    EXPECT_EQ(clock.regenSeconds, c.regenAfter) << c.name;
    EXPECT_TRUE(clock.normalRegen) << c.name;
    if (c.reset) {
      EXPECT_TRUE(caught.dealsDue) << c.name;
      EXPECT_EQ(clock.shopSeconds, 0) << c.name;
    }
  }
}

TEST(LifeClockCatchUp, MovesTheDealPeriodOnAndDrawsNewDealsWhenItRunsOut) {
  LocalStamp saved{2026, 6, 15, 10, 0, 0};
  LifeClock clock{.shopSeconds = 100};
  EXPECT_FALSE(catchUp(clock, 12, 30, saved, {2026, 6, 15, 10, 5, 10}).dealsDue);
  EXPECT_EQ(clock.shopSeconds, 410);

  // 310 s away bring the counter exactly to the period's length, which already counts as run out.
  clock.shopSeconds = kShopRefreshSeconds - 310;
  EXPECT_TRUE(catchUp(clock, 12, 30, saved, {2026, 6, 15, 10, 5, 10}).dealsDue);
  EXPECT_EQ(clock.shopSeconds, 0);
}

TEST(LifeClockCatchUp, AnUnlimitedPeriodRunsOnOrEndsWhileAway) {
  LocalStamp saved{2026, 6, 15, 10, 0, 0};
  // During an unlimited period regenSeconds counts the part of it that has passed: 1200 s and 300
  // s away make 1500 of 1800, and no points are added.
  LifeClock running{.normalRegen = false, .regenSeconds = 1200, .unlimitedSeconds = 1800};
  EXPECT_EQ(catchUp(running, 12, 30, saved, {2026, 6, 15, 10, 5, 0}).life, 12);
  EXPECT_FALSE(running.normalRegen);
  EXPECT_EQ(running.regenSeconds, 1500);

  // 600 s were left; 700 s away leave 100 s of regeneration.
  LifeClock ending{.normalRegen = false, .regenSeconds = 1200, .unlimitedSeconds = 1800};
  EXPECT_EQ(catchUp(ending, 12, 30, saved, {2026, 6, 15, 10, 11, 40}).life, 13);
  EXPECT_TRUE(ending.normalRegen);
  EXPECT_EQ(ending.regenSeconds, 40);

  LifeClock afresh{.normalRegen = false, .regenSeconds = 1200, .unlimitedSeconds = 1800};
  EXPECT_TRUE(catchUp(afresh, 12, 30, saved, {2026, 6, 15, 9, 0, 0}).reset);
  EXPECT_TRUE(afresh.normalRegen) << "a reset ends the period";
}

TEST(LifeClockCatchUp, CountersASaveHoldsAtTheEndOfAnIntCountWithoutWrapping) {
  LocalStamp saved{2026, 6, 15, 10, 0, 0}, later{2026, 6, 15, 11, 0, 0};
  constexpr int kMost = std::numeric_limits<int>::max();
  // An hour added to either counter does not fit an int, and signed overflow is undefined in C++,
  // so a plain int sum could not give the results below.
  LifeClock regenerating{.regenSeconds = kMost, .shopSeconds = kMost};
  CatchUp caught = catchUp(regenerating, 12, 30, saved, later);
  EXPECT_EQ(caught.life, 30) << "a count that long is past the cap";
  EXPECT_TRUE(caught.dealsDue);
  EXPECT_GE(regenerating.regenSeconds, 0);
  EXPECT_LT(regenerating.regenSeconds, regenerating.secondsPerLife);

  // 10 s of the period are left, so 3590 s of the hour go to regeneration: 59 points, which the
  // cap cuts to 30.
  LifeClock unlimited{.normalRegen = false, .regenSeconds = kMost - 10, .unlimitedSeconds = kMost};
  EXPECT_EQ(catchUp(unlimited, 12, 30, saved, later).life, 30);
  EXPECT_TRUE(unlimited.normalRegen) << "the period ended while away";
}

}  // namespace
}  // namespace quintaro
