#pragma once

#include "core/services/stored_key.h"

/// Stored keys of the seven-day sign-in.
namespace quintaro::daily_keys {

/// Claims made in the current cycle, 0 to 7; the claim after the seventh starts the cycle again.
inline constexpr StoredInt kContinueDay{"continueDay", 0};
/// Set once, the first time the sign-in is closed.
inline constexpr StoredBool kClosedOnce{"close_7Reward", false};

}  // namespace quintaro::daily_keys
