// The next-ball box and the steps button beside the shooter, and the swap of the waiting balls.

#include <fmt/format.h>

#include "core/services/common_tool.h"
#include "core/services/sound.h"
#include "core/ui/button.h"
#include "engine/actions/actions.h"
#include "engine/render/clipping_node.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"
#include "level/hud/hud_layout.h"

namespace quintaro {
namespace {

/// The ball in the shooter carries this tag.
constexpr int kCurrentBallTag = 200000;
constexpr int kNextBallBoxZ = 999;
constexpr int kThreeBallHeaderZ = 900;
constexpr int kStepsButtonZ = 1000;
/// The balls' z-orders after a swap from the steps button: shooter, next, third.
constexpr int kCurrentBallZ = 999;
constexpr int kNextBallZ = 998;
constexpr int kThirdBallZ = 997;

constexpr float kJumpSeconds = 0.2f;
constexpr float kJumpHeight = 20;
/// The steps button's arrow: one turn every two seconds.
constexpr float kArrowTurnSeconds = 2;
constexpr float kArrowDrop = 7;
/// The index of the three-ball box among the pre-level props.
constexpr size_t kThreeBallProp = 0;

engine::Vec2 visibleCentreX(float dx, float y) {
  return {engine::Director::instance().visibleSize().width / 2 + dx, y};
}

}  // namespace

engine::Vec2 nextBallBoxPlace() {
  return visibleCentreX(200, 170);
}

engine::Vec2 stepsButtonPlace() {
  return visibleCentreX(150, 221.5f);
}

void BubbleClear::changeBallUI() {
  nextBallBox =
      engine::ui::Button::create("NextBallBox.png", "NextBallBox.png", {}, engine::ui::PictureSource::Frame);
  nextBallBox->setPosition(nextBallBoxPlace());
  addChild(nextBallBox, kNextBallBoxZ);
  onButton(*nextBallBox, [this] { swapBalls(false); });

  threeBallHeader = engine::Sprite::createWithFrameName("Box3BallHeader.png");
  threeBallHeader->setPosition(visibleCentreX(200, 180));
  addChild(threeBallHeader, kThreeBallHeaderZ);

  stepsButton =
      engine::ui::Button::create("moveNumber.png", "moveNumber.png", {}, engine::ui::PictureSource::Frame);
  stepsButton->setPosition(stepsButtonPlace());
  stepsButton->setCascadeOpacity(true);
  stepsButton->setCascadeColor(true);
  // The opening of the level fades it in.
  stepsButton->setOpacity(0);
  hudRoot->addChild(stepsButton, kStepsButtonZ);
  onButton(*stepsButton, [board = engine::weakOf(this)] {
    if (auto live = board.lock()) live->swapBalls(true);
  });

  engine::Size buttonSize = stepsButton->contentSize();
  stepsLabel = engine::Label::createWithBitmapFont("fonts/fontt.fnt", fmt::format("{}", stepsLeft),
                                                   engine::TextAlign::Center);
  stepsLabel->setPosition(buttonSize.width / 2, buttonSize.height / 2);
  // Over the turning arrow, so that the number stays readable.
  stepsButton->addChild(stepsLabel, 1);
  auto arrow = engine::Sprite::create("changeBallButton.png");
  arrow->setPosition(buttonSize.width / 2, buttonSize.height / 2 - kArrowDrop);
  arrow->runAction(engine::repeatForever(engine::ease::sineInOut(engine::rotateBy(kArrowTurnSeconds, 360))));
  stepsButton->addChild(arrow);
}

void BubbleClear::swapBalls(bool fromStepsButton) {
  // With one shot left the next ball would never be shot.
  if (!swapAllowed || !canShoot || stepsLeft < 2) return;
  exchangeBalls(fromStepsButton);
  playSound("Sounds/boomerang_swish.mp3");
}

void BubbleClear::exchangeBalls(bool fromStepsButton) {
  canShoot = false;
  swapAllowed = false;
  auto giveBack = [board = engine::weakOf(this)] {
    if (auto live = board.lock()) {
      live->canShoot = true;
      live->swapAllowed = true;
    }
  };
  // A ball's own action, so that it ends with the ball.
  auto jump = [](PopCell& ball, engine::Vec2 to, std::function<void()> then) {
    auto hop = engine::jumpTo(kJumpSeconds, to, kJumpHeight, 1);
    ball.runAction(then ? engine::sequence(hop, engine::call(std::move(then))) : hop);
  };

  bool rotateThree =
      CommonTool::getInstance()->preLevelPropSelected[kThreeBallProp] && stepsLeft > 2 && thirdBall;
  if (rotateThree) {
    jump(*nextBall, visibleCentreX(0, 250), giveBack);
    jump(*thirdBall, visibleCentreX(200, 220), giveBack);
    jump(*currentBall, visibleCentreX(200, 180), {});
    engine::Ref<PopCell> shooterBall = currentBall;
    currentBall = nextBall;
    nextBall = thirdBall;
    thirdBall = shooterBall;
  } else {
    engine::Vec2 shooterAt = currentBall->position();
    engine::Vec2 nextAt = nextBall->position();
    jump(*nextBall, shooterAt, giveBack);
    jump(*currentBall, nextAt, {});
    std::swap(currentBall, nextBall);
  }
  currentBall->setTag(kCurrentBallTag);
  if (fromStepsButton) {
    currentBall->setLocalZOrder(kCurrentBallZ);
    nextBall->setLocalZOrder(kNextBallZ);
    if (rotateThree) thirdBall->setLocalZOrder(kThirdBallZ);
  }
  // The aim guide shows the dots of the ball now in the shooter.
  refreshAimLine();
}

}  // namespace quintaro
