#pragma once

#include "core/services/stored_key.h"

/// Stored keys that the world map reads and writes.
namespace quintaro::map_keys {

/// Remote setting: 1 gives the newcomer pack 24 hours, anything else 31.
inline constexpr StoredInt kGiftForNewTime{"gift_for_new_time", 1};
/// The reveal of page N has been shown; written once, never cleared.
inline constexpr StoredBoolFamily kFirstShowMap{"FirstShowMap_", "", false};
/// The free newcomer gift of the second day was taken.
inline constexpr StoredBool kNewcomerFreeTaken{"libao_xinshou24_haveget", false};

}  // namespace quintaro::map_keys
