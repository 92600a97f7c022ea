#pragma once

#include <cstdint>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/scene/node.h"

namespace engine {
class Armature;
class ParticleSystem;
class Skeleton;
}  // namespace engine

namespace quintaro {

/// The kinds of pooled effect (the name is the game's old one: "game effect type"). Each kind
/// builds its own armatures, particles or skeleton; the board asks for a kind by this number.
enum GAME_EFF_TYPE : int32_t {
  EFF_POP = 0,
  EFF_BOMB = 1,
  EFF_SUPER_BOMB = 2,
  EFF_BIRD_1 = 3,
  EFF_BIRD_2 = 4,
  EFF_BIRD_3 = 5,
  EFF_BIRD_4 = 6,
  EFF_BIRD_5 = 7,
  EFF_BIRD_6 = 8,
  EFF_BIRD_STARS = 9,
  EFF_SPIDER = 10,
  EFF_ICE = 11,
  EFF_SPIRIT = 12,
  EFF_NONE = 13,
  EFF_TRANSPARENT_POP = 14,
  EFF_COLOR_CHANGE = 15,
  EFF_WEB = 16,
  EFF_PINECONE = 17,
  EFF_PINECONE_SPREAD = 18,
  EFF_SPIRIT_HOUSE = 19,
  EFF_SPIRIT_FLY = 20,
  EFF_FIRECRACKER = 21,
  EFF_FIREWORK = 22,
  EFF_EGG = 23,
  EFF_RADIAL = 24,
  EFF_BAT = 25,
  EFF_LOCK = 26,
};

/// The width of one bubble in points: the visible width over the twelve bubbles of a row.
float bubbleDiameter();

/// One pooled effect node (the plural name is the game's old one): the armatures, particle
/// systems or skeleton of its kind, built once and played again and again. The pool owns every
/// such node for the life of the process, so it outlives the screens it is shown on.
///
/// Board code reads and writes the public fields directly: `inUse` is the pool's mark, the
/// handles are children of this node (null where the kind has no such part), and the fly target
/// is where a flying spirit effect is headed.
class Animations : public engine::Node {
 public:
  /// Builds the content of `kind`; a kind past the last builds nothing. A missing armature,
  /// particle file or skeleton is an AssetError naming it.
  static engine::Ref<Animations> createWithType(GAME_EFF_TYPE kind);

  /// Plays the effect once (`index` is the lock's animation and is ignored by other kinds).
  void playAction(int index = 0);
  /// Starts the idle loop of a kind that has a main armature; others do nothing.
  void playWait(int index = 0);
  /// The spirit's fly-away; other kinds do nothing.
  void playFly();

  bool inUse = false;
  GAME_EFF_TYPE effectKind = EFF_NONE;
  engine::Ref<engine::Armature> popArmature;
  engine::Ref<engine::ParticleSystem> popParticles;
  /// The explosion of the bombs and the firework.
  engine::Ref<engine::Armature> blastArmature;
  /// The freed bird.
  engine::Ref<engine::Skeleton> birdSkeleton;
  engine::Ref<engine::ParticleSystem> mainParticles;
  engine::Ref<engine::ParticleSystem> extraParticles;
  /// The main armature of the obstacle and special kinds.
  engine::Ref<engine::Armature> armature;
  /// A point on the board node, and the grid slot, that a flying spirit will hit.
  engine::Vec2 flyTarget;
  int flyTargetRow = 0;
  int flyTargetCol = 0;

 private:
  void initWithType(GAME_EFF_TYPE kind);
  /// Plays one of the main armature's animations 0 to `last`, drawn from the shared generator.
  void playRandom(int last);
};

}  // namespace quintaro
