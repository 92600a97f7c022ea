#pragma once

#include <array>
#include <string_view>

#include "core/services/stored_key.h"

namespace quintaro {

/// What each pet brings to its skill, by pet type (0 frog, 1 rabbit, 2 chick, 3 elf).
struct PetSkill {
  /// The meter's animations: the prefix numbered 1 to 6 for the stages, then "6_2" for the full
  /// meter, looping.
  std::string_view meterAnimation;
  /// Set once the first-time spotlight has pointed at the meter.
  StoredBool guideShown;
  /// The skill's title, a frame of the HUD's sheet.
  std::string_view title;
};

inline constexpr int kElfPetType = 3;

inline constexpr std::array<PetSkill, 4> kPetSkills{{
    {"chongwu", {"frogguide", false}, "bombText.png"},
    {"chongwu", {"rabbitguide", false}, "tunderText.png"},
    {"chongwu", {"chickguide", false}, "fireText.png"},
    {"jingling", {"elfguide", false}, "JLText.png"},
}};

/// The free skill charges left to each pet, by pet type; the skill-charge popup takes them.
inline constexpr StoredIntFamily kFreeSkillCharges{"first_guide_jineng_", "", 3};

/// A full meter: the pet's skill fires.
inline constexpr int kSkillReadyStage = 7;

/// The pet taken into the level, as an index of the tables above (an unknown one is the frog).
int selectedPetType();

}  // namespace quintaro
