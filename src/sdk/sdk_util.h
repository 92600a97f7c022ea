#pragma once

#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "sdk/placements.h"
#include "sdk/target_callback.h"

namespace engine::ui {
class Layout;
}

namespace quintaro {

/// The number of the screen that asked for the current rewarded video. A screen stores its own in
/// `SDKUtil::videoRequester` just before it asks, and acts on "VideoCallback" only while the field
/// still holds it. 3 is kept for a video kind that no screen offers.
enum VideoRequester : int {
  VIDEO_REQ_FREE_DIAMONDS = 0,
  VIDEO_REQ_PET_SKILL = 1,
  VIDEO_REQ_REVIVE = 2,
  VIDEO_REQ_PROP_STEPS = 3,
  VIDEO_REQ_RETRY = 4,
  VIDEO_REQ_LIVES = 5,
  VIDEO_REQ_SHOP_DIAMONDS = 6,
  VIDEO_REQ_SPIN = 7,
  VIDEO_REQ_START = 8,
  VIDEO_REQ_WIN_COINS = 9,
  VIDEO_REQ_THREE_STEPS = 10,
};

/// The notification posted, with no payload, when a rewarded video was watched to the end.
inline constexpr std::string_view kVideoCallback = "VideoCallback";

/// The one door from the screens to the Java side: rewarded videos and store purchases behind a
/// waiting overlay, advertisements behind their gates, analytics, and the answers that come back
/// through the native callbacks. It also holds a few flags that screens share.
///
/// Everything here runs on the frame-loop thread; the native callbacks hand their answers over to
/// it. Each kind of callback keeps its own object, weakly: an answer for a popup that has closed
/// runs nothing, and never reaches a popup that asked for something else.
class SDKUtil {
 public:
  static SDKUtil& getInstance();

  // --- Shared flags ------------------------------------------------------------------------------
  /// The screen that asked for the current video (VideoRequester).
  int videoRequester = 0;
  /// Revive offers opened since the process started.
  int reviveOfferCount = 0;
  /// A video, a purchase or (while advertisements are on) an interstitial was asked for since the
  /// last return from the background; that return then shows no interstitial of its own.
  bool adInFlight = false;
  /// Set on going to the background, tested and cleared on the return.
  bool wentToBackground = false;
  /// The title screen shows the update prompt once while this is set.
  bool updatePromptPending = true;

  // --- Rewarded videos ---------------------------------------------------------------------------
  /// Asks for a rewarded video behind the waiting overlay. The video's end does not run `callback`:
  /// a watched video posts "VideoCallback". `callback` runs only on the market answer, so the game's
  /// offers pass none and grant their reward on "VideoCallback" with their own requester number: a
  /// market answer is no watched video. The trailing flag of the second form is not used.
  template <class T>
  void playVideo(T* target, Member<T, void()> callback, VorelAdType placement, bool = false) {
    marketCallback_ = TargetCallback<void()>(target, callback);
    requestVideo(placement);
  }
  bool hasVideo();
  /// The video's answer: 1 when it was watched to the end.
  void getVideoResult(int result);

  // --- Store purchases ---------------------------------------------------------------------------
  /// Asks the store for goods at `price` US dollars, behind the waiting overlay. A successful answer
  /// runs `callback(goodsId, 1)` once for this request, while `target` lives. While the stored flag
  /// "isbubutton" is off there is no store: the purchase succeeds before this returns.
  template <class T>
  void payforMoney(T* target, Member<T, bool(int goodsId, int ok)> callback, float price, int goodsId,
                   std::string_view name, std::string_view description) {
    purchaseCallback_ = TargetCallback<bool(int, int)>(target, callback);
    requestPurchase(price, goodsId, name, description);
  }
  /// The store's answer: 1 when the purchase succeeded.
  void OnGetBuyResponse(int result, int goodsId);

  // --- Other answers of the Java side ------------------------------------------------------------
  /// Runs the callback of the last video request.
  void OnGotoMarket();
  /// Runs the has-advertisement callback once, then forgets it.
  void OnGetHasResponse(int first, int second);
  void OnIsOpenResponse(const std::string& key, int value);
  void OnCDKResponse(const std::string& text);

  template <class T>
  void setHasAdCallback(T* target, Member<T, bool(int, int)> callback) {
    hasAdCallback_ = TargetCallback<bool(int, int)>(target, callback);
  }
  template <class T>
  void setSwitchCallback(T* target, Member<T, bool(const std::string& key, int value)> callback) {
    switchCallback_ = TargetCallback<bool(const std::string&, int)>(target, callback);
  }
  template <class T>
  void setRedemptionCallback(T* target, Member<T, void(const std::string& text)> callback) {
    redemptionCallback_ = TargetCallback<void(const std::string&)>(target, callback);
  }

  // --- Pass-through calls ------------------------------------------------------------------------
  void hasSignIn(int day);
  /// Milliseconds until the lives are full.
  void setLifeTime(int milliseconds);
  void closeAd(int kind);
  /// The exit dialog.
  void gameOut();
  bool isUpDate();
  void FacebookShare(int pet);
  /// Every level is open on this build.
  bool isAllCheckpointOpen() { return true; }

  // --- Advertisements, behind their gates --------------------------------------------------------
  void addBannerEvent(VorelAdType placement);
  void hideBanner(BannerType banner);
  void addInterstitialEvent(VorelAdType placement);
  bool hasInters();
  void addNativeEvent(VorelAdType placement, std::string_view text);
  void hideNative(VorelAdType placement);
  bool hasNative(VorelAdType placement);

  // --- Analytics: fire and forget ----------------------------------------------------------------
  void addUserEvent(std::string_view category, std::string_view name);
  void startLevel(int level);
  void finishLevel(int level);
  void failLevel(int level);
  void FirebaselogEvent(std::string_view name, std::string_view first, std::string_view second,
                        std::string_view third);
  void FireNewEvent(std::string_view name, std::string_view parameter, int value);
  void FireShopEvent(std::string_view name, int first, int second, int third);
  void FireEarnCurrency(std::string_view what, int amount);
  void FireSpendCurrency(std::string_view what, std::string_view currency, int amount);

  /// The waiting overlay on screen, or null.
  engine::ui::Layout* waitingOverlay() const { return waitingOverlay_.lock().get(); }

 private:
  SDKUtil() = default;
  void requestVideo(VorelAdType placement);
  void requestPurchase(float price, int goodsId, std::string_view name, std::string_view description);
  void purchased(int goodsId);
  void showOverlay();
  void removeOverlay();

  TargetCallback<void()> marketCallback_;
  TargetCallback<bool(int, int)> purchaseCallback_;
  TargetCallback<bool(int, int)> hasAdCallback_;
  TargetCallback<bool(const std::string&, int)> switchCallback_;
  TargetCallback<void(const std::string&)> redemptionCallback_;
  /// Owned by its scene, which may go first.
  engine::Weak<engine::ui::Layout> waitingOverlay_;
};

}  // namespace quintaro
