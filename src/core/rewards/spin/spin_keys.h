#pragma once

#include "core/services/stored_key.h"

namespace quintaro::spin_keys {

/// Remote setting: at 1 the slot machine's close asks for an interstitial (from level 6 on).
inline constexpr StoredInt kCloseInterstitial{"Spin", 0};

}  // namespace quintaro::spin_keys
