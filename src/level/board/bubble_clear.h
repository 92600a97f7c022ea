#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "board/aim_path.h"
#include "board/hex_geometry.h"
#include "board/next_ball_draw.h"
#include "engine/base/handle.h"
#include "engine/scene/layer.h"

namespace engine {
class Armature;
class FiniteAction;
class ClippingNode;
class Label;
class ProgressBar;
class Skeleton;
class Sprite;
namespace input {
struct Touch;
}
namespace ui {
class Button;
class Layout;
}  // namespace ui
}  // namespace engine

namespace quintaro {

class BubbleNode;
class LineBall;
class PopCell;
class WinLayer;
class fuHuoLayer;

/// How a hit cell goes: with its pop sound, or silently where many go at once.
enum class ClearSound { loud, silent };

/// The kinds of first-time spotlight; a value outside the list shows nothing.
enum GUIDE_TYPE : int {
  GUIDE_NONE = 0,
  /// The steps button, the first time a turn ends with 10 or fewer shots left.
  GUIDE_MOVE = 1,
};

/// The board of one level: the grid node, the shooter and its ball queue, the aim, the shot and
/// every rule of play, and the level's heads-up display and start sequence around them. There is
/// exactly one while a level is on screen; the game screen makes it, and it registers itself as
/// the live board, through which cells and popups reach it.
///
/// A turn: the release fires the ball (shot.cpp); the landing matches and clears (rules/match.cpp)
/// and sets off the specials beside it (specials/); every effect raises `settleTime` to its own
/// remaining time, and the turn-end check (rules/turn.cpp) waits for it to run out, drops what no
/// longer hangs (rules/drop.cpp), lets the turn-based obstacles act, checks the goal and brings the
/// next ball (rules/next_ball.cpp).
///
/// Cells claim one another with `isBusy` before acting on them. Every delayed step that empties a
/// slot goes through `emptySlot`, which does so only while the slot still holds that very cell.
class BubbleClear : public engine::Layer {
 public:
  /// The board of `level`, built whole: grid, shooter, queue, aim, HUD and the start sequence.
  static engine::Ref<BubbleClear> createWithLevel(int level);
  ~BubbleClear() override;

  virtual bool initWithLevel(int level);
  void onEnter() override;
  void update(float dt) override;

  // --- Geometry and the grid (bubble_clear.cpp) --------------------------------------------------
  /// Where things sit for the current visible size.
  board::HexGeometry geometry() const;
  /// A slot's centre on the screen (with the grid's scroll) and inside the grid node.
  engine::Vec2 getPositionWithCoordinate(int row, int col) const;
  engine::Vec2 getPositionWithBubbleNode(int row, int col) const;
  /// The grid's scroll: the y of the grid node.
  float gridOffset() const;
  /// Occupied neighbours of a cell whose `matchVisited` is clear, in the table's order.
  std::vector<engine::Ref<PopCell>> getNear6Pop(const PopCell& cell) const;
  /// Occupied neighbours of a slot (x = row, y = column), whatever their marks.
  std::vector<engine::Ref<PopCell>> getNear6Pop(engine::Vec2 rowCol) const;
  /// Occupied cells of the first and second ring whose `matchVisited` is clear.
  std::vector<engine::Ref<PopCell>> getNear18Pop(const PopCell& cell) const;
  /// The neighbouring slots of a cell (x = row, y = column), whatever they hold.
  std::vector<engine::Vec2> getNear6Vec(const PopCell& cell) const;
  /// The cell in a slot, or null.
  PopCell* cellAt(int row, int col) const;
  /// The cell is in the grid: the slot of its row and column holds this very cell.
  bool inItsSlot(const PopCell& cell) const;
  /// Empties the cell's slot, but only while that slot still holds this very cell.
  void emptySlot(const PopCell& cell);
  /// Puts a cell into a slot: the grid, its row and column and its tag.
  void placeInSlot(const engine::Ref<PopCell>& cell, int row, int col);
  /// Every cell of the grid, rows 0 to 199 and columns 0 to 11; the callback may empty slots.
  void forEachCell(const std::function<void(PopCell&)>& fn) const;
  /// Clears `matchVisited` on every cell; `inGroup` likewise.
  void clearMatchVisited() const;
  void clearInGroup() const;

  // --- Level build (build.cpp) ---------------------------------------------------------------------
  void initMap();
  void initActor();

  // --- Aim (aim.cpp) -------------------------------------------------------------------------------
  bool onTouchesBegan(engine::input::Touch& touch);
  void onTouchesMoved(engine::input::Touch& touch);
  void onTouchesEnded(engine::input::Touch& touch);
  engine::Vec2 getTheShootDirection(engine::Vec2 touch, engine::Vec2 ball);
  /// The slot (x = row, y = column) an aim at `touch` goes to.
  engine::Vec2 getMarkPoint(engine::Vec2 touch, engine::Vec2 ball, bool passTransparent);
  /// A new, hidden aim line for the ball now in the shooter, in the aim clip in place of the old.
  void refreshAimLine();

  // --- Shot (shot.cpp) -----------------------------------------------------------------------------
  /// Fires the ball in the shooter towards a touch inside the aim cone.
  void fire(engine::Vec2 touch, engine::Vec2 ball);
  void shootStart(engine::Vec2 touch, engine::Vec2 ball);
  void doTransparent(engine::Vec2 touch, engine::Vec2 ball);
  void doFireWay(engine::Vec2 touch, engine::Vec2 ball);
  void doShootShakeAction(PopCell& landed);
  /// A shot is in play: the turn-end check runs and ends its turn exactly once. Every way a ball is
  /// shot opens its turn here, whether or not it came from the player's release.
  void openShotTurn();
  /// A shot's turn is open and has not yet ended.
  bool shotTurnOpen() const { return shotTurnOpen_; }

 private:
  // --- Build, aim and shot helpers (build.cpp, aim.cpp, shot.cpp) ----------------------------------
  /// Slides the HUD's bars in once the opening curtain has gone.
  void slideHudIn();
  /// Puts a marker on a slot (x = row, y = column) inside the grid node; row -1 hides it.
  void placeMarker(PopCell& marker, engine::Vec2 rowCol);
  /// The shooter aims, or stands at rest; the pose changes only when it differs.
  void setShooterAiming(bool aiming);
  /// Takes the aim down without firing: a release outside the cone, or a touch taken away.
  void cancelAim();
  /// The path of a shot towards a touch, as the aim has it, without touching the aim line.
  board::AimPath shotPath(engine::Vec2 touch, engine::Vec2 ball) const;
  /// `getMarkPoint` on a fill of the grid read once for both of an aim's searches.
  engine::Vec2 markSlot(engine::Vec2 touch, engine::Vec2 ball, bool passTransparent,
                        const board::GridFill& fill);
  /// An ordinary ball arriving in its slot, and what its code sets off there.
  void landBall(const engine::Ref<PopCell>& ball, board::Slot slot);
  bool shooterAiming_ = false;
  /// Set by `openShotTurn`, cleared by the turn end: an effect that wakes the turn-end check after
  /// that finds no turn to end.
  bool shotTurnOpen_ = false;

 public:
  // --- Matching (rules/match.cpp) ------------------------------------------------------------------
  /// Marks `inGroup` on every cell that the match rule connects to `source`.
  void matchBubbleToClear(PopCell& source);
  /// Judges the marked group of a landed ball (or of a spirit's target): clears it as a wave, lets
  /// a spider beside the ball eat it, or leaves the board as it was.
  void clearBubbles(PopCell& landed);
  /// One ring of the clear wave around a cell just removed: its marked neighbours go 0.05 s later.
  void matchBubbleRemoveOrder(PopCell& removed);
  /// Unmarks every marked group of fewer than three cells.
  void cleanNoMatch3();
  /// The counting flood behind `cleanNoMatch3`: adds to `groupCount`.
  void matchClearNumber(PopCell& source);

  // --- Dropping (rules/drop.cpp, rules/birds.cpp) --------------------------------------------------
  /// The support pass from the ceiling and the nails, the drop of what no longer hangs, the scroll.
  void findBubbleToDrop();
  void markHanging(PopCell& cell);
  /// Frees a caged bird: counts it, empties its slot, flies its icon to the goal and lets it fly
  /// off. The caller removes the cell.
  void RemoveBirds(PopCell& bird);

  // --- Turn cycle (rules/turn.cpp, turn_obstacles.cpp, queue.cpp, water.cpp, scroll.cpp) ----------
  /// The turn-end check ("update over action"), every 0.02 s: waits for the settle time and the
  /// landing, then re-matches, drops, lets the obstacles act and ends the turn, exactly once.
  void updateOverAtion(float dt);
  /// The re-match of the cells that colour changers recoloured this turn.
  void changeColorMatch();
  /// Lets the turntables, rotating rockets and locks on screen act; true when any did.
  bool endTurn();
  void turntableAction(PopCell& turntable);
  /// The turn end proper: the goal, the pet and the combo, the praise, the queue and the scroll.
  void overAction();
  /// Counts the water drops of the emptied top-row slots and takes back those of refilled ones.
  void waterN();
  /// Whether a grid cell has the ball's code as one of the colours '1' to '6'.
  bool haveCellType(const PopCell& ball) const;
  /// Scrolls the grid so that its lowest row sits near the middle of the screen.
  void autoMove();

  // --- Next ball (rules/next_ball.cpp) -------------------------------------------------------------
  /// Loads the level's scripted balls ("dead pops": balls fixed in advance) from "xml/PopDead.xml".
  void setDeadPop();
  /// A new ball for the queue: the next scripted one, else a colour drawn by weight. Never null.
  engine::Ref<PopCell> randomCell();
  /// A ball of a colour drawn among those on screen, or null when none is.
  engine::Ref<PopCell> randomScreenCell();

  // --- Idle animations (rules/idle.cpp) ------------------------------------------------------------
  /// The key under which the level build schedules `updateWaiting`.
  static constexpr const char* kIdleTimerKey = "updateWaiting";
  /// The 2-second idle timer: rolls the dice for the short idles and the prop-button wiggle.
  void updateWaiting(float dt);
  /// After a scroll: the long idles on for the cells in view, off for the others.
  void setWaitAnimation();
  /// A 0.6 s figure-eight around `point`, ending below it.
  engine::Ref<engine::FiniteAction> bezier8Moving(engine::Vec2 point);

  // --- Specials (specials/) ------------------------------------------------------------------------
  void doAction(PopCell& cell);
  /// A cell reached by an effect: a caged bird is freed and cleared, a spirit carrier lets its
  /// spirit fly, any other cell is cleared. The slot is emptied first.
  void hitCell(PopCell& cell, ClearSound sound);
  void findRadical(PopCell& landed);
  void getMissilePlace(PopCell& landed);
  void findVine(engine::Vec2 rowCol);
  void doRadical(PopCell& rocket);
  void doMissile(PopCell& missile);
  void doVine(PopCell& cell);
  void doTunder(PopCell& cell);
  void findBomb(engine::Vec2 rowCol);
  void doBomb(PopCell& bomb);
  void doSuperBomb(PopCell& bomb);
  void doLayerShake();
  void findPinecone(PopCell& landed);
  void doPinecone(PopCell& pinecone, char colour, bool dispatched);
  void findSpiritHouse(PopCell& landed);
  void doSpiritHouse(PopCell& house, char colour);
  void findBaoZhu(PopCell& landed);
  void doBaozhu(PopCell& firecracker);
  void doSpiritProp(PopCell& ball);
  void doSpirit(PopCell& carrier);
  void findCloud(PopCell& cell);
  void findIce(PopCell& cell);
  void findEgg(PopCell& landed);
  void doBat(PopCell& cell);

  // --- Heads-up display (hud/) ---------------------------------------------------------------------
  void initUI();
  void updateProgress();
  void addGoodUI();
  void videoFuhuo();
  void changeBallUI();
  /// Swaps the ball in the shooter with the next (or rotates all three with the three-ball box).
  void swapBalls(bool fromStepsButton);
  /// The exchange itself, without the swap's conditions or its sound: the balls jump to their new
  /// places and shooting waits for them.
  void exchangeBalls(bool fromStepsButton);

  // --- Level start (hud/level_start.cpp) -----------------------------------------------------------
  void moveCarmera();

  // --- Tutorials (guide/) --------------------------------------------------------------------------
  /// The level's tutorial card, once per installation, when the level has one (guide/guide_card.cpp).
  void doGuide();
  /// A one-time spotlight during play; only `GUIDE_MOVE` shows one (guide/first_time.cpp).
  void doGuideFirstTime(GUIDE_TYPE kind);

  // --- Revive offer and pause menu (popups/board_popups.cpp) ---------------------------------------
  /// The turn end left no shots with the goal open: the revive offer opens on the game screen.
  void openReviveOffer();
  /// The settings button: the pause menu opens, unless a shot is being resolved or the level is won.
  void openPauseMenu();
  /// The goal is reached: an open settings popup closes, and so does a revive offer still up.
  void closePopupsForWin();
  /// The revive offer of the last turn end while it is up.
  engine::Weak<fuHuoLayer> reviveOffer;

  // --- Win cascade (win/) --------------------------------------------------------------------------
  /// The key under which the cascade schedules `updateWin`.
  static constexpr const char* kWinTimerKey = "updateWin";
  /// Seconds from the goal to the cascade.
  static constexpr float kWinCascadeDelay = 1.6f;
  /// Starts the cascade, 1.6 s after the goal was reached: the interstitial when one is due,
  /// confetti from both lower corners and a shake, then the bonus balls.
  void winAction();
  /// Throws `count` confetti pieces from `origin` at angles between `angleA` and `angleB` (radians)
  /// and speeds between `speedMin` and `speedMax` (points per second).
  void colouredRibbon(engine::Vec2 origin, double angleA, double angleB, int speedMax, int speedMin,
                      int count);
  /// The bonus-ball timer, every 0.05 s: one shot left is fired as a bonus ball; with none left the
  /// finale starts, once.
  void updateWin(float dt);
  /// Twenty rockets that burst over the upper half of the screen.
  void fireWork();

  // --- Props (hud/props.cpp) -----------------------------------------------------------------------
  /// Charges every prop whose ball is loaded and shows the prop mode: the bar, the steps button and
  /// the waiting balls give way to the cancel button. Called once a prop ball is in the shooter.
  void usingPropShowUI();
  /// Gives back every prop still loaded and restores the HUD; unless `keepBall`, the ball set aside
  /// returns to the shooter. The turn end clears the flag of a shot prop first: nothing comes back.
  void backingPropShowUI(bool keepBall);
  /// Load the colour, bomb or vine ball into the shooter, as a tap on its button with some left.
  void useColor();
  void bombColor();
  void vineColor();
  /// The stored count of a prop changed elsewhere: its label follows.
  void colorChange();
  void bombChange();
  void vineChange();

  // --- Pet skill (hud/pet_meter.cpp, rules/skill_ball.cpp) ---------------------------------------
  /// Builds the pet's skill meter on the HUD and the launcher's armature for a bought skill.
  void Thermometer();
  /// Shows the meter at a charge of 0 to 7 ("set temperature"); other values do nothing.
  void setTemperture(int stage);
  /// The spotlight that darkens the screen but for a hole closing in on `point`.
  void gradeTip(engine::Vec2 point, float scaleX, float scaleY);
  /// A bought (or free) charge: the pet's skill ball goes into the launcher, replacing its ball.
  void buySkill();
  /// The turn end's full charge: the pet's skill ball comes in place of the next ball.
  void bringSkillBall();

  // --- Out-of-shots offers (hud/offers.cpp) --------------------------------------------------------
  /// With `available` 1, shows the video offer, once a level; the second number is not read.
  void hasVideoCallback(int available, int);
  /// "VideoCallback": the three-shot reward when the video was asked for three shots.
  void videoResult();
  /// The three-shot reward: the balls show, "3" flies to the steps button and three shots are added.
  void playVideoCallBack();

  /// What the rules of play are checked against: counted by the shot and the turn end, shown nowhere.
  struct PlayRecord {
    int shotsFired = 0;
    int turnEnds = 0;
    int goalsReached = 0;
  };
  PlayRecord playRecord;
  /// The start sequence has run to its end, the level's tutorial card opened if it has one. The
  /// rules-of-play checks call the board ready only from then, not in the frame between the goal
  /// popup and the card.
  bool startSequenceDone = false;

  // --- The win popup (popups/win_board.cpp) -------------------------------------------------------
  /// Makes the win popup of the level, hidden, on the game screen's content layer (z 400).
  void createWinLayer();
  engine::Ref<WinLayer> winLayer;

  // --- Fields --------------------------------------------------------------------------------------
  int giftOfferCount = 0;
  int stepVideoOfferCount = 0;
  int droppedCount = 0;
  int videoReviveCount = 0;
  int birdsFreedCount = 0;
  int level = 0;
  std::array<bool, board::kColumns> waterTaken{};
  std::array<char, 6> colorPresent{};
  board::ColourWeights colorWeights;
  engine::Ref<PopCell> currentBall;
  engine::Ref<engine::Skeleton> shooter;
  engine::Ref<engine::Skeleton> petSpine;
  engine::Ref<engine::Skeleton> fountainSpine;
  engine::Ref<BubbleNode> bubbleNode;
  engine::Ref<engine::ClippingNode> aimClip;
  engine::Ref<engine::Skeleton> petMeter;
  engine::Ref<engine::Armature> skillArmature;
  std::array<engine::Ref<engine::Sprite>, board::kColumns> waterDrops{};
  int gameType = 0;
  engine::Ref<engine::Label> goalLabel;
  int goalTotal = 0;
  int stepsLeft = 0;
  int goalCount = 0;
  int starScore1 = 0;
  int starScore2 = 0;
  int starScore3 = 0;
  int starsShown = 0;
  int clearStreak = 0;
  int propHintLimit = 2;
  engine::Ref<LineBall> aimLine;
  engine::Ref<engine::ui::Button> stepsButton;
  engine::Ref<engine::Sprite> lowStepsBackground;
  engine::Ref<engine::Sprite> goalIcon;
  engine::Ref<PopCell> nextBall;
  engine::Ref<PopCell> thirdBall;
  bool turnCleared = false;
  int petEnergy = 0;
  int comboCount = 0;
  engine::Ref<engine::Label> stepsLabel;
  int score = 0;
  /// Seconds the running turn still waits for its effects.
  float settleTime = 0;
  bool turnRunning = false;
  bool ballLanded = false;
  engine::Ref<engine::Sprite> meterPlusIcon;
  engine::Ref<engine::Sprite> freeBadge;
  engine::Ref<engine::Sprite> tenBallGlow;
  engine::Ref<engine::Sprite> videoBallGlow;
  engine::Ref<engine::ui::Button> videoBallButton;
  engine::Ref<engine::ui::Button> tenBallButton;
  engine::Ref<engine::ui::Layout> hudRoot;
  engine::Ref<engine::Sprite> topBar;
  engine::Ref<engine::Sprite> bottomBar;
  engine::Ref<engine::ui::Button> settingsButton;
  engine::Ref<engine::Label> colorCountLabel;
  engine::Ref<engine::Label> bombCountLabel;
  engine::Ref<engine::Label> vineCountLabel;
  engine::Ref<engine::Label> scoreLabel;
  engine::Ref<engine::ProgressBar> scoreBar;
  int praiseGrade = 0;
  engine::Ref<engine::Sprite> meterTip;
  std::array<bool, 3> propArmed{};
  engine::Ref<engine::Sprite> threeBallHeader;
  engine::Ref<engine::Sprite> colorSlot;
  engine::Ref<engine::Sprite> bombSlot;
  engine::Ref<engine::Sprite> vineSlot;
  engine::Ref<engine::ui::Button> cancelPropButton;
  engine::Ref<engine::ui::Button> nextBallBox;
  engine::Ref<PopCell> savedBall;
  bool levelWon = false;
  bool colorChangePending = false;
  std::vector<std::pair<float, float>> changedCells;
  std::vector<engine::Ref<engine::Node>> fuseSprites;
  int fireworkTagCounter = 0;
  int groupCount = 0;
  bool pineconeUsed = false;
  bool petBusy = false;
  engine::Ref<engine::ui::Button> colorButton;
  engine::Ref<engine::ui::Button> guideButton;
  bool rainbowShot = false;
  engine::Ref<PopCell> aimMarker;
  bool canShoot = false;
  bool swapAllowed = true;
  engine::Ref<PopCell> landingMarker;
  engine::Ref<engine::Sprite> vineGlow;
  engine::Ref<engine::ui::Button> vineButton;
  engine::Ref<engine::ui::Button> vineLockButton;
  engine::Ref<engine::ui::Button> bombLockButton;
  engine::Ref<engine::Node> lockTip;
  engine::Ref<engine::Sprite> bombGlow;
  engine::Ref<engine::ui::Button> bombButton;
  bool scriptedLevel = false;
  /// The scripted codes still to come, the next one last.
  std::vector<char> scriptedBalls;

 private:
  // --- Win cascade (win/) --------------------------------------------------------------------------
  void fireBonusBall();
  /// Fireworks, the fountain and the win popup after the last bonus ball.
  void winFinale();
  void showWinPopup();

  // --- Turn cycle (rules/) -------------------------------------------------------------------------
  /// Removes a cell of a cleared group or of a re-match: a bird is freed, a spirit flies, a
  /// two-layer cell loses its shell and stays, any other cell is cleared.
  void removeMatched(PopCell& cell);
  void popInWave(PopCell& cell);
  /// Runs `overAction` once the re-check after the obstacles finds the board settled; otherwise
  /// the turn-end check carries on.
  void endTurnAfterObstacles();
  void finishTurn();
  /// Every cell left on the grid vanishes row by row once the goal is reached; the goal counts once.
  void clearBoardForWin();
  void refreshGoalCount();
  void moveQueue();
  /// The skill's entrance in the middle of the screen; `arrived` runs as its ball reaches the
  /// launcher.
  void showSkillIntro(std::function<void()> arrived);
  /// Puts a new skill ball of the pet into the launcher in place of the ball there.
  void loadSkillBall();

  // --- Props (hud/props.cpp) -----------------------------------------------------------------------
  void initPropBar();
  void tapProp(size_t prop);
  void loadProp(size_t prop);
  bool onPropTutorial(size_t prop) const;
  engine::Ref<engine::Sprite>& propSlot(size_t prop);
  engine::Ref<engine::ui::Button>& propButton(size_t prop);
  engine::Ref<engine::Label>& propCountLabel(size_t prop);
  /// The count, or "+" when none is left.
  void setPropCountLabel(size_t prop);
  /// The count as it stands, even at none.
  void showPropCount(size_t prop);
  /// The tip over a locked prop, in place of the one still showing.
  void showLockTip(size_t prop);

  // --- Out-of-shots offers (hud/offers.cpp) --------------------------------------------------------
  void initOffers();
  void tapTenBalls();
  void tapVideoBalls();

  // --- Low-shots prompts (rules/low_shots.cpp) -----------------------------------------------------
  /// The turn end's warnings once the queue has moved, by the shots now left.
  void lowShotsPrompts();
  void slideTenShotsTip();
  void makeLowStepsBackground();
  /// Dims the screen but for one prop, which wiggles; no shot meanwhile.
  void showPropHint();
  /// The obstacles have acted in the running turn; its re-checks do not turn them again.
  bool obstaclesActed_ = false;
  /// The 0.6 s after the obstacles acted, during which the turn-end check waits.
  bool obstacleWait_ = false;
};

}  // namespace quintaro
