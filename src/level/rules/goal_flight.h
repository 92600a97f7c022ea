#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace quintaro {

/// A picture that flies from where it stands to the goal icon after `delay`: along a curve that
/// dips 50 points below its start, eased in, in `seconds`. On arrival it plays `sound`, bumps the
/// icon (1.0 and back to 0.8) and leaves.
void flyToGoal(engine::Sprite& picture, engine::Vec2 end, float delay, float seconds, std::string_view sound,
               const engine::Ref<engine::Node>& goalIcon);

}  // namespace quintaro
