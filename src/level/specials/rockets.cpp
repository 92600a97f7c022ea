/*
 * Sets off rockets and clears their lines within the call, with no timed hits. Both findRadical
 * and doAction lead to doRadical, which hands specials on its line back to doAction, so a chain
 * runs as nested calls.
 */
#include <algorithm>

#include "core/services/sound.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"
#include "level/specials/line_walk.h"

namespace quintaro {
namespace {

constexpr float kRocketSettleSeconds = 0.3f;

struct RocketKind {
  LineDirection line;
  bool diagonal;
  ClearSound sound;
};

/// By code: '7' right, 'a' left, '8' up-right, '9' up-left. Only the right-hand rocket pops loudly.
RocketKind rocketKind(char code) {
  switch (code) {
    case 'a':
      return {LineDirection::left, false, ClearSound::silent};
    case '8':
      return {LineDirection::upRight, true, ClearSound::silent};
    case '9':
      return {LineDirection::upLeft, true, ClearSound::silent};
    default:
      return {LineDirection::right, false, ClearSound::loud};
  }
}

}  // namespace

void BubbleClear::findRadical(PopCell& landed) {
  if (!bubbleNode || !bubbleNode->levelHasRadial) return;
  for (const engine::Ref<PopCell>& near : getNear6Pop(landed)) {
    if (near->isRadial && !near->hasIce && !near->lockClosed) doRadical(*near);
  }
}

void BubbleClear::doRadical(PopCell& rocket) {
  if (rocket.isBusy) return;
  engine::Ref<PopCell> held = engine::refOf(&rocket);
  // The claim also ends a chain: if this rocket sets off another whose line runs back through it,
  // that one finds it busy and passes it over.
  rocket.isBusy = true;
  rocket.radialAction();
  playSound("Sounds/radical.mp3");
  settleTime = std::max(settleTime, kRocketSettleSeconds);
  turnCleared = true;

  const RocketKind kind = rocketKind(rocket.cellType);
  const float height = geometry().height();
  const float halfCell = geometry().diameter() / 2;
  for (board::Slot slot : lineWalk({rocket.row, rocket.col}, kind.line)) {
    PopCell* found = cellAt(slot.row, slot.col);
    if (!found || found->isBusy) continue;
    // A rocket clears only what the player can see; a diagonal one also spares a cell whose top
    // edge is above the screen.
    float s = found->screenY();
    // With a height of 960 and a half cell of 30, a cell at 940 is hit by a level rocket but
    // spared by a diagonal one, since 970 exceeds 960.
    bool onScreen = kind.diagonal ? s >= 0 && s + halfCell <= height : s >= 0 && s <= height;
    if (!onScreen) continue;
    engine::Ref<PopCell> cell = engine::refOf(found);
    // This comes before doAction, which clears a cell with nothing to set off only once it is out
    // of its slot.
    emptySlot(*cell);
    if (cell->hasAction) {
      doAction(*cell);
    } else if (kind.sound == ClearSound::loud) {
      cell->clearBubble();
    } else {
      cell->noVoiceClear();
    }
  }
  emptySlot(rocket);
}

}  // namespace quintaro
