#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/handle.h"
#include "engine/input/touch.h"

namespace engine {
class Node;
}

namespace engine::input {

/// Delivers touches and keys to the listeners of nodes in the running scene. The host and the
/// driver call the entry points on the frame-loop thread; everything else registers listeners.
///
/// Touches: one at a time; a second finger is ignored while one is down. A new touch is offered
/// from the top of the draw order down (children over parents, higher z first, and what a later
/// camera draws over what an earlier one draws) to the listeners whose node is running and visible
/// under visible ancestors, until a claiming listener swallows it.
///
/// Lifetime: the dispatcher holds a node weakly and its listeners strongly; the listeners end
/// with their node. A node out of the running scene keeps its listeners but gets nothing until
/// it is back. Keys go to every listener whose node is running, the newest first. Listeners may be added and
/// removed while a touch or key is being delivered; one added then takes part from the next touch on.
class Dispatcher {
 public:
  static Dispatcher& instance();

  void addTouchListener(Node& node, Ref<TouchListener> listener);
  void addKeyListener(Node& node, Ref<KeyListener> listener);
  void removeTouchListener(const TouchListener* listener);
  void removeKeyListener(const KeyListener* listener);

  // --- Entry points ------------------------------------------------------------------------------
  /// Screen points are design points, y up; `id` tells fingers apart.
  void touchDown(Vec2 screen, int id = 0);
  void touchMove(Vec2 screen, int id = 0);
  void touchUp(Vec2 screen, int id = 0);
  void touchCancel(int id = 0);
  void keyPressed(Key key);
  void keyReleased(Key key);

  /// Forgets every listener and the touch in progress; for tests and shutdown.
  void reset();

 private:
  Dispatcher() = default;

  struct TouchEntry {
    Weak<Node> node;
    const Node* raw;
    Ref<TouchListener> listener;
    uint64_t order;
  };
  struct KeyEntry {
    Weak<Node> node;
    Ref<KeyListener> listener;
  };
  struct Claim {
    Weak<Node> node;
    Ref<TouchListener> listener;
    Vec2 lastLocation;  // kept for a point that no longer meets the scene
  };

  /// The live touch listeners that may be offered a new touch, top of the draw order first.
  std::vector<TouchEntry> candidates();
  bool stillListening(const TouchListener* listener) const;
  /// Gives the touch's new position to every listener that claimed it, through `member`.
  void deliver(const std::vector<Claim>& claims, std::function<void(Touch&)> TouchListener::*member,
               bool always);
  void deliverKey(Key key, std::function<void(Key)> KeyListener::*member);

  std::vector<TouchEntry> touchListeners_;
  std::vector<KeyEntry> keyListeners_;
  uint64_t nextOrder_ = 0;

  bool down_ = false;
  Touch touch_;
  std::vector<Claim> claims_;
};

}  // namespace engine::input
