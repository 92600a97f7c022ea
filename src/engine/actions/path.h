#pragma once

#include <vector>

#include "engine/actions/action.h"
#include "engine/base/geometry.h"

/// Moves along curves.
namespace engine {

/// A cubic Bézier curve from wherever the node is: two control points and an end.
struct BezierConfig {
  Vec2 control1;
  Vec2 control2;
  Vec2 end;
};

/// The curve's points are offsets from the node's position at the start. It adds up with other moves
/// that run at the same time, as `moveBy` does.
Ref<FiniteAction> bezierBy(float duration, const BezierConfig& curve);
/// The curve's points are positions in the node's parent.
Ref<FiniteAction> bezierTo(float duration, const BezierConfig& curve);

/// Through every one of `points` (positions in the node's parent), each piece between two of them
/// taking an equal share of the time. The tangent at a point is (1 - tension) / 2 times the chord from
/// the point before it to the point after it (the ends count as their own neighbours): tension 0 is a
/// Catmull-Rom curve, -1 swings wider, 1 runs straight. Fewer than two points hold the node still.
Ref<FiniteAction> cardinalSplineTo(float duration, std::vector<Vec2> points, float tension);

}  // namespace engine
