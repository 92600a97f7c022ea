#include <algorithm>
#include <cmath>

#include "core/services/animation_pool.h"
#include "core/services/sound.h"
#include "engine/actions/actions.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"
#include "level/rules/goal_flight.h"
#include "level/screen/game_scene.h"

namespace quintaro {
namespace {

constexpr int kIconZ = 50000;
constexpr int kFreedBirdZ = 10000;
constexpr int kFreedBirdTag = 888;
/// The freed bird starts this far below its cage, at this scale.
constexpr float kFreedBirdDrop = 100;
constexpr float kFreedBirdScale = 0.7f;
constexpr float kFreedBirdFinalScale = 1.5f;
/// Its flight: a wait, then the curve off the screen, the turn and the growth together.
constexpr float kPerchSeconds = 1;
constexpr float kFlightSeconds = 1;
constexpr float kTurnSeconds = 0.4f;
/// The curve bends this far beyond the start, sideways and vertically; the end lies this far
/// beyond the screen's edge.
constexpr float kCurveSide = 100;
constexpr float kCurveBend = 200;
constexpr float kExitBeyond = 200;
/// The turn follows the height to climb, a degree per 20 points, at most 20 degrees.
constexpr float kPointsPerDegree = 20;
constexpr float kMaxTurn = 20;
constexpr float kScreenMargin = 100;

/// The flight to the goal lasts its length at 1000 points per second, plus half a second.
float flightSeconds(engine::Vec2 from, engine::Vec2 to) {
  return std::hypot(to.x - from.x, to.y - from.y) / 1000 + 0.5f;
}

void flyIconToGoal(engine::Node& layer, engine::Vec2 start, const engine::Ref<engine::Sprite>& goalIcon) {
  if (!goalIcon || !goalIcon->parent()) return;
  engine::Node& bar = *goalIcon->parent();
  engine::Vec2 end = layer.toLocal(bar.toWorld(goalIcon->position()));
  auto icon = engine::Sprite::create("birdIcon.png");
  icon->setPosition(start);
  layer.addChild(icon, kIconZ);
  flyToGoal(*icon, end, 0, flightSeconds(start, end), "Sounds/saveAbird.mp3", goalIcon);
}

/// The freed bird perches a second below its cage, then flies off the screen on the side away from it.
void releaseBird(engine::Node& layer, engine::Vec2 cage, char colour, bool butterfly) {
  auto kind = static_cast<GAME_EFF_TYPE>(EFF_BIRD_1 + (colour - '1'));
  engine::Ref<Animations> bird = AnimationPool::getInstance().getAnAnimations(kind);
  layer.addChild(bird, kFreedBirdZ, kFreedBirdTag);
  bird->playAction(0);
  engine::Vec2 at{cage.x, cage.y - kFreedBirdDrop};
  bird->setPosition(at);
  bird->setScale(kFreedBirdScale);
  bird->setRotation(0);

  engine::Size visible = engine::Director::instance().visibleSize();
  float height = engine::random::real(kScreenMargin, visible.height - kScreenMargin);
  float controlY = 0;
  float turn = (height - at.y) / kPointsPerDegree;
  if (height > at.y) {
    controlY = at.y - kCurveBend;
    turn = std::min(turn, kMaxTurn);
  } else {
    controlY = at.y + kCurveBend;
    turn = std::max(turn, -kMaxTurn);
  }
  engine::BezierConfig curve;
  float finalScaleX = kFreedBirdFinalScale;
  if (at.x > visible.width / 2) {
    curve.control1 = curve.control2 = {at.x - kCurveSide, controlY};
    curve.end = {-kExitBeyond, height};
  } else {
    curve.control1 = curve.control2 = {at.x + kCurveSide, controlY};
    curve.end = {visible.width + kExitBeyond, height};
    bird->setScale(-kFreedBirdScale, kFreedBirdScale);
    turn = -turn;
    finalScaleX = -kFreedBirdFinalScale;
  }
  Animations* effect = bird.get();
  bird->runAction(engine::sequence(
      engine::delay(kPerchSeconds),
      engine::call([butterfly] { playSound(butterfly ? "Sounds/butterfly_fly.mp3" : "Sounds/bird2.mp3"); }),
      engine::spawn(engine::bezierTo(kFlightSeconds, curve), engine::rotateBy(kTurnSeconds, turn),
                    engine::scaleTo(kFlightSeconds, finalScaleX, kFreedBirdFinalScale)),
      engine::call([effect] {
        effect->inUse = false;
        effect->removeFromParent();
      })));
}

}  // namespace

void BubbleClear::RemoveBirds(PopCell& bird) {
  if (bird.isBusy) return;
  ++birdsFreedCount;
  emptySlot(bird);
  const bool butterfly = engine::random::integer(0, 1) == 1;
  playSound(butterfly ? "Sounds/saveBird.mp3" : "Sounds/chain_break.mp3");

  engine::Ref<GameScene> screen = AnimationPool::getInstance().liveGameScene.lock();
  if (!screen) return;
  engine::Vec2 cage =
      screen->toLocal(bird.parent() ? bird.parent()->toWorld(bird.position()) : bird.position());
  flyIconToGoal(*screen, cage, goalIcon);
  releaseBird(*screen, cage, bird.cellType, butterfly);
}

}  // namespace quintaro
