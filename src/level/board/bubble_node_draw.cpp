#include <algorithm>
#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/render/draw_list.h"
#include "engine/scene/director.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"

namespace quintaro {
namespace {

/// How far beyond the screen's edges a child may stand and still be drawn: a cell with its covers
/// and effects, or a flare, reaches no further than this from its position.
constexpr float kSightMargin = 200;

/// A caged bird breathes only while it can be seen: out of sight its skeleton is no longer
/// advanced and holds its pose, and it carries on from there when its cell comes back within sight.
/// Its actions and timers run on; the idle twitch starts only for birds on the screen.
void holdBirdOutOfSight(PopCell& cell, bool inSight) {
  engine::Skeleton* bird = cell.birdSpine.get();
  if (!bird || bird->updatesEachFrame() == inSight) return;
  if (inSight) {
    bird->scheduleUpdate();
  } else {
    bird->unscheduleUpdate();
  }
}

}  // namespace

void BubbleNode::holdBirdsOutOfSight(int firstRow, int lastRow) {
  // Only the rows in sight and those that were: a row that stayed beyond it has nothing to change.
  int from = std::min(firstRow, breathingFirst_);
  int to = std::max(lastRow, breathingLast_);
  for (int row = std::max(from, 0); row <= std::min(to, board::kRows - 1); ++row) {
    bool inSight = row >= firstRow && row <= lastRow;
    for (const engine::Ref<PopCell>& cell : cells[static_cast<size_t>(row)]) {
      if (cell) holdBirdOutOfSight(*cell, inSight);
    }
  }
  breathingFirst_ = firstRow;
  breathingLast_ = lastRow;
}

bool BubbleNode::strayListHolds() const {
  if (children().size() != strayChildren_) return false;
  auto seen = strayGrid_.begin();
  for (const auto& row : cells) {
    for (const engine::Ref<PopCell>& cell : row) {
      if (cell.get() != *seen++) return false;
    }
  }
  return std::all_of(strays_.begin(), strays_.end(),
                     [this](const engine::Node* n) { return n->parent() == this; });
}

void BubbleNode::findStrays() {
  if (!strayGrid_.empty() && strayListHolds()) return;
  strays_.clear();
  for (const engine::Ref<engine::Node>& child : sortedChildren()) {
    const auto* cell = dynamic_cast<const PopCell*>(child.get());
    if (!cell || at(cell->row, cell->col) != cell) strays_.push_back(child.get());
  }
  strayGrid_.clear();
  for (const auto& row : cells) {
    for (const engine::Ref<PopCell>& cell : row) strayGrid_.push_back(cell.get());
  }
  strayChildren_ = children().size();
}

void BubbleNode::visit(engine::RenderContext& context, const engine::Inherited& parent) {
  if (!isVisible()) return;
  engine::Inherited mine = inherit(parent);
  // The grid only scrolls, so a child's height on the screen is its y plus the node's.
  engine::Size visible = engine::Director::instance().visibleSize();
  float lowest = -kSightMargin - positionY();
  float highest = visible.height + kSightMargin - positionY();
  auto inSight = [&](const engine::Node& node) {
    float y = node.positionY();
    return y >= lowest && y <= highest;
  };
  // A cell in the grid stands at its slot, so the rows in sight follow from their spacing; only
  // those rows and the children outside the grid are looked at.
  board::HexGeometry geometry{visible.width, visible.height};
  float topCentre = geometry.ceilingY() - geometry.diameter() / 2;
  int firstRow = static_cast<int>(std::ceil((topCentre - highest) / geometry.rowSpacing()));
  int lastRow = static_cast<int>(std::floor((topCentre - lowest) / geometry.rowSpacing()));
  holdBirdsOutOfSight(firstRow, lastRow);
  findStrays();
  inSight_.clear();
  // A row more each way, for a cell that a shake or a bounce has moved off its slot.
  for (int row = std::max(firstRow - 1, 0); row <= std::min(lastRow + 1, board::kRows - 1); ++row) {
    for (const engine::Ref<PopCell>& cell : cells[static_cast<size_t>(row)]) {
      if (cell && cell->parent() == this && inSight(*cell)) inSight_.push_back(cell.get());
    }
  }
  for (engine::Node* stray : strays_) {
    if (inSight(*stray)) inSight_.push_back(stray);
  }
  // The children's own drawing order: by rising z, ties in order of arrival.
  std::sort(inSight_.begin(), inSight_.end(), [](const engine::Node* a, const engine::Node* b) {
    return a->localZOrder() != b->localZOrder() ? a->localZOrder() < b->localZOrder()
                                                : a->arrival() < b->arrival();
  });
  for (engine::Node* child : inSight_) {
    // A cell that left its slot (one falling) may come into sight without passing the rows above.
    if (auto* cell = dynamic_cast<PopCell*>(child)) holdBirdOutOfSight(*cell, true);
    visitChild(*child, context, mine);
  }
}

}  // namespace quintaro
