#pragma once

#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/node.h"

namespace engine {
class Armature;
class Label;
class ParticleSystem;
class Skeleton;
class Sprite;
}  // namespace engine

namespace quintaro {

class BubbleClear;

/// Child tags under which a cell holds its covers and its pooled effects. A pooled effect is
/// given back by taking it off the cell and clearing its `inUse` (`giveBackTagged`).
enum CellChildTag : int {
  kTagCover = 778,  // the spirit cover, and the bat picture
  kTagSpiderEffect = 887,
  kTagOwnEffect =
      888,  // the cell's own pop, or the idle and action of a basket, house, firecracker or changer
  kTagWebEffect = 889,
  kTagIceEffect = 890,
  kTagEggEffect = 891,
  kTagRocketEffect = 892,
  kTagBatEffect = 893,
  kTagSpiritEffect = 894,
  kTagLockEffect = 895,
  kTagShellEffect = 896,
};

/// One bubble: every occupied slot of the grid, the balls of the launcher queue and the two aim
/// markers. It is made from one character, its cell code, which decides its look and its flags,
/// and for grid cells from the extras that the level puts on its slot (cloud, web, ice, lock,
/// spirit, two-layer shell, bat). The board reads the code and the flags to decide how the cell
/// matches, falls and acts, and asks the cell to show the result: its removals, the giving way of
/// its covers, the effects of the specials and the idle loops.
///
/// A cell lives as a child of the grid node (or of the board, for the balls). Whatever removes it
/// ends with the cell leaving its parent; the grid slot is the board's to empty. Every pooled
/// effect a cell takes hangs under one of the tags above and goes back to the pool before the cell
/// leaves.
class PopCell : public engine::Node {
 public:
  /// A cell of `code` for a slot (the balls and markers use -1, -1). The live board must be
  /// registered first: the points label takes the chapter's font.
  static engine::Ref<PopCell> createWithType(char code, int row, int col);
  static engine::Ref<PopCell> createWithType(char code, int row, int col,
                                             const std::vector<std::string>& extras);

  bool initWithType(char code, int row, int col);
  bool initWithType(char code, int row, int col, const std::vector<std::string>& extras);

  void setHanging(bool on) { hanging = on; }
  /// A hook the shot release calls for the end cells of odd rows; it shows nothing.
  void showObstacle() {}
  /// True when the cell is not wholly inside the visible height.
  bool isOutScreen() const;
  /// The cell's height on the screen: its y plus the grid node's scroll.
  float screenY() const;

  // Removal and scoring.
  void clearBubble();
  void noVoiceClear();
  void waterNumber();

  // Covers and obstacle cells giving way.
  void removeCloud();
  void removeNail();
  void removeIce();
  void removeDouble();
  void removeEgg();
  void lockTurn();
  void doSpider(int kind);
  void doBatEscape();
  void doBatFly();
  void endBatFly();

  // The specials' own looks.
  void doVine();
  void doTunder();
  void doBomb();
  void doSuperBomb();
  void doChange(char colour);
  void doPineconeByAction(bool dispatched, char colour);
  void doSpiritHouse();
  void doBaoZhu();
  void radialTurn();
  void radialAction();

  // Idle loops: each takes a pooled effect in place of a cover or the picture, and gives it back.
  void doIceWait();
  void doDanWait();
  void doBatWait();
  void doLockWait();
  void doPopWait();
  void doSpiritWait();
  void doNailWait();
  void doRadialWait();
  void hideSpiritWait();
  void hideNailWait();
  void hidePopWait();
  void hideRadialWait();

  /// Gives back the pooled effect under `tag`, if one hangs there: off the cell, `inUse` cleared.
  /// True when there was one.
  bool giveBackTagged(int tag);

  char cellType = '?';
  int row = -1;
  int col = -1;
  bool isBird = false;
  bool isMissile = false;
  engine::Ref<engine::Sprite> picture;
  engine::Ref<engine::Sprite> cloudSprite;
  bool isPlainColor = false;
  bool isBusy = false;
  bool hasCloud = false;
  bool hanging = false;
  bool matchVisited = false;
  bool inGroup = false;
  bool spiritTarget = false;
  bool holdsEffect = false;
  bool hasAction = false;
  engine::Ref<engine::Sprite> nailSprite;
  engine::Ref<engine::Sprite> spiritSprite;
  engine::Ref<engine::Sprite> iceSprite;
  engine::Ref<engine::Sprite> shellSprite;
  engine::Ref<engine::Sprite> batSprite;
  engine::Ref<engine::Sprite> lockSprite;
  engine::Ref<engine::Sprite> rainbowHalo;
  engine::Ref<engine::Sprite> bombHalo;
  engine::Ref<engine::Label> scorePopup;
  engine::Ref<engine::ParticleSystem> burstParticles;
  engine::Ref<engine::ParticleSystem> featherParticles;
  engine::Ref<engine::ParticleSystem> flame;
  engine::Ref<engine::Skeleton> birdSpine;
  engine::Ref<engine::Armature> burstArmature;
  bool isShaking = false;
  bool isRadial = false;
  bool hasLock = false;
  engine::Ref<engine::Armature> cloudArmature;
  engine::Ref<engine::Armature> mirrorArmature;
  engine::Ref<engine::Armature> effectArmature;
  engine::Ref<engine::Armature> idleArmature;
  engine::Ref<engine::Sprite> missileShell;
  int effectIndex = 0;
  bool hasNail = false;
  bool hasIce = false;
  bool lockClosed = false;
  bool hasSpirit = false;
  bool hasBat = false;
  /// The second colour of a two-layer cell, and the colour by which a match reached it; '?' for none.
  char hiddenColor = '?';
  char matchedColor = '?';
  bool iceBreaking = false;
  bool iceIdleShown = false;
  bool spiritIdleShown = false;
  bool kindIdleShown = false;
  bool webIdleShown = false;
  bool eggIdleShown = false;
  bool changing = false;
  bool isDouble = false;
  bool shellBreaking = false;
  bool radialIdleShown = false;
  bool batIdleShown = false;
  bool batFlying = false;
  bool lockIdleShown = false;
  /// The grid slot that the spirit leaving this cell aims at.
  float spiritTargetRow = 0;
  float spiritTargetCol = 0;
};

}  // namespace quintaro
