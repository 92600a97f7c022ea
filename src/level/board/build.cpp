/*
 * Puts a level's board together. initWithLevel resets the play state and registers the board as
 * the live one; initMap then makes the grid, the balls to shoot, the markers and the opening
 * curtain, and initActor adds the shooter, the fountain and the pet. The grid and the curtain hang
 * on the game screen's layer, the markers in the grid, and the other nodes on the board itself.
 * The curtain's end and the pet's callbacks hold the board weakly, so they leave it alone once it
 * is gone.
 */
#include <string_view>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/ui/loading_layers.h"
#include "engine/actions/actions.h"
#include "engine/animation/skeleton.h"
#include "engine/base/log.h"
#include "engine/input/dispatcher.h"
#include "engine/render/clipping_node.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/board/line_ball.h"
#include "level/cell/pop_cell.h"
#include "level/rules/pet_keys.h"
#include "level/screen/chapter.h"
#include "level/screen/game_scene.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

/// Z-orders and tags on the board, and on the game screen layer for the grid and the curtain.
constexpr int kAimClipZ = 8000;
constexpr int kGridZ = 9999;
// Compared with kGridZ on the same layer: 20000 over 9999 keeps the grid hidden while the curtain
// is up.
constexpr int kCurtainZ = 20000;
constexpr int kShooterZ = 2;
constexpr int kShadowZ = 1;
constexpr int kFountainZ = 1002;
constexpr int kPetZ = 3;
// The balls step down by one, so where they overlap the current ball is drawn over the next, and
// the next over the third.
constexpr int kCurrentBallZ = 999;
constexpr int kNextBallZ = 998;
constexpr int kThirdBallZ = 997;
constexpr int kMarkerZ = 1;
constexpr int kCurrentBallTag = 200000;

/// The pre-level props, by their index in `preLevelPropSelected`.
constexpr size_t kThreeBallProp = 0;
constexpr size_t kLittleBombProp = 1;
constexpr size_t kColourBallProp = 3;

/// The turn-end check and the idle animations run on these intervals for the board's life.
constexpr float kTurnCheckSeconds = 0.02f;
constexpr float kIdleSeconds = 2;

/// The opening curtain stays a second; then the bars slide in and the steps button fades in.
constexpr float kCurtainSeconds = 1;
constexpr float kBarSlideSeconds = 0.5f;
constexpr float kStepsFadeSeconds = 0.5f;

/// The elf is the pet whose pictures differ in place and in its fidget.
constexpr int kElfPet = 3;
constexpr int kHoppingPet = 2;
constexpr float kPetFidgetSeconds = 5;
/// Track 1 carries the pet's skill animations, track 2 its fidget.
constexpr int kPetSkillTrack = 1;
constexpr int kPetFidgetTrack = 2;

/// A booster taken into the level is named in the log and counted by the analytics.
void reportBooster(std::string_view event) {
  // The event goes in as an argument, not as the format string, so braces in it would be printed
  // as they are.
  engine::log::info("{}", event);
  SDKUtil::getInstance().addUserEvent("event", event);
}

// Null once the scene is gone. The locked reference ends with the return, so the pointer is for
// immediate use and must not be stored.
engine::Node* gameScreenLayer() {
  return AnimationPool::getInstance().liveGameScene.lock().get();
}

}  // namespace

// The level number has to be set before the build steps: initMap reads it for the grid and for the
// curtain's chapter.
bool BubbleClear::initWithLevel(int levelNumber) {
  level = levelNumber;
  levelWon = false;
  turnRunning = false;
  ballLanded = false;
  canShoot = false;
  scriptedLevel = false;
  propArmed = {};
  goalCount = 0;
  goalTotal = 0;
  petEnergy = 0;
  comboCount = 0;
  settleTime = 0;
  swapAllowed = true;
  waterTaken = {};
  colorPresent = {};
  colorWeights = board::ColourWeights{};
  // This flag lives in the shared CommonTool, not in the board, so a new board does not reset it
  // by itself.
  CommonTool::getInstance()->levelVideoUsed = false;

  // Registered ahead of the build steps, so that code they reach can already find this board
  // through the pool.
  AnimationPool::getInstance().liveBoard = engine::weakOf(this);

  setDeadPop();
  initMap();
  initActor();
  moveCarmera();
  initUI();
  createWinLayer();
  // Set after the build steps, so whatever they may have left in the score is dropped.
  score = 0;
  return true;
}

void BubbleClear::initMap() {
  board::HexGeometry geo = geometry();
  schedule(
      "updateOverAtion", [this](float dt) { updateOverAtion(dt); }, kTurnCheckSeconds);

  // The stencil spans the full height between the two side walls, so anything put in the clip is
  // cut at the walls. With its anchor and position at zero, its children use the board's own
  // coordinates.
  aimClip = engine::ClippingNode::create(aimStencil({geo.leftWall(), 0}, {geo.rightWall(), 0},
                                                    {geo.rightWall(), geo.height()},
                                                    {geo.leftWall(), geo.height()}));
  aimClip->setContentSize({geo.width(), geo.height()});
  aimClip->setAnchor({0, 0});
  aimClip->setPosition(0, 0);
  // Shown while a finger aims: a clip costs its stencil in the draw list even with nothing in it.
  aimClip->setVisible(false);
  addChild(aimClip, kAimClipZ);

  auto listener = engine::make<engine::input::TouchListener>();
  listener->began = [this](engine::input::Touch& touch) { return onTouchesBegan(touch); };
  listener->moved = [this](engine::input::Touch& touch) { onTouchesMoved(touch); };
  listener->ended = [this](engine::input::Touch& touch) { onTouchesEnded(touch); };
  listener->cancelled = [this](engine::input::Touch&) { cancelAim(); };
  engine::input::Dispatcher::instance().addTouchListener(*this, listener);

  bubbleNode = BubbleNode::createWithLevel(level);
  // The grid starts unscrolled; gridOffset reads this y from now on.
  bubbleNode->setPosition(0, 0);
  if (engine::Node* screen = gameScreenLayer()) screen->addChild(bubbleNode, kGridZ);

  const auto& props = CommonTool::getInstance()->preLevelPropSelected;
  bool littleBomb = props[kLittleBombProp];
  bool colourBall = props[kColourBallProp];
  // The bomb wins the launcher when both props are chosen. Bomb and colour ball give 'K' then 'Z';
  // the bomb alone gives 'K' then a random ball; the colour ball alone gives 'Z' then a random
  // ball. Row and column -1 mark a ball that is in no slot, for which BubbleNode::at returns null.
  currentBall = littleBomb   ? PopCell::createWithType('K', -1, -1)
                : colourBall ? PopCell::createWithType('Z', -1, -1)
                             : randomCell();
  nextBall = littleBomb && colourBall ? PopCell::createWithType('Z', -1, -1) : randomCell();
  if (littleBomb) reportBooster("littleBombUse");
  if (colourBall) reportBooster("colorledBallUse1");

  currentBall->setTag(kCurrentBallTag);
  AnimationPool::sizeCircleTo(*currentBall);
  currentBall->setPosition(geo.launcher());
  addChild(currentBall, kCurrentBallZ);
  AnimationPool::sizeCircleTo(*nextBall);
  nextBall->setPosition(geo.nextBallPosition());
  addChild(nextBall, kNextBallZ);

  if (props[kThreeBallProp]) {
    thirdBall = randomCell();
    AnimationPool::sizeCircleTo(*thirdBall);
    thirdBall->setPosition(geo.thirdBallPosition());
    addChild(thirdBall, kThirdBallZ);
    reportBooster("thirdBallUse");
  }

  refreshAimLine();

  // The HUD is slid in from the curtain's end, so without a live game scene this function starts
  // neither.
  if (engine::Node* screen = gameScreenLayer()) {
    engine::Ref<LoadingLayers> curtain = LoadingLayers::createWithType(LOADING_ENTER, chapterOf(level));
    screen->addChild(curtain, kCurtainZ);
    curtain->runAction(engine::sequence(engine::delay(kCurtainSeconds),
                                        engine::call([board = engine::weakOf(this), curtain = curtain.get()] {
                                          curtain->removeFromParent();
                                          if (engine::Ref<BubbleClear> self = board.lock())
                                            self->slideHudIn();
                                        })));
  }

  aimMarker = PopCell::createWithType('M', -1, -1);
  // As children of the grid the markers scroll with it. They share z 1 with plain cells, where
  // ties go by arrival, so they are drawn over the cells the level started with but under webbed
  // or iced ones at z 2.
  bubbleNode->addChild(aimMarker, kMarkerZ);
  aimMarker->setVisible(false);
  landingMarker = PopCell::createWithType('M', -1, -1);
  bubbleNode->addChild(landingMarker, kMarkerZ);

  schedule(
      kIdleTimerKey, [this](float dt) { updateWaiting(dt); }, kIdleSeconds);
}

// Either bar may be absent and is then skipped. On a board 1000 high, bars 100 high end at y 950
// and y 50, half their height from the edge.
void BubbleClear::slideHudIn() {
  board::HexGeometry geo = geometry();
  if (topBar) {
    topBar->runAction(
        engine::moveTo(kBarSlideSeconds, {geo.width() / 2, geo.height() - topBar->contentSize().height / 2}));
  }
  if (bottomBar) {
    // Held weakly, since the button may be gone by the time the bar has finished sliding.
    engine::Weak<engine::ui::Button> steps = stepsButton;
    bottomBar->runAction(engine::sequence(
        engine::moveTo(kBarSlideSeconds, {geo.width() / 2, bottomBar->contentSize().height / 2}),
        engine::call([steps] {
          if (engine::Ref<engine::ui::Button> button = steps.lock())
            button->runAction(engine::fadeIn(kStepsFadeSeconds));
        })));
  }
}

void BubbleClear::initActor() {
  board::HexGeometry geo = geometry();
  float w = geo.width();

  shooter =
      engine::Skeleton::create("Animations/songshu/skeleton.json", "Animations/songshu/skeleton.atlas", 1);
  shooter->setScale(1);
  shooter->setPosition(w / 2 - 50, 220);
  shooter->setAnimation(0, "daiji", true);
  addChild(shooter, kShooterZ);

  // Shares the shooter's x, 100 lower, and must move with it if that changes. Its z of 1 puts it
  // behind the shooter at 2, whatever the order of adding.
  auto shadow = engine::Sprite::create("shadom.png");
  shadow->setPosition(w / 2 - 50, 120);
  shadow->setOpacity(150);
  addChild(shadow, kShadowZ);

  fountainSpine =
      engine::Skeleton::create("Animations/fountain/skeleton.json", "Animations/fountain/skeleton.atlas", 1);
  fountainSpine->setScale(3, 5);
  // Loaded with the board but kept hidden until something shows it.
  fountainSpine->setVisible(false);
  fountainSpine->setPosition(w / 2, 50);
  fountainSpine->setOpacity(50);
  addChild(fountainSpine, kFountainZ);

  int pet = CommonTool::getInstance()->selectedPet;
  // Folders count from 1 and pets from 0: the elf, pet 3, loads from "Animations/PetDongHua4/".
  std::string folder = "Animations/PetDongHua" + std::to_string(pet + 1) + "/";
  petSpine = engine::Skeleton::create(folder + "skeleton.json", folder + "skeleton.atlas", 1);
  petSpine->setScale(1);
  petSpine->setPosition(150, pet == kElfPet ? 250 : 150);
  petSpine->setAnimation(0, "pingchang", true);
  addChild(petSpine, kPetZ);

  engine::Weak<BubbleClear> board = engine::weakOf(this);
  // A plain pointer is enough, as the action and listeners using it belong to the pet. The fidget
  // name is a view of a string literal, so it too stays valid after this function returns.
  engine::Skeleton* petNode = petSpine.get();
  // The fidget is the pet's own action, so it ends with the pet.
  std::string_view fidget = pet == kHoppingPet ? "tiao" : "dongyixia";
  petSpine->runAction(engine::repeatForever(
      engine::sequence(engine::delay(kPetFidgetSeconds), engine::call([board, petNode, fidget] {
                         engine::Ref<BubbleClear> self = board.lock();
                         if (self && !self->petBusy) petNode->addAnimation(kPetFidgetTrack, fidget, false, 0);
                       }))));
  // A locked pet is still built, with its action and listeners, so petSpine is set either way and
  // only its visibility differs.
  petSpine->setVisible(anyPetUnlocked());

  // Entries on track 0 match neither branch, so the looping idle does not queue itself again. The
  // elf is left out of the skill branch: its idle is not queued here after a skill animation.
  petSpine->setCompleteListener([board, petNode, pet](const engine::Skeleton::Entry& entry) {
    if (entry.track == kPetFidgetTrack) {
      petNode->addAnimation(0, "pingchang", true);
      if (engine::Ref<BubbleClear> self = board.lock()) self->petBusy = false;
    } else if (entry.track == kPetSkillTrack && pet != kElfPet) {
      petNode->addAnimation(0, "pingchang", true);
    }
  });
  // Marks the pet busy as soon as a skill animation starts, which keeps the timed fidget from
  // being queued over it.
  petSpine->setStartListener([board](const engine::Skeleton::Entry& entry) {
    if (entry.track != kPetSkillTrack) return;
    if (engine::Ref<BubbleClear> self = board.lock()) self->petBusy = true;
  });
}

}  // namespace quintaro
