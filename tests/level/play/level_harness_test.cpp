// The level fixture itself: what a test writes in its tables is the board that plays, and a shot
// through real touches lands where the aim showed.

#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"
#include "level/support/level_test.h"

namespace quintaro::testing {
namespace {

using LevelHarnessTest = LevelTest;

TEST_F(LevelHarnessTest, TheTablesAsWrittenAreTheBoardThatPlays) {
  play({.rows = {"1122", "0A33", "", "44"},
        .gameType = 2,
        .shots = 17,
        .scriptedBalls = "K5",
        .starScores = {120, 340, 560}});
  BubbleClear& level = board();
  expectGrid({"1122", "0A33", "", "44"});
  EXPECT_EQ(level.gameType, 2);
  EXPECT_EQ(level.stepsLeft, 17);
  EXPECT_EQ(level.goalTotal, 6);
  EXPECT_EQ(level.starScore1, 120);
  EXPECT_EQ(level.starScore2, 340);
  EXPECT_EQ(level.starScore3, 560);
  ASSERT_TRUE(level.currentBall && level.nextBall);
  EXPECT_EQ(level.currentBall->cellType, 'K');
  EXPECT_EQ(level.nextBall->cellType, '5');
}

TEST_F(LevelHarnessTest, AShotLandsWhereTheAimShowedAndTheTurnEnds) {
  play({.rows = {"A00000000004"}, .scriptedBalls = "33"});
  ASSERT_TRUE(untilReady());
  EXPECT_EQ(shootAngle(80).row, -1) << "outside the cone the touch is not taken";
  board::Slot landing = shootAngle(12);
  ASSERT_GE(landing.row, 0);
  settleAndCheck();
  PopCell* landed = board().cellAt(landing.row, landing.col);
  ASSERT_NE(landed, nullptr);
  EXPECT_EQ(landed->cellType, '3');
  EXPECT_EQ(board().playRecord.shotsFired, 1);
  EXPECT_EQ(board().playRecord.turnEnds, 1);
}

}  // namespace
}  // namespace quintaro::testing
