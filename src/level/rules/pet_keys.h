#pragma once

#include "core/services/stored_key.h"

namespace quintaro {

/// "Pet1UnLock" to "Pet4UnLock": whether each pet may be taken into a level.
inline constexpr StoredBoolFamily kPetUnlocked{"Pet", "UnLock", false};
constexpr int kPetCount = 4;

/// Whether the player has any pet at all; without one, clears charge no pet energy.
inline bool anyPetUnlocked() {
  for (int pet = 1; pet <= kPetCount; ++pet) {
    if (kPetUnlocked.get(pet)) return true;
  }
  return false;
}

}  // namespace quintaro
