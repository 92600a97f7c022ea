// The gates in front of the advertisements: each reads its stored keys at the moment of the request,
// in order, and drops the request at the first that fails.

#include "engine/base/log.h"
#include "sdk/sdk_interface.h"
#include "sdk/sdk_keys.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

/// The highest level won must be at least this for any advertisement.
constexpr int kFirstLevelWithAds = 6;
/// The only kind of native advertisement that is ever closed.
constexpr int kNativeKind = 4;

using namespace sdk_keys;

bool farEnough() {
  return kHighestLevel.get() >= kFirstLevelWithAds;
}

}  // namespace

void SDKUtil::addBannerEvent(VorelAdType) {
  if (kAdsOn.get() && kBannerControl.get() != 0 && farEnough()) SDKInterface::showBanner();
}

void SDKUtil::hideBanner(BannerType) {
  if (farEnough() && kBannerControl.get() != 0 && !kRemoveAd.get() && !kFirstBuySuperSell.get()) {
    SDKInterface::hideBanner();
  }
}

void SDKUtil::addInterstitialEvent(VorelAdType placement) {
  if (!kAdsOn.get()) return;
  adInFlight = true;
  if (!farEnough()) return;
  engine::log::info("show inters ad!!!");
  SDKInterface::showInters(placementName(placement));
}

bool SDKUtil::hasInters() {
  return SDKInterface::hasInters();
}

void SDKUtil::addNativeEvent(VorelAdType placement, std::string_view text) {
  if (kAdsOn.get() && farEnough()) SDKInterface::showNative(placement, text);
}

void SDKUtil::hideNative(VorelAdType placement) {
  if (placement == AD_MAIN || farEnough()) SDKInterface::closeAd(kNativeKind);
}

bool SDKUtil::hasNative(VorelAdType placement) {
  return farEnough() && SDKInterface::hasNative(placementName(placement));
}

}  // namespace quintaro
