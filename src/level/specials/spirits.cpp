#include <algorithm>
#include <vector>

#include "core/services/common_tool.h"
#include "core/services/sound.h"
#include "core/ui/pooled_effect.h"
#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/base/random.h"
#include "engine/render/motion_streak.h"
#include "engine/render/sprite.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"
#include "level/specials/special_steps.h"

namespace quintaro {
namespace {

/// Spirits fly above the cells.
constexpr int kSpiritZ = 10000;
constexpr float kScatterPoints = 50;
constexpr float kScatterMinSeconds = 0.1f;
constexpr float kScatterMaxSeconds = 0.5f;
/// A spirit's landing look is its flight's animation index plus this.
constexpr int kLandingAnimationOffset = 6;

constexpr float kSpiritBallSettleSeconds = 1.8f;
constexpr int kSpiritBallSpirits = 20;
/// The spirit ball stays this long before it goes.
constexpr float kSpiritBallStaySeconds = 1.0f;
constexpr float kSpiritPathSeconds = 0.3f;
constexpr float kSpiritLandingSeconds = 0.1f;
/// Each spirit's streak waits this long, then runs the spirit's path and bursts at its end.
constexpr float kStreakDelaySeconds = 1.0f;
constexpr float kStreakFadeSeconds = 0.5f;
constexpr float kStreakStroke = 10;
constexpr float kBurstSeconds = 1.5f;

constexpr float kCarrierSettleSeconds = 0.5f;
/// The carrier's spirit stirs, then takes off, then picks its target.
constexpr float kCarrierTakeOffSeconds = 0.3f;
constexpr float kCarrierChooseSeconds = 0.1f;
constexpr int kCarrierZ = 100;
/// Points a second of the carrier's flight, and the time it adds to the flight and to the turn.
constexpr float kCarrierPointsPerSecond = 1000;
constexpr float kCarrierFlightExtraSeconds = 0.1f;
constexpr float kCarrierSettleExtraSeconds = 0.5f;

char randomColour() {
  return static_cast<char>('0' + engine::random::integer(1, 6));
}

/// The streak that trails a spirit-ball spirit and bursts into a firework where it lands.
void trailSpirit(BubbleClear& owner, engine::Vec2 start, const engine::BezierConfig& path) {
  const engine::Color3B colour = randomColor(100, 255);
  engine::Ref<engine::MotionStreak> streak =
      engine::MotionStreak::create(kStreakFadeSeconds, 1, kStreakStroke, colour, "steak.png");
  streak->setPosition(start);
  owner.bubbleNode->addChild(streak, kSpiritZ);
  const engine::Vec2 end = path.end;
  engine::Weak<BubbleClear> board = engine::weakOf(&owner);
  streak->runAction(engine::sequence(
      engine::delay(kStreakDelaySeconds), engine::bezierTo(kSpiritPathSeconds, path),
      engine::call([board, end, colour] {
        engine::Ref<BubbleClear> live = board.lock();
        if (!live) return;
        live->doLayerShake();
        engine::Ref<Animations> burst = takeEffect(EFF_FIREWORK, *live->bubbleNode, end, kSpiritZ);
        if (burst->armature) burst->armature->setColor(randomColor(0, 255));
        burst->setColor(colour);
        burst->setScale(static_cast<float>(engine::random::integer(50, 100)) / 100);
        burst->playAction();
        Animations* shown = burst.get();
        burst->after(kBurstSeconds, [shown] {
          // The pool's next taker finds the firework as it was made.
          shown->setScale(1);
          shown->setColor(engine::colors::kWhite);
          if (shown->armature) shown->armature->setColor(engine::colors::kWhite);
          giveBack(*shown);
        });
      }),
      engine::removeSelf()));
}

/// The carrier's spirit reaching its target: a bubble's whole group goes, a special goes off.
void landCarriedSpirit(BubbleClear& board, const engine::Weak<PopCell>& carrierHandle,
                       const engine::Weak<PopCell>& targetHandle) {
  engine::Ref<PopCell> carrier = carrierHandle.lock();
  engine::Ref<PopCell> target = targetHandle.lock();
  if (target && isGone(*target)) target = nullptr;
  auto clearCarrier = [&] {
    if (!carrier || isGone(*carrier)) return;
    carrier->isBusy = false;
    carrier->clearBubble();
  };
  if (!target) {
    clearCarrier();
    return;
  }
  if (target->isDouble) {
    if (target->shellSprite) target->shellSprite->setVisible(false);
    target->isDouble = false;
  }
  if (target->isPlainColor || target->isBird) {
    board.doShootShakeAction(*target);
    board.clearBubbles(*target);
    clearCarrier();
    return;
  }
  clearCarrier();
  if (target->hasAction) {
    board.doAction(*target);
  } else {
    target->clearBubble();
  }
}

/// Clears a carrier whose spirit found nothing to fly to. Its claim goes first, or the clear would
/// pass it over and leave it on screen outside the grid.
void clearLoneCarrier(PopCell& carrier) {
  carrier.isBusy = false;
  carrier.clearBubble();
}

/// The carrier's spirit picks a bubble, preferably one on screen, and flies off to it with the
/// carrier. The target and its group are marked now; the target leaves the grid at once.
void sendCarriedSpirit(BubbleClear& board, PopCell& carrier) {
  FreeCells reachable = freeCells(board);
  const std::vector<PopCell*>& choices = reachable.onScreen.empty() ? reachable.anywhere : reachable.onScreen;
  if (choices.empty()) {
    clearLoneCarrier(carrier);
    return;
  }
  PopCell& target =
      *choices[static_cast<size_t>(engine::random::integer(0, static_cast<int>(choices.size()) - 1))];
  engine::Ref<PopCell> held = engine::refOf(&target);
  board.clearMatchVisited();
  board.matchBubbleToClear(target);
  board.emptySlot(target);
  target.spiritTarget = true;
  target.isBusy = false;
  carrier.spiritTargetRow = static_cast<float>(target.row);
  carrier.spiritTargetCol = static_cast<float>(target.col);

  const float distance = carrier.position().distance(target.position());
  board.settleTime =
      std::max(board.settleTime, distance / kCarrierPointsPerSecond + kCarrierSettleExtraSeconds);
  const float flight = distance / kCarrierPointsPerSecond + kCarrierFlightExtraSeconds;
  carrier.runAction(
      engine::bezierTo(flight, CommonTool::getBezierWay(carrier.position(), target.position())));
  engine::Weak<PopCell> carrierHandle = engine::weakOf(&carrier);
  engine::Weak<PopCell> targetHandle = engine::weakOf(&target);
  BubbleClear* owner = &board;
  board.after(flight, [owner, carrierHandle, targetHandle] {
    landCarriedSpirit(*owner, carrierHandle, targetHandle);
  });
}

}  // namespace

engine::Vec2 scatterPoint(engine::Vec2 from) {
  return {from.x + engine::random::real(-kScatterPoints, kScatterPoints),
          from.y + engine::random::real(-kScatterPoints, kScatterPoints)};
}

engine::Ref<engine::FiniteAction> scatterTo(engine::Vec2 point) {
  return engine::moveTo(engine::random::real(kScatterMinSeconds, kScatterMaxSeconds), point);
}

void showLanding(Animations& spirit, char colour) {
  if (spirit.armature) spirit.armature->play(colour - '1' + kLandingAnimationOffset);
}

void sendOff(PopCell& sender) {
  sender.isBusy = false;
  sender.noVoiceClear();
  if (sender.picture) sender.picture->setVisible(false);
  if (sender.effectArmature) sender.effectArmature->setVisible(false);
}

engine::Ref<Animations> launchSpirit(BubbleClear& board, engine::Vec2 from, PopCell& target, char colour) {
  target.isBusy = true;
  engine::Ref<Animations> spirit = takeEffect(EFF_SPIRIT_FLY, *board.bubbleNode, from, kSpiritZ);
  if (spirit->armature) spirit->armature->play(colour - '1');
  spirit->flyTarget = target.position();
  spirit->flyTargetRow = target.row;
  spirit->flyTargetCol = target.col;
  return spirit;
}

void spiritHit(const engine::Weak<BubbleClear>& board, Animations& spirit,
               const engine::Weak<PopCell>& target, bool dispatchFirst) {
  // The target is hit only while it is still in the grid; one that went meanwhile is left alone.
  engine::Ref<BubbleClear> live = board.lock();
  engine::Ref<PopCell> cell = target.lock();
  if (live && cell && !isGone(*cell) && live->inItsSlot(*cell)) {
    live->emptySlot(*cell);
    cell->isBusy = false;
    if (dispatchFirst && cell->hasAction) {
      live->doAction(*cell);
    } else {
      live->hitCell(*cell, ClearSound::loud);
    }
  }
  giveBack(spirit);
}

void BubbleClear::doSpiritProp(PopCell& ball) {
  if (ball.isBusy) return;
  engine::Ref<PopCell> held = engine::refOf(&ball);
  playSound("Sounds/spiritHouse.mp3");
  turnCleared = true;
  ball.isBusy = true;
  if (ball.effectArmature) ball.effectArmature->play(1);
  emptySlot(ball);
  settleTime = std::max(settleTime, kSpiritBallSettleSeconds);

  std::vector<PopCell*> candidates;
  const float height = geometry().height();
  forEachCell([&](PopCell& cell) {
    if (!cell.isBusy && !cell.inGroup && cell.screenY() <= height) candidates.push_back(&cell);
  });
  const engine::Vec2 from = ball.position();
  // The spirits' own actions reach the board weakly.
  const engine::Weak<BubbleClear> board = engine::weakOf(this);
  for (int sent = 0; sent < kSpiritBallSpirits && !candidates.empty(); ++sent) {
    auto pick = static_cast<size_t>(engine::random::integer(0, static_cast<int>(candidates.size()) - 1));
    PopCell& cell = *candidates[pick];
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));

    engine::Weak<PopCell> target = engine::weakOf(&cell);
    engine::Ref<Animations> spirit = launchSpirit(*this, from, cell, randomColour());
    const engine::Vec2 point = scatterPoint(from);
    const engine::BezierConfig path = CommonTool::getBezierWay(point, spirit->flyTarget);
    const char landing = randomColour();
    Animations* flying = spirit.get();
    spirit->runAction(
        engine::sequence(scatterTo(point), bezier8Moving(point), engine::bezierTo(kSpiritPathSeconds, path),
                         engine::call([flying, landing] { showLanding(*flying, landing); }),
                         engine::delay(kSpiritLandingSeconds),
                         engine::call([board, flying, target] { spiritHit(board, *flying, target, true); })));
    trailSpirit(*this, point, path);
  }

  afterOn(*this, kSpiritBallStaySeconds, ball, [](PopCell& cell) { sendOff(cell); });
}

void BubbleClear::doSpirit(PopCell& carrier) {
  if (carrier.isBusy) return;
  engine::Ref<PopCell> held = engine::refOf(&carrier);
  carrier.isBusy = true;
  playSound("Sounds/spirit.mp3");
  carrier.setLocalZOrder(kCarrierZ);
  // The spirit leaves alone: the carrier's other covers go now.
  if (carrier.hasNail) carrier.removeNail();
  if (carrier.hasCloud) carrier.removeCloud();
  if (carrier.hasIce) carrier.removeIce();
  if (carrier.hasBat) {
    carrier.hasBat = false;
    if (carrier.batSprite) carrier.batSprite->setVisible(false);
    carrier.giveBackTagged(kTagBatEffect);
    carrier.batIdleShown = false;
  }

  emptySlot(carrier);
  bool anyFree = false;
  forEachCell([&](PopCell& cell) { anyFree = anyFree || !cell.isBusy; });
  if (!anyFree) {
    clearLoneCarrier(carrier);
    return;
  }

  settleTime = std::max(settleTime, kCarrierSettleSeconds);
  if (!carrier.childByTag(kTagSpiritEffect)) carrier.doSpiritWait();
  if (auto spirit = std::dynamic_pointer_cast<Animations>(carrier.childByTag(kTagSpiritEffect))) {
    spirit->playAction();
  }
  if (carrier.picture) carrier.picture->setVisible(false);

  afterOn(*this, kCarrierTakeOffSeconds, carrier, [this](PopCell& leaving) {
    if (!pineconeUsed) findBubbleToDrop();
    if (auto spirit = std::dynamic_pointer_cast<Animations>(leaving.childByTag(kTagSpiritEffect))) {
      spirit->playFly();
    }
    afterOn(*this, kCarrierChooseSeconds, leaving,
            [this](PopCell& flying) { sendCarriedSpirit(*this, flying); });
  });
}

}  // namespace quintaro
