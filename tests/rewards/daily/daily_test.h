#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/map/screen/level_scene.h"
#include "core/rewards/daily/daily_layer.h"
#include "core/services/common_tool.h"
#include "core/services/day_keys.h"
#include "core/ui/get_reward_layers.h"
#include "engine/base/clock.h"
#include "engine/ui/button.h"
#include "map/map_screen_test.h"

namespace quintaro::testing {

/// The seven-day sign-in on the world map, with the calendar under the test's control: each day is
/// set with `setWallClock`, and the clock moves with the frames.
class DailyTest : public MapScreenTest {
 protected:
  static constexpr int64_t kDay = 86400;
  /// 12:00 UTC on 26 December 2026, the 360th day of the year.
  static constexpr int64_t kDec26Noon = 1798286400;

  void SetUp() override {
    MapScreenTest::SetUp();
    setWallClock(kDec26Noon);
    firstPlayedSecondsAgo(30 * kDay);
  }

  static void firstPlayedSecondsAgo(int64_t seconds) {
    keys::kFirstPlayTime.set(CommonTool::getTime_t() - seconds);
  }

  /// The map entered from the title screen with `highest` levels won.
  LevelScene& fromTitle(int highest = 10) {
    sdk_keys::kHighestLevel.set(highest);
    return enterMap(LEVEL_TYPE_FROM_MENU, highest + 1);
  }

  DailyLayer* daily() const {
    return dynamic_cast<DailyLayer*>(map->childByTag(LevelScene::kDailyTag).get());
  }

  static GetRewardLayers* rewardPopupOf(DailyLayer& popup) {
    GetRewardLayers* found = nullptr;
    for (const auto& child : popup.children()) {
      if (auto* reward = dynamic_cast<GetRewardLayers*>(child.get())) found = reward;
    }
    return found;
  }

  /// Runs until the reward popup of `popup` has gone, at most 10 s.
  void untilRewardGone(DailyLayer& popup) {
    for (int i = 0; i < 20 && rewardPopupOf(popup); ++i) seconds(0.5f);
    EXPECT_EQ(rewardPopupOf(popup), nullptr);
  }

  /// Which day marks show, as a row of 0 and 1 from day 1 to day 7.
  static std::string marksShown(DailyLayer& popup) {
    std::string shown;
    for (int day = 1; day <= 7; ++day)
      shown += popup.child("day" + std::to_string(day))->isVisible() ? '1' : '0';
    return shown;
  }

  void tapClose(DailyLayer& popup) { tapNode(*popup.closeButton); }

  /// How often the game told the Java side something containing `what`.
  size_t callsOf(std::string_view what) const {
    return static_cast<size_t>(std::ranges::count_if(
        javaCalls, [&](const std::string& call) { return call.find(what) != std::string::npos; }));
  }

 private:
};

}  // namespace quintaro::testing
