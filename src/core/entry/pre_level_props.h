#pragma once

#include <array>
#include <string_view>

#include "core/services/shop_deals.h"
#include "core/services/stored_key.h"

/// The four props a player may take into a level from the pre-level popup, by index: the
/// three-ball change, the little bomb first, ten more shots and the colour ball first. Each has a
/// slot on the popup that opens at a level, and an offer for when none is left.
namespace quintaro {

inline constexpr int kPreLevelPropCount = 4;

struct PreLevelProp {
  StoredInt count;
  /// The slot's frame and its button in the popup's step panel.
  std::string_view frame;
  std::string_view button;
  /// The slot opens once "CURR_LEVEL" + 1 reaches this level.
  int unlockLevel;
  /// What the purchase popup sells when the count is 0.
  ShopGoods offer;
};

/// The slot of prop `index` (0 to 3).
const PreLevelProp& preLevelProp(int index);

/// Tags of a slot's parts: the button carries the index, its buy and taken marks 100 and 200 more,
/// and the frame 300 more.
inline constexpr int kBuyMarkTag = 100;
inline constexpr int kTakenMarkTag = 200;
inline constexpr int kSlotFrameTag = 300;

}  // namespace quintaro
