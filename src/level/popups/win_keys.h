#pragma once

#include "core/services/stored_key.h"

namespace quintaro {

/// The best stars of each won level, 0 while it was never won.
inline constexpr StoredIntFamily kLevelStars{"LEVEL_", "_STAR", 0};
/// Set once each of the first levels is won, and once Next is pressed after winning it.
inline constexpr StoredBoolFamily kLevelCompleted{"complete_Lv", "", false};
inline constexpr StoredBoolFamily kLevelLeftByNext{"next_lv", "", false};
inline constexpr int kTrackedFirstLevels = 10;
/// The progress the win panel showed last time, by achievement.
inline constexpr StoredIntFamily kPanelShownProgress{"oldFinish", "", 0};

inline constexpr int kLastLevel = 400;
inline constexpr int kLevelsPerPage = 40;
/// The world-map page of a level, from 1.
constexpr int mapPage(int level) {
  return (level - 1) / kLevelsPerPage + 1;
}

}  // namespace quintaro
