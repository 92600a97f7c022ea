#pragma once

#include <cstddef>
#include <vector>

#include "core/services/animations.h"
#include "engine/base/handle.h"

namespace engine {
class Node;
}

namespace quintaro {

class BubbleClear;
class GameScene;
class LevelScene;
class SetLayer;

/// The pool of effect nodes, and the registry of the live objects that other code reaches
/// directly rather than by walking the scene graph. One for the process, never destroyed.
///
/// The pool owns its nodes: they are made ahead of play (at start-up and when a level needs more
/// of a kind), taken by setting `inUse`, shown wherever they are needed, and given back by taking
/// them off their parent and clearing `inUse`. None is ever destroyed, so a node left on a screen
/// that goes survives it and is free again once the game screen has gone (`freeAllEffects`).
///
/// The registry's entries are weak: each reads as empty once its object has gone. Their owners
/// also clear them at the moments the game says (the world map clears the board when it is built,
/// the title screen clears the world map).
class AnimationPool {
 public:
  static AnimationPool& getInstance();

  /// The first free node of `kind`, in pool order, now marked in use; when none is free, a new one
  /// is made, logged, marked and added to the pool.
  engine::Ref<Animations> getAnAnimations(GAME_EFF_TYPE kind);
  /// Adds a free node of `kind` to the pool, to have it ready before it is needed.
  void loadAnAnimates(GAME_EFF_TYPE kind);
  /// Marks every pooled node free; the game screen does so when it goes, since nothing on it will
  /// hand its effects back.
  void freeAllEffects();

  /// Every pooled node, in the order made; the pool never shrinks.
  const std::vector<engine::Ref<Animations>>& effectPool() const { return effectPool_; }
  size_t inUseCount() const;

  /// Scales `node` uniformly so that it is as wide as one bubble.
  static void sizeCircleTo(engine::Node& node);

  /// The running game screen, parent of every in-level popup; with it, its content layer.
  engine::Weak<GameScene> liveGameScene;
  engine::Weak<engine::Node> liveGameContentLayer;
  /// The running board.
  engine::Weak<BubbleClear> liveBoard;
  /// The open settings popup.
  engine::Weak<SetLayer> liveSetLayer;
  /// The running world map.
  engine::Weak<LevelScene> liveLevelScene;
  /// A level was started through a rewarded video; the board's intro grants its bonus and clears it.
  bool videoStartBonus = false;
  /// The tip (0 to 2) that the latest curtain showed, so that the level's loading screen shows it too.
  int loadingTipIndex = 0;

 private:
  AnimationPool() = default;

  std::vector<engine::Ref<Animations>> effectPool_;
};

}  // namespace quintaro
