/*
 * Moves a settable local clock over day and year boundaries and checks what the daily gates, video
 * limits and stored moments make of it. The results go through the store, so the tests read the
 * keys as well as the answers. Days are numbered from 0 within the year, which makes January 1 the
 * special case.
 */
#include "core/services/calendar.h"

#include "core/services/common_tool.h"
#include "core/services/day_keys.h"
#include "services_test.h"

namespace quintaro {
namespace {

using CalendarTest = testing::ServicesTest;

TEST_F(CalendarTest, DayGateClosesForTheDayOfItsClaimAndOpensAcrossTheYearsEnd) {
  struct Case {
    int year;
    int storedOnDecember31;
  };
  // December 31 is day 364, or 365 in a leap year; January 1 is day 0, so its gate value is 1.
  for (Case c : {Case{2026, 365}, Case{2028, 366}}) {
    // A new store for the second year, or the claim of the first would still be there.
    engine::Store::install(engine::Store::open("").store);
    setLocal(c.year, 12, 31);
    EXPECT_TRUE(CommonTool::isDailyReady()) << "never claimed";
    keys::kSevenDaySignIn.claim();
    EXPECT_EQ(keys::kLastDailyDay.get(), c.storedOnDecember31);
    setLocal(c.year, 12, 31, 23, 59, 59);
    EXPECT_FALSE(CommonTool::isDailyReady());
    EXPECT_TRUE(CommonTool::isDaily30Ready()) << "the gates are apart";
    setLocal(c.year + 1, 1, 1, 0, 0, 1);
    EXPECT_TRUE(CommonTool::isDailyReady());
    keys::kSevenDaySignIn.claim();
    EXPECT_EQ(keys::kLastDailyDay.get(), 1);
    EXPECT_FALSE(CommonTool::isDailyReady());
  }
}

TEST_F(CalendarTest, DailyVideoLimitCountsThreeADayAndStartsAgainOnJanuaryFirst) {
  setLocal(2026, 12, 31, 22);
  EXPECT_TRUE(CommonTool::isLifeVideoReady());
  EXPECT_EQ(keys::kLifeVideo.day.get(-1), 364) << "the first check of the day stores it";
  keys::kLifeVideo.count.set(3);
  EXPECT_FALSE(CommonTool::isLifeVideoReady());
  EXPECT_TRUE(CommonTool::isVideoReady()) << "each video has its own count";

  setLocal(2027, 1, 1, 0, 5);
  EXPECT_TRUE(CommonTool::isLifeVideoReady());
  // The default of -1 tells a stored 0 from a day that was never stored.
  EXPECT_EQ(keys::kLifeVideo.day.get(-1), 0);
  EXPECT_EQ(keys::kLifeVideo.count.get(-1), 0);
  keys::kLifeVideo.count.set(3);
  EXPECT_FALSE(CommonTool::isLifeVideoReady());
}

TEST_F(CalendarTest, OnJanuaryFirstANeverWrittenVideoDayCountsAsTodayAndStoresNothing) {
  // January 1 is day 0, the same as an unwritten day counts as, so the check sees no new day and
  // has nothing to reset.
  setLocal(2027, 1, 1, 9);
  EXPECT_TRUE(CommonTool::isStepVideoReady());
  EXPECT_FALSE(keys::kStepVideo.day.exists());
  EXPECT_FALSE(keys::kStepVideo.count.exists());
}

TEST_F(CalendarTest, TimeSinceAStoredMomentIsMinusOneUntilOneIsStored) {
  EXPECT_EQ(CommonTool::getTimeDisparity(keys::kFirstPlayTime), -1);
  keys::kFirstPlayTime.set(CommonTool::getTime_t());
  advanceSeconds(7 * 24 * 3600 + 5);
  EXPECT_EQ(CommonTool::getTimeDisparity(keys::kFirstPlayTime), 7 * 24 * 3600 + 5);
}

}  // namespace
}  // namespace quintaro
