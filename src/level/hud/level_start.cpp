// The start of a level: the pan over the grid, the goal popup, then the video-start bonus, the
// announcements of the pre-level boosters and, last, the level's tutorial card.

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <string_view>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/sound.h"
#include "core/ui/touch_blocker.h"
#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/animation/skeleton.h"
#include "engine/base/log.h"
#include "engine/render/label.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/hud/hud_layout.h"
#include "level/popups/target_layer.h"
#include "level/screen/game_scene.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr int kGoalPopupZ = 99999;
/// Intro and reward pictures lie over everything but the blocker.
constexpr int kIntroZ = 2000000;

/// The pan takes two seconds per 150 rows, and half a second more.
constexpr float kPanSecondsPer150Rows = 2;
constexpr float kPanExtraSeconds = 0.5f;

/// The video-start bonus: the bird king brings five shots.
constexpr int kVideoStartShots = 5;
constexpr int kBoxEffectZ = 111;

/// The pre-level boosters, by index: the three-ball box, the little bomb, ten shots, the colour ball.
constexpr std::array<std::string_view, 4> kBoosterPictures{"sanqiu.png", "zha.png", "jia10.png",
                                                           "caiqiu.png"};
// These indexes count into kBoosterPictures and into CommonTool's preLevelPropSelected alike, so
// the two orders must stay the same.
constexpr int kThreeBallBooster = 0;
constexpr int kTenShotsBooster = 2;
constexpr int kTenShots = 10;
/// How long each booster's announcement holds the screen before the next one may start.
constexpr float kFlyingBoosterSeconds = 2.2f;
// The sum of the steps in announceBooster after its wait: 0.1 s to grow, 1.5 s of hold and 0.1 s
// to shrink make 1.7 s, and the 0.5 s flight makes the 2.2 s above. A change to those steps must
// be carried over here, or announcements overlap or leave a gap.
constexpr float kShownBoosterSeconds = 1.7f;
constexpr float kBoosterHoldSeconds = 1.5f;
constexpr float kBurstSeconds = 1;

engine::Vec2 screenMiddle() {
  engine::Size visible = engine::Director::instance().visibleSize();
  return {visible.width / 2, visible.height / 2};
}

void showSteps(BubbleClear& board) {
  board.stepsLabel->setString(fmt::format("{}", board.stepsLeft));
}

// The particles remove themselves after kBurstSeconds, so the caller keeps no handle to them.
void burst(engine::Node& screen) {
  auto particles = engine::ParticleSystem::create("Plists/jichuxiaolizi.plist");
  particles->setPosition(screenMiddle());
  screen.addChild(particles, kIntroZ);
  particles->runAction(engine::sequence(engine::delay(kBurstSeconds), engine::removeSelf()));
  playSound("Sounds/reward.mp3");
}

/// The bird king crosses the screen and drops five shots into the next-ball box.
void videoStartBonus(BubbleClear& board, engine::Node& screen) {
  engine::Size visible = engine::Director::instance().visibleSize();
  float w = visible.width;
  float h = visible.height;
  // Taken away again in `arrive`, once the shots have reached the box.
  addTouchBlocker(screen);

  auto bird =
      engine::Skeleton::create("Animations/birdKing/skeleton.json", "Animations/birdKing/skeleton.atlas", 1);
  bird->setScale(-1, 1);
  bird->setPosition(-50, h / 2 - 100);
  bird->setAnimation(0, "fei", true);
  screen.addChild(bird, kIntroZ);
  auto shots = engine::Sprite::create("add3Ball.png");
  shots->setPosition(-50, h / 2 - 130);
  screen.addChild(shots, kIntroZ);
  playSound("Sounds/bird2.mp3");

  // The bird needs 1 s to pass the middle and 0.5 s to leave by the right edge. Both scale targets
  // keep x negative, as it was set above: a positive one would turn the picture round in flight.
  bird->runAction(engine::sequence(
      engine::ease::sineOut(
          engine::spawn(engine::moveTo(1, {w / 2 + 200, h / 2}), engine::scaleTo(1, -1.5f, 1.5f))),
      engine::ease::sineIn(
          engine::spawn(engine::moveTo(0.5f, {w + 50, h / 2 - 100}), engine::scaleTo(0.5f, -1, 1))),
      engine::removeSelf()));
  // The board and the screen may be gone when the flight ends, so they are held weakly and nothing
  // is granted if either is. The steps are added only here, on arrival: 30 left become 35, and the
  // label changes at the same moment.
  auto arrive = [board = engine::weakOf(&board), screen = engine::weakOf(&screen),
                 shots = engine::Weak<engine::Sprite>(shots)] {
    auto live = board.lock();
    auto layer = screen.lock();
    if (!live || !layer) return;
    live->canShoot = true;
    auto sparkle = engine::Armature::create("yuansubiansheng");
    sparkle->setPosition(live->nextBallBox->contentSize().width / 2, 0);
    live->nextBallBox->addChild(sparkle, kBoxEffectZ);
    sparkle->play(0);
    live->stepsLeft += kVideoStartShots;
    showSteps(*live);
    playSound("Sounds/m_star1.mp3");
    removeTouchBlocker(*layer);
    if (auto picture = shots.lock()) picture->removeFromParent();
  };
  // For the first second the picture keeps 30 below the bird, then it spends another second on its
  // own way to the box. It lands after 2 s, half a second after the bird has left.
  shots->runAction(engine::sequence(
      engine::ease::sineOut(
          engine::spawn(engine::moveTo(1, {w / 2 + 200, h / 2 - 30}), engine::scaleTo(1, 1.5f))),
      engine::ease::sineIn(engine::spawn(engine::moveTo(1, nextBallBoxPlace()), engine::scaleTo(1.5f, 1))),
      engine::call(arrive)));
}

/// Announces booster `index` after `wait` seconds; returns how long it holds the screen.
float announceBooster(BubbleClear& board, engine::Node& screen, int index, float wait) {
  addTouchBlocker(screen);
  auto picture = engine::Sprite::createWithFrameName(kBoosterPictures[static_cast<size_t>(index)]);
  picture->setPosition(screenMiddle());
  picture->setScale(0);
  screen.addChild(picture, kIntroZ, index);
  if (index == kTenShotsBooster) {
    engine::log::info("tenStepsUse");
    SDKUtil::getInstance().addUserEvent("event", "tenStepsUse");
  }

  auto weakBoard = engine::weakOf(&board);
  auto weakScreen = engine::weakOf(&screen);
  // The booster takes effect at the end of its announcement, so the box changes or the steps rise
  // just after the picture has flown there. For the little bomb and the colour ball nothing is
  // applied here; their picture is only removed and the blocker lifted.
  auto done = [weakBoard, weakScreen, index, picture = engine::Weak<engine::Sprite>(picture)] {
    auto live = weakBoard.lock();
    auto layer = weakScreen.lock();
    if (!live || !layer) return;
    if (index == kThreeBallBooster) {
      live->nextBallBox->loadNormal("Next3BallBox.png", engine::ui::PictureSource::Frame);
      live->nextBallBox->loadPressed("Next3BallBox.png", engine::ui::PictureSource::Frame);
    } else if (index == kTenShotsBooster) {
      live->stepsLeft += kTenShots;
      showSteps(*live);
    }
    removeTouchBlocker(*layer);
    if (auto shown = picture.lock()) shown->removeFromParent();
  };

  // Every chosen booster gets its sequence at once, and the leading delay alone puts them in
  // order. Until it has passed, the picture stays unseen at scale 0; the burst follows as soon as
  // it has grown.
  std::vector<engine::Ref<engine::FiniteAction>> steps{engine::delay(wait), engine::scaleTo(0.1f, 1),
                                                       engine::call([weakScreen] {
                                                         if (auto layer = weakScreen.lock()) burst(*layer);
                                                       }),
                                                       engine::delay(kBoosterHoldSeconds)};
  bool flies = index == kThreeBallBooster || index == kTenShotsBooster;
  if (flies) {
    steps.push_back(
        engine::moveTo(0.5f, index == kThreeBallBooster ? nextBallBoxPlace() : stepsButtonPlace()));
  }
  steps.push_back(engine::scaleTo(0.1f, 0));
  steps.push_back(engine::call(done));
  picture->runAction(engine::sequence(std::move(steps)));
  return flies ? kFlyingBoosterSeconds : kShownBoosterSeconds;
}

/// Runs once the goal popup has closed.
void startContinuation(BubbleClear& board) {
  auto screen = AnimationPool::getInstance().liveGameScene.lock();
  if (!screen) return;
  AnimationPool& registry = AnimationPool::getInstance();
  if (registry.videoStartBonus) {
    // Cleared before the bonus starts, so that the next level start does not grant it again.
    registry.videoStartBonus = false;
    videoStartBonus(board, *screen);
  }
  // One after another; the bonus above runs beside the first.
  float wait = 0;
  // `wait` is both the start of the next announcement and, after the loop, the end of the last.
  // With the three-ball box and the little bomb chosen, the first starts at 0 s, the second at 2.2
  // s, and the tutorial card is due at 2.2 + 1.7 = 3.9 s. With none chosen it stays 0; the video
  // bonus does not count towards it.
  const std::array<bool, 4>& chosen = CommonTool::getInstance()->preLevelPropSelected;
  for (int index = 0; index < static_cast<int>(chosen.size()); ++index) {
    if (chosen[static_cast<size_t>(index)]) wait += announceBooster(board, *screen, index, wait);
  }
  board.after(wait, [live = engine::weakOf(&board)] {
    if (auto shown = live.lock()) {
      shown->doGuide();
      shown->startSequenceDone = true;
    }
  });
}

}  // namespace

// Slides the grid by its height less half a screen, then opens the goal popup, whose closing leads
// to startContinuation. Touches are blocked for as long as the slide lasts.
void BubbleClear::moveCarmera() {
  engine::Size visible = engine::Director::instance().visibleSize();
  float diameter = visible.width / board::kColumns;
  auto rows = static_cast<float>(bubbleNode->rowsPlusOne);
  // Rows of touching circles lie half a diameter times the square root of 3 apart, and one more
  // diameter is added to their sum. With a diameter of 60 and 20 rows this is 20 * 30 * 1.732 +
  // 60, about 1099; on a screen 1000 high the grid then moves to y 599. A grid no taller than half
  // the screen goes to 0.
  float extent = rows * (diameter / 2) * std::sqrt(3.0f) + diameter;
  float targetY = extent > visible.height / 2 ? extent - visible.height / 2 : 0;
  // 75 rows take 75 / 150 * 2 + 0.5 = 1.5 s. The timer below uses the same value, so the popup
  // comes when the pan ends.
  float seconds = rows / 150 * kPanSecondsPer150Rows + kPanExtraSeconds;
  bubbleNode->stopAllActions();
  bubbleNode->runAction(engine::moveTo(seconds, {0, targetY}));
  auto screen = AnimationPool::getInstance().liveGameScene.lock();
  addTouchBlocker(*screen);
  after(seconds, [this] {
    // Looked up anew, because the screen may have gone during the pan; then no popup opens.
    auto layer = AnimationPool::getInstance().liveGameScene.lock();
    if (!layer) return;
    auto goal = TargetLayer::createWithType(gameType, level);
    layer->addChild(goal, kGoalPopupZ);
    canShoot = true;
    setWaitAnimation();
    removeTouchBlocker(*layer);
    // The popup hangs on the game screen, not on the board, so its callback must not keep the
    // board alive.
    goal->setCallBack([board = engine::weakOf(this)] {
      if (auto live = board.lock()) startContinuation(*live);
    });
  });
}

}  // namespace quintaro
