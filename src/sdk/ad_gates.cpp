// The gates in front of the advertisements: each reads its stored keys at the moment of the request,
// in order, and drops the request at the first that fails.

#include "engine/base/log.h"
#include "engine/store/store.h"
#include "sdk/sdk_interface.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

/// The highest level won must be at least this for any advertisement.
constexpr int kFirstLevelWithAds = 6;
/// The only kind of native advertisement that is ever closed.
constexpr int kNativeKind = 4;

engine::Store& store() {
  return engine::Store::current();
}

bool adsOn() {
  return store().getBool("ishavead", true);
}

bool farEnough() {
  return store().getInt("CURR_LEVEL", 0) >= kFirstLevelWithAds;
}

/// A remote setting.
bool bannersControlled() {
  return store().getInt("banner_control", 0) != 0;
}

}  // namespace

void SDKUtil::addBannerEvent(VorelAdType) {
  if (adsOn() && bannersControlled() && farEnough()) SDKInterface::showBanner();
}

void SDKUtil::hideBanner(BannerType) {
  // Remote settings that keep a banner up once it shows.
  if (farEnough() && bannersControlled() && !store().getBool("removeAd", false) &&
      !store().getBool("FirstBuySuperSell", false)) {
    SDKInterface::hideBanner();
  }
}

void SDKUtil::addInterstitialEvent(VorelAdType placement) {
  if (!adsOn()) return;
  adInFlight = true;
  if (!farEnough()) return;
  engine::log::info("show inters ad!!!");
  SDKInterface::showInters(placementName(placement));
}

bool SDKUtil::hasInters() {
  return SDKInterface::hasInters();
}

void SDKUtil::addNativeEvent(VorelAdType placement, std::string_view text) {
  if (adsOn() && farEnough()) SDKInterface::showNative(placement, text);
}

void SDKUtil::hideNative(VorelAdType placement) {
  if (placement == AD_MAIN || farEnough()) SDKInterface::closeAd(kNativeKind);
}

bool SDKUtil::hasNative(VorelAdType placement) {
  return farEnough() && SDKInterface::hasNative(placementName(placement));
}

}  // namespace quintaro
