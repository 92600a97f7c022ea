#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"
#include "level/specials/special_steps.h"

namespace quintaro {
namespace {

/// A row clears outward from its cell one cell (on the left: one column) this far apart.
constexpr float kSweepStepSeconds = 0.04f;
/// Added to the settle time by every row, not raised to it.
constexpr float kRowSettleSeconds = 0.48f;

enum class RowLook { vine, thunder };

/// A row's sweep reaching a cell, when its delay has run out.
void sweepHit(BubbleClear& board, PopCell& cell) {
  if (cell.isBusy) return;
  // A special of this turn's matched group goes with its group rather than going off. A rainbow
  // ball has nothing to set off, so it is cleared like a plain bubble.
  if (cell.hasAction && !cell.inGroup) {
    board.doAction(cell);
    return;
  }
  board.hitCell(cell, ClearSound::loud);
}

void sweepRow(BubbleClear& board, PopCell& cell, RowLook look) {
  engine::Ref<PopCell> held = engine::refOf(&cell);
  board.turnCleared = true;
  board.settleTime += kRowSettleSeconds;
  board.emptySlot(cell);
  if (look == RowLook::thunder) {
    cell.doTunder();
  } else {
    cell.doVine();
  }

  const int row = cell.row;
  const int col = cell.col;
  // A reached cell leaves the grid now and keeps its place on screen until its hit. A cell that
  // is already claimed stays in its slot, so that its claimer finds it there and it is never left
  // outside the grid; the hit passes it over.
  auto reach = [&board](PopCell& reached, float delay) {
    if (!reached.isBusy) board.emptySlot(reached);
    afterOn(board, delay, reached, [&board](PopCell& hit) { sweepHit(board, hit); });
  };
  int occupied = 0;
  for (int c = col + 1; c < board::slotsInRow(row); ++c) {
    if (PopCell* reached = board.cellAt(row, c)) {
      reach(*reached, kSweepStepSeconds * static_cast<float>(occupied++));
    }
  }
  for (int j = 1; col - j >= 0; ++j) {
    if (PopCell* reached = board.cellAt(row, col - j))
      reach(*reached, kSweepStepSeconds * static_cast<float>(j));
  }
}

}  // namespace

void BubbleClear::findVine(engine::Vec2 rowCol) {
  setOffAtAndAround(*this, rowCol, 'T', [this](PopCell& near) { doVine(near); });
}

void BubbleClear::doVine(PopCell& cell) {
  sweepRow(*this, cell, RowLook::vine);
}

void BubbleClear::doTunder(PopCell& cell) {
  sweepRow(*this, cell, RowLook::thunder);
}

}  // namespace quintaro
