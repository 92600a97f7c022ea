#include <string>
#include <vector>

#include "level/rules/rules_test.h"

namespace quintaro::testing {
namespace {

// The shots below go straight up from the launcher into slot (1, 5), whose upper neighbours are
// (0, 5) and (0, 6). A yellow bird far left keeps the level from being won by the clear.
constexpr board::Slot kUnderTheMiddle{1, 5};

using MatchTest = RulesTest;

struct ShotCase {
  const char* name;
  std::vector<std::string> rows;
  std::vector<LevelSpec::Extra> extras;
  char ball;
  std::vector<std::string> after;
};

TEST_F(MatchTest, AShotClearsItsGroupFromThreeCellsOrUnderARainbow) {
  const std::vector<ShotCase> cases{
      {"a chain of two and the ball clear", {"C00001100000"}, {}, '1', {"C"}},
      {"one of its colour is not enough", {"C00001200000"}, {}, '1', {"C00001200000", "00000100000"}},
      {"a spider beside eats a ball that clears nothing",
       {"C00001200000", "0000S000000"},
       {},
       '1',
       {"C00001200000", "0000S000000"}},
      {"a rainbow ball takes both colours it touches", {"C00011220000"}, {}, 'Z', {"C"}},
      {"ice stops the flood", {"C00011111000"}, {{0, 6, "ice"}}, '1', {"C00000111000"}},
      {"a closed lock stops the flood", {"C00011111000"}, {{0, 6, "lock"}}, '1', {"C00000111000"}},
      {"an open lock joins and passes it on", {"C00011111000"}, {{0, 6, "lock_open"}}, '1', {"C"}},
      {"a bird of the colour joins and passes it on", {"C0001A000000"}, {}, '1', {"C"}},
      {"a shell of the shot's second colour breaks, stays, and passes the colour on",
       {"C00012000000"},
       {{0, 5, "double1"}},
       '1',
       {"C00002000000"}},
  };
  for (const ShotCase& c : cases) {
    SCOPED_TRACE(c.name);
    playReady(c.rows, std::string(1, c.ball), c.extras);
    EXPECT_EQ(shootSlot(kUnderTheMiddle.row, kUnderTheMiddle.col), kUnderTheMiddle);
    restAndCheck();
    expectCells(c.after);
    EXPECT_TRUE(marked().empty());
    stop();
    start(c.name);
  }
}

TEST_F(MatchTest, ARainbowBallAloneIsStillRemoved) {
  playReady({"C"}, "Z");
  board::Slot landed = shootAngle(0);
  EXPECT_EQ(landed.row, 0);
  restAndCheck();
  expectCells({"C"});
}

TEST_F(MatchTest, AFreedBirdCountsAndTheShellKeepsTheColourTheMatchDidNotUse) {
  playReady({"C0001A000000"}, "1");
  shootSlot(1, 5);
  restAndCheck();
  EXPECT_EQ(board().birdsFreedCount, 1);
  EXPECT_EQ(board().goalCount, 1);

  // A rainbow ball breaks a shell by the shell's own colour: the cell shows its second one.
  stop();
  start("rainbow shell");
  playReady({"C00002000000"}, "Z", {{0, 5, "double5"}});
  shootSlot(1, 5);
  restAndCheck();
  expectCells({"C00005000000"});
  EXPECT_FALSE(at(0, 5)->isDouble);
}

TEST_F(MatchTest, AFloodFromAShellNotYetReachedUsesTheShellsOwnColour) {
  playReady({"C00022300000"}, "1", {{0, 5, "double3"}});
  PopCell& shell = *at(0, 5);
  ASSERT_EQ(shell.matchedColor, '?');
  board().clearMatchVisited();
  board().matchBubbleToClear(shell);
  // Its own '2' joins; the yellow cell beside it does not, though its second colour is '?' too.
  EXPECT_EQ(marked(), (std::vector<std::string>{"(0, 4)"}));
  board().clearInGroup();

  // Reached by a yellow group while the shooter holds another colour (a spirit's target, a
  // re-match), the shell records yellow.
  ASSERT_NE(board().currentBall->cellType, '3');
  board().clearMatchVisited();
  board().matchBubbleToClear(*at(0, 6));
  EXPECT_EQ(shell.matchedColor, '3');
  board().clearInGroup();
}

TEST_F(MatchTest, TheGroupsSizeGivesThePraise) {
  struct Case {
    int size;
    std::vector<std::string> rows;
    int grade;
  };
  const std::vector<Case> cases{
      {3, {"C00001100000"}, 0},
      {8, {"C01111111000"}, 1},
      {10, {"C11111111100"}, 2},
      {12, {"C11111111111"}, 2},
      {15, {"C11111111111", "01110000000"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    playReady(c.rows, "1");
    shootSlot(1, 5);
    restAndCheck();
    EXPECT_EQ(board().praiseGrade, c.grade);
    stop();
    start("praise " + std::to_string(c.size));
  }
}

TEST_F(MatchTest, PruningUnmarksGroupsOfOneOrTwo) {
  // A pair, a triple, and a pair that a closed lock of its colour makes three.
  playReady({"C11022201110"}, "", {{0, 10, "lock"}});
  for (int col : {1, 2, 4, 5, 6, 8, 9}) at(0, col)->inGroup = true;
  board().cleanNoMatch3();
  EXPECT_EQ(marked(), (std::vector<std::string>{"(0, 4)", "(0, 5)", "(0, 6)", "(0, 8)", "(0, 9)"}));
  board().clearInGroup();
}

TEST_F(MatchTest, ABallAtTheEdgeLooksOnlyAtTheNeighboursThatExist) {
  playReady({"C00000000011", "00000000001"}, "1");
  // Slot (0, 11) is taken and (1, 10) is the odd row's last; a ball beside both at the wall.
  PopCell& ball = put(2, 11, '1');
  ball.inGroup = true;
  board().clearMatchVisited();
  board().matchBubbleToClear(ball);
  EXPECT_EQ(marked(), (std::vector<std::string>{"(0, 10)", "(0, 11)", "(1, 10)", "(2, 11)"}));
  board().clearInGroup();
}

TEST_F(MatchTest, ACellTakenByAnotherEffectDuringTheWaveIsNotFreedOrScoredAgain) {
  // The bomb beside the landing goes off as the wave's second ring is due, and takes the bird of
  // that ring first.
  playReady({"C000A1100000", "0000K000000"}, "1");
  shootSlot(1, 5);
  restAndCheck();
  EXPECT_EQ(board().birdsFreedCount, 1);
}

}  // namespace
}  // namespace quintaro::testing
