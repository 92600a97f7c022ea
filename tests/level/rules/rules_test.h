#pragma once

#include <string>
#include <vector>

#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"
#include "level/support/level_test.h"

namespace quintaro::testing {

/// A level test that also reaches into the grid: to read cells, take them out or put new ones in,
/// so that a rule can be tried on a board that no shot would leave.
class RulesTest : public LevelTest {
 protected:
  /// Plays the level and waits until the first ball may be shot.
  void playReady(const LevelSpec& spec) {
    play(spec);
    ASSERT_TRUE(untilReady());
  }

  PopCell* at(int row, int col) const { return board().cellAt(row, col); }

  /// Takes a cell out of its slot and off the screen at once, as if it had never been there.
  void takeOut(int row, int col) {
    engine::Ref<PopCell> cell = engine::refOf(at(row, col));
    ASSERT_TRUE(cell) << "no cell at (" << row << ", " << col << ")";
    board().emptySlot(*cell);
    cell->removeFromParent();
  }

  /// Puts a new cell of `code` into an empty slot.
  PopCell& put(int row, int col, char code, const std::vector<std::string>& extras = {}) {
    engine::Ref<PopCell> cell = PopCell::createWithType(code, row, col, extras);
    board().bubbleNode->addChild(cell, 1);
    cell->setPosition(board().getPositionWithBubbleNode(row, col));
    board().placeInSlot(cell, row, col);
    return *cell;
  }

  /// The marked cells of the grid, as "(row, col)" texts in row-major order.
  std::vector<std::string> marked() const {
    std::vector<std::string> out;
    board().forEachCell([&](PopCell& cell) {
      if (cell.inGroup) out.push_back("(" + std::to_string(cell.row) + ", " + std::to_string(cell.col) + ")");
    });
    return out;
  }
};

}  // namespace quintaro::testing
