#pragma once

#include "core/services/stored_key.h"

namespace quintaro {

/// Remote settings: how many wins apart an interstitial is asked for after a win, for players whose
/// highest level is 6 to 30 and 31 or more. The game only reads them.
inline constexpr StoredInt kInterval6{"interval_6", 2};
inline constexpr StoredInt kInterval30{"interval_30", 1};

/// The wins between two interstitials for a player whose highest level won is `highestLevel`:
/// none below level 6 (0), `interval6` up to level 30, `interval30` from 31 on.
int interstitialInterval(int highestLevel, int interval6, int interval30);

/// Whether the win that follows `earlierWins` wins since the title screen asks for an
/// interstitial. An interval below 1 turns them off.
bool interstitialDue(int highestLevel, int earlierWins, int interval6, int interval30);

}  // namespace quintaro
