// Rockets and missiles, set off by real shots: how far each line reaches, and when.

#include <string>
#include <utility>
#include <vector>

#include "level/specials/specials_test.h"

namespace quintaro::testing {
namespace {

using LinesTest = SpecialsTest;

struct RocketCase {
  const char* name;
  std::vector<std::string> rows;
  board::Slot rocket;
  std::vector<board::Slot> cleared;
  std::vector<board::Slot> kept;
};

TEST_F(LinesTest, ARocketClearsItsLineOnScreenAndNothingPastTheGridsEdge) {
  const std::vector<RocketCase> cases{
      {"right", {"111111111111", "11171111111"}, {1, 3}, {{1, 4}, {1, 7}, {1, 10}}, {{1, 2}, {0, 4}}},
      {"right from the last column", {"111111111111", "11111111117"}, {1, 10}, {}, {{1, 9}, {0, 11}}},
      {"left from column 0", {"111111111111", "a1111111111"}, {1, 0}, {}, {{1, 1}, {0, 0}}},
      {"up-left from column 0 of an even row",
       {"111111111111", "11111111111", "911111111111"},
       {2, 0},
       {},
       {{1, 0}, {2, 1}}},
      {"up-right from an odd row stops at column 10",
       {"111111111111", "11111111111", "111111111111", "11111111181"},
       {3, 9},
       {{2, 10}, {1, 10}},
       {{0, 11}, {2, 11}, {0, 10}, {3, 10}}},
  };
  for (const RocketCase& c : cases) {
    SCOPED_TRACE(c.name);
    play({.rows = c.rows, .extras = {}, .scriptedBalls = "22"});
    shootInto(c.rocket.row, c.rocket.col);
    frames(1);
    EXPECT_EQ(at(c.rocket.row, c.rocket.col), nullptr) << "the rocket leaves its slot";
    for (board::Slot s : c.cleared) EXPECT_EQ(at(s.row, s.col), nullptr) << s.row << ", " << s.col;
    for (board::Slot s : c.kept) EXPECT_EQ(code(s.row, s.col), '1') << s.row << ", " << s.col;
    EXPECT_GE(board().settleTime, 0.2f);
    settleAndCheck();
  }
}

TEST_F(LinesTest, AMissileHitsItsCellsOneStepApartAndFliesPastItsLine) {
  // A rainbow ball on the line is cleared like any bubble.
  play({.rows = {"111111111111", "Z0001G"}, .extras = {}, .scriptedBalls = "22"});
  engine::Ref<PopCell> missile = held(1, 5);
  engine::Ref<PopCell> near = held(1, 4);
  engine::Ref<PopCell> far = held(1, 0);
  const float start = missile->positionX();
  const float diameter = board().geometry().diameter();

  shootInto(1, 5);
  EXPECT_EQ(at(1, 5), nullptr) << "a missile leaves its slot as it fires";
  // Five slots walked: the turn waits 0.05 s for each and 0.1 s more (less the frame since).
  EXPECT_GE(board().settleTime, 0.35f - 0.02f);
  frames(2);
  EXPECT_EQ(at(1, 4), nullptr) << "the nearest cell is hit at once";
  EXPECT_TRUE(near->isBusy);
  EXPECT_EQ(at(1, 0), far.get()) << "gaps do not slow the hits: the second cell waits one step";
  frames(3);
  EXPECT_EQ(at(1, 0), nullptr);

  // Six cell widths in 0.3 s, then it leaves.
  frames(12);
  ASSERT_NE(missile->parent(), nullptr);
  EXPECT_LT(missile->positionX(), start - 5 * diameter);
  EXPECT_GT(missile->positionX(), start - 6 * diameter - 1);
  frames(4);
  EXPECT_EQ(missile->parent(), nullptr);
  settleAndCheck();
}

TEST_F(LinesTest, AMissileOnAnotherMissilesLineFiresInTurn) {
  // The second missile is iced, which does not stop it; a rainbow ball lies on its line.
  play({.rows = {"11111Z111111", "11111111111", "1g1111H11111"},
        .extras = {{.row = 2, .col = 6, .type = "ice"}},
        .scriptedBalls = "22"});
  shootInto(2, 1);
  seconds(0.5f);
  for (int col = 1; col < 12; ++col) EXPECT_EQ(at(2, col), nullptr) << "row 2, column " << col;
  EXPECT_EQ(code(2, 0), '1');
  // The second missile flew up and to the left from (2, 6).
  EXPECT_EQ(at(1, 5), nullptr);
  EXPECT_EQ(at(0, 5), nullptr);
  EXPECT_EQ(code(1, 6), '1');
  EXPECT_EQ(code(0, 6), '1');
  settleAndCheck();
}

TEST_F(LinesTest, WhatAMissileClaimsOnLandingIsLeftToItsHit) {
  // The missile at (1, 0) fires to the right, through the slot the ball lands in and past the
  // special beside it, which the landing would set off too. Taken from the missile's claim, either
  // would stand on screen outside the grid for good.
  const std::vector<std::pair<const char*, std::string>> cases{
      {"the ball itself", "g0001"}, {"a firecracker", "g0b"}, {"a bomb", "g0K"}};
  for (const auto& [name, row] : cases) {
    SCOPED_TRACE(name);
    play({.rows = {"111111111111", row}, .extras = {}, .scriptedBalls = "22"});
    board::Slot landing = shootInto(1, 1);
    ASSERT_EQ(landing.row, 1);
    ASSERT_EQ(landing.col, 1);
    seconds(0.5f);
    for (int col = 1; col < 5; ++col) EXPECT_EQ(at(1, col), nullptr) << "column " << col;
    settleAndCheck();
  }
}

}  // namespace
}  // namespace quintaro::testing
