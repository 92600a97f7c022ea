#include <string>

#include "core/services/animation_pool.h"
#include "core/ui/pooled_effect.h"
#include "engine/animation/armature.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"

namespace quintaro {
namespace {

/// Gives a node back upright and at its own size: the bat's escape and the rocket's idle turn and
/// scale it, and the next taker expects neither.
void release(Animations& effect) {
  giveBack(effect);
  effect.setScale(1);
  effect.setRotation(0);
}

}  // namespace

Animations* PopCell::effectAt(int tag) const {
  engine::Ref<engine::Node> child = childByTag(tag);
  return dynamic_cast<Animations*>(child.get());
}

Animations* PopCell::attachFree(GAME_EFF_TYPE kind, int tag, int z) {
  const auto& pool = AnimationPool::getInstance().effectPool();
  for (const engine::Ref<Animations>& effect : pool) {
    if (effect->inUse || effect->effectKind != kind) continue;
    effect->inUse = true;
    // A node given back by another user may still carry its handler.
    if (effect->armature) effect->armature->setFrameEventHandler({});
    effect->setPosition(centre());
    addChild(effect, z, tag);
    return effect.get();
  }
  return nullptr;
}

Animations* PopCell::attachOrCreate(GAME_EFF_TYPE kind, int tag, int z, int newZ) {
  if (Animations* effect = attachFree(kind, tag, z)) return effect;
  // None free: the pool makes one, already taken, and keeps it.
  engine::Ref<Animations> effect = AnimationPool::getInstance().getAnAnimations(kind);
  effect->setPosition(centre());
  addChild(effect, newZ, tag);
  return effect.get();
}

void PopCell::hold(const Animations& effect) {
  holdsEffect = true;
  const auto& pool = AnimationPool::getInstance().effectPool();
  for (size_t i = 0; i < pool.size(); ++i) {
    if (pool[i].get() == &effect) effectIndex = static_cast<int>(i);
  }
}

bool PopCell::giveBackTagged(int tag) {
  Animations* effect = effectAt(tag);
  if (!effect) return false;
  release(*effect);
  return true;
}

void PopCell::giveBackAll() {
  // A snapshot: giving back takes the effects off the cell.
  std::vector<engine::Ref<engine::Node>> children = this->children();
  for (const engine::Ref<engine::Node>& child : children) {
    if (auto* effect = dynamic_cast<Animations*>(child.get()); effect && effect->inUse) release(*effect);
  }
  holdsEffect = false;
  iceIdleShown = spiritIdleShown = kindIdleShown = webIdleShown = eggIdleShown = false;
  radialIdleShown = batIdleShown = lockIdleShown = false;
}

void PopCell::leave() {
  giveBackAll();
  if (engine::Ref<BubbleClear> board = AnimationPool::getInstance().liveBoard.lock()) board->emptySlot(*this);
  removeFromParent();
}

void PopCell::onExit() {
  giveBackAll();
  engine::Node::onExit();
}

void PopCell::later(float seconds, std::function<void()> fn) {
  scheduleOnce(
      "cell-step-" + std::to_string(++timerCount_), [fn = std::move(fn)](float) { fn(); }, seconds);
}

}  // namespace quintaro
