/*
 * Shows a popup that trades one watched video for diamonds. A tap on the video button writes this
 * popup's mark into the SDK's shared videoRequester, sets videoAsked_ and starts the video without
 * a callback of its own. The answer arrives as a kVideoCallback notice: videoResult lets it
 * through while the mark is still this popup's, and playVideoCallBack while a request is open. The
 * diamonds then go out through a reward popup, and a second notice announces them.
 */
#include "core/shop/lives/diamond_video_layer.h"

#include <string>
#include <string_view>

#include "core/services/achievement_system.h"
#include "core/services/day_keys.h"
#include "core/services/global_schedule.h"
#include "core/ui/design_size.h"
#include "core/ui/get_reward_layers.h"
#include "engine/animation/layout.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "sdk/placements.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/Guanggao_video.csb";
constexpr FrameRange kOpenFrames{0, 55};
constexpr FrameRange kCloseFrames{80, 100};
constexpr float kCloseSeconds = 0.4f;
constexpr int kRewardZ = 1000;
/// The reward popup's font, loaded before it is needed.
constexpr std::string_view kRewardFontTexture = "fonts/guanka.png";
constexpr std::string_view kWatchPicture = "CSBs/Facebook/watch.png";
constexpr std::string_view kWatchedPicture = "CSBs/Facebook/watchoff.png";

constexpr std::string_view kVideoDiamonds = "videodiamonds";

}  // namespace

engine::Ref<GuangGaoVideoLayer> GuangGaoVideoLayer::create() {
  auto popup = engine::make<GuangGaoVideoLayer>();
  if (!popup->init()) return nullptr;
  return popup;
}

// The observer set in init captures this, and onExit leaves it in place, so it has to go before
// the object does.
GuangGaoVideoLayer::~GuangGaoVideoLayer() {
  engine::NotificationCenter::instance().removeAll(this);
}

bool GuangGaoVideoLayer::init() {
  initUi();
  engine::NotificationCenter::instance().observe(this, std::string(kVideoCallback),
                                                 [this](std::string_view) { videoResult(); });
  return true;
}

void GuangGaoVideoLayer::initUi() {
  engine::TextureCache::instance().get(kRewardFontTexture);
  engine::LayoutRoot& root = openLayout(kLayout,
                                        {.open = kOpenFrames,
                                         .close = kCloseFrames,
                                         .closeDelay = kCloseSeconds,
                                         .closeSound = kPopupCloseSound},
                                        ScreenFit::AsMade);
  // Fitted to the width and centred on the height.
  engine::Size visible = engine::Director::instance().visibleSize();
  root.setScale(kDesignWidth / visible.width);
  root.setPosition(0, (visible.height - kDesignHeight * visible.width / kDesignWidth) / 2);

  closeButton = button("guanbi");
  videoButton = button("Button_1");
  onChoice(*closeButton, [this] { close(); });
  onTap(*videoButton, [this] { watchVideo(); });
  // Without a ready video the button keeps the pictures it has from the layout.
  if (SDKUtil::getInstance().hasVideo()) hasVideoCallBack(1);
}

void GuangGaoVideoLayer::hasVideoCallBack(int available, int) {
  if (available != 1) return;
  videoButton->loadNormal(kWatchPicture);
  videoButton->loadPressed(kWatchPicture);
}

void GuangGaoVideoLayer::watchVideo() {
  SDKUtil& sdk = SDKUtil::getInstance();
  // Mark and flag are set before the video starts, so an answer finds both in place however early
  // it comes.
  sdk.videoRequester = VIDEO_REQ_FREE_DIAMONDS;
  videoAsked_ = true;
  sdk.playVideo<GuangGaoVideoLayer>(this, nullptr, AD_GIFT);
  GlobalSchedule::resetlife();
  GlobalSchedule::resetdiamon();
  videoButton->loadDisabled(kWatchedPicture);
  // Nothing in this class enables the button again, which limits an opening to one video.
  videoButton->setEnabled(false);
}

void GuangGaoVideoLayer::videoResult() {
  if (SDKUtil::getInstance().videoRequester == VIDEO_REQ_FREE_DIAMONDS) playVideoCallBack();
}

void GuangGaoVideoLayer::playVideoCallBack() {
  if (!videoAsked_) return;
  // Cleared before the reward is built, so a repeated notice stops at the check above.
  videoAsked_ = false;
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.addUserEvent("event", "video_mapdiamonds");
  sdk.FireEarnCurrency("video_mapdiamonds", kDiamonds);
  addChild(GetRewardLayers::createWithType(REWARD_ZUAN, kDiamonds, REWARD_SHOW_CORNER), kRewardZ);
  AchievementSystem::getInstance()->addTask(TASK_WATCH_VIDEO, 1);
  keys::kDiamondVideo.count.add(1);
  engine::NotificationCenter::instance().post(kVideoDiamonds);
}

void GuangGaoVideoLayer::onExit() {
  // This observer is registered under the parent, so removeAll(this) in the destructor does not
  // reach it. The parent may be null, and then nothing is removed.
  if (engine::Node* map = parent()) engine::NotificationCenter::instance().remove(map, kVideoDiamonds);
  BaseLayer::onExit();
}

}  // namespace quintaro
