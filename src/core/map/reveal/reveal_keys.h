#pragma once

#include "core/rewards/milestones/milestone_keys.h"
#include "core/rewards/prompts/prompt_keys.h"
#include "core/services/stored_key.h"
#include "core/shop/gifts/gift_keys.h"

/// Stored keys that the map's celebrations after a win read and write.
namespace quintaro::reveal_keys {

using gift_keys::kAdventureGiftTaken;
using prompt_keys::kHasRated;
/// Remote setting: the seven-day sign-in may open by itself after level 5.
inline constexpr StoredBool kDailyGuide{"dailyGuide", true};
/// The pet offer has not yet opened by itself.
inline constexpr StoredBool kPetSaleUnshown{"EstelSaleLayer_show", true};
/// The slot machine has not yet opened by itself.
inline constexpr StoredBool kFirstSpin{"firstSpin", true};
using milestone_keys::kRateTimes;
/// The pet the pre-level popup shows first.
inline constexpr StoredInt kNextChosenPet{"NextChoosePet", 0};

}  // namespace quintaro::reveal_keys
