#pragma once

#include <cstdint>

namespace engine {
class Node;
class PhysicsWorld;
}  // namespace engine

namespace quintaro {

class PopCell;
enum class ClearSound;

/// How a cell that leaves the grid by falling is thrown: its body's masks, and the range of its
/// horizontal speed (the vertical one is 0 to 200 points per second, upwards).
struct FallingBody {
  uint32_t category = 1;
  uint32_t collision = 4;
  int minVelocityX = -200;
  int maxVelocityX = 200;
};

/// The running scene's physics world, or null when it has none.
engine::PhysicsWorld* runningPhysics();

/// Gives `node` a new body in the running scene's physics world (in place of any it had), pulled
/// down by gravity and thrown at a random speed. Without a physics world the node stays put.
void startFalling(engine::Node& node, const FallingBody& body);
/// The node's body, if it has one, stops moving.
void stopFalling(engine::Node& node);

/// The end of a cell that has left the grid: its removal, with or without its pop. A cell that an
/// effect had claimed is waiting for that effect, which finds the slot empty and does nothing; such
/// a cell simply leaves the screen, unscored, so that none is left standing outside the grid.
void removeLeftCell(PopCell& cell, ClearSound sound);

}  // namespace quintaro
