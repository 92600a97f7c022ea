#include <algorithm>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"

namespace quintaro {
namespace {

constexpr float kColourChangeSettleSeconds = 0.7f;
constexpr float kEggSettleSeconds = 0.8f;
constexpr float kBatSettleSeconds = 1.0f;
constexpr float kBatFlightSeconds = 0.8f;

/// Places a cut-off bat may fly to, each at most once, in the order found.
class Places {
 public:
  void add(board::Slot slot) {
    if (std::find(slots_.begin(), slots_.end(), slot) == slots_.end()) slots_.push_back(slot);
  }
  bool empty() const { return slots_.empty(); }
  size_t size() const { return slots_.size(); }
  board::Slot draw() const {
    return slots_[static_cast<size_t>(engine::random::integer(0, static_cast<int>(slots_.size()) - 1))];
  }

 private:
  std::vector<board::Slot> slots_;
};

}  // namespace

void BubbleClear::findCloud(PopCell& cell) {
  for (const engine::Ref<PopCell>& near : getNear6Pop(cell)) {
    if (!near->hasCloud) continue;
    near->hasCloud = false;
    if (near->cloudSprite) near->removeCloud();
  }
}

void BubbleClear::findIce(PopCell& cell) {
  if (!bubbleNode) return;
  const std::vector<engine::Ref<PopCell>> around = getNear6Pop(cell);
  if (bubbleNode->levelHasColorChanger && cell.cellType != 'Z') {
    // A two-layer cell gives the colour its group matched by, not its own.
    const char colour = cell.matchedColor != '?' ? cell.matchedColor : cell.cellType;
    for (const engine::Ref<PopCell>& near : around) {
      if (near->cellType != 'c' || near->hasIce) continue;
      settleTime = std::max(settleTime, kColourChangeSettleSeconds);
      near->doChange(colour);
      changedCells.emplace_back(static_cast<float>(near->row), static_cast<float>(near->col));
      colorChangePending = true;
    }
  }
  if (bubbleNode->levelHasIce) {
    for (const engine::Ref<PopCell>& near : around) {
      if (near->hasIce) near->removeIce();
    }
  }
}

void BubbleClear::findEgg(PopCell& landed) {
  if (!bubbleNode || !bubbleNode->levelHasEgg) return;
  for (const engine::Ref<PopCell>& near : getNear6Pop(landed)) {
    if (near->cellType != 'e' || near->hasIce || near->lockClosed || near->isBusy) continue;
    near->isBusy = true;
    settleTime = std::max(settleTime, kEggSettleSeconds);
    emptySlot(*near);
    near->removeEgg();
  }
}

void BubbleClear::doBat(PopCell& cell) {
  engine::Ref<PopCell> held = engine::refOf(&cell);
  emptySlot(cell);
  waterN();
  turnRunning = true;
  settleTime = std::max(settleTime, kBatSettleSeconds);

  // Free slots beside the bubbles that still hang, those beside bubbles on screen first.
  Places window;
  Places other;
  const float height = geometry().height();
  for (int row = 0; row < board::kRows; ++row) {
    for (int col = 0; col < board::slotsInRow(row); ++col) {
      PopCell* support = cellAt(row, col);
      if (!support || !support->hanging || support->isBusy || support->spiritTarget || support->inGroup) {
        continue;
      }
      for (engine::Vec2 near : getNear6Vec(*support)) {
        board::Slot place{static_cast<int>(near.x), static_cast<int>(near.y)};
        if (!board::isRealSlot(place) || cellAt(place.row, place.col)) continue;
        (support->screenY() <= height ? window : other).add(place);
      }
    }
  }
  Places top;
  for (int col = 0; col < board::slotsInRow(0); ++col) {
    if (!cellAt(0, col)) top.add({0, col});
  }

  board::Slot place;
  bool fromWindow = false;
  if (!window.empty()) {
    engine::log::info("windowVec.size() : {}", window.size());
    place = window.draw();
    fromWindow = true;
  } else if (!other.empty()) {
    place = other.draw();
  } else if (!top.empty()) {
    place = top.draw();
  } else {
    // An effect may have claimed the cell; its claim goes first, or the clear would pass the cell
    // over and leave it on screen outside the grid.
    cell.isBusy = false;
    cell.clearBubble();
    return;
  }

  placeInSlot(held, place.row, place.col);
  if (!fromWindow) waterN();
  cell.doBatFly();
  // A landing's shake stopped half-way never ends itself: the bubble may shake again.
  cell.stopAllActions();
  cell.isShaking = false;
  PopCell* flying = &cell;
  cell.runAction(
      engine::sequence(engine::moveTo(kBatFlightSeconds, getPositionWithBubbleNode(place.row, place.col)),
                       engine::call([flying] {
                         flying->endBatFly();
                         flying->doBatWait();
                       })));
}

}  // namespace quintaro
