/*
 * Maps a currency to its balance, shop tab and analytics name, with diamonds standing for whatever
 * is not Coins.
 */
#include "core/shop/currency.h"

#include "core/ui/reward_types.h"

namespace quintaro {
namespace {

constexpr int kDealsTab = 2;
constexpr int kDiamondsTab = 3;

}  // namespace

StoredInt balanceOf(Currency currency) {
  return currency == Currency::Coins ? kCoinBalance : kDiamondBalance;
}

bool spend(Currency currency, int price) {
  StoredInt balance = balanceOf(currency);
  int held = balance.get();
  // With 100 held, a price of 100 passes and leaves 0; 101 returns before anything is written.
  if (held < price) return false;
  balance.set(held - price);
  return true;
}

int shopTabFor(Currency currency) {
  return currency == Currency::Coins ? kDealsTab : kDiamondsTab;
}

std::string_view analyticsName(Currency currency) {
  return currency == Currency::Coins ? "coin" : "diamonds";
}

}  // namespace quintaro
