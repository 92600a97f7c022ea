#pragma once

#include <string_view>

/// Which family of faces a level button wears. The families are named after their pictures'
/// suffixes: 125 (pink), 3 and 4.
namespace quintaro::map {

enum class ButtonStyle { Style125, Style3, Style4 };

/// The family of a button's faces after a refresh and in the end look: in bands of 40 levels.
ButtonStyle buttonStyle(int level);
/// The family of the current-level look: in bands of 20 levels, so the level to play next may
/// wear another family than the other buttons of its page.
ButtonStyle currentStyle(int level);

/// The face of a won level of goal type 1 (free the birds) or 2 (water); empty for any other.
std::string_view goalFace(ButtonStyle style, int gameType);
/// The layout of the current-level look.
std::string_view currentLookLayout(ButtonStyle style);

inline constexpr std::string_view kLockFace = "CSBs/LevelButtons/levelsMainUnlock.png";
inline constexpr std::string_view kFilledStar = "star.png";

}  // namespace quintaro::map
