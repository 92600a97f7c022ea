#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {

/// Below this a damping counts as none, where the damped formulas would divide by nearly zero.
constexpr float kNoDamping = 1e-6f;

/// Moves a body for `dt` seconds under constant acceleration `a` and damping `c`:
/// v' = a - c v. Returns the displacement and updates `v`.
Vec2 travel(Vec2& v, Vec2 a, float c, float dt) {
  if (c < kNoDamping) {
    Vec2 moved = v * dt + a * (dt * dt / 2);
    v += a * dt;
    return moved;
  }
  float keep = std::exp(-c * dt);
  Vec2 terminal = a / c;
  Vec2 moved = terminal * dt + (v - terminal) * ((1 - keep) / c);
  v = terminal + (v - terminal) * keep;
  return moved;
}

float turn(float& w, float c, float dt) {
  if (c < kNoDamping) return w * dt;
  float keep = std::exp(-c * dt);
  float turned = w * (1 - keep) / c;
  w *= keep;
  return turned;
}

}  // namespace

void PhysicsBody::addShape(const PhysicsShape& shape) {
  if (!massSet_) mass_ = (shapes_.empty() ? 0 : mass_) + shape.mass();
  shapes_.push_back(shape);
}

Ref<PhysicsBody> PhysicsWorld::addBody(Node& node) {
  std::erase_if(bodies_, [&node](const Ref<PhysicsBody>& b) { return b->node_.lock().get() == &node; });
  auto body = make<PhysicsBody>();
  body->node_ = weakOf(&node);
  body->entered_ = node.isRunning();
  bodies_.push_back(body);
  return body;
}

Ref<PhysicsBody> PhysicsWorld::bodyOf(const Node& node) const {
  for (const Ref<PhysicsBody>& b : bodies_) {
    if (b->node_.lock().get() == &node) return b;
  }
  return nullptr;
}

void PhysicsWorld::step(float dt) {
  bool dropped = false;
  for (const Ref<PhysicsBody>& body : bodies_) {
    Ref<Node> node = body->node_.lock();
    if (!node || !node->isRunning()) {
      if (!node || body->entered_) {
        body->node_.reset();
        dropped = true;
      }
      continue;
    }
    body->entered_ = true;
    if (!body->dynamic_) continue;
    Vec2 pull = body->gravityEnabled_ ? gravity_ : Vec2{};
    Vec2 moved = travel(body->velocity_, pull, body->linearDamping_, dt);
    // Velocity is in scene space; the node's position is in its parent's.
    if (const Node* parent = node->parent()) moved = parent->worldTransform().inverse().applyVector(moved);
    node->setPosition(node->position() + moved);
    if (body->angularVelocity_ != 0) {
      node->setRotation(node->rotation() + turn(body->angularVelocity_, body->angularDamping_, dt));
    }
  }
  if (dropped) std::erase_if(bodies_, [](const Ref<PhysicsBody>& b) { return b->node_.expired(); });
}

}  // namespace engine
