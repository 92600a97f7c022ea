/*
 * Shows a thirty-day calendar and pays a day through its claim button. init marks the days from
 * the stored claim count and hides the claim button when no claim is open. claim pays through a
 * reward popup, advances the count and starts listening for kLibaoClose. Two ways lead out: that
 * notice runs close, which goes on to the next level's popup, and the close button runs
 * closeWithButton, which asks for an interstitial if a day was claimed.
 */
#include "core/rewards/daily30/daily30_layer.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "core/entry/start_layer.h"
#include "core/rewards/daily30/calendar_rewards.h"
#include "core/rewards/daily30/daily_tips.h"
#include "core/services/achievement_system.h"
#include "core/services/common_tool.h"
#include "core/services/day_keys.h"
#include "core/services/sound.h"
#include "core/ui/design_size.h"
#include "core/ui/get_reward_layers.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "sdk/placements.h"
#include "sdk/sdk_keys.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/qiandao30.csb";
constexpr FrameRange kOpenFrames{0, 30};
constexpr FrameRange kCloseFrames{50, 72};
constexpr float kCloseSeconds = 0.4f;
constexpr std::string_view kBoard = "startStar3_20";

constexpr std::string_view kClaimedDay = "CSBs/CommonRecouse/Coin.png";
constexpr std::string_view kDayToCome = "CSBs/CommonRecouse/Coin2.png";
constexpr std::string_view kMarker = "users.png";
constexpr engine::Vec2 kMarkerAbove{0, 10};
constexpr float kMarkerBob = 10;
constexpr float kMarkerBobSeconds = 1;
constexpr int kMarkerZ = 100;
/// The last day's tooltip hangs below it: the calendar's top row has no room above.
constexpr float kLastTipBelow = 500;

constexpr float kDesignAspect = kDesignWidth / kDesignHeight;

constexpr int kLastLevel = 400;

engine::Ref<engine::Node> marker() {
  auto sprite = engine::Sprite::create(kMarker);
  // Anchored at the middle of its bottom edge, so it stands on the point it is given. The two
  // moves cancel out, so the endless bobbing doesn't drift.
  sprite->setAnchor({0.5f, 0});
  sprite->runAction(
      engine::repeatForever(engine::sequence(engine::moveBy(kMarkerBobSeconds, {0, kMarkerBob}),
                                             engine::moveBy(kMarkerBobSeconds, {0, -kMarkerBob}))));
  return sprite;
}

void showFace(engine::ui::Button& day, std::string_view picture) {
  day.loadNormal(picture);
  day.loadPressed(picture);
}

}  // namespace

engine::Ref<Daily30Layer> Daily30Layer::create() {
  auto popup = engine::make<Daily30Layer>();
  if (!popup->init()) return nullptr;
  return popup;
}

Daily30Layer::~Daily30Layer() {
  engine::NotificationCenter::instance().removeAll(this);
}

bool Daily30Layer::init() {
  claimedThisOpening = false;
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.addBannerEvent(AD_MAIN);
  openLayout(kLayout,
             {.open = kOpenFrames,
              .close = kCloseFrames,
              .closeDelay = kCloseSeconds,
              .closeSound = kPopupCloseSound},
             ScreenFit::AsMade);
  fitLayout();
  engine::log::info("30daily_show");
  sdk.addUserEvent("event", "daily30_show");

  // Must be set before markDays, because dayButton searches under board_.
  board_ = child(kBoard);
  closeButton = button("Button_1");
  claimButton = button("Button_5");
  markDays();

  onChoice(*closeButton, [this] { closeWithButton(); });
  onTap(*claimButton, [this] { claim(); });
  if (!CommonTool::isDaily30Ready()) {
    claimButton->setTouchEnabled(false);
    claimButton->setVisible(false);
  }
  return true;
}

void Daily30Layer::fitLayout() {
  engine::Size visible = engine::Director::instance().visibleSize();
  float w = visible.width;
  float h = visible.height;
  engine::Node& root = layout();
  // Centres the design area on the screen; the offsets turn negative where the screen is smaller
  // than the design.
  root.setPosition((w - kDesignWidth) / 2, (h - kDesignHeight) / 2);
  // Screens wider than the design's shape shrink the calendar to keep it whole.
  if (w / h > kDesignAspect) {
    // Shrinks by as much as the shape is too wide: an aspect 0.05 above the design's gives a scale
    // of 0.95. The root is then placed anew, since the centring above took it at full size.
    float s = 1 - std::abs(w / h - kDesignAspect);
    root.setScale(s);
    root.setPosition(std::abs((w * s - kDesignWidth) / 2), 0);
  }
}

// Days count from 0 and the buttons from 1: day 0 is "Button_1_1", day 29 "Button_1_30". The
// result is dereferenced unchecked, so the layout must hold a button for each day.
engine::ui::Button& Daily30Layer::dayButton(int day) const {
  return *layoutChild<engine::ui::Button>(layout(), fmt::format("Button_1_{}", day + 1), board_.get());
}

void Daily30Layer::markDays() {
  child("Sprite")->setVisible(false);
  // The count is never reset, so it wraps here: 32 claims give 2, with days 0 and 1 claimed and
  // day 2 next.
  int next = kContinue30Day.get() % kCalendarDays;
  bool ready = CommonTool::isDaily30Ready();
  for (int i = 0; i < kCalendarDays; ++i) {
    engine::ui::Button& day = dayButton(i);
    day.setTag(i);
    // The marker stands on the day about to be claimed, or on the one claimed today.
    bool marked = false;
    // Big days keep the picture the layout gives them and don't carry the marker.
    if (!isBigDay(i)) {
      showFace(day, i < next ? kClaimedDay : kDayToCome);
      // With next at 5, the marker is on day 5 while a claim is open and on day 4 once it has been
      // made.
      marked = (i == next && ready) || (i < next && !ready && i + 1 == next);
    }
    if (marked) {
      auto standing = marker();
      standing->setPosition(day.position() + kMarkerAbove);
      board_->addChild(standing, kMarkerZ);
    }

    // Zero for the next day to claim and negative for days already claimed: with next at 5, day 8
    // gives 3 and day 3 gives -2. The handler keeps the value worked out at opening.
    int daysLeft = i - next;
    day.onTouch([this, i, daysLeft](engine::ui::Widget&, engine::ui::TouchEvent event) {
      if (event == engine::ui::TouchEvent::Began) showTip(i, daysLeft);
      // A touch that slides off ends as Cancelled, not Ended; without both the tooltip would stay
      // up.
      if (event == engine::ui::TouchEvent::Ended || event == engine::ui::TouchEvent::Cancelled) hideTip();
    });
  }
}

void Daily30Layer::showTip(int day, int daysLeft) {
  // Removes the tooltip of another day still held, so that dayTip keeps track of the one on the
  // board.
  hideTip();
  dayTip = DailyTips::createWithRewardType(dayRewards(day), daysLeft);
  engine::Vec2 at = dayButton(day).position();
  if (day == kCalendarDays - 1) at.y -= kLastTipBelow;
  dayTip->setPosition(at);
  board_->addChild(dayTip, kTipZ);
}

void Daily30Layer::hideTip() {
  if (!dayTip) return;
  dayTip->removeFromParent();
  dayTip = nullptr;
}

void Daily30Layer::claim() {
  // Asked again here, since init's answer dates from the opening.
  if (!CommonTool::isDaily30Ready()) return;
  closeButton->setTouchEnabled(false);
  AchievementSystem::getInstance()->addAchievement(ACHIEVE_LOGIN, 1);
  // Read before the count moves on below: a count of 38 gives day 8, the 9th, and its chest.
  int day = kContinue30Day.get() % kCalendarDays;
  claimedThisOpening = true;

  // The reward popup holds the day's grant from here on: a chest left unopened is paid as the
  // calendar goes, whichever way it goes.
  if (isBigDay(day)) {
    addChild(GetRewardLayers::createWithType(dayRewards(day), REWARD_SHOW_CHEST), kRewardZ);
    // A chest day can be left by the close button too. On other days the button stays locked, and
    // the calendar goes when the reward popup closes.
    closeButton->setTouchEnabled(true);
  } else {
    GetReward coins = dayRewards(day).front();
    addChild(GetRewardLayers::createWithType(static_cast<REWARD_TYPE>(coins.type), coins.count,
                                             REWARD_SHOW_CORNER),
             kRewardZ);
  }
  // Registered here and not in init, so that a kLibaoClose posted before a claim doesn't close the
  // calendar.
  engine::NotificationCenter::instance().observe(this, std::string(kLibaoClose),
                                                 [this](std::string_view notice) { close(notice); });

  kContinue30Day.add(1);
  keys::kThirtyDaySignIn.claim();
  claimButton->setVisible(false);
  claimButton->setTouchEnabled(false);
  SDKUtil::getInstance().addUserEvent("event", "30daily_get");
}

void Daily30Layer::close(std::string_view) {
  // Stops listening first, so that a second notice can't start the closing again; choose() then
  // decides whether this way out may go on.
  engine::NotificationCenter::instance().remove(this, kLibaoClose);
  if (!choose()) return;
  timeline().play(kCloseFrames.from, kCloseFrames.to, false);
  playSound(kPopupCloseSound);
  after(kCloseSeconds, [this] {
    // Keeps the calendar alive to the end of the callback, as removeFromParent may release the
    // last other reference.
    engine::Ref<engine::Node> keep = engine::refOf<engine::Node>(this);
    int highest = sdk_keys::kHighestLevel.get();
    // A highest level of 12 opens level 13; from 400 on there is no next level to offer. The popup
    // goes onto the parent before the calendar leaves it, because parent() is needed for that.
    if (highest < kLastLevel && parent()) {
      parent()->addChild(StartLayer::createWithLevel(highest + 1), StartLayer::kZ, StartLayer::kMapTag);
    }
    removeFromParent();
  });
}

void Daily30Layer::closeWithButton() {
  closeButton->setTouchEnabled(false);
  // The qualifier is needed: close(std::string_view) in this class hides the base's close().
  Popup::close();
  // Past this point a day was claimed, which with this button means a chest day, as claim leaves
  // it locked on the others.
  if (!claimedThisOpening) return;
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.addInterstitialEvent(AD_GIFT);
  sdk.addUserEvent("event", "interstitial_daily30_request");
  if (sdk.hasInters()) sdk.addUserEvent("event", "interstitial_daily30_show");
}

// Takes down the bottom banner and the claim's observer whichever way the calendar leaves;
// removing the observer matters because it holds a bare pointer to this popup.
void Daily30Layer::onExit() {
  SDKUtil::getInstance().hideBanner(BANNER_BOTTOM);
  engine::NotificationCenter::instance().remove(this, kLibaoClose);
  BaseLayer::onExit();
}

}  // namespace quintaro
