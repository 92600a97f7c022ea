/*
 * Sets the stored state of the shop's deals by hand or by a draw and checks the goods that
 * CommonTool builds from it, then the goods texts read from a plist. A stored discount of 10
 * stands for the full price, and the cost also depends on whether a deal is paid in coins.
 */
#include "core/services/shop_deals.h"

#include "assets_folder.h"
#include "core/services/common_tool.h"
#include "engine/store/store.h"

namespace quintaro {
namespace {

class ShopDealsTest : public testing::AssetsFolderTest {
 protected:
  void SetUp() override {
    AssetsFolderTest::SetUp();
    engine::Store::install(engine::Store::open("").store);
  }
};

TEST_F(ShopDealsTest, EachUnitIsDiscountedInWholeUnits) {
  kDealSlots[4].discount.set(7);
  kDealInCoins.set(4, false);
  auto deals = CommonTool::getPropZuanAnCoin();
  // The unit price is discounted and made whole first, then multiplied by the three units: 3 x 61
  // is 183 diamonds.
  EXPECT_EQ(deals[4].cost(), 3 * 61);
  kDealInCoins.set(4, true);
  EXPECT_EQ(CommonTool::getPropZuanAnCoin()[4].cost(), 3 * 1232);
  EXPECT_EQ(deals[0].cost(), 500) << "undiscounted";
}

TEST_F(ShopDealsTest, BeforeAnyDrawNothingIsDiscountedAndAllIsPaidInDiamonds) {
  for (const ShopGoods& g : CommonTool::getPropZuanAnCoin()) {
    EXPECT_EQ(g.discount, 10);
    EXPECT_FALSE(g.paidInCoins);
  }
  EXPECT_TRUE(CommonTool::getPropZuanAnCoin()[7].inStock);
}

TEST_F(ShopDealsTest, ADrawRefillsTheStockWithinTheDiscountRangeAndTheCoinPacksStayFixed) {
  for (int n = 0; n < 11; ++n) kDealInStock.set(n, false);
  kDealInStock.set(1, true);
  for (int round = 0; round < 20; ++round) {
    CommonTool::setPropsZuanAndCoin();
    for (std::string_view key : kDrawnDiscounts) {
      // The default 0 lies outside 6 to 10, so a key that the draw left out fails here.
      int discount = StoredInt{key, 0}.get();
      EXPECT_GE(discount, 6);
      EXPECT_LE(discount, 10);
    }
    for (int n = 0; n < 11; ++n) EXPECT_TRUE(kDealInStock.get(n, false));
    auto deals = CommonTool::getPropZuanAnCoin();
    EXPECT_TRUE(deals[0].inStock);
    // Stock flags 0 to 10 are all true by now, so this does not come from them.
    EXPECT_FALSE(deals[1].inStock);
    EXPECT_FALSE(deals[0].paidInCoins || deals[1].paidInCoins);
  }
}

TEST_F(ShopDealsTest, GoodsTextsComeFromTheTextTableAndAreEmptyAndLoggedWhenAbsent) {
  EXPECT_EQ(CommonTool::goodsNameByKey(3), "");
  EXPECT_NE(errors.find("zn.plist"), std::string::npos) << errors;
  // The lookup above failed for want of this file; once written, it is found by the next lookup.
  write("zn.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>GoodsId_3</key><string>Gem chest</string>
  <key>InformGoodsId_3</key><string>120 diamonds</string>
</dict></plist>)");
  errors.clear();
  EXPECT_EQ(CommonTool::goodsNameByKey(3), "Gem chest");
  EXPECT_EQ(CommonTool::goodsInformByKey(3), "120 diamonds");
  EXPECT_EQ(errors, "");
  EXPECT_EQ(CommonTool::goodsNameByKey(4), "");
  EXPECT_NE(errors.find("zn.plist: no text 'GoodsId_4'"), std::string::npos) << errors;
}

}  // namespace
}  // namespace quintaro
