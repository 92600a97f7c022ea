#pragma once

#include <string>
#include <vector>

#include "core/services/animation_pool.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"
#include "level/support/level_test.h"

namespace quintaro::testing {

/// A level test for the specials: small boards shot at through real touches, and a few steps that
/// look at a slot or at the pool while a turn runs.
class SpecialsTest : public LevelTest {
 protected:
  PopCell* at(int row, int col) const { return board().cellAt(row, col); }
  /// The code in a slot, '0' when it is empty.
  char code(int row, int col) const {
    PopCell* cell = at(row, col);
    return cell ? cell->cellType : '0';
  }
  engine::Ref<PopCell> held(int row, int col) const { return engine::refOf(at(row, col)); }

  /// Shoots at a slot's centre once the board is ready and runs until the ball has landed. The
  /// landing slot.
  board::Slot shootInto(int row, int col) {
    EXPECT_TRUE(untilReady());
    board::Slot landing = shootSlot(row, col);
    EXPECT_GE(landing.row, 0) << "the shot at (" << row << ", " << col << ") was not taken";
    for (int frame = 0; frame < 600 && !board().ballLanded; ++frame) frames(1);
    EXPECT_TRUE(board().ballLanded) << "the ball never landed";
    return landing;
  }

  static int effectsInUse(GAME_EFF_TYPE kind) {
    int count = 0;
    for (const engine::Ref<Animations>& effect : AnimationPool::getInstance().effectPool()) {
      if (effect->inUse && effect->effectKind == kind) ++count;
    }
    return count;
  }
};

}  // namespace quintaro::testing
