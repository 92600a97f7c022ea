/*
 * Runs the idle animations of a cell's covers and kinds on effects borrowed from the pool.
 * startIdle hangs an effect under its tag, raises a flag and hides the still picture; endIdle
 * undoes all three. The flags are shared with the clearing and breaking code, which may take the
 * effect away earlier. Ice and egg idles end by timer and the bat's by an animation event, while
 * the others run until something ends them.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "core/services/animation_pool.h"
#include "engine/animation/armature.h"
#include "engine/render/sprite.h"
#include "level/cell/pop_cell.h"

namespace quintaro {
namespace {

/// The ice glints and the egg wobbles this long each time.
constexpr float kShortIdleSeconds = 2.0f;

constexpr int kIceIdleZ = 200;
constexpr int kEggIdleZ = 100;
constexpr int kBatIdleZ = 1000;
constexpr int kLockIdleZ = 1000;
constexpr int kKindIdleZ = 10;
constexpr int kSpiritIdleZ = 100;
constexpr int kSpiritCreatedZ = 111;
constexpr int kWebIdleZ = 1000;
constexpr int kRocketIdleZ = 100;
constexpr int kRocketCreatedZ = 111;

/// The events that end the bat's idle loops, one for each.
constexpr std::string_view kBatIdleEnds[] = {"daiji1", "daiji2", "daiji3"};

bool isBatIdleEnd(const std::string& event) {
  return std::ranges::find(kBatIdleEnds, event) != std::end(kBatIdleEnds);
}

}  // namespace

// Takes a free effect, or makes one unless newZ is kNoNewEffect. With none to be had it returns
// null, leaving the flag down and the still picture in view, so a later call can try again.
Animations* PopCell::startIdle(GAME_EFF_TYPE kind, int tag, int z, int newZ, int loop, engine::Node* hidden,
                               bool& shown) {
  Animations* effect = attachFree(kind, tag, z);
  if (!effect && newZ != kNoNewEffect) {
    engine::Ref<Animations> created = AnimationPool::getInstance().getAnAnimations(kind);
    created->setPosition(centre());
    addChild(created, newZ, tag);
    effect = created.get();
  }
  if (!effect) return nullptr;
  shown = true;
  effect->playWait(loop);
  if (hidden) hidden->setVisible(false);
  return effect;
}

void PopCell::endIdle(int tag, engine::Node* hidden, bool& shown) {
  // A late timer must not undo what came after. If removeIce has already lowered iceIdleShown, the
  // ice idle's 2 s timer stops here and neither gives back the breaking effect nor shows the ice
  // again.
  if (!shown) return;
  giveBackTagged(tag);
  if (hidden) hidden->setVisible(true);
  shown = false;
}

void PopCell::doIceWait() {
  // The break plays under the same tag as the idle, so no idle may start while it runs.
  if (iceBreaking || iceIdleShown) return;
  startIdle(EFF_ICE, kTagIceEffect, kIceIdleZ, kNoNewEffect, 0, iceSprite.get(), iceIdleShown);
  later(kShortIdleSeconds, [this] { endIdle(kTagIceEffect, iceSprite.get(), iceIdleShown); });
}

void PopCell::doDanWait() {
  if (eggIdleShown) return;
  startIdle(EFF_EGG, kTagEggEffect, kEggIdleZ, kNoNewEffect, 0, picture.get(), eggIdleShown);
  later(kShortIdleSeconds, [this] { endIdle(kTagEggEffect, picture.get(), eggIdleShown); });
}

void PopCell::doBatWait() {
  // The flight and the idle use the same tag, so the idle waits until endBatFly lowers batFlying.
  if (batIdleShown || batFlying) return;
  Animations* bat =
      startIdle(EFF_BAT, kTagBatEffect, kBatIdleZ, kNoNewEffect, 0, batSprite.get(), batIdleShown);
  if (!bat) return;
  bat->setScale(1);
  if (!bat->armature) return;
  // Each idle loop ends with its event, and the bat picture comes back.
  bat->armature->expectFrameEvent({kBatIdleEnds[0], kBatIdleEnds[1], kBatIdleEnds[2]});
  // The pool keeps the armature after the cell is gone, so the handler holds the cell weakly.
  engine::Weak<PopCell> self = engine::weakOf(this);
  bat->armature->setFrameEventHandler([self, bat](engine::Armature&, const std::string& event) {
    engine::Ref<PopCell> cell = self.lock();
    // The effect may have been given back and taken by another cell since; the flag and the tag
    // together show that this cell still has this very bat.
    if (!isBatIdleEnd(event) || !cell || !cell->batIdleShown || cell->effectAt(kTagBatEffect) != bat) return;
    cell->endIdle(kTagBatEffect, cell->batSprite.get(), cell->batIdleShown);
  });
}

void PopCell::doLockWait() {
  if (lockIdleShown) return;
  // Makes a new effect if none is free. The loop follows the lock's present state, and lockTurn
  // changes it later on the same effect.
  startIdle(EFF_LOCK, kTagLockEffect, kLockIdleZ, kLockIdleZ, lockClosed ? kLockIdleShut : kLockIdleOpen,
            lockSprite.get(), lockIdleShown);
}

void PopCell::doPopWait() {
  if (kindIdleShown) return;
  GAME_EFF_TYPE kind = EFF_COLOR_CHANGE;
  switch (cellType) {
    case 'w':
      kind = EFF_SPIRIT_HOUSE;
      break;
    case 'b':
      kind = EFF_FIRECRACKER;
      break;
    case 'P':
      kind = EFF_PINECONE;
      break;
    default:
      break;
  }
  // The changer's swirl plays over its picture; the others stand in for theirs.
  engine::Node* hidden = kind == EFF_COLOR_CHANGE ? nullptr : picture.get();
  startIdle(kind, kTagOwnEffect, kKindIdleZ, kKindIdleZ, 0, hidden, kindIdleShown);
}

void PopCell::doSpiritWait() {
  // The tag is checked as well as the flag, so a spirit effect already hanging on the cell keeps a
  // second one off.
  if (spiritIdleShown || childByTag(kTagSpiritEffect)) return;
  startIdle(EFF_SPIRIT, kTagSpiritEffect, kSpiritIdleZ, kSpiritCreatedZ, 0, spiritSprite.get(),
            spiritIdleShown);
}

void PopCell::doNailWait() {
  // removeNail holds this flag up while the web breaks, which keeps an idle from starting over the
  // break.
  if (webIdleShown) return;
  startIdle(EFF_WEB, kTagWebEffect, kWebIdleZ, kWebIdleZ, 0, nailSprite.get(), webIdleShown);
}

void PopCell::doRadialWait() {
  if (radialIdleShown) return;
  Animations* rocket = startIdle(EFF_RADIAL, kTagRocketEffect, kRocketIdleZ, kRocketCreatedZ, 0,
                                 picture.get(), radialIdleShown);
  // The idle points where the rocket points.
  if (rocket) rocket->setRotation(picture->rotation());
}

void PopCell::hideSpiritWait() {
  endIdle(kTagSpiritEffect, spiritSprite.get(), spiritIdleShown);
}

void PopCell::hideNailWait() {
  endIdle(kTagWebEffect, nailSprite.get(), webIdleShown);
}

void PopCell::hidePopWait() {
  // For the changer the picture was not hidden, so showing it here alters nothing.
  endIdle(kTagOwnEffect, picture.get(), kindIdleShown);
}

void PopCell::hideRadialWait() {
  endIdle(kTagRocketEffect, picture.get(), radialIdleShown);
}

}  // namespace quintaro
