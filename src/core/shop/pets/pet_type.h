#pragma once

#include "core/services/stored_key.h"

namespace quintaro {

/// The four pets. The number is the pet taken into a level, the stored "NextChoosePet", the kind of
/// a skill charge and the text that "Buy_Pet" carries.
enum PetType : int {
  PET_FROG = 0,
  PET_RABBIT = 1,
  PET_CHICK = 2,
  PET_ELF = 3,
};
constexpr int kPetCount = 4;

/// "Pet1UnLock" to "Pet4UnLock", numbered by `PetType` + 1: whether each pet is owned and may be
/// taken into a level. Never written false.
inline constexpr StoredBoolFamily kPetUnlocked{"Pet", "UnLock", false};

/// The number of `pet` in its unlock flag and its animation folder: 1 frog to 4 elf.
constexpr int petNumber(PetType pet) {
  return static_cast<int>(pet) + 1;
}

}  // namespace quintaro
