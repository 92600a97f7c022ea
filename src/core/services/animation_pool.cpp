/*
 * Lends out effect nodes for reuse, searching for a free one of the wanted kind and building
 * another when there is none. The `inUse` flag on the node is the whole record of a loan, so a
 * borrower that doesn't clear it keeps the node until `freeAllEffects`.
 */
#include "core/services/animation_pool.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace quintaro {

AnimationPool& AnimationPool::getInstance() {
  // Never destroyed: its nodes must not outlive the engine's singletons at exit.
  static auto* pool = new AnimationPool;
  return *pool;
}

engine::Ref<Animations> AnimationPool::getAnAnimations(GAME_EFF_TYPE kind) {
  for (const engine::Ref<Animations>& effect : effectPool_) {
    if (!effect->inUse && effect->effectKind == kind) {
      effect->inUse = true;
      return effect;
    }
  }
  engine::log::info("getAnAnimations! {}", static_cast<int>(kind));
  engine::Ref<Animations> effect = Animations::createWithType(kind);
  effect->inUse = true;
  effectPool_.push_back(effect);
  return effect;
}

void AnimationPool::loadAnAnimates(GAME_EFF_TYPE kind) {
  effectPool_.push_back(Animations::createWithType(kind));
}

void AnimationPool::freeAllEffects() {
  // Clears the marks alone; a node still attached to a parent stays attached.
  for (const engine::Ref<Animations>& effect : effectPool_) effect->inUse = false;
}

size_t AnimationPool::inUseCount() const {
  return static_cast<size_t>(std::count_if(effectPool_.begin(), effectPool_.end(),
                                           [](const auto& effect) { return effect->inUse; }));
}

void AnimationPool::sizeCircleTo(engine::Node& node) {
  // The content width is the divisor, so it must not be 0. A node 120 wide with bubbles of 60 gets
  // scale 0.5.
  node.setScale(bubbleDiameter() / node.contentSize().width);
}

}  // namespace quintaro
