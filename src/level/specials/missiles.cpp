#include <algorithm>
#include <array>
#include <cmath>

#include "core/services/sound.h"
#include "engine/actions/actions.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"
#include "level/specials/line_walk.h"
#include "level/specials/special_steps.h"

namespace quintaro {
namespace {

/// A missile covers one cell step in this time, and hits the cells on its line this far apart.
constexpr float kMissileStepSeconds = 0.05f;
constexpr float kMissileSettleSeconds = 0.1f;
constexpr float kMissileFiringScale = 1.2f;
/// Every tag under which a cell may hold a pooled effect: a missile leaves by itself and gives
/// back whatever it still shows, its escaping bat first of all.
constexpr std::array kCellEffectTags{kTagSpiderEffect, kTagOwnEffect,    kTagWebEffect, kTagIceEffect,
                                     kTagEggEffect,    kTagRocketEffect, kTagBatEffect, kTagSpiritEffect,
                                     kTagLockEffect,   kTagShellEffect};

bool isMissileCode(char code) {
  return code == 'G' || code == 'H' || code == 'g' || code == 'h';
}

LineDirection missileLine(char code) {
  switch (code) {
    case 'G':
      return LineDirection::left;
    case 'H':
      return LineDirection::upLeft;
    case 'h':
      return LineDirection::upRight;
    default:
      return LineDirection::right;
  }
}

/// One cell step along the missile's line, in points.
engine::Vec2 missileStep(char code, float diameter) {
  const float rise = diameter * std::sqrt(3.0f) / 2;
  switch (code) {
    case 'G':
      return {-diameter, 0};
    case 'H':
      return {-diameter / 2, rise};
    case 'h':
      return {diameter / 2, rise};
    default:
      return {diameter, 0};
  }
}

}  // namespace

void BubbleClear::getMissilePlace(PopCell& landed) {
  engine::Ref<PopCell> held = engine::refOf(&landed);
  for (const engine::Ref<PopCell>& near : getNear6Pop(landed)) {
    if (!isMissileCode(near->cellType)) continue;
    doMissile(*near);
    // A missile whose line holds the ball has claimed it, and clears it with its hit: emptying the
    // slot now would leave the claimed ball on screen outside the grid, where no clear takes it.
    if (landed.isBusy) continue;
    // The ball that set a missile off goes with it, even when the missile was already flying.
    landed.clearBubble();
    emptySlot(landed);
  }
}

void BubbleClear::doMissile(PopCell& missile) {
  if (missile.isBusy) return;
  engine::Ref<PopCell> held = engine::refOf(&missile);
  missile.isBusy = true;
  playSound("Sounds/missile.mp3");
  settleTime = std::max(settleTime, kMissileSettleSeconds);
  turnCleared = true;

  if (missile.flame) {
    missile.flame->setVisible(true);
    missile.flame->resetSystem();
  }
  if (missile.missileShell) missile.missileShell->setVisible(false);
  missile.setScale(missile.scale() * kMissileFiringScale);
  if (missile.hasBat) {
    missile.giveBackTagged(kTagBatEffect);
    missile.batIdleShown = false;
    missile.hasBat = false;
    missile.doBatEscape();
  }
  missile.stopAllActions();
  missile.setPosition(getPositionWithBubbleNode(missile.row, missile.col));
  emptySlot(missile);

  // The hits follow the missile: the k-th cell it reaches waits k steps, however many empty
  // slots lie between. Each is claimed now, so that no other effect takes it meanwhile.
  const std::vector<board::Slot> line = lineWalk({missile.row, missile.col}, missileLine(missile.cellType));
  int scheduled = 0;
  for (board::Slot slot : line) {
    PopCell* found = cellAt(slot.row, slot.col);
    if (!found || found->isBusy) continue;
    found->isBusy = true;
    afterOn(*this, kMissileStepSeconds * static_cast<float>(scheduled), *found, [this](PopCell& cell) {
      // The claim keeps the cell in its slot; one that left the grid meanwhile (a group clearing
      // around it) has been taken already and is not cleared twice.
      if (!inItsSlot(cell)) return;
      cell.isBusy = false;
      emptySlot(cell);
      // A rainbow ball reached by a diagonal missile is cleared like any bubble, not left behind.
      if (cell.hasAction) {
        doAction(cell);
      } else {
        cell.clearBubble();
      }
    });
    ++scheduled;
  }
  const auto walked = static_cast<float>(line.size());
  settleTime = std::max(settleTime, kMissileStepSeconds * walked + kMissileSettleSeconds);

  // It flies one step past the end of its line and leaves.
  const float steps = walked + 1;
  const engine::Vec2 step = missileStep(missile.cellType, geometry().diameter());
  PopCell* flying = &missile;
  missile.runAction(
      engine::sequence(engine::moveBy(kMissileStepSeconds * steps, step * steps), engine::call([flying] {
                         for (int tag : kCellEffectTags) flying->giveBackTagged(tag);
                         flying->removeFromParent();
                       })));
}

}  // namespace quintaro
