/*
 * Reports the lost level, sets the board's figures to their losing animations and offers the ways
 * on. Close and retry go through leave to the world map; a watched video goes through
 * playVideoCallBack straight to loading the level again. The video's result comes back as a
 * notification, matched by the requester that watchVideo stored in SDKUtil. Both routes draw a
 * curtain over the popup and replace the scene a second later, so the popup must live until that
 * delayed call has run.
 */
#include "level/popups/lose_layer.h"

#include <string_view>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/life_system.h"
#include "core/services/sound.h"
#include "core/shop/lives/life_layer.h"
#include "core/ui/loading_layers.h"
#include "core/ui/screen_routes.h"
#include "core/ui/video_offer.h"
#include "engine/animation/layout.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/screen/chapter.h"
#include "level/screen/game_loading_scene.h"
#include "level/screen/game_scene.h"
#include "sdk/placements.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/defeltLayer.csb";
constexpr FrameRange kOpenFrames{0, 45};
constexpr FrameRange kLoopFrames{45, 160};
// The length of the opening's 45 frames at 60 frames a second; the loop takes over from frame 45.
constexpr float kLoopAfterSeconds = 0.75f;
/// Close and retry take no touches this long, so that a tap meant for the board cannot leave.
constexpr float kTouchLockSeconds = 1;
constexpr std::string_view kLoseSound = "Sounds/Higher_Lose.mp3";
constexpr float kDesignMiddleX = 400;
constexpr float kCurtainSeconds = 1;
constexpr int kCurtainZ = 20000;
constexpr int kRetryLifeCost = 5;
constexpr float kLivesShopDelay = 0.4f;

constexpr int kShooterTrack = 0;
constexpr int kPetTrack = 4;

}  // namespace

engine::Ref<DefeltLayer> DefeltLayer::create() {
  auto popup = engine::make<DefeltLayer>();
  if (!popup->init()) return nullptr;
  return popup;
}

DefeltLayer::~DefeltLayer() {
  // The observer's callback captures this popup, so it must not stay registered after the popup is
  // gone.
  engine::NotificationCenter::instance().remove(this, kVideoCallback);
}

bool DefeltLayer::init() {
  auto board = AnimationPool::getInstance().liveBoard.lock();
  // The popup also opens without a live board; the level is then 0 in the events and routes below.
  level = board ? board->level : 0;
  engine::NotificationCenter::instance().observe(this, std::string(kVideoCallback),
                                                 [this](std::string_view) { videoResult(); });
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.FireNewEvent("level_lose", "level", level);
  sdk.addBannerEvent(AD_EXIT);
  sdk.addUserEvent("event", "game_retry_show");
  if (kSoundOn.get()) loseSoundId = engine::Audio::instance().playEffect(kLoseSound);
  // Queued behind what the track is playing, not cut in. The board, the shooter and the pet are
  // checked separately, as any of them may be absent.
  if (board && board->shooter) board->shooter->addAnimation(kShooterTrack, "ku", true);
  if (board && board->petSpine) board->petSpine->addAnimation(kPetTrack, "shibai", true);
  sdk.failLevel(level);

  openLayout(kLayout, {.open = kOpenFrames, .close = {}});
  after(kLoopAfterSeconds, [this] { timeline().play(kLoopFrames.from, kLoopFrames.to, true); });

  engine::ui::Button& close = *button("Button_1");
  retryButton_ = button("Button_4").get();
  videoButton_ = button("Button_5").get();
  onChoice(close, [this] { leave(false); });
  onChoice(*retryButton_, [this] { leave(true); });
  close.setTouchEnabled(false);
  retryButton_->setTouchEnabled(false);
  after(kTouchLockSeconds, [this] {
    button("Button_1")->setTouchEnabled(true);
    retryButton_->setTouchEnabled(true);
  });

  // Asked once, at opening. With no video ready the retry button moves to the middle, to x 400, in
  // place of the pair.
  if (sdk.hasVideo()) {
    turnGlowForever(*child("guang"));
    wobbleForever(*videoButton_);
    // Uses onTap where the other two buttons use onChoice: a tap here does not settle the popup,
    // and choose() is called only when the result arrives.
    onTap(*videoButton_, [this] { watchVideo(); });
  } else {
    videoButton_->setVisible(false);
    retryButton_->setPositionX(kDesignMiddleX);
  }
  return true;
}

// Both buttons take the same route to the map; the flag changes only the events that are sent.
void DefeltLayer::leave(bool retry) {
  playSound(kPopupCloseSound);
  if (retry) SDKUtil::getInstance().addUserEvent("event", "game_retry_refresh");
  addChild(LoadingLayers::createWithType(LOADING_LEAVE, chapterOf(level)), kCurtainZ);
  // Gives the curtain its second to cover the screen before the scene under it is replaced.
  after(kCurtainSeconds, [this, retry] {
    SDKUtil::getInstance().addUserEvent("event", retry ? "fail_retry" : "fail_close");
    engine::Director::instance().replaceScene(worldMapScene(LEVEL_TYPE_RETRY, level, 0));
  });
}

void DefeltLayer::watchVideo() {
  // Offered once a popup.
  videoButton_->setVisible(false);
  videoButton_->setTouchEnabled(false);
  retryButton_->setPositionX(kDesignMiddleX);
  LifeSystem& lives = *LifeSystem::getInstance();
  // With no life left and no unlimited period, the lives shop opens instead.
  if (lives.getLife() <= 0 && lives.normalRegen) {
    // The game screen is looked up when the delay ends, as it may be gone by then. The shop is
    // added to that screen and not to this popup, which stays open with close and retry.
    after(kLivesShopDelay, [] {
      if (auto screen = AnimationPool::getInstance().liveGameScene.lock()) {
        screen->addChild(LifeLayer::create(), LifeLayer::kOnGameScreenZ);
      }
    });
    return;
  }
  SDKUtil& sdk = SDKUtil::getInstance();
  // Set before the video starts, because videoResult compares it when the result arrives.
  sdk.videoRequester = VIDEO_REQ_RETRY;
  sdk.playVideo<DefeltLayer>(this, nullptr, AD_RESTART, true);
  sdk.addUserEvent("event", "game_retry_ads_5_click");
}

// The notification carries no owner that is read here, so results asked for by other offers are
// told apart by the requester and ignored.
void DefeltLayer::videoResult() {
  if (SDKUtil::getInstance().videoRequester == VIDEO_REQ_RETRY) playVideoCallBack();
}

void DefeltLayer::playVideoCallBack() {
  // When choose() refuses, the result is dropped before any event, curtain, life change or scene
  // change.
  if (!choose()) return;
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.addUserEvent("event", "game_retry_ads_5_success");
  sdk.addUserEvent("event", "video_failRetry");
  addChild(LoadingLayers::createWithType(LOADING_LEAVE, chapterOf(level)), kCurtainZ);
  after(kCurtainSeconds, [this] {
    // Clears the props picked before the level, so that the new attempt does not start with the
    // old selection.
    CommonTool::getInstance()->preLevelPropSelected = {};
    LifeSystem::getInstance()->addLife(-kRetryLifeCost);
    engine::Director::instance().replaceScene(GameLoadingScene::createSceneWithLevel(level));
    // Kept in the shared pool, not in this popup, so that it is still there after the scene has
    // been replaced.
    AnimationPool::getInstance().videoStartBonus = true;
  });
}

// Ends what init started, on whichever route the popup leaves: the losing sound, which would
// otherwise play on into the next scene, and the banner. An id of 0 means that no sound was
// started.
void DefeltLayer::onExit() {
  if (loseSoundId != 0) engine::Audio::instance().stopEffect(loseSoundId);
  SDKUtil::getInstance().hideBanner(BANNER_BOTTOM);
  BaseLayer::onExit();
}

}  // namespace quintaro
