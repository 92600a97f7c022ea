/*
 * Drives an App through its destructor and through a trip to the background and back, then reads
 * the outcome from the recorded Java calls and the flags on the shared SDKUtil.
 */
#include "core/app/app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/screens/screens_test.h"
#include "core/services/life_keys.h"
#include "sdk/sdk_util.h"

namespace quintaro::testing {
namespace {

using AppTest = ScreensTest;

bool has(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST_F(AppTest, ShutdownTellsTheJavaSideWhenTheLivesWillBeFull) {
  struct Case {
    int lives;
    const char* call;
  };
  // Each life below 30 adds 60000: 29 lives give 60000 and 0 lives give 30 * 60000 = 1800000. At
  // 30 or more the value is 0, not negative.
  for (Case c : {Case{29, "Vitality(60000)"}, Case{0, "Vitality(1800000)"}, Case{30, "Vitality(0)"},
                 Case{45, "Vitality(0)"}}) {
    keys::kLife.set(c.lives);
    javaCalls.clear();
    { App app; }
    EXPECT_TRUE(has(javaCalls, c.call)) << c.lives;
  }
}

TEST_F(AppTest, AReturnWithoutAGameScreenRequestsNothingAndClearsBothFlags) {
  SDKUtil& sdk = SDKUtil::getInstance();
  for (bool adInFlight : {true, false}) {
    App app;
    app.didEnterBackground();
    EXPECT_TRUE(sdk.wentToBackground);
    sdk.adInFlight = adInFlight;
    // Cleared after the move to the background, so only calls made by the return count.
    javaCalls.clear();
    app.willEnterForeground();
    EXPECT_TRUE(javaCalls.empty()) << adInFlight;
    EXPECT_FALSE(sdk.adInFlight);
    EXPECT_FALSE(sdk.wentToBackground);
  }
}

}  // namespace
}  // namespace quintaro::testing
