#pragma once

#include "core/services/stored_key.h"

/// Stored keys of the gift packs, which the world map reads too.
namespace quintaro::gift_keys {

/// Levels started from the pre-level popup, all told; the revive offer's gift pack follows it.
inline constexpr StoredInt kPlayTimes{"playTimes", 0};
/// The adventure gift was taken.
inline constexpr StoredBool kAdventureGiftTaken{"libao_maoxian_haveget", false};
/// The free newcomer gift of the second day was taken.
inline constexpr StoredBool kNewcomerFreeTaken{"libao_xinshou24_haveget", false};
/// Set with the adventure gift.
inline constexpr StoredBool kFreeGiftTaken{"get_FreeGift", false};
/// The newcomer packs are on sale until one of them is bought.
inline constexpr StoredBool kNewcomerPackOnSale{"is6YuanGift", true};
/// Remote setting: 1 gives the newcomer pack 24 hours, anything else 31.
inline constexpr StoredInt kGiftForNewTime{"gift_for_new_time", 1};
/// Remote setting: 1 sells the small newcomer pack at 0.99, anything else at 1.99.
inline constexpr StoredInt kGiftForNewValue{"gift_for_new_value", 1};

}  // namespace quintaro::gift_keys
