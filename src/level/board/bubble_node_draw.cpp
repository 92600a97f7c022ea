#include "engine/render/draw_list.h"
#include "engine/scene/director.h"
#include "level/board/bubble_node.h"

namespace quintaro {
namespace {

/// How far beyond the screen's edges a child may stand and still be drawn: a cell with its covers
/// and effects, or a flare, reaches no further than this from its position.
constexpr float kSightMargin = 200;

}  // namespace

void BubbleNode::visit(engine::RenderContext& context, const engine::Inherited& parent) {
  if (!isVisible()) return;
  engine::Inherited mine = inherit(parent);
  // The grid only scrolls, so a child's height on the screen is its y plus the node's.
  float lowest = -kSightMargin - positionY();
  float highest = engine::Director::instance().visibleSize().height + kSightMargin - positionY();
  for (const engine::Ref<engine::Node>& child : sortedChildren()) {
    float y = child->positionY();
    if (y >= lowest && y <= highest) visitChild(*child, context, mine);
  }
}

}  // namespace quintaro
