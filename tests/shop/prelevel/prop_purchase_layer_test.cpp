/*
 * Plays the purchase popup that a tap on an empty prop slot of the pre-level popup opens.
 * `openFor` empties the slot, taps it and hands over the popup. From there a pack button either
 * spends the slot's currency and raises the prop's stored count, or opens the shop on the tab for
 * the currency that is short. The tests follow the popup's life through weak pointers, because it
 * is destroyed while they still hold a reference to it.
 */
#include "core/shop/prelevel/prop_purchase_layer.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "core/entry/pre_level_props.h"
#include "core/services/prop_keys.h"
#include "core/shop/shop/shop_layer.h"
#include "core/ui/get_reward_layers.h"
#include "core/ui/reward_types.h"
#include "engine/render/label.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "entry/start_layer_test.h"
#include "sdk/sdk_keys.h"

namespace quintaro::testing {
namespace {

/// The prop purchase opened from an empty slot of the pre-level popup, with real touches.
class PropPurchaseTest : public StartLayerTest {
 protected:
  /// The pre-level popup of a level with every slot open and slot `index` empty, and the
  /// purchase its tap opens.
  FuZhuDaoJuLayer& openFor(int index) {
    sdk_keys::kHighestLevel.set(20);
    // The slot has to be empty before the popup is opened, since a tap on an empty slot is what
    // leads to the purchase.
    preLevelProp(index).count.set(0);
    start_ = &open(21);
    tapNode(slotButton(*start_, index));
    FuZhuDaoJuLayer* purchase = nullptr;
    for (const auto& child : start_->children()) {
      if (auto* shown = dynamic_cast<FuZhuDaoJuLayer*>(child.get())) purchase = shown;
    }
    // The function returns a reference and so has no null to give back. The exception ends the
    // test here.
    if (!purchase) throw std::runtime_error("no purchase popup");
    EXPECT_EQ(purchase->localZOrder(), FuZhuDaoJuLayer::kZ);
    seconds(0.6f);
    return *purchase;
  }
  std::string text(const FuZhuDaoJuLayer& popup, std::string_view button, std::string_view label) const {
    return dynamic_cast<engine::Label&>(*popup.button(button)->findByName(label)).string();
  }

  /// The tab of the shop opened over `popup` (which takes it away again), or -1.
  int shopTab(FuZhuDaoJuLayer& popup) const {
    for (const auto& child : popup.children()) {
      auto* shop = dynamic_cast<ShopLayer*>(child.get());
      if (!shop) continue;
      EXPECT_EQ(shop->localZOrder(), 10000);
      // The tab is read before the shop is removed, and the function returns straight after:
      // removal changes the list of children this loop is walking.
      int tab = shop->currentTab;
      shop->removeFromParent();
      return tab;
    }
    return -1;
  }

  // The pre-level popup of the latest `openFor`, replaced by each call and kept so that a test can
  // look at the slots behind the purchase.
  StartLayer* start_ = nullptr;
};

TEST_F(PropPurchaseTest, ThePacksShowTheirPricesInTheSlotsCurrency) {
  struct Case {
    int index = 0;
    bool coins = false;
    std::array<std::string, 5> labels;  // the three prices, then the full prices of packs 3 and 9
  };
  // Three units cost nine tenths of their full price and nine units seven tenths, with fractions
  // dropped. At 88 diamonds each, 3 x 88 = 264 becomes 237 (from 237.6) and 9 x 88 = 792 becomes
  // 554 (from 554.4).
  for (const Case& c : {Case{0, true, {"1000", "2700", "6300", "3000", "9000"}},
                        Case{2, false, {"88", "237", "554", "264", "792"}}}) {
    SCOPED_TRACE(c.index);
    FuZhuDaoJuLayer& popup = openFor(c.index);
    // The labels above are listed in the order of `kPropPacks`, so reordering the packs means
    // reordering them too.
    for (size_t option = 0; option < kPropPacks.size(); ++option) {
      std::string_view name = kPropPacks[option].button;
      EXPECT_EQ(text(popup, name, "BitmapFontLabel_1"), c.labels[option]);
      std::string units = std::to_string(kPropPacks[option].units);
      EXPECT_EQ(dynamic_cast<engine::Label&>(*popup.child("Units_" + units)).string(), "x" + units);
      EXPECT_EQ(popup.button(name)->findByName("jinbi_0")->isVisible(), c.coins);
      EXPECT_EQ(popup.button(name)->findByName("zuan")->isVisible(), !c.coins);
    }
    EXPECT_EQ(text(popup, "Button_3", "BitmapFontLabel_1_0"), c.labels[3]);
    EXPECT_EQ(text(popup, "Button_4", "BitmapFontLabel_1_0"), c.labels[4]);
  }
}

TEST_F(PropPurchaseTest, AnExactBalanceBuysThePackAndTheSlotShowsItsCount) {
  // Exactly the price of three units in slot 2, so the purchase must leave 0.
  kDiamondBalance.set(237);
  FuZhuDaoJuLayer& popup = openFor(2);
  engine::Weak<engine::Node> weak = popup.shared_from_this();
  tapNode(*popup.button("Button_3"));
  EXPECT_EQ(kDiamondBalance.get(), 0);
  EXPECT_EQ(kPropTenBalls.get(), 3);
  EXPECT_EQ(calls("UMUserAgent(event, tenSteps_buy_select_2,"), 1u);
  // The amount reported is the full price, 3 x 88 = 264, while the balance falls by the discounted
  // 237.
  EXPECT_EQ(calls("FirebaselogEvent(spend_virtual_currency, tenSteps_buy_select_2, diamonds, 264)"), 1u);
  EXPECT_FALSE(popup.closeButton->isTouchEnabled());
  engine::Node& slot = slotButton(*start_, 2);
  EXPECT_TRUE(slot.findByName("BitmapFontLabel_1")->isVisible()) << "the new count shows";
  EXPECT_FALSE(taken(*start_, 2)) << "and the prop is not taken";

  // More than the 554 diamonds that nine units cost, so a balance left whole shows that the second
  // tap was ignored and not that money was short.
  kDiamondBalance.set(1000);
  tapNode(*popup.button("Button_4"));
  EXPECT_EQ(kDiamondBalance.get(), 1000) << "the first choice holds";
  seconds(1);
  EXPECT_FALSE(weak.expired()) << "under its reward popup";
  seconds(2);
  // From here `popup` refers to a destroyed node, so just the weak pointer and the stored count
  // are read.
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(kPropTenBalls.get(), 3);
}

TEST_F(PropPurchaseTest, OneShortSpendsNothingAndOpensTheShopOnTheCurrencysTab) {
  kCoinBalance.set(6299);  // one short of nine colour balls
  FuZhuDaoJuLayer& popup = openFor(3);
  engine::Weak<engine::Node> weak = popup.shared_from_this();
  tapNode(*popup.button("Button_4"));
  EXPECT_EQ(kCoinBalance.get(), 6299);
  EXPECT_EQ(kPropColorOut.get(), 0);
  EXPECT_EQ(calls("FirebaselogEvent(spend_virtual_currency"), 0u);
  EXPECT_EQ(shopTab(popup), ShopLayer::kDealTab);
  tapNode(*popup.closeButton);
  // The popup takes between 0.3 and 0.6 seconds to go: it must still be there at the first mark
  // and gone at the second.
  seconds(0.3f);
  EXPECT_FALSE(weak.expired());
  seconds(0.3f);
  EXPECT_TRUE(weak.expired()) << "closed";

  // One short of the 88 diamonds a single unit costs in this slot.
  kDiamondBalance.set(87);
  FuZhuDaoJuLayer& tenShots = openFor(2);
  tapNode(*tenShots.button("Button_2"));
  EXPECT_EQ(kDiamondBalance.get(), 87);
  EXPECT_EQ(shopTab(tenShots), ShopLayer::kDiamondTab) << "short of diamonds, the diamond packs";
}

}  // namespace
}  // namespace quintaro::testing
