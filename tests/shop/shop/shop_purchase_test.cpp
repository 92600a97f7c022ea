// The shop's packs for real money: each request's price, id and texts, the grant on the store's
// answer and on no other, the effect on advertisements, and the store switched off.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/services/common_tool.h"
#include "core/services/prop_keys.h"
#include "core/shop/goods_catalogue.h"
#include "core/ui/get_reward_layers.h"
#include "core/ui/reward_types.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/notifications.h"
#include "sdk/sdk_keys.h"
#include "shop/shop/shop_test.h"

namespace quintaro::testing {
namespace {

class ShopPurchase : public ShopTest {
 protected:
  /// The buy button of the pack `row` on the tab the diamonds counter opens, or on the gift tab.
  engine::Node& buyButton(ShopLayer& opened, std::string_view row) {
    // The prefix chooses the tab: "libao_1" needs a tap on the gift tab first, while "zuan750" is
    // on the tab already open. The button is looked up below its row, since its name alone does
    // not say which pack it buys.
    bool gift = row.starts_with("libao");
    if (gift) tapNode(in(opened, "libao"));
    return in(opened, gift ? "Button_3_0" : "Button_5", &in(opened, row));
  }
  // Looks only at the shop's direct children. `shop()` throws when no shop is open, so call this
  // only while one is.
  bool rewardShown() const {
    return std::ranges::any_of(shop().children(), [](const auto& child) {
      return dynamic_cast<GetRewardLayers*>(child.get()) != nullptr;
    });
  }
};

TEST_F(ShopPurchase, APackIsAskedAtItsPriceAndGrantedOnceOnlyWhenTheStoreSaysItWasBought) {
  struct Case {
    const char* row;
    int goodsId;
    const char* price;
    const StoredInt* counter;
    int granted;
    bool adsStayOn;
  };
  bool first = true;
  for (const Case& c : {Case{"zuan150", 4, "0.99", &kDiamondBalance, 150, true},
                        Case{"zuan750", 6, "4.99", &kDiamondBalance, 750, false},
                        Case{"zuan8200", 9, "44.99", &kDiamondBalance, 8200, false},
                        Case{"libao_1", 15, "1.99", &kPropColor, 2, false},
                        Case{"libao_3", 17, "7.99", &kPropColor, 5, false}}) {
    if (!std::exchange(first, false)) {
      stop();
      start("next pack");
    }
    SCOPED_TRACE(c.row);
    ShopLayer& opened = openFrom("Button_4");
    // Earlier calls are dropped so that the count of one below can only come from this tap.
    javaCalls.clear();
    tapNode(buyButton(opened, c.row));
    // Price and id are pinned by the table, while the name and description are taken from
    // `goodsRequest`, so rewording a pack does not break the test.
    GoodsRequest request = goodsRequest(c.goodsId);
    EXPECT_EQ(
        calls(fmt::format("buyGoods({}, {}, {}, {})", c.price, c.goodsId, request.name, request.description)),
        1u);

    // The refusal comes first, while the counter is still 0. The success that follows must still
    // grant, so a failed answer may not use up the request.
    storeAnswers(0, c.goodsId);
    EXPECT_EQ(c.counter->get(), 0) << "a failed purchase grants nothing";
    EXPECT_TRUE(sdk_keys::kAdsOn.get());

    storeAnswers(1, c.goodsId);
    EXPECT_EQ(c.counter->get(), c.granted);
    EXPECT_TRUE(rewardShown());
    // Of these packs only "zuan150" leaves advertisements on; the other four turn them off along
    // with the grant.
    EXPECT_EQ(sdk_keys::kAdsOn.get(), c.adsStayOn);
    EXPECT_EQ(in(opened, "BitmapFontLabel_3_0").isVisible(), true);
    EXPECT_EQ(dynamic_cast<engine::Label&>(in(opened, "BitmapFontLabel_3_0")).string(),
              std::to_string(kDiamondBalance.get()));

    // The counter has to stay where the first success left it: for "zuan150" at 150, not 300.
    storeAnswers(1, c.goodsId);
    EXPECT_EQ(c.counter->get(), c.granted) << "a repeated answer grants nothing more";
  }
}

TEST_F(ShopPurchase, AnAnswerAfterTheShopHasClosedGrantsNothing) {
  ShopLayer& opened = openFrom("Button_4");
  tapNode(buyButton(opened, "zuan300"));
  back();  // the store's overlay takes every touch, but not the key
  ASSERT_FALSE(shopOpen());
  // This is a successful answer, so the balance of 0 below is owed to the closed shop and not to a
  // refusal.
  storeAnswers(1, 5);
  EXPECT_EQ(kDiamondBalance.get(), 0);
}

TEST_F(ShopPurchase, AnAnswerForGoodsTheShopDoesNotSellGrantsNothingButRefreshesTheBalances) {
  ShopLayer& opened = openFrom("Button_4");
  // Set after the shop has opened, so the label can read "42" at the end only if the callback
  // refreshed it.
  kDiamondBalance.set(42);
  int owner = 0;
  int changes = 0;
  engine::NotificationCenter::instance().observe(&owner, "coinChange",
                                                 [&changes](std::string_view) { ++changes; });
  // The return value follows the store's result and not the grant: true for a success on unsold
  // goods, false for a failure. Only the first of the two calls may post "coinChange", hence one
  // change.
  EXPECT_TRUE(opened.buySuccessCallBack(13, 1));
  EXPECT_FALSE(opened.buySuccessCallBack(4, 0));
  engine::NotificationCenter::instance().remove(&owner, "coinChange");
  EXPECT_EQ(kDiamondBalance.get(), 42);
  EXPECT_FALSE(rewardShown());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(dynamic_cast<engine::Label&>(in(opened, "BitmapFontLabel_3_0")).string(), "42");
}

TEST_F(ShopPurchase, WithoutAStoreEachDiamondPackShowsTheClaimSignAndIsGrantedAtOnce) {
  sdk_keys::kStoreOn.set(false);
  ShopLayer& opened = openFrom("Button_4");
  engine::Node& buy = buyButton(opened, "zuan1700");
  EXPECT_FALSE(in(opened, "6yuan", &buy).isVisible());
  tapNode(buy);
  // No store answer is given in this test; the grant has to come from the tap itself.
  frames(1);
  EXPECT_EQ(kDiamondBalance.get(), 1700);
  EXPECT_FALSE(sdk_keys::kAdsOn.get());
  EXPECT_EQ(calls("buyGoods"), 0u);
}

}  // namespace
}  // namespace quintaro::testing
