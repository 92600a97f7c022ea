/*
 * Gives the board its access to the grid: converting slots to positions, looking up cells and
 * their neighbours, and filling or emptying slots. Reads go through BubbleNode::at, which answers
 * null outside the grid, so neighbour searches need no edge checks of their own. The searches and
 * the clearing passes share the marks kept on the cells.
 */
#include "engine/scene/director.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"

namespace quintaro {
namespace {

// Here x carries the row and y the column: {3, 7} is row 3, column 7. getNear6Vec packs its
// results the same way.
board::Slot slotOf(engine::Vec2 rowCol) {
  return {static_cast<int>(rowCol.x), static_cast<int>(rowCol.y)};
}

}  // namespace

PopCell* BubbleNode::at(int row, int col) const {
  // The range is tested while the numbers are signed; a row of -1 cast to size_t would be a huge
  // index.
  if (row < 0 || row >= board::kRows || col < 0 || col >= board::kColumns) return nullptr;
  return cells[static_cast<size_t>(row)][static_cast<size_t>(col)].get();
}

board::HexGeometry BubbleClear::geometry() const {
  engine::Size visible = engine::Director::instance().visibleSize();
  return {visible.width, visible.height};
}

float BubbleClear::gridOffset() const {
  return bubbleNode ? bubbleNode->positionY() : 0;
}

// Takes the grid's scroll into account, while getPositionWithBubbleNode gives the place inside the
// grid node, as needed for its children.
engine::Vec2 BubbleClear::getPositionWithCoordinate(int row, int col) const {
  return geometry().positionWithCoordinate({row, col}, gridOffset());
}

engine::Vec2 BubbleClear::getPositionWithBubbleNode(int row, int col) const {
  return geometry().positionWithBubbleNode({row, col});
}

PopCell* BubbleClear::cellAt(int row, int col) const {
  return bubbleNode ? bubbleNode->at(row, col) : nullptr;
}

// Leaves out cells already marked matchVisited, so a spreading search does not take them again.
// The overload taking a row and column returns marked cells too.
std::vector<engine::Ref<PopCell>> BubbleClear::getNear6Pop(const PopCell& cell) const {
  std::vector<engine::Ref<PopCell>> out;
  for (board::Slot s : board::near6Pop({cell.row, cell.col})) {
    PopCell* n = cellAt(s.row, s.col);
    if (n && !n->matchVisited) out.push_back(engine::refOf(n));
  }
  return out;
}

std::vector<engine::Ref<PopCell>> BubbleClear::getNear6Pop(engine::Vec2 rowCol) const {
  std::vector<engine::Ref<PopCell>> out;
  for (board::Slot s : board::near6Pop(slotOf(rowCol))) {
    if (PopCell* n = cellAt(s.row, s.col)) out.push_back(engine::refOf(n));
  }
  return out;
}

std::vector<engine::Ref<PopCell>> BubbleClear::getNear18Pop(const PopCell& cell) const {
  std::vector<engine::Ref<PopCell>> out;
  for (board::Slot s : board::near18Pop({cell.row, cell.col})) {
    PopCell* n = cellAt(s.row, s.col);
    if (n && !n->matchVisited) out.push_back(engine::refOf(n));
  }
  return out;
}

std::vector<engine::Vec2> BubbleClear::getNear6Vec(const PopCell& cell) const {
  std::vector<engine::Vec2> out;
  for (board::Slot s : board::near6Vec({cell.row, cell.col})) {
    out.push_back({static_cast<float>(s.row), static_cast<float>(s.col)});
  }
  return out;
}

bool BubbleClear::inItsSlot(const PopCell& cell) const {
  return bubbleNode && bubbleNode->at(cell.row, cell.col) == &cell;
}

// Does nothing if the slot has since gone to another cell. The cell stays a child of its parent;
// only the grid lets go of it.
void BubbleClear::emptySlot(const PopCell& cell) {
  if (!inItsSlot(cell)) return;
  bubbleNode->cells[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.col)] = nullptr;
}

// Needs a grid and a slot within it. A cell that moves must leave its old slot first, because
// emptySlot finds that slot by the row and column overwritten here.
void BubbleClear::placeInSlot(const engine::Ref<PopCell>& cell, int row, int col) {
  bubbleNode->cells[static_cast<size_t>(row)][static_cast<size_t>(col)] = cell;
  cell->row = row;
  cell->col = col;
  cell->setTag(board::cellTag({row, col}));
}

void BubbleClear::forEachCell(const std::function<void(PopCell&)>& fn) const {
  if (!bubbleNode) return;
  for (auto& row : bubbleNode->cells) {
    for (auto& slot : row) {
      // Held while the callback runs, since it may empty the slot.
      if (engine::Ref<PopCell> cell = slot) fn(*cell);
    }
  }
}

// Run before a new search, or getNear6Pop and getNear18Pop would still skip cells marked by the
// last one.
void BubbleClear::clearMatchVisited() const {
  forEachCell([](PopCell& cell) { cell.matchVisited = false; });
}

void BubbleClear::clearInGroup() const {
  forEachCell([](PopCell& cell) { cell.inGroup = false; });
}

}  // namespace quintaro
