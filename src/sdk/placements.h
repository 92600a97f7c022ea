#pragma once

#include <array>
#include <string_view>

namespace quintaro {

/// Where an advertisement or a rewarded video is shown; each number has the placement text that the
/// Java side receives with interstitial, native and video requests (banners send none). The name is
/// an old one: it is the advertisement placement.
enum VorelAdType : int {
  AD_SWITCHIN = 0,
  AD_PAY = 1,
  AD_SPLASH = 2,
  AD_EXIT = 3,
  AD_HOME = 4,
  AD_MAIN = 5,
  AD_PAUSE = 6,
  AD_SUCCESS = 7,
  AD_FAILED = 8,
  AD_GIFT = 9,
  AD_MINIGAME = 10,
  AD_RELIVE = 11,
  AD_RESTART = 12,
  AD_FREE = 13,
  AD_LIVE = 14,
  AD_TASK = 15,
  AD_SETTING = 16,
  AD_SHOP = 17,
  AD_STEP = 18,
  AD_DOUBLECOIN = 19,
  AD_SKILLENERGY = 20,
};

/// The placement texts, by placement number.
constexpr std::array<std::string_view, 21> adPlacementNames{
    "switchin", "pay",    "splash",  "exit",     "home",   "main",       "pause",
    "success",  "failed", "gift",    "minigame", "relive", "restart",    "free",
    "live",     "task",   "setting", "shop",     "step",   "doublecoin", "skillenergy",
};

/// The text of a placement; a number outside the table has none.
constexpr std::string_view placementName(VorelAdType placement) {
  const auto index = static_cast<size_t>(placement);
  return index < adPlacementNames.size() ? adPlacementNames[index] : std::string_view{};
}

/// Which banner `SDKUtil::hideBanner` hides; callers pass 0 and the Java side hides the one banner.
enum BannerType : int {
  BANNER_BOTTOM = 0,
};

}  // namespace quintaro
