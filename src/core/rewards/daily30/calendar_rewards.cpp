/*
 * Maps a calendar day to what it pays. Days count from 0, so the 9th, 19th and 30th are 8, 18 and
 * 29; a day the switch doesn't name, even one past 29, pays the plain 200 coins.
 */
#include "core/rewards/daily30/calendar_rewards.h"

namespace quintaro {
namespace {

constexpr int kNinth = 8;
constexpr int kNineteenth = 18;
constexpr int kThirtieth = 29;
constexpr int kDayCoins = 200;

}  // namespace

bool isBigDay(int day) {
  return day == kNinth || day == kNineteenth || day == kThirtieth;
}

RewardBundle dayRewards(int day) {
  switch (day) {
    case kNinth:
      return {{REWARD_LIFE_TIME, 3600}, {REWARD_COIN, 1000}, {REWARD_PROP_BOMB_OUT, 2}};
    case kNineteenth:
      return {{REWARD_LIFE_TIME, 7200}, {REWARD_COIN, 1000}, {REWARD_PROP_TENBALLS, 2}};
    case kThirtieth:
      return {{REWARD_LIFE_TIME, 14400}, {REWARD_COIN, 2000}, {REWARD_ZUAN, 200}};
    default:
      return {{REWARD_COIN, kDayCoins}};
  }
}

}  // namespace quintaro
