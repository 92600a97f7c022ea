/*
 * Draws random discounts, stock marks and payment kinds into the store and builds the shop's goods
 * from them. currentDeals joins the stored draw with the fixed prices, counts and rewards of the
 * slots on each call, so it shows the latest draw.
 */
#include "core/services/shop_deals.h"

#include "engine/base/random.h"

namespace quintaro {
namespace {

// The first coin pack is always offered and the second never, whatever the store holds.
constexpr size_t kAlwaysOffered = 0;
constexpr size_t kNeverOffered = 1;

}  // namespace

int ShopGoods::cost() const {
  int unit = paidInCoins ? coinPrice : diamondPrice;
  // The discount is applied to one unit and rounded down before multiplying, so the total is a
  // whole multiple of the unit price.
  return count * (unit * discount / kUndiscounted);
}

void drawDeals() {
  for (size_t n = 0; n < kDrawnDiscounts.size(); ++n) {
    StoredInt discount{kDrawnDiscounts[n], kUndiscounted};
    discount.set(engine::random::integer(kLowestDiscount, kUndiscounted));
    kDealInStock.set(static_cast<int>(n), true);
    kDealInCoins.set(static_cast<int>(n), engine::random::integer(0, 1) == 1);
  }
}

std::array<ShopGoods, kDealSlots.size()> currentDeals() {
  std::array<ShopGoods, kDealSlots.size()> goods;
  for (size_t s = 0; s < kDealSlots.size(); ++s) {
    const DealSlot& slot = kDealSlots[s];
    ShopGoods& g = goods[s];
    g.diamondPrice = slot.diamondPrice;
    g.coinPrice = slot.coinPrice;
    g.discount = slot.discount.get();
    g.count = slot.count;
    g.rewardType = slot.rewardType;
    // The stored stock and payment marks are not read for these two slots, which are priced in
    // diamonds.
    if (s == kAlwaysOffered || s == kNeverOffered) {
      g.inStock = s == kAlwaysOffered;
      g.paidInCoins = false;
    } else {
      g.inStock = kDealInStock.get(static_cast<int>(s));
      g.paidInCoins = kDealInCoins.get(static_cast<int>(s));
    }
  }
  return goods;
}

}  // namespace quintaro
