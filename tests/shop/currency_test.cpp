/*
 * Checks spending at the edge of a balance: with 500 coins a price of 501 is refused and leaves
 * 500, while 500 is paid and leaves 0; each currency's shop tab is pinned too.
 */
#include "core/shop/currency.h"

#include <gtest/gtest.h>

#include "engine/store/store.h"

namespace quintaro {
namespace {

TEST(Currency, AnExactBalancePaysAndOneShortSpendsNothing) {
  engine::Store::install(nullptr);
  balanceOf(Currency::Coins).set(500);
  EXPECT_FALSE(spend(Currency::Coins, 501));
  EXPECT_EQ(balanceOf(Currency::Coins).get(), 500);
  EXPECT_TRUE(spend(Currency::Coins, 500));
  EXPECT_EQ(balanceOf(Currency::Coins).get(), 0);
  EXPECT_FALSE(spend(Currency::Diamonds, 1)) << "an empty balance";
  EXPECT_EQ(balanceOf(Currency::Diamonds).get(), 0);
  EXPECT_EQ(shopTabFor(Currency::Coins), 2);
  EXPECT_EQ(shopTabFor(Currency::Diamonds), 3);
}

}  // namespace
}  // namespace quintaro
