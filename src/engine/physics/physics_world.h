#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/physics/physics_body.h"

namespace engine {

class Node;

/// The bodies of one scene and the gravity that pulls them. The scene steps it once a frame (see
/// `Scene::enablePhysics`). Each step follows the exact motion under constant gravity and damping,
/// so the path does not depend on the frame rate. A steady step allocates nothing.
class PhysicsWorld {
 public:
  /// In points per second squared, scene space.
  Vec2 gravity() const { return gravity_; }
  void setGravity(Vec2 g) { gravity_ = g; }

  /// Gives `node` a new body, in place of any body it had.
  Ref<PhysicsBody> addBody(Node& node);
  /// The node's body, or null.
  Ref<PhysicsBody> bodyOf(const Node& node) const;
  size_t bodyCount() const { return bodies_.size(); }

  /// Moves and turns the nodes of the dynamic bodies. A node waits while it is not in the running
  /// scene; a body whose node has left it (or is gone) leaves the world.
  void step(float dt);

 private:
  static constexpr Vec2 kDefaultGravity{0, -980};
  Vec2 gravity_ = kDefaultGravity;
  std::vector<Ref<PhysicsBody>> bodies_;
};

}  // namespace engine
