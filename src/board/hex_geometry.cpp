/*
 * Turns grid slots into points and back, and lists a slot's neighbours, for a grid whose odd rows
 * sit half a cell to the right. Because of that shift the diagonal neighbours have different
 * column offsets on odd and even rows, so each neighbour table has two branches. The tables send
 * their candidates through one builder, which keeps their order and drops those past the array's
 * end.
 */
#include "board/hex_geometry.h"

#include <algorithm>
#include <cmath>

namespace quintaro::board {
namespace {

constexpr double kSqrt3 = 1.7320508075688772;

/// The neighbour tables leave out rows past the grid's end, and columns past the grid array that
/// an odd row reaches only on a level row of 12 cells.
struct TableBuilder {
  Slot at;
  SlotList out;

  void take(bool condition, int dr, int dc) {
    Slot s{at.row + dr, at.col + dc};
    // Just the upper bounds are tested here, so the condition passed in has to keep out negative
    // rows and columns.
    if (condition && s.row < kRows && s.col < kColumns) out.push(s);
  }
};

}  // namespace

float HexGeometry::rowSpacing() const {
  return static_cast<float>(diameter() / 2.0 * kSqrt3);
}

// For a width of 720 the diameter is 60, so slot {1, 0} gets x = 60 and lies 81.96 below the
// ceiling line: one row spacing of 51.96 and the half cell of 30.
engine::Vec2 HexGeometry::positionWithBubbleNode(Slot s) const {
  double d = diameter();
  auto x = static_cast<float>(isOddRow(s.row) ? d * s.col + d : d * s.col + d / 2);
  auto y = static_cast<float>((height_ - kCeilingDrop) - (d / 2 * kSqrt3 * s.row + d / 2));
  return {x, y};
}

Slot HexGeometry::slotAt(engine::Vec2 p) const {
  float d = diameter();
  // Counted from the top row's centres: 1.4 means the point lies between rows 1 and 2. The clamp
  // brings points above or below the grid to its end rows.
  float rowsDown = (ceilingY() - d / 2 - p.y) / rowSpacing();
  int upper = std::clamp(static_cast<int>(std::floor(rowsDown)), 0, kRows - 1);
  Slot best{};
  float bestDistance = INFINITY;
  // The nearest centre lies in one of the two rows around the point.
  for (int row : {upper, std::min(upper + 1, kRows - 1)}) {
    float shift = isOddRow(row) ? d / 2 : 0;
    // A cell reaches half a diameter to either side of its centre, so the floor picks the nearest
    // centre of this row; points past a side get the row's end slot.
    int col = std::clamp(static_cast<int>(std::floor((p.x - shift) / d)), 0, slotsInRow(row) - 1);
    float distance = positionWithBubbleNode({row, col}).distance(p);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = {row, col};
    }
  }
  return best;
}

// From {1, 10} this lists {1, 11}, which is inside the array but not a real slot; near6Vec stops
// that sideways step at column 10.
SlotList near6Pop(Slot s) {
  int r = s.row;
  int c = s.col;
  TableBuilder t{s, {}};
  if (isOddRow(r)) {
    t.take(r >= 1, -1, 0);
    t.take(r >= 1 && c <= 10, -1, 1);
    t.take(c >= 1, 0, -1);
    t.take(c <= 10, 0, 1);
    t.take(true, 1, 0);
    t.take(c <= 10, 1, 1);
  } else {
    t.take(r >= 1 && c >= 1, -1, -1);
    t.take(r >= 1 && c <= 11, -1, 0);
    t.take(c >= 1, 0, -1);
    t.take(c <= 10, 0, 1);
    t.take(c >= 1, 1, -1);
    t.take(c <= 10, 1, 0);
  }
  return t.out;
}

SlotList near6Vec(Slot s) {
  int r = s.row;
  int c = s.col;
  TableBuilder t{s, {}};
  if (isOddRow(r)) {
    t.take(r >= 1, -1, 0);
    t.take(r >= 1, -1, 1);
    t.take(c >= 1, 0, -1);
    t.take(c <= 9, 0, 1);
    t.take(true, 1, 0);
    t.take(c <= 10, 1, 1);
  } else {
    t.take(r >= 1 && c >= 1, -1, -1);
    t.take(r >= 1, -1, 0);
    t.take(c >= 1, 0, -1);
    t.take(c <= 10, 0, 1);
    t.take(c >= 1, 1, -1);
    t.take(c <= 10, 1, 0);
  }
  return t.out;
}

// Each branch makes 18 calls, six for the first ring and twelve for the second, which is exactly
// what a SlotList can hold.
SlotList near18Pop(Slot s) {
  int r = s.row;
  int c = s.col;
  TableBuilder t{s, {}};
  if (isOddRow(r)) {
    t.take(r >= 1, -1, 0);
    t.take(r >= 1, -1, 1);
    t.take(c >= 1, 0, -1);
    t.take(c <= 10, 0, 1);
    t.take(true, 1, 0);
    t.take(true, 1, 1);
    t.take(r >= 2 && c >= 1, -2, -1);
    t.take(r >= 2, -2, 0);
    t.take(r >= 2 && c <= 10, -2, 1);
    t.take(r >= 1 && c >= 1, -1, -1);
    t.take(r >= 1 && c <= 9, -1, 2);
    t.take(c >= 2, 0, -2);
    t.take(c <= 9, 0, 2);
    t.take(c <= 9, 1, 2);
    t.take(c >= 1, 1, -1);
    t.take(c >= 1, 2, -1);
    t.take(true, 2, 0);
    t.take(c <= 10, 2, 1);
  } else {
    t.take(r >= 1 && c >= 1, -1, -1);
    t.take(r >= 1 && c <= 10, -1, 0);
    t.take(c >= 1, 0, -1);
    t.take(c <= 10, 0, 1);
    t.take(c >= 1, 1, -1);
    t.take(c <= 10, 1, 0);
    t.take(r >= 2 && c >= 1, -2, -1);
    t.take(r >= 2, -2, 0);
    t.take(r >= 2 && c <= 10, -2, 1);
    t.take(r >= 1 && c >= 2, -1, -2);
    t.take(r >= 1 && c <= 10, -1, 1);
    t.take(c >= 2, 0, -2);
    t.take(c <= 9, 0, 2);
    t.take(c <= 10, 1, 1);
    t.take(c >= 2, 1, -2);
    t.take(c >= 1, 2, -1);
    t.take(true, 2, 0);
    t.take(c <= 10, 2, 1);
  }
  return t.out;
}

}  // namespace quintaro::board
