/*
 * Plays the looks of the special cells when they go off, and settles what becomes of the cell
 * afterwards. The vine, the thunder and both bombs score first and then leave their parent on a
 * timer, while the changer turns into a plain bubble and the rocket either turns or fires into
 * clearBubble. The basket, spirit house and firecracker only start an animation and do not remove
 * the cell. Pooled effects are found again by their tag, and kindIdleShown and radialIdleShown
 * must be cleared together with giving the effect back.
 */
#include <array>
#include <memory>

#include "core/services/animation_pool.h"
#include "core/services/sound.h"
#include "engine/animation/armature.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "level/cell/pop_cell.h"

namespace quintaro {
namespace {

constexpr int kEffectZ = 100;
// Depth for an effect that had to be newly made; one reused from the pool hangs at kEffectZ
// instead.
constexpr int kCreatedEffectZ = 111;
constexpr int kChangeEffectZ = 10;

constexpr float kLineClearSeconds = 1.0f;  // the vine and the thunder, until their cell goes
constexpr float kBombSeconds = 1.0f;
constexpr float kSuperBombSeconds = 0.5f;
constexpr float kChangeSeconds = 0.5f;
/// The rocket's firing sends its event half a second in; should it not come, the rocket is
/// cleared once the whole animation has played.
constexpr float kRocketFireSeconds = 0.6f;

constexpr int kThunderStrike = 1;
// This indexes the rocket's armature and kThunderStrike the thunder's, so the equal values do not
// clash.
constexpr int kRocketFire = 1;
constexpr int kRocketTurn = 2;

/// The rocket's directions in the order it turns through them, with its picture's angle for each.
struct RocketDirection {
  char code;
  // Has to agree with rocketAngle in pop_cell.cpp, which sets the angle when the cell is built.
  float angle;
};
constexpr std::array<RocketDirection, 4> kRocketCycle{{{'7', 90}, {'a', -90}, {'9', -30}, {'8', 30}}};

}  // namespace

Animations* PopCell::kindEffect(GAME_EFF_TYPE kind, int z, int newZ) {
  // An idle already hanging under the own tag is reused, so a second call does not hang another
  // node there. The mark alone is not enough: if nothing hangs under the tag, a new effect is
  // taken.
  Animations* effect = kindIdleShown ? effectAt(kTagOwnEffect) : nullptr;
  if (!effect) {
    effect = attachOrCreate(kind, kTagOwnEffect, z, newZ);
    kindIdleShown = true;
  }
  return effect;
}

void PopCell::holdBlast(GAME_EFF_TYPE kind, bool create) {
  Animations* blast = create ? attachOrCreate(kind, kTagOwnEffect, kEffectZ, kCreatedEffectZ)
                             : attachFree(kind, kTagOwnEffect, kEffectZ);
  // Without `create` a fully used pool gives no blast; the caller's timer still removes the cell.
  if (!blast) return;
  hold(*blast);
  blast->playAction(0);
}

void PopCell::doVine() {
  waterNumber();
  playSound("Sounds/Vine_clear.mp3");
  scorePoints(PointsFloat::picture, false);
  // One vine reaches out to each side of the row.
  if (effectArmature && mirrorArmature) {
    effectArmature->setPosition(centre());
    effectArmature->setScale(0.5f, 0.5f);
    mirrorArmature->setPosition(centre());
    // The negative x scale flips the same armature to the other side.
    mirrorArmature->setScale(-0.5f, 0.5f);
    for (engine::Armature* vine : {effectArmature.get(), mirrorArmature.get()}) {
      vine->setVisible(true);
      vine->play(0, {}, false);
    }
  }
  batEscapeIfCarried();
  // Capturing the bare `this` works because the timer belongs to the cell and ends with it.
  later(kLineClearSeconds, [this] { leave(); });
}

void PopCell::doTunder() {
  waterNumber();
  playSound("Sounds/Vine_clear.mp3");
  scorePoints(PointsFloat::still, false);
  // Each bolt reaches from the cell to its end of the row.
  if (effectArmature && mirrorArmature) {
    // The stretch follows the screen width: 600 points give a scale of 2 to the right and -2 to
    // the left.
    float reach = engine::Director::instance().visibleSize().width / 300;
    effectArmature->setPosition(centre());
    effectArmature->setScale(reach, 1);
    mirrorArmature->setPosition(centre());
    mirrorArmature->setScale(-reach, 1);
    for (engine::Armature* bolt : {effectArmature.get(), mirrorArmature.get()}) {
      bolt->setVisible(true);
      bolt->play(kThunderStrike);
    }
  }
  batEscapeIfCarried();
  later(kLineClearSeconds, [this] { leave(); });
}

void PopCell::doBomb() {
  if (isBusy) return;
  isBusy = true;
  playSound("Sounds/bomb1.mp3");
  scorePoints(PointsFloat::picture, false);
  picture->setVisible(false);
  holdBlast(EFF_BOMB, true);
  batEscapeIfCarried();
  later(kBombSeconds, [this] { leave(); });
}

void PopCell::doSuperBomb() {
  waterNumber();
  playSound("Sounds/superBomb.mp3");
  hideHalo();
  scorePoints(PointsFloat::picture, false);
  picture->setVisible(false);
  holdBlast(EFF_SUPER_BOMB, false);
  later(kSuperBombSeconds, [this] { leave(); });
}

void PopCell::doChange(char colour) {
  // `changing` stays set until the timer below has run, so a second change cannot start over the
  // first.
  if (isBusy || changing) return;
  playSound("Sounds/change.mp3");
  changing = true;
  Animations* change = kindEffect(EFF_COLOR_CHANGE, kChangeEffectZ, kChangeEffectZ);
  if (!isColourCode(colour)) {
    changing = false;
    return;
  }
  // Its animations 1 to 6 burst into the six colours.
  if (change->armature) change->armature->play(colour - '0');
  // The code changes at once but the picture only after half a second, so in between the board
  // already reads the new colour. With '3', animation 3 plays now and PopColor3.png appears at the
  // end.
  cellType = colour;
  isPlainColor = true;
  later(kChangeSeconds, [this, colour] {
    picture->setSpriteFrame(std::string("PopColor") + colour + ".png");
    picture->setPosition(centre());
    AnimationPool::sizeCircleTo(*picture);
    // The effect and its mark go together; otherwise kindEffect would trust a mark with no effect
    // behind it.
    giveBackTagged(kTagOwnEffect);
    kindIdleShown = false;
    changing = false;
    isBusy = false;
    // The colour re-match at the turn end starts from here.
    inGroup = true;
  });
}

void PopCell::doPineconeByAction(bool, char colour) {
  playSound("Sounds/shucailan.mp3");
  Animations* basket = kindEffect(EFF_PINECONE, kEffectZ, kCreatedEffectZ);
  // Its animations 1 to 6 throw out the six colours; another colour has no throw to show.
  if (basket->armature && isColourCode(colour)) basket->armature->play(colour - '0');
  picture->setVisible(true);
}

void PopCell::doSpiritHouse() {
  playSound("Sounds/spiritHouse.mp3");
  waterNumber();
  kindEffect(EFF_SPIRIT_HOUSE, kEffectZ, kCreatedEffectZ)->playAction(0);
  picture->setVisible(true);
}

void PopCell::doBaoZhu() {
  waterNumber();
  playSound("Sounds/FireworkShot1.ogg");
  kindEffect(EFF_FIRECRACKER, kEffectZ, kCreatedEffectZ)->playAction(0);
  picture->setVisible(true);
}

void PopCell::radialTurn() {
  const auto* at = std::find_if(kRocketCycle.begin(), kRocketCycle.end(),
                                [this](const RocketDirection& d) { return d.code == cellType; });
  if (at == kRocketCycle.end()) return;
  // Stepping past the last entry wraps to the first: '7' goes to 'a' at -90 degrees, and '8' goes
  // back to '7' at 90.
  const RocketDirection& next = ++at == kRocketCycle.end() ? kRocketCycle.front() : *at;
  cellType = next.code;
  picture->setRotation(next.angle);
  Animations* rocket = effectAt(kTagRocketEffect);
  if (!rocket || !rocket->armature) return;
  rocket->armature->play(kRocketTurn);
  rocket->armature->expectFrameEvent({"turnfinish"});
  float angle = next.angle;
  engine::Weak<PopCell> self = engine::weakOf(this);
  rocket->armature->setFrameEventHandler([self, rocket, angle](engine::Armature&, const std::string& event) {
    engine::Ref<PopCell> cell = self.lock();
    // The pooled node is held as a bare pointer, so it is touched only while this cell still has
    // that same node under the rocket tag. The effect takes the new angle only here, after the
    // turn has played from the old one.
    if (event != "turnfinish" || !cell || cell->effectAt(kTagRocketEffect) != rocket) return;
    rocket->setRotation(angle);
    rocket->playWait(0);
  });
}

void PopCell::radialAction() {
  Animations* rocket = effectAt(kTagRocketEffect);
  if (!rocket || !rocket->armature) {
    // The removal runs only on a cell that is not busy, so the mark is lifted before clearBubble,
    // here and in `fire`.
    isBusy = false;
    clearBubble();
    return;
  }
  // Fired once: by the armature's event, or by the timer should the event never come.
  auto fired = std::make_shared<bool>(false);
  // The lambda is copied into both the handler and the timer, so `fired` is a shared pointer; a
  // plain bool would give each copy its own mark and clear the cell twice.
  auto fire = [this, fired] {
    if (*fired) return;
    *fired = true;
    radialIdleShown = false;
    giveBackTagged(kTagRocketEffect);
    isBusy = false;
    clearBubble();
  };
  rocket->armature->play(kRocketFire);
  rocket->armature->expectFrameEvent({"radicalaction"});
  engine::Weak<PopCell> self = engine::weakOf(this);
  rocket->armature->setFrameEventHandler([self, rocket, fire](engine::Armature&, const std::string& event) {
    // The locked reference also keeps the cell alive while `fire` takes it off its parent.
    engine::Ref<PopCell> cell = self.lock();
    if (event == "radicalaction" && cell && cell->effectAt(kTagRocketEffect) == rocket) fire();
  });
  later(kRocketFireSeconds, fire);
}

}  // namespace quintaro
