#pragma once

#include <array>
#include <string_view>

#include "core/services/stored_key.h"

/// The shop's eight discounted deals. Their discount, stock and currency are stored, and drawn
/// again every eight hours of the life clock or on a paid refresh; prices and counts are fixed.
namespace quintaro {

/// One deal slot as the shop shows and sells it.
struct ShopGoods {
  /// Price of one unit in diamonds.
  int diamondPrice = 0;
  /// Price of one unit in coins.
  int coinPrice = 0;
  /// Price factor in tenths, 6 to 10 (10 is no discount).
  int discount = 10;
  /// Units in the slot.
  int count = 0;
  /// What the slot grants, a reward type.
  int rewardType = 0;
  bool inStock = true;
  /// Paid in coins, else in diamonds.
  bool paidInCoins = false;

  /// What the slot costs in its currency: each unit is discounted on its own, in whole units.
  int cost() const;
};

/// Reward types the deals grant.
namespace reward {
inline constexpr int kCoins = 0;
inline constexpr int kColourBall = 1;
inline constexpr int kVineBall = 2;
inline constexpr int kBomb = 3;
inline constexpr int kLittleBomb = 8;
inline constexpr int kTenShots = 9;
inline constexpr int kThreeBallBox = 10;
}  // namespace reward

/// A slot's fixed columns and the key of its stored discount.
struct DealSlot {
  StoredInt discount;
  int diamondPrice = 0;
  int coinPrice = 0;
  int count = 0;
  int rewardType = 0;
};

inline constexpr int kUndiscounted = 10;
inline constexpr int kLowestDiscount = 6;

/// In the order the shop shows them. Slots 0 and 1 are coin packs of `count` x 10000 coins.
inline constexpr std::array kDealSlots{
    DealSlot{{"money10000Inform", kUndiscounted}, 500, 0, 1, reward::kCoins},
    DealSlot{{"money30000Inform", kUndiscounted}, 500, 0, 3, reward::kCoins},
    DealSlot{{"vinepropInform", kUndiscounted}, 100, 2000, 3, reward::kVineBall},
    DealSlot{{"threeballpropInform", kUndiscounted}, 50, 1000, 3, reward::kThreeBallBox},
    DealSlot{{"tensteppropInform", kUndiscounted}, 88, 1760, 3, reward::kTenShots},
    DealSlot{{"littlebombpropInform", kUndiscounted}, 50, 1000, 3, reward::kLittleBomb},
    DealSlot{{"bigbombpropInform", kUndiscounted}, 75, 1500, 3, reward::kBomb},
    DealSlot{{"colorpropInform", kUndiscounted}, 50, 1000, 3, reward::kColourBall},
};

/// The discount keys a new draw fills, in the order of the draw; the stock and currency keys of the
/// same number go with each. The first three belong to life packs that no slot shows.
inline constexpr std::array<std::string_view, 11> kDrawnDiscounts{
    "life5propInform",   "life15propInform",     "life30propInform",  "threeballpropInform",
    "tensteppropInform", "littlebombpropInform", "bigbombpropInform", "colorpropInform",
    "vinepropInform",    "money10000Inform",     "money30000Inform",
};

/// "propBuy%d": the slot can still be bought. The shop reads it with the default false.
inline constexpr StoredBoolFamily kDealInStock{"propBuy", "", true};
/// "propiscoin%d": the slot is paid in coins.
inline constexpr StoredBoolFamily kDealInCoins{"propiscoin", "", false};

/// Draws new deals from the shared generator: a discount from 6 to 10, in stock, and a coin flip for
/// the currency, for each of `kDrawnDiscounts`.
void drawDeals();
/// The eight slots from the fixed columns and the stored state.
std::array<ShopGoods, kDealSlots.size()> currentDeals();

}  // namespace quintaro
