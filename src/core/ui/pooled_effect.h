#pragma once

#include "core/services/animations.h"
#include "engine/base/geometry.h"
#include "engine/base/handle.h"

namespace quintaro {

/// Takes a free effect of `kind` from the pool and shows it on `parent` at `position`. The taker
/// gives it back with `giveBack` when it is done.
engine::Ref<Animations> takeEffect(GAME_EFF_TYPE kind, engine::Node& parent, engine::Vec2 position,
                                   int z = 0);

/// Takes the effect off its parent and marks it free again.
void giveBack(Animations& effect);

/// Takes an effect, plays it once and gives it back `seconds` later. Should its parent go first,
/// the effect is freed with the rest when the game screen goes.
void playEffectFor(GAME_EFF_TYPE kind, engine::Node& parent, engine::Vec2 position, int z, float seconds);

}  // namespace quintaro
