#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"
#include "level/specials/special_steps.h"

namespace quintaro {

bool isGone(const PopCell& cell) {
  return cell.parent() == nullptr;
}

void afterOn(BubbleClear& board, float seconds, PopCell& cell, std::function<void(PopCell&)> step) {
  engine::Weak<PopCell> weak = engine::weakOf(&cell);
  board.after(seconds, [weak, step = std::move(step)] {
    engine::Ref<PopCell> held = weak.lock();
    if (held && !isGone(*held)) step(*held);
  });
}

void setOffAtAndAround(BubbleClear& board, engine::Vec2 rowCol, char code,
                       const std::function<void(PopCell&)>& fire) {
  PopCell* here = board.cellAt(static_cast<int>(rowCol.x), static_cast<int>(rowCol.y));
  // A special that another effect has claimed is set off by that effect's hit, not here: taken
  // twice, it would leave its slot while its claim keeps every clear from it.
  if (here && here->cellType == code && !here->lockClosed && !here->isBusy) board.doAction(*here);
  for (const engine::Ref<PopCell>& near : board.getNear6Pop(rowCol)) {
    if (near->cellType == code && !near->lockClosed && !near->isBusy) fire(*near);
  }
}

FreeCells freeCells(const BubbleClear& board) {
  FreeCells found;
  const float height = board.geometry().height();
  board.forEachCell([&](PopCell& cell) {
    if (cell.isBusy || cell.spiritTarget || cell.inGroup) return;
    found.anywhere.push_back(&cell);
    if (cell.screenY() <= height) found.onScreen.push_back(&cell);
  });
  return found;
}

engine::Color3B randomColor(int low, int high) {
  auto channel = [&] { return static_cast<uint8_t>(engine::random::integer(low, high)); };
  // Drawn one after another, red first, so that a seed gives the same colour.
  const uint8_t red = channel();
  const uint8_t green = channel();
  const uint8_t blue = channel();
  return {red, green, blue};
}

void BubbleClear::doAction(PopCell& cell) {
  engine::Ref<PopCell> held = engine::refOf(&cell);
  // Ice never stops a special that is set off: it simply goes.
  if (cell.hasIce) {
    if (cell.iceIdleShown) {
      cell.giveBackTagged(kTagIceEffect);
      cell.iceIdleShown = false;
    }
    if (cell.iceSprite) cell.iceSprite->setVisible(false);
    cell.hasIce = false;
  }
  bool acts = true;
  switch (cell.cellType) {
    case 'K':
      doBomb(cell);
      break;
    case 'P':
      // The colour is drawn as the next ball is, so a scripted level uses up one of its balls.
      doPinecone(cell, randomCell()->cellType, true);
      break;
    case 'T':
    case 't':
      doVine(cell);
      break;
    case 'b':
      doBaozhu(cell);
      break;
    case 'j':
      doSpiritProp(cell);
      break;
    case 'u':
      doTunder(cell);
      break;
    case 'w':
      doSpiritHouse(cell, randomCell()->cellType);
      break;
    default:
      acts = cell.isRadial || cell.isMissile;
      break;
  }
  if (cell.isRadial) doRadical(cell);
  if (cell.isMissile) doMissile(cell);
  // A cell with nothing to set off (a rainbow ball, or a shot-only special in the level's rows)
  // that an effect has already taken out of the grid is cleared rather than left behind.
  if (!acts && !inItsSlot(cell)) cell.clearBubble();
}

void BubbleClear::hitCell(PopCell& cell, ClearSound sound) {
  engine::Ref<PopCell> held = engine::refOf(&cell);
  emptySlot(cell);
  if (cell.isBird) {
    RemoveBirds(cell);
  } else if (cell.hasSpirit) {
    // The spirit leaves in place of its carrier, which goes when the spirit lands.
    doSpirit(cell);
    return;
  }
  if (sound == ClearSound::loud) {
    cell.clearBubble();
  } else {
    cell.noVoiceClear();
  }
}

}  // namespace quintaro
