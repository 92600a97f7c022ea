#include "level/checks/play_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "core/services/animation_pool.h"
#include "core/ui/touch_blocker.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/shown.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"

namespace quintaro {
namespace {

/// How far a cell at rest may sit from its slot's centre, in points: rounding, not motion.
constexpr float kSlotTolerance = 0.5f;
/// The code of the aim markers, which are made invisible: a level that puts one in its grid shows
/// nothing there by design.
constexpr char kAimMarkerCode = 'M';

std::string describe(const PopCell& cell) {
  return fmt::format("the '{}' cell of slot ({}, {})", cell.cellType, cell.row, cell.col);
}

/// The node's topmost ancestor (itself when it has no parent).
const engine::Node& rootOf(const engine::Node& node) {
  const engine::Node* n = &node;
  while (n->parent()) n = n->parent();
  return *n;
}

bool onRunningScene(const engine::Node& node) {
  const engine::Scene* scene = engine::Director::instance().runningScene();
  return scene && &rootOf(node) == scene;
}

/// Shown: on the running scene with every ancestor visible.
bool shown(const engine::Node& node) {
  return onRunningScene(node) && node.isVisibleInTree();
}

/// True when some part of the node's box lies on the visible screen.
bool onScreen(const engine::Node& node) {
  engine::Rect box = node.worldBox();
  engine::Size visible = engine::Director::instance().visibleSize();
  return box.origin.x < visible.width && box.origin.x + box.size.width > 0 && box.origin.y < visible.height &&
         box.origin.y + box.size.height > 0;
}

/// The balls of the queue and the two aim markers: cells that belong outside the grid.
bool isQueueOrMarker(const BubbleClear& board, const PopCell& cell) {
  for (const engine::Ref<PopCell>& own : {board.currentBall, board.nextBall, board.thirdBall, board.savedBall,
                                          board.aimMarker, board.landingMarker}) {
    if (own.get() == &cell) return true;
  }
  return false;
}

bool inItsSlot(const BubbleClear& board, const PopCell& cell) {
  return board.cellAt(cell.row, cell.col) == &cell;
}

/// Every cell under `node`, in tree order.
void collectCells(const engine::Node& node, std::vector<const PopCell*>& out) {
  for (const engine::Ref<engine::Node>& child : node.children()) {
    if (const auto* cell = dynamic_cast<const PopCell*>(child.get())) out.push_back(cell);
    collectCells(*child, out);
  }
}

/// True when the cell is drawn away from its slot's centre: still moving, or lost.
bool offItsSlot(const BubbleClear& board, const PopCell& cell) {
  engine::Vec2 at = cell.position();
  engine::Vec2 slot = board.getPositionWithBubbleNode(cell.row, cell.col);
  return std::abs(at.x - slot.x) > kSlotTolerance || std::abs(at.y - slot.y) > kSlotTolerance;
}

/// The cells of the running scene that are neither in their slot of the grid nor in the queue:
/// falling, flying or on their way out.
std::vector<const PopCell*> leftCells(const BubbleClear& board) {
  std::vector<const PopCell*> cells;
  if (const engine::Scene* scene = engine::Director::instance().runningScene()) collectCells(*scene, cells);
  std::erase_if(
      cells, [&](const PopCell* cell) { return inItsSlot(board, *cell) || isQueueOrMarker(board, *cell); });
  return cells;
}

/// The left cells that are shown on the screen.
std::vector<const PopCell*> strayCells(const BubbleClear& board) {
  std::vector<const PopCell*> cells = leftCells(board);
  std::erase_if(cells, [](const PopCell* cell) { return !cell->isVisibleInTree() || !onScreen(*cell); });
  return cells;
}

bool inItsSlotOrQueue(const BubbleClear& board, const PopCell& cell) {
  return inItsSlot(board, cell) || isQueueOrMarker(board, cell);
}

void checkRecord(const BubbleClear& board, std::vector<std::string>& broken) {
  const BubbleClear::PlayRecord& record = board.playRecord;
  if (record.turnEnds < record.shotsFired) {
    broken.push_back(
        fmt::format("{} shots were fired but only {} turns ended", record.shotsFired, record.turnEnds));
  } else if (record.turnEnds > record.shotsFired) {
    broken.push_back(fmt::format("{} turns ended after only {} shots", record.turnEnds, record.shotsFired));
  }
  if (record.goalsReached > 1) {
    broken.push_back(fmt::format("the goal was reached {} times", record.goalsReached));
  }
  if (board.levelWon != (record.goalsReached > 0)) {
    broken.emplace_back(board.levelWon ? "the level is won but its goal was never reached"
                                       : "the goal was reached but the level is not won");
  }
  if (!board.levelWon && !play_rules::boardReady(board) && !play_rules::outOfShots(board)) {
    broken.emplace_back("the turn is over but the player cannot aim");
  }
}

void checkGrid(const BubbleClear& board, std::vector<std::string>& broken) {
  if (!board.bubbleNode) {
    broken.emplace_back("the board has no grid");
    return;
  }
  for (int row = 0; row < board::kRows; ++row) {
    for (int col = 0; col < board::kColumns; ++col) {
      PopCell* cell = board.cellAt(row, col);
      if (!cell) continue;
      if (!board::isRealSlot({row, col})) {
        broken.push_back(fmt::format("{} is in a slot the grid does not have", describe(*cell)));
      }
      if (cell->row != row || cell->col != col) {
        broken.push_back(fmt::format("the '{}' cell in slot ({}, {}) takes itself for ({}, {})",
                                     cell->cellType, row, col, cell->row, cell->col));
        continue;
      }
      if (cell->parent() != board.bubbleNode.get()) {
        broken.push_back(fmt::format("{} is not on the grid node", describe(*cell)));
      } else if (!cell->isVisibleInTree() && cell->cellType != kAimMarkerCode) {
        broken.push_back(fmt::format("{} is hidden", describe(*cell)));
      }
      if (offItsSlot(board, *cell)) {
        engine::Vec2 at = cell->position();
        engine::Vec2 slot = board.getPositionWithBubbleNode(row, col);
        broken.push_back(fmt::format("{} is shown at ({:.1f}, {:.1f}), not at its slot ({:.1f}, {:.1f})",
                                     describe(*cell), at.x, at.y, slot.x, slot.y));
      }
    }
  }
}

void checkStrays(const BubbleClear& board, std::vector<std::string>& broken) {
  for (const PopCell* cell : strayCells(board)) {
    engine::Vec2 at = cell->toWorld({});
    broken.push_back(
        fmt::format("{} is on screen outside the grid, at ({:.0f}, {:.0f})", describe(*cell), at.x, at.y));
  }
}

/// Every pooled effect in use is shown, and none hangs on a cell that has left the grid.
void checkEffects(const BubbleClear& board, std::vector<std::string>& broken) {
  std::map<int, int> unshownByKind;
  for (const engine::Ref<Animations>& effect : AnimationPool::getInstance().effectPool()) {
    if (effect->inUse && !shown(*effect)) ++unshownByKind[effect->effectKind];
    const auto* holder = dynamic_cast<const PopCell*>(effect->parent());
    if (holder && !inItsSlotOrQueue(board, *holder)) {
      broken.push_back(fmt::format("{}, which left the grid, still holds a pooled effect of kind {}",
                                   describe(*holder), static_cast<int>(effect->effectKind)));
    }
  }
  for (auto [kind, count] : unshownByKind) {
    broken.push_back(fmt::format("{} pooled effects of kind {} are in use but not shown", count, kind));
  }
}

}  // namespace

namespace play_rules {

bool boardReady(const BubbleClear& board) {
  engine::Scene* scene = engine::Director::instance().runningScene();
  if (!scene || !board.isRunning() || !board.canShoot || !board.startSequenceDone ||
      !scene->isAncestorOf(&board)) {
    return false;
  }
  for (const engine::Ref<engine::Node>& screen : scene->children()) {
    if (screen->childByTag(kTouchBlockerTag)) return false;
  }
  return engine::showing(*scene).popups.empty();
}

bool outOfShots(const BubbleClear& board) {
  engine::Scene* scene = engine::Director::instance().runningScene();
  if (!scene || board.levelWon || board.stepsLeft > 0) return false;
  engine::Showing shown = engine::showing(*scene);
  return shown.has("fuHuoLayer") || shown.has("DefeltLayer");
}

bool settled(const BubbleClear& board) {
  if (board.levelWon) {
    // The win cascade throws its bonus balls after the goal; it has ended once the win popup shows.
    engine::Scene* scene = engine::Director::instance().runningScene();
    return scene && engine::showing(*scene).has("WinLayer") && leftCells(board).empty();
  }
  bool moving = false;
  board.forEachCell([&](PopCell& cell) { moving = moving || offItsSlot(board, cell); });
  return !moving && leftCells(board).empty();
}

std::vector<std::string> check(const BubbleClear& board) {
  std::vector<std::string> broken;
  checkRecord(board, broken);
  checkGrid(board, broken);
  checkStrays(board, broken);
  checkEffects(board, broken);
  return broken;
}

}  // namespace play_rules
}  // namespace quintaro
