#pragma once

#include <array>
#include <cstddef>

#include "engine/base/geometry.h"

namespace quintaro::board {

constexpr int kRows = 200;
constexpr int kColumns = 12;
/// Every slot of the grid, whole rows of kColumns.
constexpr std::size_t kSlots = std::size_t{kRows} * kColumns;
/// Tag of a cell node: kCellTagBase + 100 * row + column.
constexpr int kCellTagBase = 100000;

/// A slot of the grid; row 0 is the top row.
struct Slot {
  int row = 0;
  int col = 0;
  constexpr bool operator==(const Slot&) const = default;
};

constexpr bool isOddRow(int row) {
  return row % 2 != 0;
}
/// Even rows hold 12 slots; odd rows, shifted half a cell to the right, hold 11.
constexpr int slotsInRow(int row) {
  return isOddRow(row) ? kColumns - 1 : kColumns;
}
/// A slot a ball may sit in: inside the 200 rows and the row's own columns.
constexpr bool isRealSlot(Slot s) {
  return s.row >= 0 && s.row < kRows && s.col >= 0 && s.col < slotsInRow(s.row);
}
constexpr int cellTag(Slot s) {
  return kCellTagBase + 100 * s.row + s.col;
}

/// An ordered run of slots, at most 18, that needs no allocation; the order is the table's.
class SlotList {
 public:
  void push(Slot s) { slots_[size_++] = s; }
  const Slot* begin() const { return slots_.data(); }
  const Slot* end() const { return slots_.data() + size_; }
  std::size_t size() const { return size_; }
  const Slot& operator[](std::size_t i) const { return slots_[i]; }

 private:
  std::array<Slot, 18> slots_{};
  std::size_t size_ = 0;
};

/// Where things sit for one visible size, in design points (y up). Made from the visible size when
/// needed, so that a changed size is always seen.
class HexGeometry {
 public:
  HexGeometry(float visibleWidth, float visibleHeight) : width_(visibleWidth), height_(visibleHeight) {}

  float width() const { return width_; }
  float height() const { return height_; }
  /// One cell is a twelfth of the visible width.
  float diameter() const { return width_ / kColumns; }
  float rowSpacing() const;
  /// The ceiling line, whose picture is centred on it; the top row's centres hang half a cell below.
  float ceilingY() const { return height_ - kCeilingDrop; }
  engine::Vec2 ceilingPosition() const { return {width_ / 2, ceilingY()}; }
  /// The ball in the shooter, and the start of every aim path.
  engine::Vec2 launcher() const { return {width_ / 2, kLauncherHeight}; }
  engine::Vec2 nextBallPosition() const { return {width_ / 2 + kQueueOffsetX, kNextBallHeight}; }
  engine::Vec2 thirdBallPosition() const { return {width_ / 2 + kQueueOffsetX, kThirdBallHeight}; }
  /// The lines on which a ball centre touches the side walls.
  float leftWall() const { return diameter() / 2; }
  float rightWall() const { return width_ - diameter() / 2; }

  /// A slot's centre inside the grid node; a screen position adds the grid's y offset.
  engine::Vec2 positionWithBubbleNode(Slot s) const;
  engine::Vec2 positionWithCoordinate(Slot s, float gridOffset) const {
    return positionWithBubbleNode(s) + engine::Vec2{0, gridOffset};
  }
  /// The real slot whose centre is nearest a point inside the grid node.
  Slot slotAt(engine::Vec2 pointInNode) const;

  static constexpr float kCeilingDrop = 85;
  static constexpr float kLauncherHeight = 270;
  static constexpr float kQueueOffsetX = 200;
  static constexpr float kNextBallHeight = 220;
  static constexpr float kThirdBallHeight = 180;

 private:
  float width_;
  float height_;
};

/// The slots the cell-returning neighbour queries look at, in their order (occupancy and marks are
/// the caller's to check).
SlotList near6Pop(Slot s);
/// The neighbouring slots the aim takes as landing candidates, in their order, whatever they hold.
SlotList near6Vec(Slot s);
/// The first ring and then the second ring around a cell.
SlotList near18Pop(Slot s);

}  // namespace quintaro::board
