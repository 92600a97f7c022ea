#pragma once

#include "core/services/life_clock.h"
#include "core/services/stored_key.h"

/// The stored life points and the life clock.
namespace quintaro::keys {

/// The current points; every read defaults to a full count.
inline constexpr StoredInt kLife{"life", kDefaultLifeCap};
inline constexpr StoredInt kMaxLife{"maxlife", kDefaultLifeCap};
inline constexpr StoredBool kFirstPlayGame{"isFirstPlayGame", true};
/// Milliseconds until the points are full, for the Java side's reminder; 0 when full or unlimited.
inline constexpr StoredInt kPushTime{"pushTime", 0};

inline constexpr StoredInt kRegenSeconds{"timenow", 0};
inline constexpr StoredInt kShopSeconds{"timeShopnow", 0};
inline constexpr StoredBool kNormalRegen{"istimeone", true};
inline constexpr StoredInt kUnlimitedSeconds{"timeOver", 0};

/// The local date and time of the last save. Each read defaults to the present, so that a first run
/// sees no time away.
inline constexpr StoredInt kSavedYear{"year", 0};
inline constexpr StoredInt kSavedMonth{"month", 0};
inline constexpr StoredInt kSavedDay{"day", 0};
inline constexpr StoredInt kSavedHour{"hour", 0};
inline constexpr StoredInt kSavedMinute{"min", 0};
inline constexpr StoredInt kSavedSecond{"second", 0};

}  // namespace quintaro::keys
