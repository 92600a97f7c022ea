#pragma once

#include "core/services/stored_key.h"
#include "core/shop/gifts/gift_keys.h"

/// Stored keys that the map's bars read and write.
namespace quintaro::bar_keys {

/// The slot machine's button has been shown by the post-win chain; it stays for good.
inline constexpr StoredBool kSpinButtonVisible{"Spin_Button_Visible", false};
/// The slot machine is part of this build; written at every start.
inline constexpr StoredBool kLittleGame{"islittle_game", true};
using gift_keys::kNewcomerPackOnSale;

}  // namespace quintaro::bar_keys
