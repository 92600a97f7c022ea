// Confetti: paper pieces of random shapes and colours thrown up from a corner, that flutter and go.

#include <cmath>
#include <numbers>
#include <vector>

#include "core/services/sound.h"
#include "engine/actions/actions.h"
#include "engine/base/random.h"
#include "engine/physics/physics_world.h"
#include "engine/render/draw_node.h"
#include "level/board/bubble_clear.h"
#include "level/rules/falling.h"

namespace quintaro {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

constexpr float kPieceGapSeconds = 0.005f;
constexpr int kPieceZ = 91001;
constexpr float kThrowSeconds = 0.4f;
/// A flutter lasts 0.4 to 1.5 s, drawn in hundredths.
constexpr int kFlutterMinHundredths = 40;
constexpr int kFlutterMaxHundredths = 150;
constexpr int kFlutterSpeedMax = 100;
constexpr float kFlutterDamping = 3;

constexpr engine::PhysicsMaterial kPaper{.density = 1, .restitution = 1, .friction = 0.5f};
constexpr engine::Vec2 kShapeOffset{1, 1};
constexpr uint32_t kConfettiCategory = 2;
/// No body of the game has this category: the pieces touch nothing.
constexpr uint32_t kSpareCategory = 4;

float uniform(int low, int high) {
  return static_cast<float>(engine::random::integer(low, high));
}

/// One corner in each quarter: x 3 to 10 points out, y 5 to 14.
std::vector<engine::Vec2> pieceCorners() {
  return {{uniform(3, 10), uniform(5, 14)},
          {-uniform(3, 10), uniform(5, 14)},
          {-uniform(3, 10), -uniform(5, 14)},
          {uniform(3, 10), -uniform(5, 14)}};
}

engine::Vec2 along(float angle, float speed) {
  return engine::Vec2{std::cos(angle), std::sin(angle)} * speed;
}

/// The thrown piece slows into a slow, spinning drift.
void flutter(engine::Node& piece) {
  engine::PhysicsWorld* world = runningPhysics();
  engine::Ref<engine::PhysicsBody> body = world ? world->bodyOf(piece) : nullptr;
  if (!body) return;
  float speed = uniform(0, kFlutterSpeedMax);
  body->setVelocity(along(uniform(0, 100) * kTwoPi / 100, speed));
  body->setLinearDamping(kFlutterDamping);
  // Radians a second, counter-clockwise, as the node's clockwise degrees.
  float radians = 5 - uniform(0, 10);
  body->setAngularVelocity(-radians * 180 / std::numbers::pi_v<float>);
}

}  // namespace

void BubbleClear::colouredRibbon(engine::Vec2 origin, double angleA, double angleB, int speedMax,
                                 int speedMin, int count) {
  playSound("Sounds/sou.mp3");
  playSound("Sounds/huanhu.mp3");
  for (int i = 0; i < count; ++i) {
    after(static_cast<float>(i) * kPieceGapSeconds, [this, origin, angleA, angleB, speedMax, speedMin] {
      std::vector<engine::Vec2> corners = pieceCorners();
      auto piece = engine::DrawNode::create();
      engine::Color4F colour{uniform(0, 255) / 255, uniform(0, 255) / 255, uniform(0, 255) / 255, 1};
      piece->drawSolidPolygon(corners, colour);
      piece->setPosition(origin);
      addChild(piece, kPieceZ);

      float speed = uniform(speedMin, speedMax);
      auto angle = static_cast<float>(angleB + (angleA - angleB) * uniform(0, 100) / 100);
      if (engine::PhysicsWorld* world = runningPhysics()) {
        engine::Ref<engine::PhysicsBody> body = world->addBody(*piece);
        body->addShape(engine::PhysicsShape::polygon(corners, kPaper, kShapeOffset));
        body->setMass(1);
        body->setGravityEnabled(true);
        body->setCategoryBitmask(kConfettiCategory);
        body->setCollisionBitmask(kSpareCategory);
        body->setVelocity(along(angle, speed));
      }
      engine::Node* paper = piece.get();
      float flutterSeconds = uniform(kFlutterMinHundredths, kFlutterMaxHundredths) / 100;
      piece->runAction(engine::sequence(engine::delay(kThrowSeconds),
                                        engine::call([paper] { flutter(*paper); }),
                                        engine::delay(flutterSeconds), engine::removeSelf()));
    });
  }
}

}  // namespace quintaro
