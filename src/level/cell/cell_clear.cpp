/*
 * Takes a cell off the board: recounts the water goal, adds the points, strips the covers, plays a
 * pop and schedules the leaving. clearBubble does this with sounds and a way out chosen by kind,
 * while noVoiceClear uses one quiet pop for whatever the cell holds. Both recount the water first
 * and then let isBusy stop a second run, so a cell is cleared once. The board is reached through
 * the pool's weak liveBoard; without it nothing is counted or scored. Pops borrow pooled effects,
 * and leave() gives them back before it empties the slot.
 */
#include <fmt/format.h>

#include <cmath>

#include "core/services/achievement_system.h"
#include "core/services/animation_pool.h"
#include "core/services/sound.h"
#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/animation/skeleton.h"
#include "engine/base/log.h"
#include "engine/render/label.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"

namespace quintaro {
namespace {

constexpr int kEffectZ = 100;
constexpr int kSecondParticlesZ = 101;
constexpr float kPopGrow = 1.5f;  // the picture swells by this before it pops
constexpr float kPopGrowSeconds = 0.1f;
constexpr float kPopSeconds = 2.0f;       // a pooled pop is given back this long after it starts
constexpr float kShortPopSeconds = 1.0f;  // birds, transparent bubbles, stones, rainbow balls
constexpr float kOffScreenSeconds = 1.0f;

/// The points of one cleared cell at the board's present combo.
int pointsNow(const BubbleClear& board) {
  // No combo gives 10 points, a combo of 3 gives 40.
  return 10 * board.comboCount + 10;
}

/// The float of the points: up 10 points over 0.9 s, and from 0.5 s to scale 0.5 over 0.2 s.
engine::Ref<engine::FiniteAction> pointsFloat() {
  using namespace engine;
  // The shrink is over at 0.7 s but the rise lasts 0.9 s, and hide waits for the longer of the
  // two.
  return sequence({spawn({moveBy(0.9f, {0, 10}), sequence({delay(0.5f), scaleTo(0.2f, 0.5f)})}), hide()});
}

// The water goal: a drop flies from its column to the goal icon.
constexpr int kDropZ = 50000;
constexpr float kDropGap = 0.2f;  // seconds between the drops of one removal
constexpr int kWaterLevel = 2;
/// The drops a water level asks for: once they are in, an emptied column sends no more.
constexpr int kWaterGoal = 6;

// Needs the marker to be in the scene, since both ends of the flight are converted into the
// layer's space. The layer holds the drop, which removes itself on landing, so it does not depend
// on the cell that was cleared.
void sendDrop(BubbleClear& board, engine::Sprite& marker, float wait) {
  engine::Node* layer = board.bubbleNode ? board.bubbleNode->parent() : nullptr;  // the game screen's
  if (!layer || !marker.parent()) return;
  engine::Vec2 start = layer->toLocal(marker.parent()->toWorld(marker.position()));
  auto drop = engine::Sprite::create("water.png");
  drop->setPosition(start);
  layer->addChild(drop, kDropZ);
  playSound("Sounds/getwarter.mp3");

  // Without a goal icon the drop ends where it began, after a dip of 50 points.
  engine::Vec2 end = start;
  if (board.goalIcon) end = layer->toLocal(board.goalIcon->toWorld({0, 0}));
  engine::Vec2 control{start.x + (end.x - start.x) / 2, start.y - 50};
  // Half a second plus a second per 1000 points sideways: an icon 300 points away is reached in
  // 0.8 s.
  float flight = std::abs(end.x - start.x) / 1000 + 0.5f;
  // Held weakly because the icon may be gone by the time the drop lands.
  engine::Weak<engine::Sprite> icon = board.goalIcon;
  using namespace engine;
  drop->runAction(
      sequence({delay(wait), ease::sineIn(bezierTo(flight, {control, control, end})), call([icon] {
                  playSound("Sounds/tap_water.mp3");
                  if (Ref<Sprite> goal = icon.lock()) {
                    // Drops land close together, so the pulse still running is stopped first; each
                    // pulse ends at scale 0.8 whatever scale it began from.
                    goal->stopAllActions();
                    goal->runAction(sequence({scaleTo(0.2f, 1.0f), scaleTo(0.2f, 0.8f)}));
                  }
                }),
                removeSelf()}));
}

}  // namespace

// Compares the whole top row with what was counted before, not just this cell's column. waterTaken
// remembers each column's state, so calling it again with the row unchanged counts nothing twice.
void PopCell::waterNumber() {
  engine::Ref<BubbleClear> board = AnimationPool::getInstance().liveBoard.lock();
  if (!board || board->gameType != kWaterLevel || !board->bubbleNode) return;
  float wait = 0;
  for (int c = 0; c < board::kColumns; ++c) {
    auto column = static_cast<size_t>(c);
    bool taken = board->waterTaken[column];
    engine::Sprite* marker = board->waterDrops[column].get();
    bool filled = board->bubbleNode->at(0, c) != nullptr;
    if (!filled && !taken) {
      if (marker) marker->setVisible(true);
      board->waterTaken[column] = true;
      // With the goal already full the column is still marked as taken, but it adds no count and
      // sends no drop.
      if (board->goalCount >= kWaterGoal) continue;
      if (marker) sendDrop(*board, *marker, wait);
      ++board->goalCount;
      // Three columns emptied together send their drops after 0, 0.2 and 0.4 s; the count itself
      // goes up at once.
      wait += kDropGap;
    } else if (filled) {
      // A refilled column lowers the count once, since its mark is cleared just below: from 6 to
      // 5, and back to 6 if it empties again.
      if (board->goalCount <= kWaterGoal && taken) --board->goalCount;
      if (marker) marker->setVisible(false);
      board->waterTaken[column] = false;
    }
  }
}

// The points are those of the combo at the moment of the call. The label is shown in either case;
// `how` decides whether the label or the cell's picture does the floating.
void PopCell::scorePoints(PointsFloat how, bool refreshStars) {
  engine::Ref<BubbleClear> board = AnimationPool::getInstance().liveBoard.lock();
  if (!board) return;
  int points = pointsNow(*board);
  scorePopup->setString(fmt::format("{}", points));
  scorePopup->setVisible(true);
  // The label is shown again by a second score (a shell, then its bubble): it starts afresh.
  scorePopup->stopAllActions();
  // A float stopped midway leaves the label raised and shrunk, so both place and scale are set
  // again.
  scorePopup->setPosition(centre());
  scorePopup->setScale(kPointsLabelScale);
  if (how == PointsFloat::label) scorePopup->runAction(pointsFloat());
  if (how == PointsFloat::picture && picture) picture->runAction(pointsFloat());
  board->score += points;
  if (board->scoreLabel) board->scoreLabel->setString(fmt::format("{}", board->score));
  if (refreshStars) board->updateProgress();
}

// The idle effect goes back first because the escape takes its own under the same tag. hasBat is
// cleared before the escape starts, so a second call sends no second bat.
void PopCell::batEscapeIfCarried() {
  if (!hasBat) return;
  giveBackTagged(kTagBatEffect);
  batIdleShown = false;
  hasBat = false;
  doBatEscape();
}

// Unlike endIdle, this leaves the still picture hidden, and it clears the flag even if no effect
// was found under the tag.
void PopCell::dropShownEffect(int tag, bool& shown) {
  giveBackTagged(tag);
  shown = false;
}

void PopCell::dropIdleCovers() {
  if (cellType == 'e') dropShownEffect(kTagIceEffect, iceIdleShown);
  if (isRadial) dropShownEffect(kTagRocketEffect, radialIdleShown);
  if (hasLock) dropShownEffect(kTagLockEffect, lockIdleShown);
}

// The cloud and the web play their own breaking here. Ice is taken off at once instead of through
// removeIce, whose timers would keep the cell iced for another second.
void PopCell::dropCoversLoud() {
  if (hasCloud) removeCloud();
  if (hasNail) removeNail();
  if (hasIce) {
    dropShownEffect(kTagIceEffect, iceIdleShown);
    hasIce = false;
    if (iceSprite) iceSprite->setVisible(false);
  }
  if (hasSpirit) {
    if (Animations* spirit = effectAt(kTagSpiritEffect)) {
      // The particles are hidden before the effect goes back, while the cell still holds it.
      if (spirit->mainParticles) spirit->mainParticles->setVisible(false);
      dropShownEffect(kTagSpiritEffect, spiritIdleShown);
    }
    if (spiritSprite) spiritSprite->removeFromParent();
  }
  if (isDouble && shellSprite) shellSprite->setVisible(false);
  batEscapeIfCarried();
  dropIdleCovers();
  // The egg's own wobble hangs under its own tag; it goes with the cell too.
  if (cellType == 'e') dropShownEffect(kTagEggEffect, eggIdleShown);
}

void PopCell::clearBubble() {
  // Comes before the isBusy test, so the water is recounted even when this cell is already on its
  // way out.
  waterNumber();
  if (isBusy) return;
  isBusy = true;
  if (isOutScreen()) {
    // Nothing is seen of it, so nothing it shows may stay taken either.
    giveBackAll();
    setVisible(false);
    later(kOffScreenSeconds, [this] { leave(); });
    return;
  }
  // Reached only by cells on screen: one out of sight leaves without scoring.
  scorePoints(PointsFloat::label, true);
  dropCoversLoud();

  if (isColourCode(cellType)) {
    // A bird in a coloured cell takes this way out, without the basic sound or the achievement
    // count.
    if (isBird) {
      popBird();
      return;
    }
    playSound("Sounds/basic.ogg");
    if (cellType == '1') AchievementSystem::getInstance()->addTask(TASK_CLEAR_BUBBLES, 1);
    popPlain();
    return;
  }
  switch (cellType) {
    case 'P':
    case 'w':
    case 'b':
    case 'c':
      // These kinds have no pop here: the idle effect goes back and the cell leaves at once.
      if (kindIdleShown) dropShownEffect(kTagOwnEffect, kindIdleShown);
      stopAllActions();
      leave();
      return;
    case 'N':
      popTransparent();
      return;
    case 'S':
      // The spider has no idle flag of its own; holdsEffect serves as one, as in doSpider.
      if (holdsEffect) dropShownEffect(kTagSpiderEffect, holdsEffect);
      stopAllActions();
      leave();
      return;
    case 'Z':
      picture->setVisible(false);
      hideHalo();
      if (burstArmature) {
        burstArmature->setVisible(true);
        burstArmature->play(0, {}, false);
      }
      // The cell grows for exactly as long as it stays, so it leaves as the growth ends.
      runAction(engine::scaleTo(kShortPopSeconds, 1.5f));
      later(kShortPopSeconds, [this] { leave(); });
      return;
    case 's': {
      picture->setVisible(false);
      engine::Ref<engine::Armature> crumble = engine::Armature::create("yuanxingshitousuidiao");
      crumble->setPosition(centre());
      crumble->setScale(0.5f);
      // The crumbling hangs under the cell and goes with it when it leaves.
      addChild(crumble, kEffectZ);
      crumble->play(0, {}, false);
      later(kShortPopSeconds, [this] { leave(); });
      return;
    }
    default:
      engine::log::info("aa");
      stopAllActions();
      leave();
      return;
  }
}

// Swells for 0.1 s, then hands over to a pooled pop; the cell leaves 2.1 s after the start.
void PopCell::popPlain() {
  picture->runAction(engine::scaleBy(kPopGrowSeconds, kPopGrow));
  later(kPopGrowSeconds, [this] {
    picture->setVisible(false);
    if (Animations* pop = attachFree(EFF_POP, kTagOwnEffect, kEffectZ)) {
      hold(*pop);
      if (pop->popParticles) pop->popParticles->setVisible(true);
      pop->playAction(0);
    } else {
      // No free effect means no pop, and none is made. The cell just hides, yet still waits out
      // the 2 s before it empties its slot.
      giveBackAll();
      setVisible(false);
    }
    if (birdSpine) birdSpine->setVisible(false);
    later(kPopSeconds, [this] { leave(); });
  });
}

void PopCell::popBird() {
  picture->setVisible(false);
  if (birdSpine) birdSpine->setVisible(false);
  if (Animations* pop = attachFree(EFF_POP, kTagOwnEffect, kEffectZ)) {
    hold(*pop);
    // popPlain turns these particles on in effects of the same kind, so each taker sets them for
    // itself.
    if (pop->popParticles) pop->popParticles->setVisible(false);
    pop->playAction(0);
  } else {
    // With no pooled pop free, two particle systems of the cell's own take its place.
    burstParticles = engine::ParticleSystem::create("Animations/birdFly/xingxing.plist");
    burstParticles->setPosition(centre());
    addChild(burstParticles, kEffectZ);
    featherParticles = engine::ParticleSystem::create("Animations/birdFly/xiaoniaofeibaidian.plist");
    featherParticles->setPosition(centre());
    addChild(featherParticles, kSecondParticlesZ);
  }
  later(kShortPopSeconds, [this] { leave(); });
}

void PopCell::popTransparent() {
  picture->setVisible(false);
  if (Animations* pop = attachFree(EFF_TRANSPARENT_POP, kTagOwnEffect, kEffectZ)) {
    hold(*pop);
    pop->playAction(0);
  } else {
    burstParticles = engine::ParticleSystem::create("Plists/paopaozha.plist");
    burstParticles->setPosition(centre());
    addChild(burstParticles, kEffectZ);
  }
  later(kShortPopSeconds, [this] { leave(); });
}

// The cloud goes without its armature and the ice without its sound, but the web still plays its
// break through removeNail.
void PopCell::dropCoversSilent() {
  if (hasCloud) {
    hasCloud = false;
    if (cloudSprite) cloudSprite->removeFromParent();
    cloudSprite = nullptr;
  }
  if (hasNail) removeNail();
  if (hasIce) {
    dropShownEffect(kTagIceEffect, iceIdleShown);
    if (iceSprite) iceSprite->setVisible(false);
  }
  if (hasSpirit) {
    dropShownEffect(kTagSpiritEffect, spiritIdleShown);
    if (spiritSprite) spiritSprite->removeFromParent();
  }
  dropIdleCovers();
  if (eggIdleShown) {
    dropShownEffect(kTagEggEffect, eggIdleShown);
    // The egg's idle had hidden the picture, and popSilent needs it visible for the swell.
    picture->setVisible(true);
  }
  batEscapeIfCarried();
  if ((cellType == 'P' || cellType == 'w' || cellType == 'b' || cellType == 'c') && kindIdleShown) {
    dropShownEffect(kTagOwnEffect, kindIdleShown);
  }
  if (isDouble && shellSprite) shellSprite->setVisible(false);
}

void PopCell::noVoiceClear() {
  waterNumber();
  if (isBusy) return;
  isBusy = true;
  if (isOutScreen()) {
    engine::log::info("out of screen!!");
    // No delay here, unlike clearBubble; leave() gives back whatever effects the cell still holds.
    leave();
    return;
  }
  dropCoversSilent();
  scorePoints(PointsFloat::label, true);
  popSilent();
}

// The same swell as popPlain, without particles. If no pop is free the cell leaves right after the
// swell, at 0.1 s instead of 2.1 s.
void PopCell::popSilent() {
  picture->runAction(engine::scaleBy(kPopGrowSeconds, kPopGrow));
  later(kPopGrowSeconds, [this] {
    picture->setVisible(false);
    hideHalo();
    Animations* pop = attachFree(EFF_POP, kTagOwnEffect, kEffectZ);
    if (!pop) {
      leave();
      return;
    }
    hold(*pop);
    if (pop->popParticles) pop->popParticles->setVisible(false);
    pop->playAction(0);
    if (birdSpine) birdSpine->setVisible(false);
    later(kPopSeconds, [this] { leave(); });
  });
}

}  // namespace quintaro
