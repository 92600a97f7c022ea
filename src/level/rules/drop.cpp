#include <vector>

#include "core/services/sound.h"
#include "engine/render/sprite.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"
#include "level/rules/falling.h"

namespace quintaro {
namespace {

constexpr char kStone = 's';
/// A falling cell tumbles this long, plus its place in the drop order, before it vanishes.
constexpr float kFallSeconds = 0.5f;
constexpr float kFallStaggerSeconds = 0.01f;

/// Cells dropped by the support pass touch nothing: category 1, and a mask no body carries.
constexpr FallingBody kDroppedBody{.category = 1, .collision = 4, .minVelocityX = -200};

}  // namespace

void BubbleClear::findBubbleToDrop() {
  forEachCell([](PopCell& cell) {
    cell.setHanging(false);
    cell.matchVisited = false;
  });

  const bool nails = bubbleNode && bubbleNode->levelHasNail;
  // Row 0 first, so that the ceiling's flood is complete before any nailed cell below is looked at.
  for (int r = 0; r < board::kRows; ++r) {
    for (int c = 0; c < board::kColumns; ++c) {
      engine::Ref<PopCell> cell = engine::refOf(cellAt(r, c));
      if (!cell) continue;
      // A nailed cell with no neighbour at all holds nothing up, and falls itself.
      if (r == 0 || (nails && cell->hasNail && !getNear6Pop(*cell).empty())) {
        cell->setHanging(true);
        markHanging(*cell);
      }
    }
  }

  // The unsupported cells are taken first: a bat that flies to a later slot is not seen again.
  std::vector<engine::Ref<PopCell>> loose;
  forEachCell([&](PopCell& cell) {
    if (!cell.hanging) loose.push_back(engine::refOf(&cell));
  });

  float delay = 0;
  for (const engine::Ref<PopCell>& cell : loose) {
    if (cellAt(cell->row, cell->col) != cell.get()) continue;  // gone with an earlier one
    if (cell->hasBat) {
      doBat(*cell);
    } else if (cell->isBird) {
      // An effect may have claimed it as a target; it will find the slot empty. Cleared first, so
      // that the bird is freed here and only here.
      cell->isBusy = false;
      RemoveBirds(*cell);
      cell->clearBubble();
      emptySlot(*cell);
    } else if (cell->cellType == kStone) {
      cell->isBusy = false;
      cell->clearBubble();
      emptySlot(*cell);
    } else {
      ++droppedCount;
      startFalling(*cell, kDroppedBody);
      if (cell->nailSprite) cell->nailSprite->setVisible(false);
      cell->after(delay + kFallSeconds, [fallen = cell.get()] {
        stopFalling(*fallen);
        removeLeftCell(*fallen, ClearSound::silent);
      });
      delay += kFallStaggerSeconds;
      emptySlot(*cell);
    }
  }
  if (delay > 0) playSound("Sounds/jichuxiao.mp3");
  autoMove();
}

void BubbleClear::markHanging(PopCell& cell) {
  // Support passes through every occupied cell, whatever its kind.
  for (const engine::Ref<PopCell>& n : getNear6Pop(cell)) {
    n->setHanging(true);
    n->matchVisited = true;
    markHanging(*n);
  }
}

}  // namespace quintaro
