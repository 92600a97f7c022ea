#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/physics/physics_shape.h"
#include "engine/scene/node.h"

namespace engine {

/// Free motion for one node: the world moves the node by its velocity, pulls it down with gravity and
/// slows it by damping. Bodies never touch one another, so there are no contacts: the shapes give the
/// body its outline and, by their density, its mass, and the masks and materials are kept for the
/// code that sets them up. A body lives as long as its node stays in the scene (or until the node
/// gets another body); it points at the node and does not keep it alive.
class PhysicsBody {
 public:
  /// The node it moves, or null once the node is gone.
  Ref<Node> node() const { return node_.lock(); }

  /// Points per second, in scene space.
  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 v) { velocity_ = v; }
  /// Degrees per second, clockwise like node rotation.
  float angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(float degreesPerSecond) { angularVelocity_ = degreesPerSecond; }
  /// Damping takes a share of the speed each second: speed falls as e^(-damping * seconds).
  float linearDamping() const { return linearDamping_; }
  void setLinearDamping(float perSecond) { linearDamping_ = perSecond; }
  float angularDamping() const { return angularDamping_; }
  void setAngularDamping(float perSecond) { angularDamping_ = perSecond; }
  bool gravityEnabled() const { return gravityEnabled_; }
  void setGravityEnabled(bool on) { gravityEnabled_ = on; }
  /// A body that is not dynamic holds still, keeping its velocity for when it is dynamic again.
  bool isDynamic() const { return dynamic_; }
  void setDynamic(bool on) { dynamic_ = on; }

  /// Adds an outline. Until a mass is set, the body weighs what its shapes do.
  void addShape(const PhysicsShape& shape);
  const std::vector<PhysicsShape>& shapes() const { return shapes_; }

  /// The set mass; otherwise the shapes' total, or 1 for a body without shapes.
  float mass() const { return mass_; }
  /// Fixes the mass, whatever shapes come after.
  void setMass(float mass) {
    mass_ = mass;
    massSet_ = true;
  }
  uint32_t categoryBitmask() const { return category_; }
  void setCategoryBitmask(uint32_t bits) { category_ = bits; }
  uint32_t collisionBitmask() const { return collision_; }
  void setCollisionBitmask(uint32_t bits) { collision_ = bits; }
  uint32_t contactTestBitmask() const { return contactTest_; }
  void setContactTestBitmask(uint32_t bits) { contactTest_ = bits; }

 private:
  friend class PhysicsWorld;

  Weak<Node> node_;
  bool entered_ = false;  // its node has been in the running scene
  Vec2 velocity_;
  float angularVelocity_ = 0;
  float linearDamping_ = 0, angularDamping_ = 0;
  bool gravityEnabled_ = true, dynamic_ = true;
  std::vector<PhysicsShape> shapes_;
  float mass_ = 1;
  bool massSet_ = false;
  uint32_t category_ = ~0u, collision_ = ~0u, contactTest_ = 0;
};

}  // namespace engine
