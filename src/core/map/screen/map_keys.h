#pragma once

#include "core/services/stored_key.h"
#include "core/shop/gifts/gift_keys.h"

/// Stored keys that the world map reads and writes.
namespace quintaro::map_keys {

using gift_keys::kGiftForNewTime;
/// The reveal of page N has been shown; written once, never cleared.
inline constexpr StoredBoolFamily kFirstShowMap{"FirstShowMap_", "", false};
using gift_keys::kNewcomerFreeTaken;

}  // namespace quintaro::map_keys
