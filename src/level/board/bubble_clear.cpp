#include "level/board/bubble_clear.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "core/services/animation_pool.h"
#include "engine/render/label.h"
#include "level/board/bubble_node.h"

namespace quintaro {
namespace {

/// A firecracker's flare carrier has the tag of the cell it follows plus this.
constexpr int kFuseLeaderTagOffset = 1000;

/// The turn that makes a carrier's upward direction point from `from` at `to` (degrees, clockwise).
float rotationTowards(engine::Vec2 from, engine::Vec2 to) {
  float dx = to.x - from.x;
  float dy = to.y - from.y;
  if (dx == 0) return dy > 0 ? 0.0f : -180.0f;
  auto theta = static_cast<float>(std::atan(dy / dx) * 180.0 / std::numbers::pi);
  return dx > 0 ? 90 - theta : 270 - theta;
}

}  // namespace

engine::Ref<BubbleClear> BubbleClear::createWithLevel(int level) {
  auto board = engine::make<BubbleClear>();
  if (!board->initWithLevel(level)) return nullptr;
  return board;
}

BubbleClear::~BubbleClear() {
  // The registry is cleared only while it still names this board: a newer board may have taken it.
  engine::Weak<engine::Node> self = weak_from_this();
  engine::Weak<BubbleClear>& live = AnimationPool::getInstance().liveBoard;
  if (!live.owner_before(self) && !self.owner_before(live)) live.reset();
}

void BubbleClear::onEnter() {
  engine::Layer::onEnter();
  scheduleUpdate();
}

void BubbleClear::update(float) {
  if (goalLabel) {
    // Formatted into a small buffer and set only on a change, so a steady frame allocates nothing.
    fmt::basic_memory_buffer<char, 32> text;
    fmt::format_to(std::back_inserter(text), "{}/{}", goalCount, goalTotal);
    std::string_view shown(text.data(), text.size());
    if (goalLabel->string() != shown) goalLabel->setString(shown);
  }
  if (!bubbleNode) return;
  for (const engine::Ref<engine::Node>& carrier : fuseSprites) {
    if (carrier->tag() == engine::kNoTag) continue;
    engine::Ref<engine::Node> leader = bubbleNode->childByTag(carrier->tag() - kFuseLeaderTagOffset);
    if (!leader || leader->position() == carrier->position()) continue;
    carrier->setRotation(rotationTowards(carrier->position(), leader->position()));
  }
}

}  // namespace quintaro
