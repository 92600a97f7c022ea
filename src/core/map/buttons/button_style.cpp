/*
 * Maps a level number to a style family, and a family to the picture or layout path the button
 * loads, keeping no state between calls.
 */
#include "core/map/buttons/button_style.h"

namespace quintaro::map {

// Levels up to 80 and 161 to 200 give Style125, 81 to 120 Style3, and 121 to 160 and 201 upwards
// Style4; the second test relies on the first having taken the low levels.
ButtonStyle buttonStyle(int level) {
  if (level <= 80 || (level >= 161 && level <= 200)) return ButtonStyle::Style125;
  if (level <= 120) return ButtonStyle::Style3;
  return ButtonStyle::Style4;
}

// Level 50 gives Style3 here but Style125 from buttonStyle.
ButtonStyle currentStyle(int level) {
  if (level <= 40 || (level >= 81 && level <= 100)) return ButtonStyle::Style125;
  if (level <= 60) return ButtonStyle::Style3;
  return ButtonStyle::Style4;
}

std::string_view goalFace(ButtonStyle style, int gameType) {
  constexpr int kBirds = 1;
  constexpr int kWater = 2;
  if (gameType == kWater) {
    switch (style) {
      case ButtonStyle::Style125:
        return "waterButton125.png";
      case ButtonStyle::Style3:
        return "waterButton3.png";
      case ButtonStyle::Style4:
        return "waterButton4.png";
    }
  }
  if (gameType == kBirds) {
    switch (style) {
      case ButtonStyle::Style125:
        return "CSBs/LevelButtons/levelsMain.png";
      case ButtonStyle::Style3:
        return "CSBs/LevelButtons/levelsMain3.png";
      case ButtonStyle::Style4:
        return "CSBs/LevelButtons/levelsMain4.png";
    }
  }
  return {};
}

std::string_view currentLookLayout(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Style125:
      return "CSBs/LevelButton_125danqian.csb";
    case ButtonStyle::Style3:
      return "CSBs/LevelButton_3danqian.csb";
    case ButtonStyle::Style4:
      return "CSBs/LevelButton_4danqian.csb";
  }
  return {};
}

}  // namespace quintaro::map
