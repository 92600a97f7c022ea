#include <algorithm>
#include <vector>

#include "core/services/animation_pool.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"
#include "level/screen/game_scene.h"
#include "level/specials/special_steps.h"

namespace quintaro {
namespace {

constexpr float kBombSettleSeconds = 0.5f;
constexpr float kBombSwellSeconds = 0.1f;
constexpr float kBombSwellScale = 1.5f;
constexpr engine::Color3B kBombGlow{100, 0, 0};

constexpr float kSuperBombSettleSeconds = 0.6f;
/// The super bomb reaches its cells this long after it went off.
constexpr float kSuperBombReachSeconds = 0.1f;
/// Reached specials shrink for longer than plain cells before they go off.
constexpr float kSuperBombSpecialShrinkSeconds = 0.3f;
constexpr float kSuperBombPlainShrinkSeconds = 0.1f;
constexpr float kSuperBombShrinkScale = 0.5f;

constexpr float kShakeStepSeconds = 0.05f;

/// The cells in the grid around a slot, in the table's order, whatever their marks.
std::vector<engine::Ref<PopCell>> cellsAround(const BubbleClear& board, const board::SlotList& slots) {
  std::vector<engine::Ref<PopCell>> cells;
  for (board::Slot s : slots) {
    if (PopCell* cell = board.cellAt(s.row, s.col)) cells.push_back(engine::refOf(cell));
  }
  return cells;
}

void explodeBomb(BubbleClear& board, PopCell& bomb) {
  bomb.setColor(kBombGlow);
  bomb.doBomb();
  std::vector<engine::Ref<PopCell>> setOff;
  std::vector<engine::Ref<PopCell>> plain;
  for (engine::Ref<PopCell>& near : cellsAround(board, board::near6Pop({bomb.row, bomb.col}))) {
    // The wide action set: the rainbow ball goes to the dispatch too, which leaves it in place.
    bool acts = near->hasAction || near->cellType == 'Z';
    (acts && !near->isBusy && !near->inGroup ? setOff : plain).push_back(std::move(near));
  }
  // Each goes off in turn, and one may claim another on the list (a spirit ball's spirits do):
  // that one is left to its claimer, which sets it off when it arrives.
  for (const engine::Ref<PopCell>& cell : setOff) {
    if (!cell->isBusy) board.doAction(*cell);
  }
  for (const engine::Ref<PopCell>& cell : plain) {
    if (!cell->isBusy) board.hitCell(*cell, ClearSound::silent);
  }
  board.runAction(engine::sequence(engine::moveBy(kShakeStepSeconds, {0, 2}),
                                   engine::moveBy(kShakeStepSeconds, {0, -4}),
                                   engine::moveBy(kShakeStepSeconds, {0, 2})));
}

}  // namespace

void BubbleClear::findBomb(engine::Vec2 rowCol) {
  setOffAtAndAround(*this, rowCol, 'K', [this](PopCell& near) { doBomb(near); });
}

void BubbleClear::doBomb(PopCell& bomb) {
  engine::Ref<PopCell> held = engine::refOf(&bomb);
  settleTime = std::max(settleTime, kBombSettleSeconds);
  doLayerShake();
  turnCleared = true;
  emptySlot(bomb);
  bomb.runAction(engine::scaleTo(kBombSwellSeconds, kBombSwellScale));
  afterOn(*this, kBombSwellSeconds, bomb, [this](PopCell& swollen) { explodeBomb(*this, swollen); });
}

void BubbleClear::doSuperBomb(PopCell& bomb) {
  engine::Ref<PopCell> held = engine::refOf(&bomb);
  settleTime = std::max(settleTime, kSuperBombSettleSeconds);
  turnCleared = true;
  emptySlot(bomb);
  bomb.doSuperBomb();

  const board::Slot centre{bomb.row, bomb.col};
  after(kSuperBombReachSeconds, [this, centre] {
    std::vector<engine::Ref<PopCell>> setOff;
    std::vector<engine::Ref<PopCell>> plain;
    for (engine::Ref<PopCell>& cell : cellsAround(*this, board::near18Pop(centre))) {
      // Cells that another removal has claimed are left to it.
      if (cell->isBusy) continue;
      (cell->hasAction ? setOff : plain).push_back(std::move(cell));
    }
    for (const engine::Ref<PopCell>& cell : setOff) {
      emptySlot(*cell);
      cell->runAction(
          engine::ease::sineOut(engine::scaleTo(kSuperBombSpecialShrinkSeconds, kSuperBombShrinkScale)));
      afterOn(*this, kSuperBombSpecialShrinkSeconds, *cell, [this](PopCell& special) {
        doAction(special);
        special.setScale(1);
      });
    }
    for (const engine::Ref<PopCell>& cell : plain) {
      cell->isBusy = true;
      cell->runAction(
          engine::ease::sineOut(engine::scaleTo(kSuperBombPlainShrinkSeconds, kSuperBombShrinkScale)));
      afterOn(*this, kSuperBombPlainShrinkSeconds, *cell, [this](PopCell& reached) {
        // Claimed cells stay in their slots until now; one taken meanwhile is not hit twice.
        if (!inItsSlot(reached)) return;
        doLayerShake();
        if (reached.picture) reached.picture->setVisible(false);
        reached.setScale(1);
        emptySlot(reached);
        reached.isBusy = false;
        hitCell(reached, ClearSound::loud);
      });
    }
  });
}

void BubbleClear::doLayerShake() {
  engine::Ref<GameScene> screen = AnimationPool::getInstance().liveGameScene.lock();
  if (!screen) return;
  screen->runAction(engine::sequence(
      engine::moveBy(kShakeStepSeconds, {0, 4}), engine::moveBy(kShakeStepSeconds, {0, -8}),
      engine::moveBy(kShakeStepSeconds, {4, 4}), engine::moveBy(kShakeStepSeconds, {-4, 0})));
}

}  // namespace quintaro
