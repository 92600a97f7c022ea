/*
 * Copies the live board into a plain snapshot that the bot can reason about without touching the
 * game's nodes. viewOf walks the grid, and seen reduces each cell to what a player could make out.
 * The snapshot then answers for itself: fill turns it into obstacles for the aim, and colourCounts
 * tallies its colours.
 */
#include "level/bot/board_view.h"

#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"

namespace quintaro::bot {
namespace {

SeenCell seen(const PopCell& cell) {
  SeenCell s;
  // These two early returns come before any other field is read, so a hidden cell gives away
  // neither its colour nor its contents.
  if (cell.isOutScreen()) {
    s.code = '?';
    s.offScreen = true;
    return s;
  }
  if (cell.hasCloud) {
    s.code = '?';
    return s;
  }
  s.code = cell.cellType;
  s.bird = cell.isBird;
  if (cell.isPlainColor || cell.isBird) s.colour = cell.cellType;
  if (cell.isDouble && isColourCode(cell.hiddenColor)) s.inner = cell.hiddenColor;
  s.ice = cell.hasIce;
  s.locked = cell.lockClosed;
  s.web = cell.hasNail;
  s.spirit = cell.hasSpirit;
  s.bat = cell.hasBat;
  return s;
}

char codeOf(const engine::Ref<PopCell>& ball) {
  return ball ? ball->cellType : '0';
}

}  // namespace

board::GridFill BoardView::fill() const {
  board::GridFill f;
  for (int row = 0; row < rowsInUse; ++row) {
    for (int col = 0; col < board::kColumns; ++col) {
      const SeenCell& c = cells[row][col];
      if (c.empty()) continue;
      // An unreadable '?' cell counts as solid, so it still blocks the aim.
      f.set({row, col}, c.code == 'N' ? board::SlotFill::transparent : board::SlotFill::solid);
    }
  }
  return f;
}

std::array<int, 6> BoardView::colourCounts() const {
  std::array<int, 6> counts{};
  for (int row = 0; row < rowsInUse; ++row) {
    for (const SeenCell& c : cells[row]) {
      // A colour of '3' adds to counts[2]. A two-layer bubble counts once for each layer, so the
      // sum can exceed the number of cells.
      if (c.colour) ++counts[c.colour - '1'];
      if (c.inner) ++counts[c.inner - '1'];
    }
  }
  return counts;
}

BoardView viewOf(const BubbleClear& board) {
  BoardView view;
  const BubbleNode& grid = *board.bubbleNode;
  for (int row = 0; row < board::kRows; ++row) {
    for (int col = 0; col < board::kColumns; ++col) {
      const PopCell* cell = grid.at(row, col);
      if (!cell) continue;
      view.cells[row][col] = seen(*cell);
      // Rows are visited in rising order, so the last occupied one sets the final value; an empty
      // grid leaves 0.
      view.rowsInUse = row + 1;
    }
  }
  view.current = codeOf(board.currentBall);
  view.next = codeOf(board.nextBall);
  view.stepsLeft = board.stepsLeft;
  view.goalCount = board.goalCount;
  view.goalTotal = board.goalTotal;
  view.gameType = board.gameType;
  view.waterTaken = board.waterTaken;
  board::HexGeometry geo = board.geometry();
  view.width = geo.width();
  view.height = geo.height();
  view.gridOffset = board.gridOffset();
  view.ball = board.currentBall ? board.currentBall->position() : geo.launcher();
  // With one shot left the box takes no swap: the next ball would never be shot.
  view.swapAllowed = board.swapAllowed && board.nextBall != nullptr && board.stepsLeft >= 2;
  return view;
}

}  // namespace quintaro::bot
