#pragma once

#include <functional>

#include "engine/actions/action.h"
#include "engine/base/geometry.h"

/// Actions of no duration: each acts once, at its first step, and hands the whole step on to what
/// follows it in a sequence.
namespace engine {

/// Calls `fn`. The function may remove the node, stop its actions or start new ones.
Ref<FiniteAction> call(std::function<void()> fn);
Ref<FiniteAction> show();
Ref<FiniteAction> hide();
/// Sets the position.
Ref<FiniteAction> place(Vec2 position);
/// Removes the node from its parent (which stops this and every other action of the node).
Ref<FiniteAction> removeSelf();

}  // namespace engine
