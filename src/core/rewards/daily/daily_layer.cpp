/*
 * Runs the seven-day sign-in popup, which claims by itself. init asks once whether a claim is
 * open: if so it locks the close button and schedules claim, which stamps the day, holds its
 * reward and advances the stored counter; if not it parks the timeline on the last day claimed.
 * grantDay pays through a reward popup, or directly while this popup is leaving. The video offer
 * runs beside all this, guarded by videoAsked_. closeDaily does its own closing, because it may
 * leave a gift popup on the parent.
 */
#include "core/rewards/daily/daily_layer.h"

#include <array>
#include <string>
#include <string_view>

#include "core/rewards/daily/daily_keys.h"
#include "core/services/achievement_system.h"
#include "core/services/common_tool.h"
#include "core/services/day_keys.h"
#include "core/services/sound.h"
#include "core/shop/gifts/gifts_layer.h"
#include "core/ui/design_size.h"
#include "core/ui/get_reward_layers.h"
#include "core/ui/reward_types.h"
#include "core/ui/video_offer.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "sdk/placements.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/DailyScene.csb";
constexpr FrameRange kOpenFrames{0, 75};
constexpr FrameRange kCloseFrames{500, 522};
constexpr float kCloseSeconds = 0.4f;
constexpr int kDays = 7;
/// The frame that shows day 1 stamped, the start of day 2's range; each later day is a day's
/// frames on.
constexpr int kFirstStampedFrame = 140;
constexpr int kFramesPerDay = 60;

constexpr int kGiftZ = 10000;

/// One day of the cycle: the stamp's range of the timeline and what the day gives.
struct SignInDay {
  FrameRange stamp;
  RewardBundle reward;
};

/// The days of the cycle, by claim index: the stamp's range and what the day gives.
const std::array<SignInDay, kDays>& signInDays() {
  // Entry 0 is day 1, and the ranges start at 80 + 60 * index, so index 2 plays from 200. A range
  // that moves has to stay in step with kFirstStampedFrame and kFramesPerDay, from which init
  // works out where to park the timeline.
  static const std::array<SignInDay, kDays> days{
      SignInDay{{80, 120}, {{REWARD_COIN, 300}}},
      SignInDay{{140, 180}, {{REWARD_COIN, 500}}},
      SignInDay{{200, 240}, {{REWARD_PROP_COLOR, 1}}},
      SignInDay{{260, 300}, {{REWARD_PROP_BOMB, 1}}},
      SignInDay{{320, 360}, {{REWARD_PROP_VINE, 1}}},
      SignInDay{{380, 420}, {{REWARD_PROP_COLOR, 1}, {REWARD_COIN, 300}}},
      SignInDay{{440, 480}, {{REWARD_PROP_BOMB, 1}, {REWARD_COIN, 300}}},
  };
  return days;
}

void event(std::string_view name) {
  SDKUtil::getInstance().addUserEvent("event", name);
}

}  // namespace

engine::Ref<DailyLayer> DailyLayer::create() {
  auto popup = engine::make<DailyLayer>();
  if (!popup->init()) return nullptr;
  return popup;
}

DailyLayer::~DailyLayer() {
  engine::NotificationCenter::instance().removeAll(this);
}

bool DailyLayer::init() {
  claimedThisOpening = false;
  openLayout(kLayout, {.open = kOpenFrames, .close = kCloseFrames, .closeDelay = kCloseSeconds},
             ScreenFit::AsMade);
  fitLayout();
  engine::NotificationCenter::instance().observe(this, std::string(kVideoCallback),
                                                 [this](std::string_view) { videoResult(); });
  engine::log::info("daily7_show");
  event("7daily_show");

  closeButton = button("Button_1");
  videoButton = button("Button_3");
  onChoice(*closeButton, [this] { closeDaily(); });

  bool claimOpen = CommonTool::isDailyReady();
  showMarks(claimOpen);
  if (claimOpen) {
    // Locked until the reward shows, 3 s after the claim was scheduled; claim unlocks it together
    // with the grant.
    closeButton->setTouchEnabled(false);
    AchievementSystem::getInstance()->addAchievement(ACHIEVE_LOGIN, 1);
    after(kClaimDelay, [this] { claim(); });
  } else {
    after(kClaimDelay, [this] {
      // With 3 days claimed the frame is (3 - 1) % 7 * 60 + 140 = 260, where day 4's range begins
      // and day 3 is already stamped.
      int claimed = daily_keys::kContinueDay.get();
      // On the last day claimed; before any claim the remainder is -1 and the frame 80, unstamped.
      timeline().pauseAt((claimed - 1) % kDays * kFramesPerDay + kFirstStampedFrame);
    });
  }
  hasVideoCallback(SDKUtil::getInstance().hasVideo() ? 1 : 0, 0);
  return true;
}

// A screen lower than the design shrinks the layout about its middle; any other keeps the scale
// and moves the root up by the height its content leaves over.
void DailyLayer::fitLayout() {
  engine::Node& root = layout();
  float height = engine::Director::instance().visibleSize().height;
  if (height < kDesignHeight) {
    scaleAboutMiddle(root, height / kDesignHeight);
  } else {
    root.setPositionY(height - root.contentSize().height);
  }
}

void DailyLayer::showMarks(bool claimOpen) {
  // Counts the day about to be claimed as shown, so that its stamp can play. With 3 claims stored
  // and one open, 4 marks stay and days 5 to 7 are hidden. A stored 7 with a claim open gives 0 +
  // 1, day 1 of the new cycle, in step with the reset in claim.
  int shown = daily_keys::kContinueDay.get() % kDays + (claimOpen ? 1 : 0);
  for (int day = 1; day <= kDays; ++day) {
    if (day > shown) child("day" + std::to_string(day))->setVisible(false);
  }
}

void DailyLayer::claim() {
  SDKUtil::getInstance().hasSignIn(0);
  int day = daily_keys::kContinueDay.get();
  // A finished cycle stays stored as 7 until the next claim, which sets it to 0, pays day 1 and
  // stores 1.
  if (day >= kDays) {
    daily_keys::kContinueDay.set(0);
    day = 0;
  }
  claimedThisOpening = true;
  const SignInDay& row = signInDays()[static_cast<size_t>(day)];
  timeline().play(row.stamp.from, row.stamp.to, false);
  // The day is stored now and its reward shows later: it is held from here, so that a popup taken
  // away in between still grants it as it goes.
  int held = holdGrant([this, day] { grantDay(day); });
  after(kRewardDelay, [this, held] {
    makeGrant(held);
    closeButton->setTouchEnabled(true);
  });
  event("daily7_get");
  // The counter moves on before the grant runs, so the held grant carries its own copy of day
  // instead of reading the counter later.
  daily_keys::kContinueDay.add(1);
  keys::kSevenDaySignIn.claim();
}

void DailyLayer::grantDay(int day) {
  const RewardBundle& reward = signInDays()[static_cast<size_t>(day)].reward;
  // A reward popup added now would go away with this one, so the items are granted without showing
  // them.
  if (leaving_) {
    for (const GetReward& item : reward) grantReward(item);
    return;
  }
  // A single item is passed by type and count; a day with two, such as the sixth, passes the whole
  // bundle.
  engine::Ref<GetRewardLayers> popup =
      reward.size() == 1 ? GetRewardLayers::createWithType(static_cast<REWARD_TYPE>(reward[0].type),
                                                           reward[0].count, REWARD_SHOW_CORNER)
                         : GetRewardLayers::createWithType(reward, REWARD_SHOW_CORNER);
  addChild(popup, kRewardZ);
}

void DailyLayer::hasVideoCallback(int available, int) {
  // Any value but 1 counts as no video, and the hidden button then gets no tap handler.
  if (available != 1) {
    videoButton->setVisible(false);
    return;
  }
  wobbleForever(*videoButton);
  turnGlowForever(*child("guang"));
  onTap(*videoButton, [this] { watchVideo(); });
}

void DailyLayer::watchVideo() {
  SDKUtil& sdk = SDKUtil::getInstance();
  // The requester lives in the shared SDKUtil, where videoResult compares it; videoAsked_ adds
  // that this very popup did the asking. Both must hold before diamonds are given.
  sdk.videoRequester = VIDEO_REQ_FREE_DIAMONDS;
  videoAsked_ = true;
  event("video_daily");
  sdk.playVideo<DailyLayer>(this, nullptr, AD_FREE, true);
}

void DailyLayer::videoResult() {
  if (SDKUtil::getInstance().videoRequester == VIDEO_REQ_FREE_DIAMONDS) playVideoCallBack();
}

void DailyLayer::playVideoCallBack() {
  if (!videoAsked_) return;
  // Cleared before the reward is given, so that a repeated notice grants nothing more until
  // another video is asked for.
  videoAsked_ = false;
  event("video_daily_success");
  videoButton->setVisible(false);
  addChild(GetRewardLayers::createWithType(RewardBundle{{REWARD_ZUAN, kVideoDiamonds}}, REWARD_SHOW_CORNER),
           kRewardZ);
}

void DailyLayer::closeDaily() {
  closeButton->setTouchEnabled(false);
  timeline().play(kCloseFrames.from, kCloseFrames.to, false);
  child("DailyFlag_1")->setVisible(false);
  // The request is logged for each closing after a claim, the show only when an interstitial is at
  // hand.
  if (claimedThisOpening) {
    SDKUtil& sdk = SDKUtil::getInstance();
    sdk.addInterstitialEvent(AD_GIFT);
    event("interstitial_daily7_request");
    if (sdk.hasInters()) event("interstitial_daily7_show");
  }
  playSound(kPopupCloseSound);
  after(kCloseSeconds, [this] {
    // The parent is read before removeFromParent cuts the link; the gift goes onto it because this
    // popup is about to leave.
    engine::Node* opener = parent();
    if (opener && newcomerFreeGiftDue()) {
      opener->addChild(GiftsLayer::createWithType(GIFT_NEWCOMER_FREE), kGiftZ);
    }
    // Holds a reference until the end of the callback, since removeFromParent may drop the last
    // other one while this code still runs.
    engine::Ref<engine::Node> keep = engine::refOf<engine::Node>(this);
    removeFromParent();
    if (!daily_keys::kClosedOnce.get()) daily_keys::kClosedOnce.set(true);
  });
}

void DailyLayer::onExit() {
  // Has to be set before BaseLayer::onExit, so that a grant made as the popup goes takes the
  // direct path in grantDay.
  leaving_ = true;
  engine::NotificationCenter::instance().remove(this, kVideoCallback);
  BaseLayer::onExit();
}

}  // namespace quintaro
