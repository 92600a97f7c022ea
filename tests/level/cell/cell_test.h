#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/services/animation_pool.h"
#include "engine/base/log.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"
#include "level/support/level_test.h"

namespace quintaro::testing {

/// Cells on a running level: a small level is played to the point where the player could aim,
/// and the test then puts cells into slots of its grid and calls them itself. The board's idle
/// dice are stopped, so that only the test starts idle loops.
class CellTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    engine::log::setSink([this](engine::log::Level, std::string_view line) { logged.emplace_back(line); });
    play(level());
    ASSERT_TRUE(untilReady());
    board().unschedule("updateWaiting");
    bubbleNode = board().bubbleNode.get();
    baseline_ = pool().inUseCount();
  }

  void TearDown() override {
    engine::log::setSink({});
    LevelTest::TearDown();
  }

  /// The level played: by default one bubble in the corner of the top row, which the tests leave
  /// alone.
  virtual LevelSpec level() const {
    LevelSpec plan;
    plan.rows = {"000000000001"};
    return plan;
  }

  static AnimationPool& pool() { return AnimationPool::getInstance(); }

  /// A cell of `code` in its slot of the grid node, where the level build puts it (whatever held
  /// the slot is taken away first).
  engine::Ref<PopCell> place(char code, int row, int col, const std::vector<std::string>& extras = {}) {
    if (PopCell* old = board().cellAt(row, col)) {
      board().emptySlot(*old);
      old->removeFromParent();
    }
    engine::Ref<PopCell> cell = extras.empty() ? PopCell::createWithType(code, row, col)
                                               : PopCell::createWithType(code, row, col, extras);
    board().placeInSlot(cell, row, col);
    cell->setPosition(board().getPositionWithBubbleNode(row, col));
    bubbleNode->addChild(cell, 1);
    return cell;
  }

  /// Makes sure at least `count` nodes of `kind` are free.
  static void ensureFree(GAME_EFF_TYPE kind, int count) {
    for (int i = freeCount(kind); i < count; ++i) pool().loadAnAnimates(kind);
  }
  /// Takes every free node of `kind`, as a busy board would have.
  static void takeAll(GAME_EFF_TYPE kind) {
    for (const auto& effect : pool().effectPool()) {
      if (effect->effectKind == kind) effect->inUse = true;
    }
  }
  static int freeCount(GAME_EFF_TYPE kind) {
    int free = 0;
    for (const auto& effect : pool().effectPool()) free += effect->effectKind == kind && !effect->inUse;
    return free;
  }
  static size_t poolSize() { return pool().effectPool().size(); }
  /// Pooled effects taken since the board was ready.
  size_t taken() const { return pool().inUseCount() - baseline_; }

  /// The pooled effect hanging on a cell under a tag, or null.
  static Animations* effectOn(const PopCell& cell, int tag) {
    return dynamic_cast<Animations*>(cell.childByTag(tag).get());
  }
  /// Every pooled effect in use is shown on a node that is in the scene.
  static bool everyTakenEffectShown() {
    return std::ranges::all_of(pool().effectPool(), [](const auto& effect) {
      return !effect->inUse || (effect->isRunning() && effect->isVisibleInTree());
    });
  }
  bool wasLogged(std::string_view line) const {
    return std::find(logged.begin(), logged.end(), line) != logged.end();
  }

  BubbleNode* bubbleNode = nullptr;
  std::vector<std::string> logged;

 private:
  size_t baseline_ = 0;
};

}  // namespace quintaro::testing
