/*
 * Runs the life system and the global counters second by second on a running scene and checks both
 * their fields and what they store. Points live in the store and the clock's counters in the
 * LifeSystem object; setEndTime and timeAndTime save that clock for the catch-up after time away.
 * seconds() plays out the ticks, while setLocal() moves the wall clock that the catch-up compares,
 * so a test of one leaves the other still.
 */
#include "core/services/life_system.h"

#include <limits>

#include "core/services/global_schedule.h"
#include "core/services/life_keys.h"
#include "core/services/shop_deals.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "services_test.h"

namespace quintaro {
namespace {

/// The life system is made once per process; each test sets the clock it starts from.
class LifeSystemTest : public testing::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    life = LifeSystem::getInstance();
    static_cast<LifeClock&>(*life) = LifeClock{};
    // The store and the 10:00 wall clock from the base must be there by now, since this saves the
    // moment from which timeAndTime counts.
    life->setEndTime();
  }
  void TearDown() override {
    // The object outlives the fixture, so a running period would reach the next test that uses it.
    static_cast<LifeClock&>(*life) = LifeClock{};
    ServicesTest::TearDown();
  }

  /// Marks every deal as sold and undiscounted, so that a new draw shows.
  static void sellOutDeals() {
    for (int n = 0; n < static_cast<int>(kDrawnDiscounts.size()); ++n) kDealInStock.set(n, false);
  }
  static bool dealsWereDrawn() { return kDealInStock.get(2, false); }

  LifeSystem* life = nullptr;
};

TEST_F(LifeSystemTest, APointComesBackEveryMinuteBelowTheCap) {
  keys::kLife.set(12);
  life->regenSeconds = 58;
  seconds(2);
  EXPECT_EQ(life->getLife(), 13);
  EXPECT_EQ(life->regenSeconds, 0);
  // 17 points are missing at 60 s each, in milliseconds: 1,020,000. The next second of
  // regeneration takes 1,000 off.
  EXPECT_EQ(keys::kPushTime.get(), 17 * 60 * 1000);
  seconds(1);
  EXPECT_EQ(keys::kPushTime.get(), (17 * 60 - 1) * 1000);

  keys::kLife.set(29);
  life->regenSeconds = 59;
  seconds(1);
  EXPECT_EQ(life->getLife(), 30);
  EXPECT_EQ(keys::kPushTime.get(), 0);
}

TEST_F(LifeSystemTest, PointsAboveTheCapStayAndOnlyPayingLowersThem) {
  keys::kLife.set(35);
  life->regenSeconds = 20;
  seconds(3);
  EXPECT_EQ(life->getLife(), 35);
  // Above the cap no point is on its way, so the 20 s already counted are dropped.
  EXPECT_EQ(life->regenSeconds, 0);
  EXPECT_EQ(keys::kPushTime.get(), 0);
  life->addLife(-5);
  EXPECT_EQ(life->getLife(), 30);
  life->addLife(-40);
  EXPECT_EQ(life->getLife(), 0);
}

TEST_F(LifeSystemTest, CountsASaveHoldsFarFromTheUsualNeitherWrapNorGoBelowNothing) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // The cap minus this value does not fit an int; counted as 0 points it gives 30 x 60 s, less the
  // second that has passed.
  keys::kLife.set(std::numeric_limits<int>::min());
  seconds(1);
  EXPECT_EQ(keys::kPushTime.get(), (30 * 60 - 1) * 1000) << "below nothing, the whole cap is missing";

  life->lifeCap = kMost;
  keys::kLife.set(0);
  seconds(1);
  EXPECT_EQ(keys::kPushTime.get(), kMost) << "the reminder is as far off as it can be";
  keys::kLife.set(kMost - 1);
  life->addLife(5);
  EXPECT_EQ(life->getLife(), kMost);
}

TEST_F(LifeSystemTest, ItTicksOnAcrossAChangeOfScene) {
  keys::kLife.set(10);
  life->regenSeconds = 0;
  seconds(30);
  // The 30 s counted so far must survive the change: a count begun anew would end near 30 s and
  // give no point.
  engine::Director::instance().replaceScene(engine::Scene::create());
  // A little over the minute: frame steps of 1/60 s do not add up to it exactly.
  seconds(30.5f);
  EXPECT_EQ(life->getLife(), 11);
}

TEST_F(LifeSystemTest, TheDealPeriodRunningOutDuringPlayDrawsNewDeals) {
  sellOutDeals();
  life->shopSeconds = kShopRefreshSeconds - 2;
  seconds(1);
  EXPECT_FALSE(dealsWereDrawn());
  seconds(1);
  EXPECT_EQ(life->shopSeconds, 0);
  EXPECT_TRUE(dealsWereDrawn());
}

TEST_F(LifeSystemTest, AnUnlimitedPeriodEndsAfterItsLength) {
  keys::kLife.set(10);
  life->addTimes(3);
  seconds(2);
  EXPECT_FALSE(life->normalRegen);
  EXPECT_EQ(keys::kPushTime.get(), 0);
  seconds(1);
  EXPECT_TRUE(life->normalRegen);
  EXPECT_EQ(life->regenSeconds, 0);
  EXPECT_EQ(life->getLife(), 10) << "no points are given for the period";
}

TEST_F(LifeSystemTest, AddTimesStartsAPeriodOrLengthensTheRunningOne) {
  life->set30Min();
  seconds(5);
  life->addTimes(3600);
  EXPECT_EQ(life->unlimitedSeconds, 5400);
  EXPECT_EQ(life->regenSeconds, 5);

  life->normalRegen = true;
  life->regenSeconds = 17;
  life->addTimes(3600);
  EXPECT_EQ(life->unlimitedSeconds, 3600);
  EXPECT_EQ(life->regenSeconds, 0);
}

TEST_F(LifeSystemTest, StartingOrLengtheningAPeriodSavesTheWholeClock) {
  // Saved at 10:00 with 30 s counted; 20 minutes of play follow without a save.
  life->regenSeconds = 30;
  life->setEndTime();
  setLocal(2026, 6, 15, 10, 20, 0);
  // The unary plus turns each lambda into a plain function pointer, which gives the list one
  // element type.
  for (auto start : {+[](LifeSystem& l) { l.set30Min(); }, +[](LifeSystem& l) { l.addTimes(600); }}) {
    // Without this the second start would lengthen the first one's period instead of beginning its
    // own.
    life->normalRegen = true;
    start(*life);
    EXPECT_FALSE(keys::kNormalRegen.get());
    EXPECT_EQ(keys::kUnlimitedSeconds.get(), life->unlimitedSeconds);
    EXPECT_EQ(keys::kRegenSeconds.get(), 0);
    EXPECT_EQ(keys::kSavedMinute.get(), 20) << "the period starts at 10:20, not 10:00";

    // After a crash, the catch-up counts from the start of the period.
    LifeClock restored{.normalRegen = keys::kNormalRegen.get(),
                       .regenSeconds = keys::kRegenSeconds.get(),
                       .unlimitedSeconds = keys::kUnlimitedSeconds.get()};
    // Five minutes from 10:20 make 300 s. Had the saved minute stayed 0, 1500 s would count and
    // the 600 s period would be over.
    catchUp(restored, 12, 30, {2026, 6, 15, 10, keys::kSavedMinute.get(), 0}, {2026, 6, 15, 10, 25, 0});
    EXPECT_FALSE(restored.normalRegen);
    EXPECT_EQ(restored.regenSeconds, 300);
  }
}

TEST_F(LifeSystemTest, CatchUpOnReturnAddsThePointsDueAndSaves) {
  keys::kLife.set(12);
  life->regenSeconds = 30;
  life->shopSeconds = 1000;
  life->setEndTime();
  setLocal(2026, 6, 15, 10, 5, 10);
  life->timeAndTime();
  EXPECT_EQ(life->getLife(), 17);
  EXPECT_EQ(life->regenSeconds, 40);
  EXPECT_EQ(life->shopSeconds, 1310);
  EXPECT_EQ(keys::kRegenSeconds.get(), 40);
  EXPECT_EQ(keys::kSavedMinute.get(), 5);
}

TEST_F(LifeSystemTest, AClockSetBackFillsThePointsAndDrawsNewDeals) {
  keys::kLife.set(3);
  sellOutDeals();
  setLocal(2026, 6, 15, 9, 0, 0);
  life->timeAndTime();
  EXPECT_EQ(life->getLife(), 30);
  EXPECT_TRUE(dealsWereDrawn());
}

using GlobalScheduleTest = testing::ServicesTest;

TEST_F(GlobalScheduleTest, CountersGrowEverySecondAreStoredAndReset) {
  // start() takes up what is stored, so this comes first: 5 and three ticks make 8. The life
  // counter, with nothing stored, begins at 180.
  keys::kSpinSeconds.set(5);
  GlobalSchedule::start(1, 0);
  seconds(3);
  EXPECT_EQ(GlobalSchedule::getPlayTimes(), 8);
  EXPECT_EQ(GlobalSchedule::getlifeCDTime(), 183);
  EXPECT_EQ(keys::kDiamondVideoCooldown.get(), 183);

  GlobalSchedule::reset();
  GlobalSchedule::resetlife();
  // This write does not reach the running count, which goes on from 183 to 185 and is stored over
  // it.
  keys::kDiamondVideoCooldown.set(0);
  engine::Director::instance().replaceScene(engine::Scene::create());
  seconds(2);
  EXPECT_EQ(keys::kSpinSeconds.get(), 2);
  EXPECT_EQ(GlobalSchedule::getlifeCDTime(), 2);
  EXPECT_EQ(keys::kDiamondVideoCooldown.get(), 185) << "a write from outside lasts only to the next tick";

  GlobalSchedule::stop();
  seconds(2);
  EXPECT_EQ(GlobalSchedule::getPlayTimes(), 2);
}

TEST_F(GlobalScheduleTest, ACounterAtTheTopOfAnIntStaysThere) {
  constexpr int kMost = std::numeric_limits<int>::max();
  keys::kSpinSeconds.set(kMost);
  keys::kLifeVideoCooldown.set(kMost - 1);
  GlobalSchedule::start(1, 0);
  seconds(3);
  EXPECT_EQ(GlobalSchedule::getPlayTimes(), kMost);
  EXPECT_EQ(GlobalSchedule::getlifeCDTime(), kMost);
  GlobalSchedule::stop();
}

}  // namespace
}  // namespace quintaro
