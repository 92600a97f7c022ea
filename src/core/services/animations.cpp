/*
 * Builds and plays the board's visual effects, with the kind deciding everything. On creation, the
 * rows of `kParts` that carry the kind become child nodes, and each fills one public handle; the
 * bird kinds load a numbered skeleton instead. `playAction`, `playWait` and `playFly` later choose
 * by the same kind and mostly use the handles without a null check. The table and the switches
 * therefore have to change together: a kind that loses a row must also lose the calls on that
 * row's handle.
 */
#include "core/services/animations.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>

#include "engine/animation/armature.h"
#include "engine/animation/skeleton.h"
#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/director.h"

namespace quintaro {
namespace {

// Sets D, the bubble width: a visible width of 600 gives 600 / 12 = 50.
constexpr float kBubblesPerRow = 12;

/// Which handle of the effect a part fills.
enum class Slot { PopArmature, PopParticles, BlastArmature, MainParticles, ExtraParticles, Armature };

/// One armature or particle system of a kind. A part sized in bubbles has the scale
/// `scale` × D / `perDiameter`, D being the bubble's width; its offset is `at` plus `atInScale`
/// times that scale.
struct EffectPart {
  // Several rows may share a kind; they are all built, in table order.
  GAME_EFF_TYPE kind;
  // A kind should use a slot once: a second row would overwrite the handle, leaving the first node
  // as a child that the play methods can't reach.
  Slot slot;
  std::string_view asset;  // an armature's name, or a particle file
  // Passed to `addChild`, so it orders the parts within their own effect.
  int z = 0;
  float scale = 1;
  // 0 means that `scale` is used as it stands, whatever the bubble width.
  float perDiameter = 0;
  float atX = 0, atY = 0;
  float atInScaleX = 0, atInScaleY = 0;
  // Such a part starts invisible, and whoever plays the effect has to show it.
  bool hidden = false;
};

// Rows are matched by `kind`, not by position, so a new one can go anywhere. `EFF_NONE` has no row
// and builds an empty node; the bird kinds never reach this table.
constexpr std::array kParts{
    EffectPart{.kind = EFF_POP, .slot = Slot::PopArmature, .asset = "jichuxiao", .z = 100, .scale = 2},
    EffectPart{
        .kind = EFF_POP, .slot = Slot::PopParticles, .asset = "Plists/jichuxiaolizi.plist", .scale = 0.5f},
    EffectPart{.kind = EFF_BOMB, .slot = Slot::BlastArmature, .asset = "baozha002", .z = 111, .scale = 0.6f},
    EffectPart{
        .kind = EFF_BOMB, .slot = Slot::MainParticles, .asset = "Plists/yanhuashankai1.plist", .z = 100},
    EffectPart{
        .kind = EFF_BOMB, .slot = Slot::ExtraParticles, .asset = "Plists/yanhuashankai2.plist", .z = 101},
    EffectPart{
        .kind = EFF_SUPER_BOMB, .slot = Slot::BlastArmature, .asset = "dabaodan", .z = 111, .scale = 3},
    EffectPart{.kind = EFF_SUPER_BOMB,
               .slot = Slot::MainParticles,
               .asset = "Plists/baozhateixiaolizi01.plist",
               .z = 100},
    EffectPart{.kind = EFF_SUPER_BOMB,
               .slot = Slot::ExtraParticles,
               .asset = "Plists/baozhateixiaolizi02.plist",
               .z = 101},
    EffectPart{.kind = EFF_BIRD_STARS,
               .slot = Slot::MainParticles,
               .asset = "Animations/birdFly/xingxing.plist",
               .z = 100},
    EffectPart{.kind = EFF_BIRD_STARS,
               .slot = Slot::ExtraParticles,
               .asset = "Animations/birdFly/xiaoniaofeibaidian.plist",
               .z = 101},
    EffectPart{.kind = EFF_SPIDER, .slot = Slot::Armature, .asset = "zhizhupadonghua", .z = 111},
    EffectPart{.kind = EFF_ICE,
               .slot = Slot::Armature,
               .asset = "bingkuaiyanwu",
               .z = 111,
               .scale = 2.2f,
               .perDiameter = 50,
               .atInScaleX = -0.3f,
               .atInScaleY = 0.65f},
    EffectPart{.kind = EFF_SPIRIT, .slot = Slot::Armature, .asset = "jinglin", .z = 111},
    EffectPart{.kind = EFF_SPIRIT,
               .slot = Slot::MainParticles,
               .asset = "Plists/tuiweilizi.plist",
               .z = 100,
               .hidden = true},
    EffectPart{.kind = EFF_TRANSPARENT_POP,
               .slot = Slot::MainParticles,
               .asset = "Plists/paopaozha.plist",
               .z = 100},
    EffectPart{
        .kind = EFF_COLOR_CHANGE, .slot = Slot::Armature, .asset = "bianse", .z = 111, .perDiameter = 50},
    EffectPart{.kind = EFF_WEB, .slot = Slot::Armature, .asset = "zhizhuwang", .z = 111},
    EffectPart{.kind = EFF_PINECONE, .slot = Slot::Armature, .asset = "lanzi2", .z = 111, .perDiameter = 50},
    EffectPart{
        .kind = EFF_PINECONE_SPREAD, .slot = Slot::Armature, .asset = "lanzi3", .z = 111, .perDiameter = 50},
    EffectPart{.kind = EFF_SPIRIT_HOUSE,
               .slot = Slot::Armature,
               .asset = "jinlixiaowo",
               .z = 111,
               .perDiameter = 50},
    EffectPart{.kind = EFF_SPIRIT_HOUSE,
               .slot = Slot::MainParticles,
               .asset = "Plists/liwupengchu.plist",
               .z = 100,
               .hidden = true},
    EffectPart{
        .kind = EFF_SPIRIT_FLY, .slot = Slot::Armature, .asset = "jinglin23456", .z = 111, .scale = 0.8f},
    EffectPart{.kind = EFF_FIRECRACKER,
               .slot = Slot::Armature,
               .asset = "baozhu1",
               .z = 111,
               .scale = 0.625f,
               .perDiameter = 50,
               .atY = 2},
    EffectPart{.kind = EFF_FIREWORK, .slot = Slot::Armature, .asset = "yanhua2", .z = 111, .scale = 3},
    EffectPart{.kind = EFF_FIREWORK,
               .slot = Slot::MainParticles,
               .asset = "Plists/huojian.plist",
               .z = 100,
               .hidden = true},
    EffectPart{.kind = EFF_FIREWORK,
               .slot = Slot::BlastArmature,
               .asset = "baozha002",
               .z = 99,
               .scale = 0.6f,
               .hidden = true},
    EffectPart{.kind = EFF_FIREWORK,
               .slot = Slot::ExtraParticles,
               .asset = "Plists/yanhuashankai2.plist",
               .z = 99,
               .hidden = true},
    EffectPart{.kind = EFF_EGG, .slot = Slot::Armature, .asset = "dandan", .z = 111, .perDiameter = 69},
    EffectPart{
        .kind = EFF_RADIAL, .slot = Slot::Armature, .asset = "xuanzhuanhuojian", .z = 111, .perDiameter = 50},
    EffectPart{.kind = EFF_BAT,
               .slot = Slot::Armature,
               .asset = "bianfu",
               .z = 111,
               .perDiameter = 76,
               .atInScaleX = 2,
               .atInScaleY = 28.5f},
    EffectPart{.kind = EFF_LOCK, .slot = Slot::Armature, .asset = "paopaosuo", .z = 111, .perDiameter = 60},
};

/// The freed birds' skeletons, one per bubble colour, shown smaller and flapping faster.
constexpr std::string_view kBirdSkeleton = "Animations/feiniao{}/skeleton.json";
// The placeholder takes the colour number, 1 to 6, and has to match the one in the skeleton path,
// since the two files are loaded as a pair.
constexpr std::string_view kBirdAtlas = "Animations/feiniao{}/skeleton.atlas";
constexpr float kBirdScale = 0.6f;
constexpr float kBirdTimeScale = 1.5f;
constexpr std::string_view kBirdFlight = "feixiang";

// Decides whether `asset` is opened as an armature name or as a particle file. A new armature slot
// must be added here, or its name would be loaded as a particle file.
bool isArmature(Slot slot) {
  return slot == Slot::PopArmature || slot == Slot::BlastArmature || slot == Slot::Armature;
}

}  // namespace

// Worked out afresh on each call, whereas an effect keeps the scale it got when it was built.
float bubbleDiameter() {
  return engine::Director::instance().visibleSize().width / kBubblesPerRow;
}

engine::Ref<Animations> Animations::createWithType(GAME_EFF_TYPE kind) {
  auto effect = engine::make<Animations>();
  effect->initWithType(kind);
  return effect;
}

void Animations::initWithType(GAME_EFF_TYPE kind) {
  // Set even for a kind without parts, because the pool matches on it when it looks for a free
  // node.
  effectKind = kind;
  // Relies on the six bird values being consecutive. `EFF_BIRD_3` is 5, so the colour is 5 - 3 + 1
  // = 3 and the folder is `feiniao3`.
  if (kind >= EFF_BIRD_1 && kind <= EFF_BIRD_6) {
    int colour = kind - EFF_BIRD_1 + 1;
    // `fmt::runtime` leaves the pattern to be checked when this runs, so a malformed path constant
    // throws here instead of failing the build.
    birdSkeleton = engine::Skeleton::create(fmt::format(fmt::runtime(kBirdSkeleton), colour),
                                            fmt::format(fmt::runtime(kBirdAtlas), colour), kBirdScale);
    birdSkeleton->setTimeScale(kBirdTimeScale);
    addChild(birdSkeleton);
    return;
  }
  for (const EffectPart& part : kParts) {
    if (part.kind != kind) continue;
    // Held as the base type so that the scaling and placing below serve armatures and particles
    // alike.
    engine::Ref<engine::Node> node;
    if (isArmature(part.slot)) {
      auto built = engine::Armature::create(part.asset);
      node = built;
      if (part.slot == Slot::PopArmature) popArmature = built;
      if (part.slot == Slot::BlastArmature) blastArmature = built;
      if (part.slot == Slot::Armature) armature = built;
    } else {
      auto built = engine::ParticleSystem::create(part.asset);
      node = built;
      if (part.slot == Slot::PopParticles) popParticles = built;
      if (part.slot == Slot::MainParticles) mainParticles = built;
      if (part.slot == Slot::ExtraParticles) extraParticles = built;
    }
    // `EFF_ICE` has scale 2.2 per 50: with D = 60 it becomes 2.2 × 60 / 50 = 2.64. The test also
    // keeps a 0 from being the divisor.
    float scale = part.perDiameter > 0 ? part.scale * bubbleDiameter() / part.perDiameter : part.scale;
    node->setScale(scale);
    // The first term is in fixed points and the second grows with the part. `EFF_BAT` at D = 38
    // has scale 0.5 and sits at (1, 14.25), while `EFF_FIRECRACKER` stays 2 points up at any size.
    node->setPosition(part.atX + part.atInScaleX * scale, part.atY + part.atInScaleY * scale);
    node->setVisible(!part.hidden);
    addChild(node, part.z);
  }
}

// Each case uses just the handles that its kind's table rows fill; calling a handle from another
// kind's rows would dereference null.
void Animations::playAction(int index) {
  // Nodes are reused, so the particles have to be started over on each play.
  auto restart = [](const engine::Ref<engine::ParticleSystem>& particles) { particles->resetSystem(); };
  switch (effectKind) {
    case EFF_POP:
      popArmature->play(0, 0.0f, false);
      restart(popParticles);
      break;
    case EFF_BOMB:
    case EFF_SUPER_BOMB:
      restart(mainParticles);
      restart(extraParticles);
      blastArmature->play(0);
      break;
    case EFF_BIRD_1:
    case EFF_BIRD_2:
    case EFF_BIRD_3:
    case EFF_BIRD_4:
    case EFF_BIRD_5:
    case EFF_BIRD_6:
      birdSkeleton->setAnimation(0, kBirdFlight, true);
      break;
    case EFF_BIRD_STARS:
      restart(mainParticles);
      restart(extraParticles);
      break;
    case EFF_SPIDER:
      // For the spider, spirit and bat, the low numbers are the idle animations that `playWait`
      // draws from (0 and 1 here), and the action has a number above them.
      armature->play(2);
      break;
    case EFF_ICE:
    case EFF_WEB:
    case EFF_FIRECRACKER:
    case EFF_EGG:
    case EFF_RADIAL:
      armature->play(1);
      break;
    case EFF_SPIRIT:
      armature->play(4);
      break;
    case EFF_TRANSPARENT_POP:
      restart(mainParticles);
      break;
    case EFF_COLOR_CHANGE:
      armature->play(0);
      break;
    case EFF_SPIRIT_HOUSE:
      armature->play(1);
      // Built hidden, so it must be shown before its restart can be seen. Nothing in this class
      // hides it again.
      mainParticles->setVisible(true);
      restart(mainParticles);
      break;
    case EFF_FIREWORK:
      // The rocket's own trail keeps its visibility: a firecracker's fuse shows it itself.
      blastArmature->setVisible(true);
      armature->play(0);
      blastArmature->play(0);
      extraParticles->setVisible(true);
      restart(extraParticles);
      break;
    case EFF_BAT:
      armature->play(3);
      break;
    case EFF_LOCK:
      // Passed on unchecked, so the caller must give a number that the lock's armature has.
      armature->play(index);
      break;
    // Naming these kinds instead of writing `default` lets a compiler that warns about unhandled
    // enum values point out a newly added kind.
    case EFF_NONE:
    case EFF_PINECONE:
    case EFF_PINECONE_SPREAD:
    case EFF_SPIRIT_FLY:
      break;
  }
}

void Animations::playWait(int index) {
  // Kinds such as `EFF_POP` and the birds fill no main armature; this test is what makes the call
  // harmless for them, as the `default` case below would otherwise use a null handle.
  if (!armature) return;
  switch (effectKind) {
    case EFF_SPIDER:
      playRandom(1);
      break;
    case EFF_SPIRIT:
    case EFF_BAT:
      // Draws 0, 1 or 2. For the spirit, 3 is the fly-away and 4 the action; for the bat, 3 is the
      // action.
      playRandom(2);
      break;
    case EFF_LOCK:
      armature->play(index);
      break;
    default:
      // For `EFF_COLOR_CHANGE` and `EFF_FIREWORK` this is the same armature animation that
      // `playAction` uses.
      armature->play(0);
      break;
  }
}

void Animations::playFly() {
  // Guards the two handles below, since many kinds lack one or both of them.
  if (effectKind != EFF_SPIRIT) return;
  armature->play(3);
  // The trail is built hidden and is shown here without a restart.
  mainParticles->setVisible(true);
}

void Animations::playRandom(int last) {
  armature->play(engine::random::integer(0, last));
}

}  // namespace quintaro
