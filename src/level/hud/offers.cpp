// The out-of-shots offers beside the shooter: ten balls for diamonds, and three shots for a video,
// whose reward also answers the goal popup's video.

#include <fmt/format.h>

#include <string>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/hud/extra_shots.h"
#include "level/hud/hud_layout.h"
#include "level/popups/shop/board_shop.h"
#include "level/screen/game_scene.h"
#include "sdk/placements.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr float kOfferScale = 0.7f;
/// Above this many shots the steps label stops its low-shots warning.
constexpr int kLowShots = 10;
constexpr int kRewardShots = 3;
constexpr float kRewardScale = 2;

/// The offers answer the finger on release and on a touch taken away alike.
void offerFeedback(engine::ui::Widget& button, engine::ui::TouchEvent event) {
  pressAtScale(button, event == engine::ui::TouchEvent::Cancelled ? engine::ui::TouchEvent::Ended : event,
               kOfferScale);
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
  SDKUtil::getInstance().addUserEvent("event", "game_diamonds_10_show");
  openTenShotsPurchase();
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
  if (!live || !AnimationPool::getInstance().liveGameScene.lock()) return;
  showWaitingBalls(*live);
  sdk.addUserEvent("event", "video_threeSteps");
  flyInShots(engine::Sprite::create("3.png"), kRewardScale, [](BubbleClear& board) {
    board.stepsLeft += kRewardShots;
    // At ten or fewer the warning of the turn end goes on.
    if (board.stepsLeft > kLowShots) {
      showShotsCount(board);
    } else {
      board.stepsLabel->setString(fmt::format("{}", board.stepsLeft));
    }
  });
}

}  // namespace quintaro
