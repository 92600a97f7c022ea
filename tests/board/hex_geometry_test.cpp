/*
 * Pins down the arithmetic of the staggered bubble grid on an 800 by 1280 screen: slot to centre,
 * point to slot, and slot to neighbours. All tests read one constant HexGeometry and change
 * nothing, so they can run in any order. The neighbour tables are checked twice, first as literal
 * lists whose order counts, then as sets against distances measured between slot centres. A change
 * to the row shift or spacing therefore shows up in the centres first and in the rings after that.
 */
#include "board/hex_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/slot_printer.h"

namespace quintaro::board {
namespace {

constexpr float kWidth = 800;
constexpr float kHeight = 1280;

const HexGeometry geometry(kWidth, kHeight);

std::vector<Slot> slots(const SlotList& list) {
  return {list.begin(), list.end()};
}

TEST(HexGeometry, SlotCentresOnBothRowParities) {
  // Twelve bubbles fill the width, so the diameter is 800 / 12 = 66.667, and rows lie diameter *
  // sqrt(3) / 2 = 57.735 apart. Row 0 is centred half a diameter below the ceiling: 85 + 33.333 =
  // 118.333 under the top. Odd rows start half a diameter further right, so (3, 10) has x = 66.667
  // + 10 * 66.667 = 733.333.
  float d = geometry.diameter();
  EXPECT_NEAR(d, 66.667f, 1e-3f);
  EXPECT_NEAR(geometry.rowSpacing(), 57.735f, 1e-3f);
  struct Case {
    Slot slot;
    engine::Vec2 centre;
  };
  for (auto [slot, centre] :
       {Case{{0, 0}, {33.333f, kHeight - 118.333f}}, Case{{1, 0}, {66.667f, kHeight - 118.333f - 57.735f}},
        Case{{0, 11}, {766.667f, kHeight - 118.333f}},
        Case{{3, 10}, {733.333f, kHeight - 118.333f - 3 * 57.735f}}}) {
    engine::Vec2 p = geometry.positionWithBubbleNode(slot);
    EXPECT_NEAR(p.x, centre.x, 1e-3f) << slot.row << "," << slot.col;
    EXPECT_NEAR(p.y, centre.y, 1e-2f) << slot.row << "," << slot.col;
  }
  EXPECT_FLOAT_EQ(geometry.positionWithCoordinate({0, 0}, 300).y,
                  geometry.positionWithBubbleNode({0, 0}).y + 300);
  EXPECT_EQ(geometry.launcher(), (engine::Vec2{400, 270}));
  EXPECT_EQ(geometry.ceilingPosition(), (engine::Vec2{400, kHeight - 85}));
  EXPECT_NEAR(geometry.leftWall(), d / 2, 1e-4f);
  EXPECT_NEAR(geometry.rightWall(), kWidth - d / 2, 1e-4f);
  EXPECT_EQ(cellTag({3, 7}), 100307);
}

TEST(HexGeometry, PointToSlotFindsEverySlotAroundItsCentre) {
  // At 0.45 diameters, 30 units, each probe stays nearer to its own centre than to any other. The
  // vertical probes pass the halfway line between rows, at 28.9 units, so choosing the row by
  // rounding y alone would fail here.
  float reach = geometry.diameter() * 0.45f;
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < slotsInRow(row); ++col) {
      engine::Vec2 c = geometry.positionWithBubbleNode({row, col});
      for (engine::Vec2 off : {engine::Vec2{0, 0}, {reach, 0}, {-reach, 0}, {0, reach}, {0, -reach}}) {
        ASSERT_EQ(geometry.slotAt(c + off), (Slot{row, col})) << row << "," << col;
      }
    }
  }
  // The right edge of an odd row belongs to its last real slot, never to a twelfth one.
  float oddY = geometry.positionWithBubbleNode({5, 0}).y;
  // At x = 799 the nearest column step of an odd row would be column 11, centred on 800, so the
  // result has to be held to column 10.
  EXPECT_EQ(geometry.slotAt({kWidth - 1, oddY}), (Slot{5, 10}));
  // Points beyond the grid clamp to its edge slots.
  EXPECT_EQ(geometry.slotAt({-50, kHeight}), (Slot{0, 0}));
  EXPECT_EQ(geometry.slotAt({kWidth + 50, -1e6f}).row, kRows - 1);
}

TEST(HexGeometry, NeighbourTablesKeepTheirOrder) {
  struct Case {
    SlotList (*table)(Slot);
    Slot at;
    std::vector<Slot> expected;
  };
  // The lists are compared in order. Near an edge the tables drop entries and keep the rest in
  // sequence, but (4, 11) still lists (3, 11), a column that odd rows lack, so callers must test a
  // neighbour before using it.
  const Case cases[] = {
      {near6Pop, {0, 0}, {{0, 1}, {1, 0}}},
      {near6Pop, {4, 5}, {{3, 4}, {3, 5}, {4, 4}, {4, 6}, {5, 4}, {5, 5}}},
      {near6Pop, {3, 5}, {{2, 5}, {2, 6}, {3, 4}, {3, 6}, {4, 5}, {4, 6}}},
      {near6Pop, {4, 11}, {{3, 10}, {3, 11}, {4, 10}, {5, 10}}},
      {near6Pop, {199, 5}, {{198, 5}, {198, 6}, {199, 4}, {199, 6}}},
      {near6Vec, {3, 10}, {{2, 10}, {2, 11}, {3, 9}, {4, 10}, {4, 11}}},
      {near6Vec, {4, 11}, {{3, 10}, {3, 11}, {4, 10}, {5, 10}}},
      {near6Vec, {0, 0}, {{0, 1}, {1, 0}}},
      {near18Pop,
       {4, 5},
       {{3, 4},
        {3, 5},
        {4, 4},
        {4, 6},
        {5, 4},
        {5, 5},
        {2, 4},
        {2, 5},
        {2, 6},
        {3, 3},
        {3, 6},
        {4, 3},
        {4, 7},
        {5, 6},
        {5, 3},
        {6, 4},
        {6, 5},
        {6, 6}}},
      {near18Pop,
       {3, 5},
       {{2, 5},
        {2, 6},
        {3, 4},
        {3, 6},
        {4, 5},
        {4, 6},
        {1, 4},
        {1, 5},
        {1, 6},
        {2, 4},
        {2, 7},
        {3, 3},
        {3, 7},
        {4, 7},
        {4, 4},
        {5, 4},
        {5, 5},
        {5, 6}}},
      {near18Pop, {198, 0}, {{197, 0}, {198, 1}, {199, 0}, {196, 0}, {196, 1}, {197, 1}, {198, 2}, {199, 1}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(slots(c.table(c.at)), c.expected) << c.at.row << "," << c.at.col;
  }
}

// Inside the grid the tables are exactly the rings of the hexagonal layout: neighbours one diameter
// away, and the second ring within two.
TEST(HexGeometry, NeighbourTablesAreTheRingsAroundAnInnerSlot) {
  float d = geometry.diameter();
  for (Slot at : {Slot{6, 5}, Slot{7, 5}, Slot{10, 2}, Slot{11, 8}}) {
    engine::Vec2 centre = geometry.positionWithBubbleNode(at);
    std::vector<Slot> ring1;
    std::vector<Slot> ring2;
    // Centres in this layout lie 1, 1.73, 2 and then 2.65 diameters apart, so the bounds 1.01 and
    // 2.01 separate the rings cleanly despite rounding. The lower bound leaves out the slot
    // itself. ring2 also takes in the first ring, as near18Pop does: 6 + 12 = 18.
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < slotsInRow(row); ++col) {
        float distance = geometry.positionWithBubbleNode({row, col}).distance(centre);
        if (distance > 0.01f && distance < 1.01f * d) ring1.push_back({row, col});
        if (distance > 0.01f && distance < 2.01f * d) ring2.push_back({row, col});
      }
    }
    // The loops above collect slots by row and then column, so only the tables' own order has to
    // be sorted away.
    auto sorted = [](std::vector<Slot> v) {
      std::sort(v.begin(), v.end(),
                [](Slot a, Slot b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
      return v;
    };
    EXPECT_EQ(sorted(slots(near6Pop(at))), ring1) << at.row << "," << at.col;
    EXPECT_EQ(sorted(slots(near6Vec(at))), ring1) << at.row << "," << at.col;
    EXPECT_EQ(sorted(slots(near18Pop(at))), ring2) << at.row << "," << at.col;
  }
}

}  // namespace
}  // namespace quintaro::board
