#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "core/services/animation_pool.h"
#include "core/services/sound.h"
#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/animation/skeleton.h"
#include "engine/base/random.h"
#include "engine/render/clipping_node.h"
#include "engine/render/label.h"
#include "engine/render/motion_streak.h"
#include "engine/ui/layout.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/board/line_ball.h"
#include "level/cell/pop_cell.h"
#include "level/screen/game_scene.h"

namespace quintaro {
namespace {

/// Points per second of an ordinary ball, and of the fire ball.
constexpr float kBallSpeed = 2500;
constexpr float kFireBallSpeed = 1250;
/// The turn waits this much past the landing for what the landing sets off to begin.
constexpr float kLandingSettleSeconds = 0.2f;
/// A bubble within this many diameters of the path is popped (transparent) or burnt (fire ball).
constexpr float kPathReachDiameters = 0.875f;

constexpr int kTrailTag = 1130;
constexpr float kTrailFadeSeconds = 0.1f;
constexpr float kTrailMinSegment = 1;

/// The landing pushes the bubbles within this many points out and back.
constexpr float kShakeRange = 300;
constexpr float kShakeDivisor = 20;
constexpr float kShakeOutSeconds = 0.1f;
constexpr float kShakeBackSeconds = 0.15f;
constexpr float kShakeBackFactor = -1.5f;
constexpr float kShakeHomeSeconds = 0.2f;

/// The fire ball flies a screen and a half and grows as it goes, over everything on the screen.
constexpr double kFireFlightHeights = 1.5;
constexpr int kFireBallZ = 99999;
constexpr float kFireBallGrowSeconds = 0.2f;
constexpr float kFireBallScale = 2;
constexpr int kFireBallAnimation = 1;

/// The shooter's shot, then its rest again; below this many shots it looks worried.
constexpr float kShooterRestDelay = 0.8f;
constexpr int kWorriedBelowSteps = 11;

engine::Color3B trailColour(char code) {
  switch (code) {
    case '1':
      return {255, 0, 0};
    case '2':
      return {0, 255, 0};
    case '3':
      return {255, 255, 0};
    case '4':
      return {255, 97, 0};
    case '5':
      return {0, 0, 255};
    case '6':
      return {255, 0, 255};
    case '!':
    case 'K':
      return {97, 0, 255};
    case 't':
      return {16, 255, 16};
    default:
      return {255, 255, 255};
  }
}

/// The trail follows the ball only while the combo overlay darkens the screen.
bool comboOverlayShown() {
  engine::Ref<GameScene> screen = AnimationPool::getInstance().liveGameScene.lock();
  return screen && screen->comboOverlay && screen->comboOverlay->isVisible();
}

/// One straight stretch of a flight: where it ends and how long it takes.
struct Leg {
  engine::Vec2 to;
  float seconds;
};

engine::Ref<engine::FiniteAction> flightAlong(const std::vector<Leg>& legs) {
  std::vector<engine::Ref<engine::FiniteAction>> moves;
  moves.reserve(legs.size());
  for (const Leg& leg : legs) moves.push_back(engine::moveTo(leg.seconds, leg.to));
  return engine::sequence(std::move(moves));
}

/// Every pooled effect a cell may hold, for a cell that leaves without its own removal.
constexpr std::array kEffectTags{kTagSpiderEffect, kTagOwnEffect,    kTagWebEffect, kTagIceEffect,
                                 kTagEggEffect,    kTagRocketEffect, kTagBatEffect, kTagSpiritEffect,
                                 kTagLockEffect,   kTagShellEffect};

}  // namespace

void BubbleClear::fire(engine::Vec2 touch, engine::Vec2 ball) {
  bool propShot = std::any_of(propArmed.begin(), propArmed.end(), [](bool armed) { return armed; });
  // With no shots left only a prop ball, which costs none, can go.
  if (stepsLeft <= 0 && !propShot) {
    cancelAim();
    return;
  }
  char code = currentBall->cellType;
  if (code != 'f') {
    // The ball goes where the finger left the screen.
    placeMarker(*landingMarker, getMarkPoint(touch, ball, true));
    if (landingMarker->row < 0) {
      cancelAim();
      return;
    }
  }
  rainbowShot = false;
  aimClip->setVisible(false);
  shooter->setAnimation(0, "sheji", false);
  shooter->addAnimation(0, stepsLeft < kWorriedBelowSteps ? "daiji2" : "daiji", true, kShooterRestDelay);
  shooterAiming_ = false;
  turnCleared = false;
  aimLine->hideLineNode();
  if (!propShot) --stepsLeft;
  if (stepsLabel) stepsLabel->setString(fmt::format("{}", stepsLeft));
  clearMatchVisited();
  // A charged pet skill is spent with this shot.
  if (petEnergy > 6) petEnergy = 0;
  canShoot = false;
  aimMarker->setVisible(false);
  aimLine->setVisible(false);

  if (code == 'f') {
    doFireWay(touch, ball);
  } else {
    shootStart(touch, ball);
  }
  if (kSoundOn.get() && engine::random::integer(0, 1) == 1) {
    playSound(fmt::format("Sounds/shoot{}.mp3", engine::random::integer(1, 3)));
  }
}

void BubbleClear::shootStart(engine::Vec2 touch, engine::Vec2 ball) {
  board::HexGeometry geo = geometry();
  board::AimPath path = shotPath(touch, ball);
  board::Slot slot{landingMarker->row, landingMarker->col};
  engine::Vec2 target = landingMarker->position() + engine::Vec2{0, gridOffset()};

  engine::Ref<engine::MotionStreak> trail;
  if (comboOverlayShown()) {
    trail = engine::MotionStreak::create(kTrailFadeSeconds, kTrailMinSegment, geo.diameter(),
                                         trailColour(currentBall->cellType), "steak.png");
    trail->setPosition(currentBall->position());
    addChild(trail, currentBall->localZOrder() - 1, kTrailTag);
  }

  // The ball runs along each wall bounce below its slot, then straight to the slot.
  std::vector<Leg> legs;
  engine::Vec2 prev = geo.launcher();
  float elapsed = 0;
  for (size_t i = 1; i < path.bouncePoints.size(); ++i) {
    engine::Vec2 bounce = path.bouncePoints[i];
    if (bounce.y >= target.y) break;
    legs.push_back({bounce, bounce.distance(prev) / kBallSpeed});
    elapsed += legs.back().seconds;
    prev = bounce;
  }
  legs.push_back({target, target.distance(prev) / kBallSpeed});
  float flight = elapsed + legs.back().seconds;
  currentBall->runAction(flightAlong(legs));
  if (trail) trail->runAction(flightAlong(legs));

  doTransparent(touch, ball);
  settleTime = std::max(settleTime, flight + kLandingSettleSeconds);
  openShotTurn();
  ballLanded = false;
  runAction(engine::sequence(engine::delay(flight),
                             engine::call([this, shot = currentBall, slot] { landBall(shot, slot); })));
}

void BubbleClear::doTransparent(engine::Vec2 touch, engine::Vec2 ball) {
  board::AimPath path = shotPath(touch, ball);
  float reach = kPathReachDiameters * geometry().diameter();
  int landingRow = landingMarker->row;
  float offset = gridOffset();
  engine::Weak<BubbleClear> board = engine::weakOf(this);
  float elapsed = 0;
  for (size_t h = 0; h < path.lines.size(); ++h) {
    const board::LineFunction& line = path.lines[h];
    engine::Vec2 start = path.bouncePoints[h];
    for (int row = board::kRows - 1; row > landingRow; --row) {
      for (int col = 0; col < board::kColumns; ++col) {
        PopCell* cell = cellAt(row, col);
        if (!cell || cell->cellType != 'N') continue;
        engine::Vec2 q = cell->position() + engine::Vec2{0, offset};
        if (line.distanceTo(q) >= reach) continue;
        // A bubble near two pieces is timed for each; the second finds it already going.
        cell->runAction(engine::sequence(engine::delay(elapsed + q.distance(start) / kBallSpeed),
                                         engine::call([board, cell] {
                                           engine::Ref<BubbleClear> self = board.lock();
                                           if (!self || cell->isBusy) return;
                                           engine::Ref<PopCell> keep = engine::refOf(cell);
                                           cell->clearBubble();
                                           self->emptySlot(*cell);
                                         })));
      }
    }
    if (h + 1 < path.bouncePoints.size()) elapsed += path.bouncePoints[h + 1].distance(start) / kBallSpeed;
  }
}

void BubbleClear::landBall(const engine::Ref<PopCell>& ball, board::Slot slot) {
  ballLanded = true;
  ball->setVisible(false);
  engine::Ref<PopCell> cell = PopCell::createWithType(ball->cellType, slot.row, slot.col);
  bubbleNode->addChild(cell, 1);
  // A bubble still in the slot (a transparent one the path went through) makes way unpopped.
  if (engine::Ref<PopCell> old = engine::refOf(cellAt(slot.row, slot.col))) {
    for (int tag : kEffectTags) old->giveBackTagged(tag);
    old->removeFromParent();
    emptySlot(*old);
  }
  placeInSlot(cell, slot.row, slot.col);
  cell->setPosition(getPositionWithBubbleNode(slot.row, slot.col));
  AnimationPool::sizeCircleTo(*cell);
  cell->inGroup = true;
  removeChildByTag(kTrailTag);
  doShootShakeAction(*cell);

  engine::Vec2 rowCol{static_cast<float>(slot.row), static_cast<float>(slot.col)};
  switch (ball->cellType) {
    case '!':
      doSuperBomb(*cell);
      return;
    case 'j':
      doSpiritProp(*cell);
      return;
    case 't':
      doVine(*cell);
      return;
    case 'u':
      doTunder(*cell);
      return;
    case 'Z':
      rainbowShot = true;
      break;
    default:
      break;
  }
  clearMatchVisited();
  matchBubbleToClear(*cell);
  clearBubbles(*cell);
  getMissilePlace(*cell);
  findVine(rowCol);
  findBomb(rowCol);
  findPinecone(*cell);
  findSpiritHouse(*cell);
  findBaoZhu(*cell);
  findCloud(*cell);
  findEgg(*cell);
  findRadical(*cell);
}

void BubbleClear::openShotTurn() {
  ++playRecord.shotsFired;
  shotTurnOpen_ = true;
  turnRunning = true;
}

void BubbleClear::doShootShakeAction(PopCell& landed) {
  engine::Vec2 centre = landed.position();
  forEachCell([this, centre](PopCell& q) {
    if ((q.isMissile && q.isBusy) || q.isShaking) return;
    engine::Vec2 away = q.position() - centre;
    float distance = away.length();
    if (distance >= kShakeRange) return;
    q.isShaking = true;
    double angle = 0;
    if (away.x == 0) {
      angle = away.y > 0 ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
    } else {
      angle = std::atan(away.y / away.x) + (away.x < 0 ? std::numbers::pi : 0);
    }
    float push = (kShakeRange - distance) / kShakeDivisor;
    engine::Vec2 out{static_cast<float>(std::cos(angle)) * push, static_cast<float>(std::sin(angle)) * push};
    PopCell* shaken = &q;
    // The shake ends at the cell's slot, not where it stood: a bat still flying to its new slot
    // would otherwise come to rest where the shake caught it.
    engine::Vec2 home = getPositionWithBubbleNode(q.row, q.col);
    q.runAction(engine::sequence(
        engine::moveBy(kShakeOutSeconds, out), engine::moveBy(kShakeBackSeconds, out * kShakeBackFactor),
        engine::moveTo(kShakeHomeSeconds, home), engine::call([shaken] { shaken->isShaking = false; })));
  });
}

void BubbleClear::doFireWay(engine::Vec2 touch, engine::Vec2 ball) {
  turnCleared = true;
  if (kSoundOn.get())
    playSound(engine::random::integer(0, 1) == 0 ? "Sounds/fireway.mp3" : "Sounds/fireway2.mp3");

  board::HexGeometry geo = geometry();
  board::AimPath path = shotPath(touch, ball);
  const board::LineFunction& line = path.lines.front();
  engine::Vec2 start = geo.launcher();
  float reach = kPathReachDiameters * geo.diameter();
  float offset = gridOffset();
  engine::Weak<BubbleClear> board = engine::weakOf(this);
  // The fire ball does not bounce: it burns what lies near its first straight piece, nearest first.
  for (int row = board::kRows - 1; row >= 0; --row) {
    for (int col = 0; col < board::kColumns; ++col) {
      PopCell* cell = cellAt(row, col);
      if (!cell) continue;
      engine::Vec2 q = cell->position() + engine::Vec2{0, offset};
      if (q.y > geo.height() || line.distanceTo(q) >= reach) continue;
      cell->isBusy = true;
      cell->runAction(
          engine::sequence(engine::delay(q.distance(start) / kFireBallSpeed), engine::call([board, cell] {
                             engine::Ref<BubbleClear> self = board.lock();
                             if (!self) return;
                             engine::Ref<PopCell> keep = engine::refOf(cell);
                             self->doLayerShake();
                             self->emptySlot(*cell);
                             cell->isBusy = false;
                             if (cell->hasAction) {
                               self->doAction(*cell);
                             } else if (cell->isBird) {
                               self->RemoveBirds(*cell);
                               cell->clearBubble();
                             } else if (cell->hasSpirit) {
                               self->doSpirit(*cell);
                             } else {
                               cell->clearBubble();
                             }
                           })));
    }
  }

  // Off the screen along the aim, a screen and a half away.
  double slope = path.vertical ? 0.0 : static_cast<double>(path.lines.front().a);
  double phi = std::atan(slope);
  double flight = kFireFlightHeights * geo.height();
  engine::Vec2 end;
  float turn = 0;
  if (path.vertical) {
    end = {geo.width() / 2, static_cast<float>(flight + offset)};
  } else {
    double dx = flight * std::cos(phi);
    end = {static_cast<float>(geo.width() / 2.0 + (slope < 0 ? -dx : dx)),
           static_cast<float>(std::abs(flight * std::sin(phi)) + ball.y)};
    double degrees = phi * 180 / std::numbers::pi;
    turn = static_cast<float>(slope > 0 ? 90 - degrees : std::abs(degrees) - 90);
  }
  float seconds = end.distance(ball) / kFireBallSpeed;
  settleTime = std::max(settleTime, seconds);
  openShotTurn();
  // Nothing lands: the turn may end once the burning has settled.
  ballLanded = true;

  engine::Ref<PopCell> fireBall = currentBall;
  engine::Ref<GameScene> screen = AnimationPool::getInstance().liveGameScene.lock();
  if (screen) {
    fireBall->removeFromParent();
    screen->addChild(fireBall, kFireBallZ);
  }
  if (fireBall->effectArmature) {
    fireBall->effectArmature->setRotation(turn);
    fireBall->effectArmature->play(kFireBallAnimation);
  }
  fireBall->runAction(engine::sequence(
      engine::spawn(engine::scaleTo(kFireBallGrowSeconds, kFireBallScale), engine::moveTo(seconds, end)),
      engine::removeSelf()));
}

}  // namespace quintaro
