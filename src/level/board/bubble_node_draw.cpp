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
  // A cell in the grid stands at its slot, so the rows in sight follow from their spacing.
  board::HexGeometry geometry{visible.width, visible.height};
  float topCentre = geometry.ceilingY() - geometry.diameter() / 2;
  holdBirdsOutOfSight(static_cast<int>(std::ceil((topCentre - highest) / geometry.rowSpacing())),
                      static_cast<int>(std::floor((topCentre - lowest) / geometry.rowSpacing())));
  for (const engine::Ref<engine::Node>& child : sortedChildren()) {
    if (!inSight(*child)) continue;
    // A cell that left its slot (one falling) may come into sight without passing the rows above.
    if (auto* cell = dynamic_cast<PopCell*>(child.get())) holdBirdOutOfSight(*cell, true);
    visitChild(*child, context, mine);
  }
}

}  // namespace quintaro
