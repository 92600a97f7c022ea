#pragma once

#include <optional>
#include <string_view>

namespace tinyxml2 {
class XMLElement;
}

namespace quintaro {

/// The scores for one, two and three stars of a level.
struct StarScores {
  int star1 = 0;
  int star2 = 0;
  int star3 = 0;
  bool operator==(const StarScores&) const = default;
};

inline constexpr std::string_view kStarScoreFile = "xml/BubbleScore.xml";

/// What a level without usable star scores plays with.
inline constexpr StarScores kFallbackStarScores{100, 300, 500};

/// The star scores of `level` in the star-score table under `root`: in each element, the three
/// attributes right after the `level` attribute that names it, by position and whatever their
/// names, read as integers (0 for what is not one). The last matching element wins. Empty when no
/// element matches, or the one that does has fewer than three scores after `level` or a third
/// score of 0 or less, which no score bar can be drawn against.
std::optional<StarScores> readStarScores(const tinyxml2::XMLElement* root, int level);

/// The star scores of `level` from the table file, or the fallback scores with a log line.
StarScores starScoresFor(int level);

/// The goal kind and the shots of a level, as the level table gives them.
struct LevelGoal {
  int gameType = 0;
  int shots = 0;
};

/// Reads the level table file again: the `gameType` and `target` of the element whose `level` is
/// `level` (the last one when there are several), in whatever order its attributes come. A level
/// the table lacks keeps 0 for both: a water level with no shots.
LevelGoal levelGoalFor(int level);
LevelGoal readLevelGoal(const tinyxml2::XMLElement* root, int level);

}  // namespace quintaro
