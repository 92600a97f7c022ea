// The out-of-shots offers beside the shooter: ten balls for diamonds, and three shots for a video,
// whose reward also answers the goal popup's video.

#include <fmt/format.h>

#include <string>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/sound.h"
#include "core/ui/touch_blocker.h"
#include "engine/actions/actions.h"
#include "engine/render/label.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"
#include "level/hud/hud_layout.h"
#include "level/screen/game_scene.h"
#include "sdk/placements.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr float kOfferScale = 0.7f;
/// Above this many shots the steps label stops its low-shots warning.
constexpr int kLowShots = 10;
constexpr int kRewardShots = 3;
constexpr int kRewardZ = 2000000;
constexpr float kRewardGrowSeconds = 0.1f;
constexpr float kRewardScale = 2;
constexpr float kRewardWaitSeconds = 1.5f;
constexpr float kRewardFlightSeconds = 0.5f;
constexpr float kRewardShrinkSeconds = 0.1f;
constexpr float kBurstSeconds = 1;
/// The index of the three-ball box among the pre-level props.
constexpr size_t kThreeBallProp = 0;

/// The offers answer the finger on release and on a touch taken away alike.
void offerFeedback(engine::ui::Widget& button, engine::ui::TouchEvent event) {
  pressAtScale(button, event == engine::ui::TouchEvent::Cancelled ? engine::ui::TouchEvent::Ended : event,
               kOfferScale);
}

engine::Vec2 screenMiddle() {
  engine::Size visible = engine::Director::instance().visibleSize();
  return {visible.width / 2, visible.height / 2};
}

}  // namespace

void BubbleClear::initOffers() {
  // The offers lie on the game screen's HUD, not on the board: they hold the board weakly.
  const engine::Weak<BubbleClear> self = engine::weakOf(this);
  tenBallButton->onTouch([self](engine::ui::Widget& sender, engine::ui::TouchEvent event) {
    offerFeedback(sender, event);
    if (auto board = self.lock(); board && event == engine::ui::TouchEvent::Ended) board->tapTenBalls();
  });
  videoBallButton->onTouch([self](engine::ui::Widget& sender, engine::ui::TouchEvent event) {
    offerFeedback(sender, event);
    if (auto board = self.lock(); board && event == engine::ui::TouchEvent::Ended) board->tapVideoBalls();
  });
  engine::NotificationCenter::instance().observe(static_cast<engine::Node*>(this),
                                                 std::string(kVideoCallback),
                                                 [this](std::string_view) { videoResult(); });
}

void BubbleClear::tapTenBalls() {
  if (!canShoot || turnRunning) return;
  // The diamond purchase of the ten balls belongs to the shop.
  SDKUtil::getInstance().addUserEvent("event", "game_diamonds_10_show");
}

void BubbleClear::tapVideoBalls() {
  if (!canShoot || turnRunning) return;
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.videoRequester = VIDEO_REQ_THREE_STEPS;
  sdk.playVideo<BubbleClear>(this, nullptr, AD_STEP, true);
  videoBallButton->setVisible(false);
  videoBallGlow->setVisible(false);
  sdk.addUserEvent("event", "game_Ads_3_click");
}

void BubbleClear::hasVideoCallback(int available, int) {
  // Asked only for its daily reset: the offer is held to once a level, not to a day's count.
  CommonTool::isStepVideoReady();
  if (available != 1 || stepVideoOfferCount != 0) return;
  videoBallButton->setVisible(true);
  videoBallGlow->setVisible(true);
  ++stepVideoOfferCount;
  SDKUtil::getInstance().addUserEvent("event", "game_Ads_3_show");
}

void BubbleClear::videoResult() {
  if (SDKUtil::getInstance().videoRequester == VIDEO_REQ_THREE_STEPS) playVideoCallBack();
}

void BubbleClear::playVideoCallBack() {
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.addUserEvent("event", "game_Ads_3_suceess");
  engine::Ref<BubbleClear> live = AnimationPool::getInstance().liveBoard.lock();
  engine::Ref<GameScene> screen = AnimationPool::getInstance().liveGameScene.lock();
  if (!live || !screen) return;
  if (live->currentBall) live->currentBall->setVisible(true);
  if (live->nextBall) live->nextBall->setVisible(true);
  if (live->thirdBall && CommonTool::getInstance()->preLevelPropSelected[kThreeBallProp]) {
    live->thirdBall->setVisible(true);
  }
  addTouchBlocker(*screen);
  sdk.addUserEvent("event", "video_threeSteps");

  auto three = engine::Sprite::create("3.png");
  three->setPosition(screenMiddle());
  three->setScale(0);
  screen->addChild(three, kRewardZ);
  auto burst = [weakScreen = engine::weakOf(screen.get())] {
    engine::Ref<GameScene> on = weakScreen.lock();
    if (!on) return;
    auto particles = engine::ParticleSystem::create("Plists/jichuxiaolizi.plist");
    particles->setScale(1);
    particles->setPosition(screenMiddle());
    on->addChild(particles, kRewardZ);
    particles->runAction(engine::sequence(engine::delay(kBurstSeconds), engine::removeSelf()));
    playSound("Sounds/addten.mp3");
  };
  auto end = [board = engine::weakOf(live.get()), weakScreen = engine::weakOf(screen.get())] {
    engine::Ref<BubbleClear> b = board.lock();
    if (b) {
      b->stepsLeft += kRewardShots;
      b->stepsLabel->setString(fmt::format("{}", b->stepsLeft));
      if (b->stepsLeft > kLowShots) {
        b->stepsLabel->stopAllActions();
        b->stepsLabel->setVisible(true);
        b->stepsLabel->setColor({255, 255, 255});
      }
    }
    if (engine::Ref<GameScene> on = weakScreen.lock()) removeTouchBlocker(*on);
  };
  three->runAction(engine::sequence(
      {engine::scaleTo(kRewardGrowSeconds, kRewardScale), engine::call(burst),
       engine::delay(kRewardWaitSeconds), engine::moveTo(kRewardFlightSeconds, stepsButtonPlace()),
       engine::scaleTo(kRewardShrinkSeconds, 0), engine::call(end), engine::removeSelf()}));
}

}  // namespace quintaro
