#pragma once

#include "core/services/stored_key.h"
#include "core/ui/reward_types.h"

namespace quintaro {

/// Thirty-day sign-in claims made so far. Never reset: the day of the next claim is its value
/// modulo the thirty days of the calendar.
inline constexpr StoredInt kContinue30Day{"continue30Day", 0};

inline constexpr int kCalendarDays = 30;

/// The 9th, the 19th and the 30th day pay a bundle in a chest; the others 200 coins.
bool isBigDay(int day);

/// What day `day` of the calendar (0 to 29) pays, in the order it is granted.
RewardBundle dayRewards(int day);

}  // namespace quintaro
