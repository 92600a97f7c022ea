// Vine and thunder rows: their timing across gaps, and what a sweep does to birds and spirits.

#include <string>
#include <vector>

#include "level/specials/specials_test.h"

namespace quintaro::testing {
namespace {

using RowsTest = SpecialsTest;

TEST_F(RowsTest, ARowSweepsRightCellByCellAndLeftColumnByColumn) {
  // The ball goes up the gap in row 3 and lands at (3, 5).
  const std::vector<std::string> rows{"111111111111", "11111111111", "111111111111", "11010001011"};
  for (char ball : {'t', 'u'}) {
    SCOPED_TRACE(std::string("ball ") + ball);
    play({.rows = rows, .extras = {}, .scriptedBalls = std::string(1, ball) + "2"});
    std::vector<engine::Ref<PopCell>> row(11);
    for (int col = 0; col < 11; ++col) row[static_cast<size_t>(col)] = held(3, col);
    auto hit = [&](int col) { return row[static_cast<size_t>(col)]->isBusy; };

    board::Slot landing = shootInto(3, 5);
    ASSERT_EQ(landing.row, 3);
    ASSERT_EQ(landing.col, 5);
    for (int col = 0; col < 11; ++col) EXPECT_EQ(at(3, col), nullptr) << "every reached slot empties at once";
    // Right: the occupied cells (3, 7), (3, 9), (3, 10) at 0, 0.04 and 0.08 s. Left: the columns
    // 3, 1 and 0 at 0.08, 0.16 and 0.2 s.
    frames(3);
    EXPECT_TRUE(hit(7) && hit(9));
    EXPECT_FALSE(hit(10) || hit(3));
    frames(3);
    EXPECT_TRUE(hit(10) && hit(3));
    EXPECT_FALSE(hit(1));
    frames(5);
    EXPECT_TRUE(hit(1));
    EXPECT_FALSE(hit(0));
    frames(3);
    EXPECT_TRUE(hit(0));
    settleAndCheck();
  }
}

TEST_F(RowsTest, AVineBubbleTouchedByABallFreesTheBirdLetsTheSpiritFlyAndClearsTheRainbowBall) {
  play({.rows = {"111111111111", "11111111111", "1T11A11111Z1"},
        .extras = {{.row = 2, .col = 8, .type = "spirit"}},
        .scriptedBalls = "22"});
  engine::Ref<PopCell> carrier = held(2, 8);
  shootInto(2, 1);
  seconds(0.4f);
  EXPECT_EQ(board().birdsFreedCount, 1);
  EXPECT_NE(carrier->parent(), nullptr) << "the carrier waits for its spirit to land";
  for (int col = 0; col < 12; ++col) EXPECT_EQ(at(2, col), nullptr) << "column " << col;
  settleAndCheck();
  EXPECT_TRUE(carrier->isBusy) << "and is cleared when it has";
}

}  // namespace
}  // namespace quintaro::testing
