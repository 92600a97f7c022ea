/*
 * Looks up what a level is played for, its star scores and its goal, in two XML tables. The read
 * functions take an already parsed root and accept a null one; the functions ending in For load
 * the table file and hand its root to them. Both walks go through every element under the root
 * rather than stopping at a match, so a later element for the same level overrides an earlier one.
 */
#include "level/hud/level_sheet.h"

#include <tinyxml2.h>

#include <array>
#include <cstring>

#include "core/services/level_tables.h"
#include "engine/base/log.h"

namespace quintaro {
namespace {

bool namesLevel(const tinyxml2::XMLAttribute& attribute, int level) {
  return std::strcmp(attribute.Name(), "level") == 0 && attribute.IntValue() == level;
}

}  // namespace

std::optional<StarScores> readStarScores(const tinyxml2::XMLElement* root, int level) {
  if (!root) return std::nullopt;
  std::optional<StarScores> found;
  for (const tinyxml2::XMLElement* element = root->FirstChildElement(); element;
       element = element->NextSiblingElement()) {
    for (const tinyxml2::XMLAttribute* attribute = element->FirstAttribute(); attribute;
         attribute = attribute->Next()) {
      if (!namesLevel(*attribute, level)) continue;
      // For level 5, an element with level="5" followed by 100, 300 and 500 gives {100, 300, 500};
      // attributes before `level` or after the third score are ignored.
      std::array<int, 3> scores{};
      size_t read = 0;
      for (const tinyxml2::XMLAttribute* score = attribute->Next(); score && read < scores.size();
           score = score->Next()) {
        scores[read++] = score->IntValue();
      }
      // An unusable later match also clears a good earlier one, and starScoresFor then falls back.
      found = read == scores.size() && scores[2] > 0
                  ? std::optional<StarScores>(StarScores{scores[0], scores[1], scores[2]})
                  : std::nullopt;
      break;
    }
  }
  return found;
}

StarScores starScoresFor(int level) {
  auto table = levels::load(kStarScoreFile);
  if (std::optional<StarScores> scores = readStarScores(table->RootElement(), level)) return *scores;
  engine::log::info("level {} has no star scores in {}; it plays for {}, {} and {}", level, kStarScoreFile,
                    kFallbackStarScores.star1, kFallbackStarScores.star2, kFallbackStarScores.star3);
  return kFallbackStarScores;
}

LevelGoal readLevelGoal(const tinyxml2::XMLElement* root, int level) {
  LevelGoal goal;
  if (!root) return goal;
  for (const tinyxml2::XMLElement* element = root->FirstChildElement(); element;
       element = element->NextSiblingElement()) {
    // The default of level + 1 keeps an element without a `level` from matching: for level 5 it
    // reads as 6.
    if (levels::decimalAttribute(*element, "level", level + 1) != level) continue;
    // The defaults are the values found so far, so a later match that lacks an attribute keeps the
    // earlier element's value for it.
    goal.gameType = levels::decimalAttribute(*element, "gameType", goal.gameType);
    goal.shots = levels::decimalAttribute(*element, "target", goal.shots);
  }
  return goal;
}

LevelGoal levelGoalFor(int level) {
  auto table = levels::load(levels::kLevelTableFile);
  return readLevelGoal(table->RootElement(), level);
}

}  // namespace quintaro
