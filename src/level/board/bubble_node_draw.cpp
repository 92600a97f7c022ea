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

void BubbleNode::visit(engine::RenderContext& context, const engine::Inherited& parent) {
  if (!isVisible()) return;
  engine::Inherited mine = inherit(parent);
  // The grid only scrolls, so a child's height on the screen is its y plus the node's.
  float lowest = -kSightMargin - positionY();
  float highest = engine::Director::instance().visibleSize().height + kSightMargin - positionY();
  auto inSight = [&](const engine::Node& node) {
    float y = node.positionY();
    return y >= lowest && y <= highest;
  };
  for (const auto& row : cells) {
    for (const engine::Ref<PopCell>& cell : row) {
      if (cell) holdBirdOutOfSight(*cell, inSight(*cell));
    }
  }
  for (const engine::Ref<engine::Node>& child : sortedChildren()) {
    if (!inSight(*child)) continue;
    // A cell that left its slot (one falling) may come into sight without passing the loop above.
    if (auto* cell = dynamic_cast<PopCell*>(child.get())) holdBirdOutOfSight(*cell, true);
    visitChild(*child, context, mine);
  }
}

}  // namespace quintaro
