/*
 * Holds the fixed table of the pre-level props and hands out its rows by index.
 */
#include "core/entry/pre_level_props.h"

#include <algorithm>

#include "core/services/prop_keys.h"
#include "core/ui/reward_types.h"

namespace quintaro {
namespace {

/// Only the prices, the reward and the currency are read; every other field is 0.
constexpr ShopGoods offer(int diamonds, int coins, int rewardType) {
  // Coins decide the payment: offer(0, 1000, ...) is paid in coins, offer(88, 0, ...) in diamonds.
  return {.diamondPrice = diamonds,
          .coinPrice = coins,
          .discount = 0,
          .rewardType = rewardType,
          .inStock = false,
          .paidInCoins = coins > 0};
}

// Row order is the prop index, which preLevelPropSelected, the slot tags and kPropSpotlightShown
// share, so rows must not be reordered alone.
const std::array<PreLevelProp, kPreLevelPropCount> kProps{{
    {kProp3BallChange, "Button_6", "Button_2", 4, offer(0, 1000, REWARD_PROP_3BALLCHANGE)},
    {kPropBombOut, "Button_7", "Button_2_0", 5, offer(0, 1000, REWARD_PROP_BOMB_OUT)},
    {kPropTenBalls, "Button_8", "Button_2_0_0", 9, offer(88, 0, REWARD_PROP_TENBALLS)},
    {kPropColorOut, "Button_9", "Button_2_0_0_0", 13, offer(0, 1000, REWARD_PROP_COLOR_OUT)},
}};

}  // namespace

const PreLevelProp& preLevelProp(int index) {
  // An index outside the table is clamped, so 7 gives the row of index 3 and -1 the first row.
  return kProps[static_cast<size_t>(std::clamp(index, 0, kPreLevelPropCount - 1))];
}

}  // namespace quintaro
