/*
 * Runs one gift popup from opening to leaving. Setup shows the nodes of the kind, starts its
 * countdown if it has one and wires the buttons. A tap on the buy button either claims a free gift
 * at once or asks the store, whose answer comes back to buySuccessCallBack. Grants and ended
 * countdowns leave through removeSelf, which animates and then does what follows the kind; the
 * close button leaves through closeNow, without animation. The opener must set gameLevel after
 * creation, since the ways out read it to tell a level from the map.
 */
#include "core/shop/gifts/gifts_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/day_keys.h"
#include "core/services/life_system.h"
#include "core/shop/gifts/gift_keys.h"
#include "core/shop/goods_catalogue.h"
#include "core/ui/get_reward_layers.h"
#include "core/ui/loading_layers.h"
#include "core/ui/screen_routes.h"
#include "core/ui/touch_blocker.h"
#include "engine/animation/armature.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "sdk/sdk_keys.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/Libao-4daoju.csb";
constexpr FrameRange kOpenFrames{0, 30};
constexpr FrameRange kCloseFrames{185, 205};
// removeSelf waits this long after starting the close range before it removes the popup.
constexpr float kCloseSeconds = 0.5f;

constexpr std::string_view kCountdownTimer = "timeJump";
/// The free newcomer gift is on offer for the first two days of play.
constexpr int kNewcomerFreeSeconds = 172800;
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kNewcomerLongHours = 31;

/// The small newcomer pack's badge and the other price's look.
constexpr std::string_view kHotBadge = "CSBs/Libao2/hot.png";
constexpr std::string_view kOtherPriceBadge = "CSBs/Libao2/hot2.png";
constexpr std::string_view kOtherPricePanel = "CSBs/Libao2/1yuantehui2.png";
constexpr engine::Vec2 kBadgeAt{146, 130};

constexpr std::string_view kFinger = "shouzhi";
constexpr int kFingerZ = 9999;

/// The newcomer pack bought after the small one sells for 6 s of celebration, then goes.
constexpr float kNewcomerSmallStay = 6;
constexpr std::string_view kNewcomerBought = "6YUAN_BUY";

/// The level starts again for this many life points once a pack is bought in it.
constexpr int kRestartLives = 5;
constexpr float kRestartPause = 0.5f;
constexpr float kCurtainSeconds = 1;
// One above GiftsLayer::kLevelZ, so the curtain also covers a popup on the game screen.
constexpr int kCurtainZ = 200001;
constexpr int kLevelsPerChapter = 40;
/// The pre-level popup that follows a free gift on the map.
constexpr int kPreLevelZ = 10000;
constexpr int kPreLevelTag = 1;
constexpr int kLastLevelWithNext = 399;
/// The lose popup, when a pack offered at the end of a level is closed.
constexpr int kLoseZ = 90000;
constexpr int kLoseTag = 0;

/// The daily sales' names in the analytics events.
std::string_view dailySaleName(int kind) {
  // Indexed from GIFT_LIMITED_1, so only kinds 8 to 11 may come here; the callers test isDailySale
  // first. Kind 9 gives index 1, "Time limit sale3.99".
  constexpr std::array<std::string_view, 4> kNames{"Time limit sale1.99", "Time limit sale3.99",
                                                   "Time limit sale7.99", "Time limit sale14.99"};
  return kNames[kind - GIFT_LIMITED_1];
}

// With minutes and secs this splits a count that is not negative: 3725 gives 1, 2 and 5.
int hours(int seconds) {
  return seconds / kSecondsPerHour;
}
int minutes(int seconds) {
  return seconds % kSecondsPerHour / 60;
}
int secs(int seconds) {
  return seconds % 60;
}

/// The countdown as it first shows: hours from an hour on, else minutes and seconds unpadded.
std::string openingText(int seconds) {
  // 3725 reads "1:02:05", while 125 reads "2:5".
  if (seconds >= kSecondsPerHour)
    return fmt::format("{}:{:02}:{:02}", hours(seconds), minutes(seconds), secs(seconds));
  return fmt::format("{}:{}", minutes(seconds), secs(seconds));
}

/// The countdown as it runs: the free gift's hours unpadded, the packs' padded.
std::string runningText(int seconds, bool paddedHours) {
  // 125 reads "02:05" for both styles; 3725 reads "01:02:05" padded and "1:02:05" unpadded.
  if (seconds < kSecondsPerHour) return fmt::format("{:02}:{:02}", minutes(seconds), secs(seconds));
  if (paddedHours) return fmt::format("{:02}:{:02}:{:02}", hours(seconds), minutes(seconds), secs(seconds));
  return fmt::format("{}:{:02}:{:02}", hours(seconds), minutes(seconds), secs(seconds));
}

bool hasCountdown(int kind) {
  // GIFT_LIMITED_DIAMONDS lies just past the daily sales, so it has no countdown.
  return kind == GIFT_NEWCOMER_FREE || kind == GIFT_NEWCOMER_SMALL || isDailySale(kind);
}

/// What the kind's buy button asks the store for.
int productOf(int kind) {
  // The remote setting picks the product of the small newcomer pack, matching the price that
  // showKind displays. Other kinds are shifted by 11: GIFT_LEVEL_PASS, 5, asks for product 16.
  if (kind == GIFT_NEWCOMER_SMALL && gift_keys::kGiftForNewValue.get() != 1) return goods::kNewcomerSmallAlt;
  return kind + kGiftGoodsOffset;
}

RewardBundle freeGrant(int kind) {
  // Every kind but the adventure gift falls to the second bundle, so the caller must already know
  // that the kind is free.
  if (kind == GIFT_ADVENTURE_FREE)
    return {{REWARD_PROP_BOMB_OUT, 1}, {REWARD_ZUAN, 18}, {REWARD_PROP_3BALLCHANGE, 1}};
  return {{REWARD_LIFE, 30}, {REWARD_ZUAN, 20}, {REWARD_PROP_3BALLCHANGE, 3}};
}

}  // namespace

engine::Ref<GiftsLayer> GiftsLayer::createWithType(GIFT_TYPE type) {
  auto gifts = engine::make<GiftsLayer>();
  // The result is null for a kind outside 0 to 12.
  if (!gifts->initWithType(type)) return nullptr;
  return gifts;
}

bool GiftsLayer::initWithType(GIFT_TYPE type) {
  // The kind indexes kGiftLooks later, so it is checked before anything is opened.
  if (type < 0 || type >= kGiftKinds) return false;
  giftType = type;
  openLayout(kLayout, {.open = kOpenFrames, .close = kCloseFrames, .closeDelay = kCloseSeconds});
  // showKind and addFinger use these nodes, so they are looked up before either runs.
  board_ = child("zhi");
  buyButton_ = button("Button_1");
  closeButton_ = layoutChild<engine::ui::Button>(layout(), "guanbi", child("Panel_1").get());
  onTap(*closeButton_, [this] { closeNow(); });
  // Without its close button, the adventure gift is left by claiming it.
  closeButton_->setVisible(giftType != GIFT_ADVENTURE_FREE);
  showKind();

  SDKUtil& sdk = SDKUtil::getInstance();
  if (giftType == GIFT_LUXURY) sdk.addUserEvent("event", "Luxury_sale_show");
  if (giftType == GIFT_NEWCOMER) sdk.addUserEvent("event", "Sparking_sale_show");
  startCountdown();
  addFinger();
  onTap(*buyButton_, [this] { buy(); });
  return true;
}

void GiftsLayer::showKind() {
  auto caidai = child("caidai");
  // All kinds are hidden before one is shown, because kinds share nodes: 2 and 3 both use the
  // title "xinshou", and hiding in the same pass as showing could cover the chosen one again.
  for (const GiftLook& look : kGiftLooks) {
    layoutChild<engine::Node>(layout(), look.panel, board_.get())->setVisible(false);
    layoutChild<engine::Node>(layout(), look.title, caidai.get())->setVisible(false);
    layoutChild<engine::Node>(layout(), look.price, buyButton_.get())->setVisible(false);
  }
  const GiftLook& shown = kGiftLooks[giftType];
  layoutChild<engine::Node>(layout(), shown.panel, board_.get())->setVisible(true);
  layoutChild<engine::Node>(layout(), shown.title, caidai.get())->setVisible(true);
  layoutChild<engine::Node>(layout(), shown.price, buyButton_.get())->setVisible(true);
  // startCountdown shows the one label that the kind needs, if any.
  for (std::string_view label : {"jishi", "jishi_2", "jishi_1"}) child(label)->setVisible(false);

  if (giftType != GIFT_NEWCOMER_SMALL) return;
  // Set before startCountdown runs, because secondsLeft measures the window with it.
  newcomerHours = gift_keys::kGiftForNewTime.get() == 1 ? 24 : kNewcomerLongHours;
  bool firstPrice = gift_keys::kGiftForNewValue.get() == 1;
  auto badge = engine::Sprite::create(firstPrice ? kHotBadge : kOtherPriceBadge);
  badge->setPosition(kBadgeAt);
  board_->addChild(badge);
  // The look table already names the 0.99 label for this kind; only the other price needs its
  // label and panel picture swapped.
  if (firstPrice) return;
  layoutChild<engine::Node>(layout(), "0.99", buyButton_.get())->setVisible(false);
  layoutChild<engine::Node>(layout(), "1.99", buyButton_.get())->setVisible(true);
  layoutChild<engine::Sprite>(layout(), shown.panel, board_.get())->setTexture(kOtherPricePanel);
}

// May be zero or negative once a newcomer window is over, so the callers clamp it before showing
// it.
int GiftsLayer::secondsLeft() const {
  int64_t now = CommonTool::getTime_t();
  if (giftType == GIFT_NEWCOMER_FREE)
    return kNewcomerFreeSeconds - CommonTool::getTimeDisparity(keys::kFirstPlayTime);
  if (giftType == GIFT_NEWCOMER_SMALL) {
    // Without a first play on record the window starts now.
    int64_t firstPlay = keys::kFirstPlayTime.get().value_or(now);
    // With a 24 hour window and a first play 10 hours ago, 86400 - 36000 leaves 50400 seconds.
    return static_cast<int>(firstPlay + static_cast<int64_t>(newcomerHours) * kSecondsPerHour - now);
  }
  // A clock 80000 seconds into its day leaves 6400. On the day boundary the result is 86400, not
  // 0, so a daily sale rolls over to the next day instead of running out.
  return static_cast<int>(kSecondsPerDay - now % kSecondsPerDay);
}

void GiftsLayer::startCountdown() {
  // For the other kinds countdown_ stays null and no timer is set, so timeJump never meets a
  // missing label.
  if (!hasCountdown(giftType)) return;
  std::string_view name = giftType == GIFT_NEWCOMER_FREE    ? "jishi"
                          : giftType == GIFT_NEWCOMER_SMALL ? "jishi_2"
                                                            : "jishi_1";
  countdown_ = child<engine::Label>(name);
  countdown_->setVisible(true);
  if (isDailySale(giftType)) {
    SDKUtil::getInstance().FirebaselogEvent("time_limit_sale_show", "type", dailySaleName(giftType), "");
  }
  // Written at once so the label is right before the first tick. A window that is already over
  // shows "0:0" until timeJump closes the popup.
  countdown_->setString(openingText(std::max(secondsLeft(), 0)));
  schedule(
      std::string(kCountdownTimer), [this](float dt) { timeJump(dt); }, 1);
}

void GiftsLayer::timeJump(float /*dt*/) {
  int left = secondsLeft();
  countdown_->setString(runningText(std::max(left, 0), giftType != GIFT_NEWCOMER_FREE));
  // Daily sales are left out because their count starts again at each day boundary.
  if ((giftType == GIFT_NEWCOMER_FREE && left <= 0) || (giftType == GIFT_NEWCOMER_SMALL && left < 1))
    removeSelf();
}

void GiftsLayer::addFinger() {
  auto finger = engine::Armature::create(kFinger);
  finger->setAnchor({0, 1});
  // The position is relative to the button's parent, so the finger has to be added to that same
  // parent.
  finger->setPosition(buyButton_->position());
  finger->play(0);
  buyButton_->parent()->addChild(finger, kFingerZ);
}

void GiftsLayer::buy() {
  if (isFreeGift(giftType)) {
    claimFree();
    return;
  }
  SDKUtil& sdk = SDKUtil::getInstance();
  if (giftType == GIFT_NEWCOMER) sdk.addUserEvent("event", "Sparking_sale_click");
  if (giftType == GIFT_LUXURY) sdk.addUserEvent("event", "Luxury_sale_click");
  if (isDailySale(giftType))
    sdk.FirebaselogEvent("time_limit_sale_click", "type", dailySaleName(giftType), "");
  // The choice is not taken here but in the store's answer, so a refused purchase leaves the popup
  // open to another choice.
  buyForMoney(this, &GiftsLayer::buySuccessCallBack, productOf(giftType));
}

void GiftsLayer::claimFree() {
  // A free gift is taken once: the button takes no second tap, even while the popup closes.
  if (!choose()) return;
  buyButton_->setTouchEnabled(false);
  // The reward popup is a child of this one, so this popup must stay until kLibaoClose reports
  // that the rewards were closed.
  addChild(GetRewardLayers::createWithType(freeGrant(giftType), REWARD_SHOW_CORNER), kLayoutZ);
  engine::NotificationCenter::instance().observe(this, std::string(kLibaoClose),
                                                 [this](std::string_view) { removeSelf(); });
  if (giftType == GIFT_ADVENTURE_FREE) {
    gift_keys::kAdventureGiftTaken.set(true);
    gift_keys::kFreeGiftTaken.set(true);
  } else {
    // From here on newcomerFreeGiftDue returns false, even inside the two day window.
    gift_keys::kNewcomerFreeTaken.set(true);
  }
}

bool GiftsLayer::buySuccessCallBack(int /*goodsId*/, int ok) {
  // A refusal changes no state, so a later success can still grant. True is returned only when the
  // pack was granted by this call.
  if (ok != 1 || isFreeGift(giftType)) return false;
  // A repeated answer grants nothing more; one that comes while the popup closes still grants.
  if (granted_) return false;
  granted_ = true;
  // The result is ignored on purpose: if the countdown ended first, removeSelf has already taken
  // the choice, and a paid pack must still be granted.
  choose();
  buyButton_->setTouchEnabled(false);
  SDKUtil& sdk = SDKUtil::getInstance();
  if (isDailySale(giftType))
    sdk.FirebaselogEvent("time_limit_sale_success", "type", dailySaleName(giftType), "");
  if (giftType == GIFT_LUXURY) sdk.addUserEvent("event", "Luxury_sale_success");

  // The grant follows the kind, not the id in the answer: the small newcomer pack is granted as 2
  // + 11 = 13 at either price.
  int product = giftType + kGiftGoodsOffset;
  if (giftType == GIFT_LIMITED_DIAMONDS) {
    // front() needs a bundle that is not empty, so the catalogue must hold a grant for product 12
    // + 11 = 23.
    RewardBundle diamonds = goodsGrant(product, GoodsSeller::GiftPopup);
    addChild(GetRewardLayers::createWithType(static_cast<REWARD_TYPE>(diamonds.front().type),
                                             diamonds.front().count, REWARD_SHOW_CORNER),
             kLayoutZ);
  } else {
    addChild(GetRewardLayers::createWithType(goodsGrant(product, GoodsSeller::GiftPopup), REWARD_SHOW_CORNER),
             kLayoutZ);
  }

  auto& notifications = engine::NotificationCenter::instance();
  if (giftType == GIFT_NEWCOMER_SMALL) {
    // The countdown keeps running during this stay and may close the popup sooner; leaving_ then
    // turns the later call into nothing.
    after(kNewcomerSmallStay, [this] { removeSelf(); });
  } else {
    notifications.observe(this, std::string(kLibaoClose), [this](std::string_view) { removeSelf(); });
  }
  if (giftType == GIFT_NEWCOMER_SMALL || giftType == GIFT_NEWCOMER) {
    // Stored before the post, so an observer that reads the flag finds the packs off sale.
    gift_keys::kNewcomerPackOnSale.set(false);
    notifications.post(kNewcomerBought);
  }
  // With the pack bought, the purchase popup waiting underneath is no longer returned to.
  removeHiddenPurchase();
  return true;
}

engine::Node* GiftsLayer::gameScreen() const {
  // The openers in a level add the popup to the game screen.
  return gameLevel != 0 ? parent() : nullptr;
}

void GiftsLayer::removeHiddenPurchase() {
  engine::Node* screen = gameScreen();
  if (!screen) return;
  if (auto hidden = screen->childByTag(kHiddenPurchaseTag)) hidden->removeFromParent();
}

void GiftsLayer::removeSelf() {
  // The timer, the closed reward popup and the delayed call can all arrive here; only the first
  // starts the closing, so what follows happens once.
  if (leaving_) return;
  leaving_ = true;
  // Takes the choice if nobody has, so a tap during the closing animation cannot claim or close as
  // well.
  choose();
  unschedule(kCountdownTimer);
  timeline().play(kCloseFrames.from, kCloseFrames.to, false);
  closeButton_->setTouchEnabled(false);
  after(kCloseSeconds, [this] {
    // The parent is read after the delay, since the popup may have been detached meanwhile.
    engine::Node* opener = parent();
    if (!opener) return;
    if (isFreeGift(giftType)) {
      // With 12 as the highest level, the popup for 13 opens. 399 still leads to 400; from 400 on
      // nothing follows.
      int highest = sdk_keys::kHighestLevel.get();
      if (highest <= kLastLevelWithNext)
        opener->addChild(preLevelPopup(highest + 1), kPreLevelZ, kPreLevelTag);
    } else if ((giftType == GIFT_PLAY_MORE || giftType >= GIFT_LIMITED_1) && gameLevel != 0) {
      // Reached for kinds 4 and 8 to 12 in a level. The other packs just leave the screen as it
      // is.
      restartLevel(*opener);
    }
    removeFromParent();
  });
}

void GiftsLayer::restartLevel(engine::Node& screen) const {
  // The level is bought back into: nothing on the board may be touched until it starts again.
  addTouchBlocker(screen);
  // Copied because this popup is removed right after the call, before either delay ends. For the
  // same reason the delays run on the screen and not on this node.
  int level = gameLevel;
  engine::Weak<engine::Node> weakScreen = engine::weakOf(&screen);
  screen.after(kRestartPause, [weakScreen, level] {
    auto live = weakScreen.lock();
    // The screen is held weakly and may be gone after the pause; then there is no restart.
    if (!live) return;
    // Levels count from 1 and chapters from 0: level 40 gives chapter 0 and level 41 gives 1.
    live->addChild(LoadingLayers::createWithType(LOADING_LEAVE, (level - 1) / kLevelsPerChapter), kCurtainZ);
    live->after(kCurtainSeconds, [level] {
      engine::Director::instance().replaceScene(levelLoadingScene(level));
      // Charged only together with the restart, so a screen that goes away during the first pause
      // costs no lives.
      LifeSystem::getInstance()->addLife(-kRestartLives);
    });
  });
}

void GiftsLayer::closeNow() {
  // Refused once a gift was claimed, a pack granted or the closing begun, so the lose popup cannot
  // open on top of those.
  if (!choose()) return;
  if (engine::Node* screen = gameScreen()) {
    // These two packs go back to the purchase popup hidden beneath them; the other kinds go on to
    // the lose popup.
    if (giftType == GIFT_LEVEL_PASS || giftType == GIFT_LUXURY) {
      if (auto hidden = screen->childByTag(kHiddenPurchaseTag)) hidden->setVisible(true);
    } else {
      screen->addChild(losePopup(), kLoseZ, kLoseTag);
    }
  }
  // Comes last because gameScreen finds the screen through parent().
  removeFromParent();
}

void GiftsLayer::onExit() {
  // The observer's callback holds a plain pointer to this popup, so it must not outlast its time
  // on the scene.
  engine::NotificationCenter::instance().remove(this, kLibaoClose);
  BaseLayer::onExit();
}

bool newcomerFreeGiftDue() {
  int sinceFirstPlay = CommonTool::getTimeDisparity(keys::kFirstPlayTime);
  // Both ends count: 86400 and 172800 seconds are due, 86399 and 172801 are not.
  return sinceFirstPlay >= kSecondsPerDay && sinceFirstPlay <= kNewcomerFreeSeconds &&
         !gift_keys::kNewcomerFreeTaken.get();
}

}  // namespace quintaro
