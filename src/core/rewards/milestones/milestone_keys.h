#pragma once

#include "core/services/stored_key.h"

/// Stored keys that the star milestones read and write, beside the page counters of the
/// achievements.
namespace quintaro::milestone_keys {

/// Chains after a win that ended in a popup since the rating prompt last opened; the map's chain
/// and the milestones after a win add to it.
inline constexpr StoredInt kRateTimes{"rateTimes", 0};
/// Remote setting: at 1, a claimed milestone asks for an interstitial once the player is past
/// level 5.
inline constexpr StoredInt kStarRewardAds{"starReward", 0};

}  // namespace quintaro::milestone_keys
