/*
 * Checks the path that a line effect takes from a slot in each of its directions, as a table of
 * cases. The rows are staggered: even rows have columns 0 to 11 and odd rows 0 to 10, so a
 * slanting step changes the column only on every other row. From (4, 3) up-left goes to (3, 2),
 * (2, 2), (1, 1) and (0, 1).
 */
#include "level/specials/line_walk.h"

#include <gtest/gtest.h>

#include <vector>

namespace quintaro {
namespace {

using board::Slot;

struct WalkCase {
  const char* name;
  Slot from;
  LineDirection direction;
  // In the order of the visit and without the starting slot; empty where the first step already
  // leaves the grid.
  std::vector<Slot> expected;
};

TEST(LineWalkTest, VisitsTheLineClosestFirstAndStopsAtTheGridsEdges) {
  const std::vector<WalkCase> cases{
      {"right along an even row", {4, 9}, LineDirection::right, {{4, 10}, {4, 11}}},
      {"right along an odd row ends at column 10", {3, 9}, LineDirection::right, {{3, 10}}},
      {"right from the last column", {4, 11}, LineDirection::right, {}},
      {"left", {2, 2}, LineDirection::left, {{2, 1}, {2, 0}}},
      {"left from column 0", {2, 0}, LineDirection::left, {}},
      {"up-left from an even row", {4, 3}, LineDirection::upLeft, {{3, 2}, {2, 2}, {1, 1}, {0, 1}}},
      {"up-left from an odd row", {5, 3}, LineDirection::upLeft, {{4, 3}, {3, 2}, {2, 2}, {1, 1}, {0, 1}}},
      {"up-left from column 0 of an even row", {6, 0}, LineDirection::upLeft, {}},
      {"up-left ends before column 0 is passed", {3, 0}, LineDirection::upLeft, {{2, 0}}},
      {"up-right from an even row", {4, 8}, LineDirection::upRight, {{3, 8}, {2, 9}, {1, 9}, {0, 10}}},
      {"up-right from an even row may reach column 11", {2, 10}, LineDirection::upRight, {{1, 10}, {0, 11}}},
      {"up-right from an odd row never passes column 10",
       {5, 8},
       LineDirection::upRight,
       {{4, 9}, {3, 9}, {2, 10}, {1, 10}}},
      {"up-right from column 10 of an odd row", {3, 10}, LineDirection::upRight, {}},
      {"up from the top row", {0, 5}, LineDirection::upRight, {}},
  };
  // Comparing whole lists checks the order as well as the slots.
  for (const WalkCase& c : cases) {
    EXPECT_EQ(lineWalk(c.from, c.direction), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace quintaro
