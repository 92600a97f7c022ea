#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/animations.h"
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

/// True for the codes of the six plain colours, '1' to '6'.
constexpr bool isColourCode(char code) {
  return code >= '1' && code <= '6';
}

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

  // Removal and scoring. Each removal runs once (`isBusy`), scores 10 x combo + 10 unless the cell
  // is off screen, and ends with the cell leaving its parent; the board empties the slot.
  /// The full removal: points, the covers, the pop of its kind with its sound.
  void clearBubble();
  /// The silent removal, where many cells go at once: points and a plain pop, no sound.
  void noVoiceClear();
  /// Water levels: sends a drop to the goal for each top-row column just emptied, and takes one
  /// back for each counted column filled again.
  void waterNumber();

  // Covers and obstacle cells giving way.
  void removeCloud();
  /// The spider's web of the "nail" extra breaks.
  void removeNail();
  /// The ice breaks; the cell stays iced, out of groups, for the second the break plays.
  void removeIce();
  /// The two-layer cell loses its shell and keeps the colour the match did not use.
  void removeDouble();
  /// The egg cracks; the cell leaves a second later.
  void removeEgg();
  void lockTurn();
  /// Kind 1 is the spider's bite; any other kind its idle.
  void doSpider(int kind);
  /// The bat flies off the screen, by the edge farther from it.
  void doBatEscape();
  /// The bat's flight to another cell starts and ends.
  void doBatFly();
  void endBatFly();

  // The specials' own looks, on their own cell; the board decides what they hit.
  void doVine();
  /// The thunder ball's strike along its row (the name keeps an old spelling).
  void doTunder();
  void doBomb();
  void doSuperBomb();
  /// The colour changer takes `colour` over half a second; a code outside '1' to '6' changes nothing.
  void doChange(char colour);
  /// The basket (the old name is "pinecone") throws out `colour`; the flag is not used.
  void doPineconeByAction(bool dispatched, char colour);
  void doSpiritHouse();
  /// The firecracker ("baozhu") goes off on the spot.
  void doBaoZhu();
  /// A rotating rocket ("radial") turns to its next direction: 7, a, 9, 8 and round again.
  void radialTurn();
  /// The rotating rocket fires and is cleared.
  void radialAction();

  // Idle loops: each takes a pooled effect in place of a cover or the picture, and gives it back.
  // The ice glint and the egg wobble ("dan" is an egg) end by themselves after 2 s, the bat's idle
  // at its armature's event; the others are ended by their `hide...Wait`, or by the cell's removal.
  void doIceWait();
  void doDanWait();
  void doBatWait();
  void doLockWait();
  /// The basket's, spirit house's, firecracker's or colour changer's idle, by the cell's code.
  void doPopWait();
  void doSpiritWait();
  /// The web's idle.
  void doNailWait();
  void doRadialWait();
  void hideSpiritWait();
  void hideNailWait();
  void hidePopWait();
  void hideRadialWait();

  /// Gives back the pooled effect under `tag`, if one hangs there: off the cell, `inUse` cleared.
  /// True when there was one.
  bool giveBackTagged(int tag);

  /// A cell taken out of the scene by whoever removes it still gives back what it holds.
  void onExit() override;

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

 private:
  /// For `startIdle`: the idle is shown only when a pooled node is free.
  static constexpr int kNoNewEffect = -1;
  /// The lock armature's idle loops, open and shut.
  static constexpr int kLockIdleOpen = 0;
  static constexpr int kLockIdleShut = 3;
  /// The points label's own scale, to which it returns whenever it is shown.
  static constexpr float kPointsLabelScale = 0.3f;

  // --- Looks (pop_cell.cpp) ------------------------------------------------------------------------
  void buildLook(char code);
  void buildBird(char code);
  /// The rockets ('7', '8', '9', 'a') and the missiles ('G', 'H', 'g', 'h'), which fly with a flame.
  void buildFlyer(char code);
  /// The specials drawn with a halo or armatures: the vines, the rainbow, the bomb prop, the fire
  /// ball, the spirit and the thunder.
  void buildAnimatedSpecial(char code);
  /// The parts of a look, each centred on the cell.
  void addPicture(engine::Ref<engine::Sprite> sprite);
  engine::Ref<engine::Armature> addArmature(std::string_view name, int z, float scale, bool shown);
  engine::Ref<engine::Sprite> addHalo(std::string_view frame);
  void addFlame();
  void applyExtra(const std::string& extra);
  void buildPointsLabel();
  /// The centre of the cell's bubble square, where its pictures and effects sit.
  engine::Vec2 centre() const;
  /// Hides the turning halo behind a prop ball, which goes with the ball it glows round.
  void hideHalo();

  // --- Scoring and removal (cell_clear.cpp) --------------------------------------------------------
  /// Where the points are seen to move: the label floats, the picture floats instead, or neither.
  enum class PointsFloat { label, picture, still };
  /// Shows the points on the label and adds them to the board's score (and its star bar when
  /// `refreshStars`).
  void scorePoints(PointsFloat how, bool refreshStars);
  /// The covers that go with the cell when it is cleared, each effect given back.
  void dropCoversLoud();
  void dropCoversSilent();
  /// The rocket's, the lock's and the egg's idle effects, which both removals give back alike.
  void dropIdleCovers();
  /// Gives back the effect under `tag`, if any, and clears the mark that said it was shown.
  void dropShownEffect(int tag, bool& shown);
  void popPlain();
  void popBird();
  void popTransparent();
  void popSilent();
  /// The bat on the cell, if any, flies off the screen.
  void batEscapeIfCarried();

  // --- Special looks (cell_specials.cpp) -----------------------------------------------------------
  /// The basket's, spirit house's, firecracker's or changer's own effect under the own tag, taken
  /// unless the idle already shows it.
  Animations* kindEffect(GAME_EFF_TYPE kind, int z, int newZ);
  /// Takes a bomb's blast under the own tag; with `create`, a new one when none is free.
  void holdBlast(GAME_EFF_TYPE kind, bool create);

  // --- Idles (cell_idle.cpp) -----------------------------------------------------------------------
  /// Hangs the idle loop of `kind` under `tag` in place of `hidden`, setting `shown`; with no free
  /// node a new one is made at `newZ`, or (when `newZ` is kNoNewEffect) the cell shows no idle.
  Animations* startIdle(GAME_EFF_TYPE kind, int tag, int z, int newZ, int loop, engine::Node* hidden,
                        bool& shown);
  void endIdle(int tag, engine::Node* hidden, bool& shown);

  // --- Pooled effects under a tag (cell_effects.cpp) -----------------------------------------------
  /// The pooled effect hanging under `tag`, or null.
  Animations* effectAt(int tag) const;
  /// Takes the first free effect of `kind` and hangs it at the centre under `tag` at `z`; null
  /// when none is free.
  Animations* attachFree(GAME_EFF_TYPE kind, int tag, int z);
  /// The same, and with none free a new one is made, added to the pool and hung at `newZ`.
  Animations* attachOrCreate(GAME_EFF_TYPE kind, int tag, int z, int newZ);
  /// Marks the effect as the one the cell holds for its own animation.
  void hold(const Animations& effect);
  /// Gives back every pooled effect hanging on the cell and clears the marks that said so.
  void giveBackAll();
  /// Gives back what the cell holds, empties its slot if it still has it, and leaves the parent.
  void leave();
  /// Runs `fn` after `seconds` on one of the cell's own timers: they end with the cell, and
  /// stopping its actions leaves them running.
  void later(float seconds, std::function<void()> fn);

  uint32_t timerCount_ = 0;
  /// The vine ball's halo (the other two have fields of their own).
  engine::Ref<engine::Sprite> vineHalo_;
};

}  // namespace quintaro
