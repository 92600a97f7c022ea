#include <array>
#include <optional>
#include <vector>

#include "board/hex_geometry.h"
#include "core/services/sound.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"
#include "level/rules/falling.h"

namespace quintaro {
namespace {

constexpr char kTurntable = 'R';
constexpr float kTurnSeconds = 0.5f;
constexpr float kTurntableDegrees = -60;
/// The turntable's aftermath (drop, water, goal) waits for the ring to have settled.
constexpr float kAftermathSeconds = 1;
/// Once the goal is reached by a turn, the cells left tumble for a second before they vanish.
constexpr float kWinFallSeconds = 1;
constexpr FallingBody kWinFallBody{.category = 2, .collision = 4, .minVelocityX = 0};

using Ring = std::array<board::Slot, 6>;

/// The six slots around (r, c), clockwise from the upper right; none when any lies outside the
/// grid, for a turntable on the edge does not turn.
std::optional<Ring> ringAround(int r, int c) {
  Ring ring = board::isOddRow(r)
                  ? Ring{{{r - 1, c + 1}, {r, c + 1}, {r + 1, c + 1}, {r + 1, c}, {r, c - 1}, {r - 1, c}}}
                  : Ring{{{r - 1, c}, {r, c + 1}, {r + 1, c}, {r + 1, c - 1}, {r, c - 1}, {r - 1, c - 1}}};
  for (board::Slot s : ring) {
    if (!board::isRealSlot(s)) return std::nullopt;
  }
  return ring;
}

}  // namespace

bool BubbleClear::endTurn() {
  const float visibleHeight = engine::Director::instance().visibleSize().height;
  // Taken before any acts: a cell that a turntable moves to a later slot acts once, not twice.
  std::vector<engine::Ref<PopCell>> onScreen;
  forEachCell([&](PopCell& cell) {
    if (cell.positionY() + gridOffset() <= visibleHeight) onScreen.push_back(engine::refOf(&cell));
  });
  bool acted = false;
  for (const engine::Ref<PopCell>& cell : onScreen) {
    if (cell->cellType == kTurntable && ringAround(cell->row, cell->col)) {
      turntableAction(*cell);
      acted = true;
    }
    if (cell->isRadial) {
      cell->radialTurn();
      acted = true;
    }
    if (cell->hasLock) {
      playSound("Sounds/ChainTap.ogg");
      cell->lockTurn();
      acted = true;
    }
  }
  return acted;
}

void BubbleClear::turntableAction(PopCell& turntable) {
  std::optional<Ring> ring = ringAround(turntable.row, turntable.col);
  if (!ring || !bubbleNode) return;

  // The ring turns one step counter-clockwise: each slot takes what the next one held.
  std::array<engine::Ref<PopCell>, 6> before;
  for (size_t i = 0; i < ring->size(); ++i) before[i] = engine::refOf(cellAt((*ring)[i].row, (*ring)[i].col));
  for (size_t i = 0; i < ring->size(); ++i) {
    board::Slot to = (*ring)[i];
    const engine::Ref<PopCell>& moved = before[(i + 1) % ring->size()];
    if (!moved) {
      bubbleNode->cells[static_cast<size_t>(to.row)][static_cast<size_t>(to.col)] = nullptr;
      continue;
    }
    placeInSlot(moved, to.row, to.col);
    moved->runAction(engine::moveTo(kTurnSeconds, getPositionWithBubbleNode(to.row, to.col)));
  }
  turntable.runAction(engine::rotateBy(kTurnSeconds, kTurntableDegrees));

  after(kAftermathSeconds, [this] {
    findBubbleToDrop();
    waterN();
    if (levelWon) return;
    refreshGoalCount();
    if (goalCount < goalTotal) return;
    ++playRecord.goalsReached;
    engine::Weak<BubbleClear> board = engine::weakOf(this);
    forEachCell([&board](PopCell& cell) {
      startFalling(cell, kWinFallBody);
      PopCell* falling = &cell;
      cell.after(kWinFallSeconds, [falling, board] {
        stopFalling(*falling);
        engine::Ref<PopCell> held = engine::refOf(falling);
        if (engine::Ref<BubbleClear> b = board.lock()) b->emptySlot(*falling);
        removeLeftCell(*falling, ClearSound::loud);
      });
    });
    levelWon = true;
    closePopupsForWin();
    after(kWinCascadeDelay, [this] { winAction(); });
  });
}

}  // namespace quintaro
