// Level data that breaks the table's rules builds a board that plays by the rules all the same.

#include "level/board/bubble_clear.h"
#include "level/support/level_test.h"

namespace quintaro::testing {
namespace {

using BadLevelData = LevelTest;

TEST_F(BadLevelData, BuildsAPlayableBoardAndHarmsNothing) {
  struct Case {
    const char* what;
    LevelSpec plan;
    std::vector<std::string> grid;  // as built
  };
  // Rows count from 0 and hold twelve cells when even, eleven when odd: the 17 codes of the
  // over-long row keep their first 12, and the second row of twelve loses its last '2'. Unknown
  // codes stay in the grid as written, and misplaced or malformed extras leave the codes as they
  // were.
  const std::vector<Case> cases = {
      {"unknown codes", {.rows = {"1x1?11", "2~2<2"}}, {"1x1?11", "2~2<2"}},
      {"an over-long row", {.rows = {"11223344556612345", "33"}}, {"112233445566", "33"}},
      {"an odd row of twelve", {.rows = {"111111111111", "222222222222"}}, {"111111111111", "22222222222"}},
      {"extras outside the grid",
       {.rows = {"1122"},
        .extras = {{-1, 0, "ice"}, {0, 12, "cloud"}, {200, 3, "nail"}, {5, -4, "lock"}, {1, 11, "bat"}}},
       {"1122"}},
      {"extras on empty slots",
       {.rows = {"1102", "0330"}, .extras = {{0, 2, "ice"}, {1, 0, "double3"}, {3, 5, "spirit"}}},
       {"1102", "0330"}},
      {"unknown and malformed extras",
       {.rows = {"1122"}, .extras = {{0, 0, "double"}, {0, 1, "doubleX"}, {0, 2, "glitter"}, {0, 3, ""}}},
       {"1122"}},
      {"no rows at all", {.rows = {}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelSpec plan = c.plan;
    plan.scriptedBalls = "33";
    play(plan);
    expectGrid(c.grid);
    ASSERT_TRUE(untilReady()) << "the player cannot aim";
    // One shot for each board, the empty one included, shows that a turn can also be played to its
    // end by the rules.
    shootAngle(20);
    settleAndCheck();
  }
}

}  // namespace
}  // namespace quintaro::testing
