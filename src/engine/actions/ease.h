#pragma once

#include "engine/actions/action.h"

/// Easings: each wraps a timed action and reshapes its progress, keeping its duration and its end.
/// `ease::sineOut(moveBy(0.3f, {0, 40}))` starts fast and slows to a stop.
namespace engine::ease {

Ref<FiniteAction> sineIn(Ref<FiniteAction> action);
Ref<FiniteAction> sineOut(Ref<FiniteAction> action);
Ref<FiniteAction> sineInOut(Ref<FiniteAction> action);
/// Progress t becomes t^rate: a rate above 1 starts slowly.
Ref<FiniteAction> in(Ref<FiniteAction> action, float rate);
/// Progress t becomes t^(1/rate): a rate above 1 ends slowly.
Ref<FiniteAction> out(Ref<FiniteAction> action, float rate);

}  // namespace engine::ease
