/*
 * Breaks the covers a cell wears and plays its lock, spider and bat. Each method changes the
 * cell's state, starts an effect under the cover's tag and, for the most part, gives it back by
 * timer or at the end of an action. Idles use the same tags and flags, so an idle still running is
 * either taken over for the break or given back first. Callbacks look the effect up again, since
 * the cell may have lost it meanwhile.
 */
#include "core/services/animation_pool.h"
#include "core/services/sound.h"
#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/animation/skeleton.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "level/cell/pop_cell.h"

namespace quintaro {
namespace {

constexpr int kEffectZ = 100;
constexpr int kCreatedEffectZ = 111;
constexpr int kIceBreakZ = 20;
constexpr int kBatZ = 1000;

constexpr float kWebBreakSeconds = 0.5f;
constexpr float kIceHiddenAfter = 0.5f;
constexpr float kIceBreakSeconds = 1.0f;
constexpr float kShellBreakSeconds = 1.0f;
constexpr float kEggBreakSeconds = 1.0f;
constexpr float kLockSettleSeconds = 1.0f;
constexpr float kSpiderSeconds = 0.5f;
constexpr float kBatEscapeSeconds = 1.0f;

// The lock's armature: its snap shut and spring open.
constexpr int kLockShut = 1;
constexpr int kLockOpen = 2;

constexpr int kBatEscapeAnimation = 4;

}  // namespace

// Out of sight the armature is not played, but the flag and the picture go all the same. The
// pointer is cleared so that nothing touches the removed sprite later.
void PopCell::removeCloud() {
  hasCloud = false;
  if (cloudArmature && !isOutScreen()) {
    cloudArmature->setVisible(true);
    cloudArmature->play(0, {}, false);
  }
  if (cloudSprite) cloudSprite->removeFromParent();
  cloudSprite = nullptr;
}

void PopCell::removeNail() {
  hasNail = false;
  if (nailSprite) nailSprite->setVisible(false);
  // An idle web already on the cell is reused for the break; otherwise one is taken or made.
  Animations* web = effectAt(kTagWebEffect);
  if (!web) web = attachOrCreate(EFF_WEB, kTagWebEffect, kEffectZ, kCreatedEffectZ);
  web->playAction(0);
  // Raised for the half second of the break so that doNailWait starts no idle under the same tag.
  webIdleShown = true;
  later(kWebBreakSeconds, [this] {
    giveBackTagged(kTagWebEffect);
    webIdleShown = false;
  });
}

void PopCell::removeIce() {
  // A second hit during the break is ignored, so its sound and timers are not doubled.
  if (iceBreaking) return;
  iceBreaking = true;
  playSound("Sounds/Ice.mp3");
  if (iceIdleShown) {
    iceIdleShown = false;
    // The idle hangs at z 200 and the break belongs at 20, so the effect is given back and
    // attached anew.
    giveBackTagged(kTagIceEffect);
  }
  attachOrCreate(EFF_ICE, kTagIceEffect, kIceBreakZ, kIceBreakZ)->playAction(0);
  iceIdleShown = false;
  later(kIceHiddenAfter, [this] {
    if (iceSprite) iceSprite->setVisible(false);
  });
  // The cell stays iced, and so out of groups, until the break has played.
  later(kIceBreakSeconds, [this] {
    hasIce = false;
    iceBreaking = false;
    giveBackTagged(kTagIceEffect);
    iceIdleShown = false;
  });
}

// Only the shell goes; the cell stays on the board with one colour. It leaves its group at once,
// and shellBreaking turns away further calls until the break is over.
void PopCell::removeDouble() {
  if (shellBreaking) return;
  isDouble = false;
  shellBreaking = true;
  inGroup = false;
  waterNumber();
  // The cell keeps whichever of its two colours the match did not use. A shell that names no
  // colour of the six has nothing to give, and the cell keeps its own.
  if (hiddenColor != matchedColor && isColourCode(hiddenColor)) {
    // A cell of '2' hiding '5' becomes '5' when '2' was matched, and stays '2' when '5' was.
    picture->setSpriteFrame(std::string("PopColor") + hiddenColor + ".png");
    AnimationPool::sizeCircleTo(*picture);
    cellType = hiddenColor;
  }
  hiddenColor = '?';
  // The shell scores by itself, and the cell scores again when it is cleared later.
  scorePoints(PointsFloat::label, true);
  if (hasCloud) removeCloud();
  playSound("Sounds/jichuxiao.mp3");
  if (shellSprite) shellSprite->setVisible(false);
  if (isOutScreen()) {
    // No break is played out of sight and so no timer will lower the flag; it is lowered here. The
    // colour and the points are already settled.
    shellBreaking = false;
    return;
  }
  if (Animations* pop = attachFree(EFF_POP, kTagShellEffect, kEffectZ)) {
    hold(*pop);
    if (pop->popParticles) pop->popParticles->setVisible(true);
    pop->playAction(0);
  } else {
    // The armature of an earlier burst is removed before its pointer is replaced, or it would stay
    // on the cell.
    if (burstArmature) burstArmature->removeFromParent();
    burstArmature = engine::Armature::create("jichuxiao");
    burstArmature->setPosition(centre());
    burstArmature->setScale(2);
    addChild(burstArmature, kEffectZ);
    burstArmature->play(0);
    auto sparks = engine::ParticleSystem::create("Plists/jichuxiaolizi.plist");
    sparks->setPosition(centre());
    // Nothing keeps a pointer to the sparks, so they remove themselves when done.
    sparks->setAutoRemoveOnFinish(true);
    addChild(sparks);
  }
  if (birdSpine) birdSpine->setVisible(false);
  later(kShellBreakSeconds, [this] {
    shellBreaking = false;
    if (giveBackTagged(kTagShellEffect)) holdsEffect = false;
  });
}

// The egg takes its whole cell along: after the 1 s break the cell leaves the board.
void PopCell::removeEgg() {
  waterNumber();
  playSound("Sounds/egg.mp3");
  Animations* egg = effectAt(kTagEggEffect);
  if (!egg) {
    egg = attachOrCreate(EFF_EGG, kTagEggEffect, kEffectZ, kCreatedEffectZ);
    eggIdleShown = true;
  }
  egg->playAction(0);
  picture->setVisible(false);
  // Lowered while the break still plays, so that the timer of an idle begun earlier neither takes
  // the effect away nor brings the picture back.
  eggIdleShown = false;
  batEscapeIfCarried();
  later(kEggBreakSeconds, [this] {
    giveBackTagged(kTagEggEffect);
    holdsEffect = false;
    leave();
  });
}

// The state and the picture turn even when no lock effect hangs on the cell; then there is just no
// animation and no idle to resume.
void PopCell::lockTurn() {
  Animations* lock = effectAt(kTagLockEffect);
  if (lock) lock->playAction(lockClosed ? kLockOpen : kLockShut);
  lockClosed = !lockClosed;
  if (lockSprite) lockSprite->setSpriteFrame(lockClosed ? "lockC.png" : "lockO.png");
  if (!lock) return;
  // The idle of whatever state the lock is in by then, so that two quick turns end right.
  later(kLockSettleSeconds, [this] {
    // Looked up afresh, because the cell may have given the effect back during that second.
    if (Animations* shown = effectAt(kTagLockEffect))
      shown->playWait(lockClosed ? kLockIdleShut : kLockIdleOpen);
  });
}

void PopCell::doSpider(int kind) {
  constexpr int kAttack = 1;
  if (kind == kAttack) waterNumber();
  // A cell at or above the top of the view shows no spider, though an attack has already recounted
  // the water.
  if (screenY() >= engine::Director::instance().visibleSize().height) return;
  // holdsEffect also marks a held pop, so a spider does not start over one.
  if (holdsEffect) return;
  if (Animations* spider = attachFree(EFF_SPIDER, kTagSpiderEffect, kEffectZ)) {
    holdsEffect = true;
    if (kind == kAttack) {
      spider->playAction(0);
    } else {
      spider->playWait(0);
      picture->setVisible(false);
    }
  } else {
    engine::Ref<Animations> created = AnimationPool::getInstance().getAnAnimations(EFF_SPIDER);
    created->setPosition(centre());
    addChild(created, kCreatedEffectZ, kTagSpiderEffect);
    created->playAction(0);
    picture->setVisible(false);
    holdsEffect = true;
  }
  later(kSpiderSeconds, [this] {
    // If clearing has already taken the spider back, the picture must stay as the clearing left
    // it.
    if (holdsEffect && giveBackTagged(kTagSpiderEffect)) {
      picture->setVisible(true);
      holdsEffect = false;
    }
  });
}

void PopCell::doBatEscape() {
  engine::log::info("doBatEscape");
  // Raises the whole cell, since the bat is its child and would otherwise pass behind cells drawn
  // later.
  setLocalZOrder(kBatZ);
  Animations* bat = attachOrCreate(EFF_BAT, kTagBatEffect, kBatZ, kBatZ);
  if (bat->armature) bat->armature->play(kBatEscapeAnimation);
  if (batSprite) batSprite->setVisible(false);
  bat->setRotation(0);
  bat->setScale(1);

  engine::Size visible = engine::Director::instance().visibleSize();
  float ty = engine::random::real(100, visible.height - 100);
  // The curve first swings 200 points away from its goal: down when the bat will end higher, up
  // when it will end lower.
  float a = ty > screenY() ? -200.0f : 200.0f;
  // Ends are offsets from the cell. In a view 640 wide, a cell at 400 gets -600 and the bat ends
  // at -200; one at 100 gets 740 and it ends at 840. Both are 200 points past the edge.
  float x = positionX();
  float y = positionY();
  // The curve is in the cell's own space, from the bat's place on it; it leaves by the far edge.
  engine::BezierConfig away =
      x > visible.width / 2 ? engine::BezierConfig{{-100, a}, {-100, a}, {-200 - x, ty - y}}
                            : engine::BezierConfig{{100, a}, {100, a}, {visible.width - x + 200, ty - y}};
  engine::Weak<PopCell> self = engine::weakOf(this);
  Animations* flying = bat;
  using namespace engine;
  bat->runAction(sequence({call([] { playSound("Sounds/butterfly_fly.mp3"); }),
                           spawn({bezierBy(kBatEscapeSeconds, away), scaleTo(kBatEscapeSeconds, 2.5f)}),
                           call([self, flying] {
                             Ref<PopCell> cell = self.lock();
                             // Gives the bat back only if it is still this cell's, since by now
                             // the pool may have lent it elsewhere.
                             if (cell && cell->effectAt(kTagBatEffect) == flying)
                               cell->giveBackTagged(kTagBatEffect);
                           })}));
}

void PopCell::doBatFly() {
  // Stays up until endBatFly and keeps doBatWait from starting an idle in the meantime.
  batFlying = true;
  if (giveBackTagged(kTagBatEffect)) {
    if (batSprite) batSprite->setVisible(true);
    batIdleShown = false;
  }
  setLocalZOrder(kBatZ);
  Animations* bat = attachOrCreate(EFF_BAT, kTagBatEffect, kBatZ, kBatZ);
  bat->setScale(1);
  bat->playAction(0);
  if (batSprite) batSprite->setVisible(false);
}

void PopCell::endBatFly() {
  // Without an effect to give back, the bat's picture is left as it is.
  if (giveBackTagged(kTagBatEffect) && batSprite) batSprite->setVisible(true);
  // The flight is over whatever became of its effect, so that the idle may start again.
  batFlying = false;
}

}  // namespace quintaro
