/*
 * Replaces the engine's wall clock with a count of microseconds that moves only through setLocal
 * and advanceSeconds, so playing frames leaves the time of day where it is.
 */
#pragma once

#include <ctime>

#include "engine/base/clock.h"
#include "engine/store/store.h"
#include "support/scene_test.h"

namespace quintaro::testing {

/// A running scene, an empty save and a wall clock that the test sets, in local time.
class ServicesTest : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Store::install(engine::Store::open("").store);
    setLocal(2026, 6, 15, 10, 0, 0);
    engine::clock::setSource([this] { return micros_; });
  }
  void TearDown() override {
    // The source captures this fixture and must not outlive it.
    engine::clock::setSource({});
    SceneTest::TearDown();
  }

  void setLocal(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // -1 lets mktime work out whether daylight saving time applies on that date.
    local.tm_isdst = -1;
    micros_ = static_cast<int64_t>(std::mktime(&local)) * 1'000'000;
  }
  void advanceSeconds(int64_t seconds) { micros_ += seconds * 1'000'000; }

 private:
  int64_t micros_ = 0;
};

}  // namespace quintaro::testing
