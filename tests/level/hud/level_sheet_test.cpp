/*
 * Tests the readers that take a level's star scores and its goal out of XML tables. Most cases
 * parse a small document in memory, so each rule stands beside its input. One test reads the
 * shipped score table from the assets directory and checks the order of the scores, not their
 * values.
 */
#include "level/hud/level_sheet.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <optional>
#include <string>

#include "engine/assets/files.h"

namespace quintaro::testing {
namespace {

// The document is gone on return; the scores come back by value and do not depend on it. A parse
// error is reported, but the reader still runs.
std::optional<StarScores> scoresIn(const std::string& xml, int level) {
  tinyxml2::XMLDocument doc;
  EXPECT_EQ(doc.Parse(xml.c_str()), tinyxml2::XML_SUCCESS) << xml;
  return readStarScores(doc.RootElement(), level);
}

TEST(StarScoreTable, ScoresAreTheThreeAttributesAfterTheLevelByPositionWhateverTheirNames) {
  struct Case {
    const char* name;
    std::string xml;
    std::optional<StarScores> expected;
  };
  // Position counts from the level attribute: in the second case star3="1" stands before it and is
  // skipped, and the three after it give 40, 50 and 60. In the case of too few scores, a="1"
  // stands before the level, which leaves two.
  const Case cases[] = {
      {"plain", R"(<s><l level="7" a="10" b="20" c="30"/></s>)", StarScores{10, 20, 30}},
      {"names are not looked at", R"(<s><x star3="1" level="7" star1="40" star2="50" q="60"/></s>)",
       StarScores{40, 50, 60}},
      {"other levels pass by", R"(<s><l level="6" a="1" b="2" c="3"/><l level="7" a="4" b="5" c="6"/></s>)",
       StarScores{4, 5, 6}},
      {"the last match wins", R"(<s><l level="7" a="1" b="2" c="3"/><l level="7" a="4" b="5" c="9"/></s>)",
       StarScores{4, 5, 9}},
      {"what is not an integer reads 0", R"(<s><l level="7" a="x" b="20" c="30"/></s>)",
       StarScores{0, 20, 30}},
      {"no element for the level", R"(<s><l level="8" a="1" b="2" c="3"/></s>)", std::nullopt},
      {"fewer than three scores", R"(<s><l a="1" level="7" b="2" c="3"/></s>)", std::nullopt},
      {"a third score of 0 divides nothing", R"(<s><l level="7" a="0" b="0" c="0"/></s>)", std::nullopt},
      {"an empty table", R"(<s/>)", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(scoresIn(c.xml, 7), c.expected) << c.name;
  // A document without a root element hands the reader a null pointer, which has to count as no
  // entry.
  EXPECT_EQ(readStarScores(nullptr, 7), std::nullopt);
}

TEST(StarScoreTable, TheShippedTableGivesLevelOneItsScoresAndAMissingLevelTheFallback) {
  engine::files::setRoots({QUINTARO_ASSETS_DIR});
  StarScores first = starScoresFor(1);
  EXPECT_GT(first.star3, 0);
  EXPECT_LE(first.star1, first.star2);
  EXPECT_LE(first.star2, first.star3);
  EXPECT_EQ(starScoresFor(4000), kFallbackStarScores);
}

TEST(LevelGoalTable, TheGoalAndShotsOfTheLevelAreReadInAnyAttributeOrder) {
  tinyxml2::XMLDocument doc;
  doc.Parse(R"(<levels>
    <level level="1" gameType="1" target="20"/>
    <level gameType="2" target="33" level="2"/>
    <level level="3" gameType="1" target="15"/>
    <level level="3" target="25"/>
  </levels>)");
  struct Case {
    int level;
    int gameType;
    int shots;
  };
  // Level 3 has two elements. The later one replaces the 15 shots with 25 but carries no gameType,
  // so the 1 of the earlier one stays. Level 4 has no element and reads as zeros.
  for (Case c : {Case{1, 1, 20}, Case{2, 2, 33}, Case{3, 1, 25}, Case{4, 0, 0}}) {
    LevelGoal goal = readLevelGoal(doc.RootElement(), c.level);
    EXPECT_EQ(goal.gameType, c.gameType) << c.level;
    EXPECT_EQ(goal.shots, c.shots) << c.level;
  }
}

}  // namespace
}  // namespace quintaro::testing
