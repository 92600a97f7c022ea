#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/prop_keys.h"
#include "core/services/stored_key.h"
#include "engine/base/handle.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace quintaro {

/// What a reward grants. Every grant of the game names one of these.
enum REWARD_TYPE : int32_t {
  REWARD_COIN = 0,
  REWARD_PROP_COLOR = 1,
  REWARD_PROP_VINE = 2,
  REWARD_PROP_BOMB = 3,
  REWARD_LIFE = 4,
  /// `count` is seconds of unlimited lives.
  REWARD_LIFE_TIME = 5,
  /// Thirty minutes of unlimited lives, whatever the count.
  REWARD_LIFE_30MIN = 6,
  REWARD_ZUAN = 7,
  REWARD_PROP_BOMB_OUT = 8,
  REWARD_PROP_TENBALLS = 9,
  REWARD_PROP_3BALLCHANGE = 10,
  REWARD_PROP_COLOR_OUT = 11,
};

/// One reward: its type and amount. A bundle is a sequence of them, granted in order.
struct GetReward {
  int32_t type = REWARD_COIN;
  int32_t count = 0;
};
using RewardBundle = std::vector<GetReward>;

/// Adds the reward to its stored counter (or to the life points) and posts its notification.
void grantReward(GetReward reward);

/// The reward's picture at its own scale, as the reward popup and the chest show it.
engine::Ref<engine::Sprite> rewardPicture(int type);
/// The picture's own scale (the coin's picture is drawn large and shown at half).
float rewardPictureScale(int type);
/// The text under the picture: the count, a duration for timed lives, a space for 30 minutes.
std::string rewardCountText(GetReward reward);
/// The count label in the rewards' font.
engine::Ref<engine::Label> rewardCountLabel(GetReward reward);

/// Loads the sheets that hold the rewards' sprite frames, when not already loaded.
void loadRewardSheets();

inline constexpr StoredInt kCoinBalance{"Coin", 0};
inline constexpr StoredInt kDiamondBalance{"Zuan", 0};

inline constexpr std::string_view kLibaoClose = "libao_close";
inline constexpr std::string_view kCoinReward = "_coin_reward";
/// Posted after coins or diamonds are spent or bought: the balances shown refresh.
inline constexpr std::string_view kCoinChange = "coinChange";
/// Posted after props are bought before a level: the pre-level popup refreshes its counts.
inline constexpr std::string_view kPropChange = "propChange";
inline constexpr std::string_view kRewardSound = "Sounds/reward.mp3";
inline constexpr std::string_view kRewardFont = "fonts/guanka.fnt";

}  // namespace quintaro
