#pragma once

#include "core/services/stored_key.h"
#include "level/rules/pet_keys.h"

/// The stored keys of the way into a level.
namespace quintaro::entry_keys {

/// "play_lv2" to "play_lv10": the level was started at least once.
inline constexpr StoredBoolFamily kPlayedLevel{"play_lv", "", false};
/// The pet last taken into a level, a pet type (0 to 3); the carousel opens on it.
inline constexpr StoredInt kNextChoosePet{"NextChoosePet", 0};
/// "unlockPropOut_0" to "_3": the first-time spotlight of a pre-level prop was shown.
inline constexpr StoredBoolFamily kPropSpotlightShown{"unlockPropOut_", "", false};
/// The stored pet choice as a pet type; a value outside the four pets means the frog.
inline int storedPetChoice() {
  int pet = kNextChoosePet.get();
  return pet >= 0 && pet < kPetCount ? pet : 0;
}
/// Remote setting: while 0, every popup opens with no prop taken.
inline constexpr StoredInt kPropsUseControl{"props_use_control", 1};
/// The swap card of level 3 is still to be shown; a prop spotlight makes it redundant.
inline constexpr StoredBool kLevel3Guide{"guide3", true};

}  // namespace quintaro::entry_keys
