/*
 * Shows a level's goal and ends by itself. init() starts the fade-in, opens the layout for the
 * game type and sets a timer; from level 21 a video button competes with that timer. Both ways out
 * test and set goalClosed, and the winner reaches finish(), which runs the stored function and
 * removes the popup. setCallBack() therefore has to be called after creation and before the popup
 * ends.
 */
#include "level/popups/target_layer.h"

#include <string_view>

#include "core/services/common_tool.h"
#include "core/ui/button.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "level/screen/design_fit.h"
#include "sdk/placements.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr int kWaterGoal = 2;
constexpr std::string_view kWaterLayout = "CSBs/targetWaterLayer.csb";
constexpr std::string_view kBirdLayout = "CSBs/tagetBirdLayer.csb";
/// The layout's timeline: the goal coming in, played once.
constexpr FrameRange kShowFrames{0, 40};

constexpr float kFadeInSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.2f;
/// How long the goal shows before it fades: longer when the video is offered.
constexpr float kShortShowSeconds = 1.8f;
constexpr float kVideoShowSeconds = 3.5f;
/// After a tap on the video, the popup fades and goes this much later.
constexpr float kAfterVideoTapSeconds = 1.7f;

constexpr int kFirstVideoLevel = 21;
constexpr std::string_view kVideoButtonPicture = "target_add3.png";
constexpr float kVideoButtonY = 360;
constexpr float kVideoButtonDelay = 0.2f;
constexpr float kVideoButtonGrowSeconds = 0.2f;
constexpr int kVideoButtonZ = 100;

}  // namespace

engine::Ref<TargetLayer> TargetLayer::createWithType(int gameType, int level) {
  auto popup = engine::make<TargetLayer>();
  if (!popup->init(gameType, level)) return nullptr;
  return popup;
}

float TargetLayer::closingDelay(int level) {
  return level >= kFirstVideoLevel ? kVideoShowSeconds : kShortShowSeconds;
}

bool TargetLayer::init(int type, int levelNumber) {
  gameType = type;
  level = levelNumber;
  // Clears the function, so one set before init() would be lost.
  closeCallback = nullptr;

  // Cascading lets this node's fades reach the layout and the button. Opacity starts at 0 so that
  // nothing shows ahead of the fade-in.
  setCascadeOpacity(true);
  setOpacity(0);
  runAction(engine::fadeIn(kFadeInSeconds));

  engine::LayoutRoot& panel =
      openLayout(gameType == kWaterGoal ? kWaterLayout : kBirdLayout,
                 {.open = kShowFrames, .close = {}, .closeDelay = 0, .openSound = {}}, ScreenFit::AsMade);
  placeLikeCurtainPanel(panel);
  // Top-aligned, whatever the fit did to its size.
  engine::Size visible = engine::Director::instance().visibleSize();
  // Reads the scale, so it has to follow the fitting above. With 1280 visible and a panel 1136
  // high at scale 1.25, y is 1280 - 1420 = -140: the excess hangs off the bottom.
  panel.setPositionY(visible.height - panel.contentSize().height * panel.scaleY());

  if (level >= kFirstVideoLevel) {
    videoButton_ = engine::ui::Button::create(kVideoButtonPicture);
    videoButton_->setPosition(visible.width / 2, kVideoButtonY);
    videoButton_->setScale(0);
    panel.addChild(videoButton_, kVideoButtonZ);
    videoButton_->runAction(
        engine::sequence(engine::delay(kVideoButtonDelay), engine::scaleTo(kVideoButtonGrowSeconds, 1)));
    onButton(*videoButton_, [this] { watchVideo(); });
  }

  // From level 21 this ends at 3.5 + 0.2 = 3.7 s, below it at 2 s. A tap on the video does not
  // stop it: after a tap at 3 s it still fires at 3.7 s, finds goalClosed set and returns, and the
  // tap's own sequence finishes at 4.9 s.
  runAction(engine::sequence(engine::delay(closingDelay(level)), engine::fadeOut(kFadeOutSeconds),
                             engine::call([this] { timedClose(); })));
  return true;
}

void TargetLayer::setCallBack(std::function<void()> callback) {
  closeCallback = std::move(callback);
}

void TargetLayer::timedClose() {
  if (goalClosed) return;
  goalClosed = true;
  finish();
}

void TargetLayer::watchVideo() {
  if (goalClosed) return;
  // Set before the video starts, so the timer running out meanwhile cannot call finish() as well.
  goalClosed = true;
  videoButton_->setVisible(false);
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.videoRequester = VIDEO_REQ_THREE_STEPS;
  sdk.playVideo<TargetLayer>(this, nullptr, AD_STEP, true);
  sdk.addUserEvent("event", "game_target_Ads_3_click");
  // Whatever the video's answer, the level start goes on.
  runAction(engine::sequence(engine::fadeOut(kFadeOutSeconds), engine::delay(kAfterVideoTapSeconds),
                             engine::call([this] { finish(); })));
}

void TargetLayer::finish() {
  // The function runs before the removal, which may destroy the popup and closeCallback with it.
  // With none set, the popup just goes.
  if (closeCallback) closeCallback();
  removeFromParent();
}

}  // namespace quintaro
