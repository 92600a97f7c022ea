#pragma once

#include <functional>
#include <optional>

#include "engine/base/geometry.h"

namespace engine {
class Node;
}

namespace engine::input {

/// One finger on the screen, from down to up. Screen points are design points, y up. The
/// locations are the same points where they meet the scene through the camera that draws the
/// listening node (world space), filled in for each listener before it is called.
struct Touch {
  int id = 0;
  Vec2 screen;
  Vec2 previousScreen;
  Vec2 startScreen;
  Vec2 location;
  Vec2 previousLocation;
  Vec2 startLocation;
};

/// Where a point of the screen meets the scene for `node`: through the camera of the running
/// scene that draws it (so a tilted camera is taken into account), in world space. Empty when the
/// node is in no running scene, no camera draws it, or the point looks past the horizon.
std::optional<Vec2> worldPointFor(const Node& node, Vec2 screen);

/// Where a point of the screen meets the plane of `node`, in its own space, through the camera
/// that draws `through`: the place under the finger on a node turned about x as it is drawn.
std::optional<Vec2> localPointFor(const Node& node, const Node& through, Vec2 screen);

/// Touch callbacks that belong to a node. `began` claims the touch by returning true; only the
/// listeners that claimed it get its moves and its end. A claiming listener that swallows stops
/// the touch from being offered further down; `swallows` is read after `began` returns, so
/// `began` may decide it for each touch.
struct TouchListener {
  std::function<bool(Touch&)> began;
  std::function<void(Touch&)> moved;
  std::function<void(Touch&)> ended;
  std::function<void(Touch&)> cancelled;
  bool swallows = false;
  /// A disabled listener is offered no new touches.
  bool enabled = true;
};

/// The keys the game tells apart: the back key (Escape on the desktop) and every other key.
enum class Key { Back, Other };

/// Key callbacks that belong to a node.
struct KeyListener {
  std::function<void(Key)> pressed;
  std::function<void(Key)> released;
};

}  // namespace engine::input
