/*
 * Carries requests from the screens to the Java calls and brings the answers back to the screen
 * that asked. A video or purchase request sets `adInFlight` and puts up the overlay before
 * anything else; its answer takes the overlay down, then posts a notification or runs the stored
 * callback. The class's templates store that callback before they call in here, because with the
 * store off a purchase completes inside the request. The analytics methods fill in fixed values or
 * turn numbers into text, then pass them on.
 */
#include "sdk/sdk_util.h"

#include <fmt/format.h>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "sdk/sdk_interface.h"
#include "sdk/sdk_keys.h"

namespace quintaro {
namespace {

/// Goods that leave advertisements on when bought.
constexpr int kDiamondPackGoods = 4;
constexpr int kNewcomerPackGoods = 13;
constexpr int kAnswerOk = 1;

constexpr int kOverlayZ = 100;
constexpr int kSpinnerZ = 100;
constexpr uint8_t kOverlayOpacity = 100;
constexpr float kOverlaySeconds = 5;
constexpr float kSpinnerTurnSeconds = 3;
constexpr engine::Vec2 kSpinnerAt{0.5f, 0.6f};  // of the visible size

std::string decimal(int value) {
  return fmt::format("{}", value);
}

}  // namespace

SDKUtil& SDKUtil::getInstance() {
  static SDKUtil instance;
  return instance;
}

void SDKUtil::requestVideo(VorelAdType placement) {
  adInFlight = true;
  showOverlay();
  SDKInterface::showVideo(placementName(placement));
}

bool SDKUtil::hasVideo() {
  return SDKInterface::hasVideo();
}

void SDKUtil::getVideoResult(int result) {
  removeOverlay();
  // Any result but 1 stops here with the overlay already gone and nothing posted, so the screen
  // that asked gets no sign to grant a reward.
  if (result != kAnswerOk) {
    engine::log::info("fail");
    return;
  }
  engine::NotificationCenter::instance().post(kVideoCallback);
}

void SDKUtil::requestPurchase(float price, int goodsId, std::string_view name, std::string_view description) {
  adInFlight = true;
  showOverlay();
  if (sdk_keys::kStoreOn.get()) {
    SDKInterface::payforMoney(price, decimal(goodsId), name, description);
    return;
  }
  // With the store off, the purchase takes the same path as a successful answer, but at once: the
  // caller's callback runs before its own `payforMoney` call returns.
  removeOverlay();
  purchased(goodsId);
}

void SDKUtil::OnGetBuyResponse(int result, int goodsId) {
  removeOverlay();
  if (result != kAnswerOk) {
    engine::log::info("fail");
    return;
  }
  purchased(goodsId);
}

void SDKUtil::purchased(int goodsId) {
  // Goods 4 and 13 leave the flag as it is, while goods 7, for example, clear it. This comes
  // before the callback, so it holds even when the popup that asked has closed, and a callback
  // that reads the flag sees the new value.
  if (goodsId != kDiamondPackGoods && goodsId != kNewcomerPackGoods) {
    sdk_keys::kAdsOn.set(false);
  }
  // Taken before it runs, so that a repeated answer grants nothing and the callback may start
  // another purchase.
  const TargetCallback<bool(int, int)> callback = std::move(purchaseCallback_);
  // A moved-from `std::function` is left in an unspecified state, so the member is emptied
  // explicitly. Doing it after `run` would wipe a callback stored by a purchase that the callback
  // itself starts.
  purchaseCallback_.reset();
  callback.run(goodsId, kAnswerOk);
}

void SDKUtil::OnGotoMarket() {
  // Unlike the purchase callback, this one is not taken out: a second market answer runs it again,
  // until the next `playVideo` replaces it.
  marketCallback_.run();
}

void SDKUtil::OnGetHasResponse(int first, int second) {
  // Taken out before it runs, as in `purchased`, so the callback may register a new one without
  // losing it to the reset.
  const TargetCallback<bool(int, int)> callback = std::move(hasAdCallback_);
  hasAdCallback_.reset();
  callback.run(first, second);
}

void SDKUtil::OnIsOpenResponse(const std::string& key, int value) {
  switchCallback_.run(key, value);
}

void SDKUtil::OnCDKResponse(const std::string& text) {
  redemptionCallback_.run(text);
}

void SDKUtil::showOverlay() {
  // An overlay left from an earlier request goes first, because `waitingOverlay_` can track only
  // one.
  removeOverlay();
  engine::Scene* scene = engine::Director::instance().runningScene();
  // Without a running scene there is nothing to cover; the request itself still goes ahead.
  if (!scene) return;
  const engine::Size visible = engine::Director::instance().visibleSize();
  auto overlay = engine::ui::Layout::create();
  overlay->setContentSize(visible);
  overlay->setBackgroundColor({0, 0, 0}, kOverlayOpacity);
  overlay->setTouchEnabled(true);
  auto spinner = engine::Sprite::create("loading_video.png");
  // On a visible size of 800 by 1280 this puts the spinner at (400, 768).
  spinner->setPosition(visible.width * kSpinnerAt.x, visible.height * kSpinnerAt.y);
  spinner->runAction(engine::repeatForever(engine::rotateBy(kSpinnerTurnSeconds, 360)));
  overlay->addChild(spinner, kSpinnerZ);
  scene->addChild(overlay, kOverlayZ);
  // Takes the overlay down after five seconds when no answer has come. This doesn't cancel the
  // request: a later answer still posts its notification or runs its callback.
  overlay->after(kOverlaySeconds, [this] { removeOverlay(); });
  waitingOverlay_ = overlay;
}

void SDKUtil::removeOverlay() {
  // The scene owns the overlay and may have gone with it, so the handle is locked before use.
  // Calling this with no overlay up does nothing.
  if (auto overlay = waitingOverlay_.lock()) overlay->removeFromParent();
  waitingOverlay_.reset();
}

void SDKUtil::hasSignIn(int day) {
  SDKInterface::hasSignIn(day);
}

void SDKUtil::setLifeTime(int milliseconds) {
  SDKInterface::setLifeTime(milliseconds);
}

void SDKUtil::closeAd(int kind) {
  SDKInterface::closeAd(kind);
}

void SDKUtil::gameOut() {
  SDKInterface::gameOut();
}

bool SDKUtil::isUpDate() {
  return SDKInterface::isUpDate();
}

void SDKUtil::FacebookShare(int pet) {
  SDKInterface::FacebookShare(pet);
}

void SDKUtil::addUserEvent(std::string_view category, std::string_view name) {
  SDKInterface::umUserEvent(category, name, 1, 0.0, 0);
}

void SDKUtil::startLevel(int level) {
  SDKInterface::startLevel(decimal(level));
}

void SDKUtil::finishLevel(int level) {
  SDKInterface::finishLevel(decimal(level));
}

void SDKUtil::failLevel(int level) {
  SDKInterface::failLevel(decimal(level));
}

void SDKUtil::FirebaselogEvent(std::string_view name, std::string_view first, std::string_view second,
                               std::string_view third) {
  SDKInterface::firebaselogEvent(name, first, second, third);
}

void SDKUtil::FireNewEvent(std::string_view name, std::string_view parameter, int value) {
  FirebaselogEvent(name, parameter, decimal(value), "");
}

void SDKUtil::FireShopEvent(std::string_view name, int first, int second, int third) {
  FirebaselogEvent(name, decimal(first), decimal(second), decimal(third));
}

void SDKUtil::FireEarnCurrency(std::string_view what, int amount) {
  FirebaselogEvent("earn_virtual_currency", what, decimal(amount), "");
}

void SDKUtil::FireSpendCurrency(std::string_view what, std::string_view currency, int amount) {
  // The amount is the third text here but the second in `FireEarnCurrency`, since the currency
  // takes the second place.
  FirebaselogEvent("spend_virtual_currency", what, currency, decimal(amount));
}

}  // namespace quintaro
