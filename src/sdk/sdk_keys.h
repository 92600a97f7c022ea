#pragma once

#include "core/services/stored_key.h"

/// The stored keys that the facade reads; it writes only `kAdsOn`. The remote settings are written by
/// the Java side alone, and their defaults hold until it does.
namespace quintaro::sdk_keys {

/// Advertisements are on; a purchase of any goods but the diamond pack and the newcomer pack turns
/// them off for good.
inline constexpr StoredBool kAdsOn{"ishavead", true};
/// While off there is no store, and every purchase succeeds at once.
inline constexpr StoredBool kStoreOn{"isbubutton", true};
/// The highest level won.
inline constexpr StoredInt kHighestLevel{"CURR_LEVEL", 0};
/// Remote settings: banners come and go only while this is not 0.
inline constexpr StoredInt kBannerControl{"banner_control", 0};
/// Remote settings: while either is set a banner, once shown, stays.
inline constexpr StoredBool kRemoveAd{"removeAd", false};
inline constexpr StoredBool kFirstBuySuperSell{"FirstBuySuperSell", false};

}  // namespace quintaro::sdk_keys
