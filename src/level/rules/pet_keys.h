#pragma once

#include "core/shop/pets/pet_type.h"

namespace quintaro {

/// Whether the player has any pet at all; without one, clears charge no pet energy.
inline bool anyPetUnlocked() {
  for (int pet = 1; pet <= kPetCount; ++pet) {
    if (kPetUnlocked.get(pet)) return true;
  }
  return false;
}

}  // namespace quintaro
