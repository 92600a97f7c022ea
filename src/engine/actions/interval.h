#pragma once

#include <cstdint>

#include "engine/actions/action.h"
#include "engine/base/geometry.h"

/// Actions that run over time. Durations are in seconds; angles in degrees, clockwise.
///
/// The "by" actions apply what changed since their last step to the node's current value, so moves
/// (turns, scalings) that run at once on one node add up: two overlapping shakes end where they began.
/// The "to" actions go from the value the node has when they start to the one given, and end on it.
namespace engine {

/// Waits.
Ref<FiniteAction> delay(float duration);

Ref<FiniteAction> moveBy(float duration, Vec2 delta);
Ref<FiniteAction> moveTo(float duration, Vec2 position);
/// Moves to `position` in `count` hops, each `height` high (a parabola above the straight way).
Ref<FiniteAction> jumpTo(float duration, Vec2 position, float height, int count);

/// Multiplies the scale by `factor` (on both axes); overlapping scalings multiply.
Ref<FiniteAction> scaleBy(float duration, float factor);
Ref<FiniteAction> scaleTo(float duration, float scale);
Ref<FiniteAction> scaleTo(float duration, float scaleX, float scaleY);

Ref<FiniteAction> rotateBy(float duration, float degrees);
/// Turns to `degrees` itself, not the shorter way round: from 350 to 10 it turns back 340 degrees.
Ref<FiniteAction> rotateTo(float duration, float degrees);

Ref<FiniteAction> fadeTo(float duration, uint8_t opacity);
Ref<FiniteAction> fadeIn(float duration);
Ref<FiniteAction> fadeOut(float duration);

/// Hides and shows the node `count` times: hidden in the first half of each blink, shown in the
/// second. At the end, or when stopped, the node's visibility is what it was at the start.
Ref<FiniteAction> blink(float duration, int count);

/// Drives a node that implements `Progressive` (a bar) to `percent`, from what it shows at the start.
/// On any other node it does nothing.
Ref<FiniteAction> progressTo(float duration, float percent);
Ref<FiniteAction> progressFromTo(float duration, float fromPercent, float toPercent);

}  // namespace engine
