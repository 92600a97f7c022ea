/*
 * Lends pooled effects to a parent node: playEffectFor takes one, plays it and has the effect's
 * own timer hand it to giveBack.
 */
#include "core/ui/pooled_effect.h"

#include "core/services/animation_pool.h"

namespace quintaro {

engine::Ref<Animations> takeEffect(GAME_EFF_TYPE kind, engine::Node& parent, engine::Vec2 position, int z) {
  engine::Ref<Animations> effect = AnimationPool::getInstance().getAnAnimations(kind);
  effect->setPosition(position);
  parent.addChild(effect, z);
  return effect;
}

void giveBack(Animations& effect) {
  // Off the parent before it is marked free, so a free effect has no parent.
  effect.removeFromParent();
  effect.inUse = false;
}

void playEffectFor(GAME_EFF_TYPE kind, engine::Node& parent, engine::Vec2 position, int z, float seconds) {
  engine::Ref<Animations> effect = takeEffect(kind, parent, position, z);
  effect->playAction();
  // The callback captures a plain pointer and so adds no owner to the effect.
  Animations* shown = effect.get();
  effect->after(seconds, [shown] { giveBack(*shown); });
}

}  // namespace quintaro
