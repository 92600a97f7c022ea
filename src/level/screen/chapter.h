#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace quintaro {

/// Levels come in chapters of 40, each with its backdrop and its music.
inline constexpr int kLevelsPerChapter = 40;
/// From this level on the backdrops of the second and third chapters come round again.
inline constexpr int kLastOwnBackdropLevel = 320;

/// The chapter of a level, 0 to 9.
constexpr int chapterOf(int level) {
  return (level - 1) / kLevelsPerChapter;
}

/// The backdrop "BG/BG<n>.png" of a level: 1 to 8, and 2 and 3 again for the last two chapters.
constexpr int backgroundNumber(int level) {
  return level <= kLastOwnBackdropLevel ? chapterOf(level) + 1 : chapterOf(level) - 6;
}

/// How many backdrops there are, numbered from 1.
inline constexpr int kBackdropCount = 8;

/// The picture of backdrop `number`.
inline std::string backdropPath(int number) {
  return "BG/BG" + std::to_string(number) + ".png";
}

/// The music "Sounds/fightbg<n>.mp3" of a level: 1 to 10, one for each chapter.
constexpr int musicNumber(int level) {
  return chapterOf(level) + 1;
}

/// The bitmap font of each chapter's score labels.
inline constexpr std::array<std::string_view, 10> kChapterFontNames{"zi", "hong",  "lan", "huang", "lv",
                                                                    "zi", "huang", "zi",  "hong",  "lan"};

/// "fonts/<name>.fnt" of the level's chapter; a level outside the chapters takes the nearest one.
inline std::string chapterFontPath(int level) {
  int last = static_cast<int>(kChapterFontNames.size()) - 1;
  auto chapter = static_cast<size_t>(std::clamp(chapterOf(level), 0, last));
  return "fonts/" + std::string(kChapterFontNames[chapter]) + ".fnt";
}

}  // namespace quintaro
