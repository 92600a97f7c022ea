/*
 * Throws nodes through the running scene's physics world, halts them, and removes cells that have
 * left the grid. A caller starts the fall, waits, then stops it and removes the cell. The world is
 * looked up on each call; without one the first two steps do nothing, and the removal still works.
 */
#include "level/rules/falling.h"

#include "engine/base/random.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"

namespace quintaro {
namespace {

constexpr int kMaxVelocityY = 200;

}  // namespace

engine::PhysicsWorld* runningPhysics() {
  engine::Scene* scene = engine::Director::instance().runningScene();
  return scene ? scene->physicsWorld() : nullptr;
}

void startFalling(engine::Node& node, const FallingBody& body) {
  engine::PhysicsWorld* physics = runningPhysics();
  if (!physics) return;
  engine::Ref<engine::PhysicsBody> b = physics->addBody(node);
  b->setMass(1);
  b->setDynamic(true);
  b->setGravityEnabled(true);
  b->setCategoryBitmask(body.category);
  b->setCollisionBitmask(body.collision);
  b->setVelocity({static_cast<float>(engine::random::integer(body.minVelocityX, body.maxVelocityX)),
                  static_cast<float>(engine::random::integer(0, kMaxVelocityY))});
}

void stopFalling(engine::Node& node) {
  engine::PhysicsWorld* physics = runningPhysics();
  if (!physics) return;
  // The body stays attached to the node and only stops being moved.
  if (engine::Ref<engine::PhysicsBody> b = physics->bodyOf(node)) b->setDynamic(false);
}

void removeLeftCell(PopCell& cell, ClearSound sound) {
  // Tested before the sound, which therefore makes no difference for a claimed cell.
  if (cell.isBusy) {
    cell.removeFromParent();
  } else if (sound == ClearSound::loud) {
    cell.clearBubble();
  } else {
    cell.noVoiceClear();
  }
}

}  // namespace quintaro
