/*
 * Plays the offer that opens over the pre-level popup when a pet is tapped on its carousel. A
 * purchase runs from the tap on the buy button through the stored balance and the pet's unlocked
 * flag to a "coinChange" notice at once and a "Buy_Pet" notice when the offer closes, and the
 * popup answers with its celebration overlay. When the balance is short, the shop opens above the
 * offer instead and the offer stays. The tests read notices from `posted` and platform calls from
 * `javaCalls`, both in the order they happened.
 */
#include "core/shop/pets/buy_pet_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/shop/pets/pet_type.h"
#include "core/shop/shop/shop_layer.h"
#include "core/ui/layout_child.h"
#include "core/ui/reward_types.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "shop/pets/pet_shop_test.h"

namespace quintaro::testing {
namespace {

constexpr int kOverlayTag = 999;

// One pet's sale as the tests expect it: the carousel page to tap, the price node that must be
// visible, the event reported on purchase, and the shop tab shown when the balance is short.
struct PetSale {
  size_t page;
  PetType pet;
  // Held by value, yet it is a handle on the stored balance: setting it through a copy is what the
  // offer then reads and charges.
  StoredInt balance;
  std::string_view priceLabel;
  int price;
  std::string_view event;
  int shopTab;
};
const PetSale kRabbit{2, PET_RABBIT, kCoinBalance, "Coin_2", 10000, "pet_rabbit_buy", ShopLayer::kDealTab};
const PetSale kChick{3,   PET_CHICK,       kDiamondBalance,       "zuanshi_3",
                     800, "pet_chick_buy", ShopLayer::kDiamondTab};

// Each price is tried exactly and one below, 10000 and 9999 coins, then 800 and 799 diamonds, so a
// comparison that is off by one fails in one case of the pair.
TEST_F(PetShopTest, AnExactBalanceBuysThePetAndOneShortBuysNothing) {
  struct Case {
    PetSale sale;
    int balance = 0;
    bool bought = false;
  };
  for (const Case& c : {Case{kRabbit, 10000, true}, Case{kRabbit, 9999, false}, Case{kChick, 800, true},
                        Case{kChick, 799, false}}) {
    SCOPED_TRACE(std::to_string(c.sale.pet) + " with " + std::to_string(c.balance));
    // The cases share one fixture, so what the last one left must be undone: the rabbit bought
    // with 10000 would still be unlocked in the 9999 case, and the counts of calls would add up.
    kPetUnlocked.set(petNumber(c.sale.pet), false);
    c.sale.balance.set(c.balance);
    posted.clear();
    javaCalls.clear();
    StartLayer& popup = open(3);
    tapPet(popup, c.sale.page);
    auto* offer = childOf<BuyPetLayer>(popup);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->localZOrder(), BuyPetLayer::kZ);
    auto price = offer->child(c.sale.priceLabel);
    ASSERT_TRUE(price->isVisible());
    EXPECT_EQ(layoutChild<engine::Label>(offer->layout(), "BitmapFontLabel_1", price.get())->string(),
              std::to_string(c.sale.price))
        << "the label shows what is charged";

    tapNode(*offer->buyButton);
    if (!c.bought) {
      EXPECT_EQ(c.sale.balance.get(), c.balance);
      EXPECT_FALSE(kPetUnlocked.get(petNumber(c.sale.pet)));
      EXPECT_EQ(calls("closeAd(2)"), 1u);
      // The order is checked by position in the record. If the shop was never reported, `shown` is
      // the end of the vector and the comparison below fails as well.
      auto shown = std::find_if(javaCalls.begin(), javaCalls.end(), [](const std::string& call) {
        return call.starts_with("FirebaselogEvent(shop_show");
      });
      auto closed = std::find_if(javaCalls.begin(), javaCalls.end(),
                                 [](const std::string& call) { return call.starts_with("closeAd(2)"); });
      EXPECT_LT(shown, closed) << "the shop is made before the shop advertisement is closed";
      auto* shop = childOf<ShopLayer>(*offer);
      ASSERT_NE(shop, nullptr) << "the shop opens above the offer";
      EXPECT_EQ(shop->localZOrder(), 10000);
      EXPECT_EQ(shop->currentTab, c.sale.shopTab);
      EXPECT_EQ(std::count(posted.begin(), posted.end(), "Buy_Pet " + std::to_string(c.sale.pet)), 0);
      // Longer than the 0.45 seconds in which a bought offer goes, so an offer still here is not
      // merely on its way out.
      seconds(1);
      EXPECT_EQ(childOf<BuyPetLayer>(popup), offer) << "the offer stays";
      continue;
    }
    EXPECT_EQ(c.sale.balance.get(), 0);
    EXPECT_TRUE(kPetUnlocked.get(petNumber(c.sale.pet)));
    // The trailing space belongs to the record: name, space, then an empty payload. The whole list
    // is compared, so "Buy_Pet" must not have been posted yet.
    EXPECT_EQ(posted, std::vector<std::string>{"coinChange "});
    EXPECT_EQ(calls("UMUserAgent(event, " + std::string(c.sale.event)), 1u);
    EXPECT_FALSE(offer->closeButton->isTouchEnabled());
    tapNode(*offer->buyButton);
    EXPECT_EQ(c.sale.balance.get(), 0) << "bought once";
    // The pet's notice comes with the closing of the offer, which is why it is looked for after
    // this wait and as the last entry.
    seconds(0.45f);
    EXPECT_EQ(posted.back(), "Buy_Pet " + std::to_string(c.sale.pet));
    EXPECT_EQ(childOf<BuyPetLayer>(popup), nullptr);
    EXPECT_NE(popup.childByTag(kOverlayTag), nullptr) << "the carousel celebrates its new pet";
  }
}

TEST_F(PetShopTest, TheFrogIsShownWithoutAPriceAndItsBuyButtonDoesNothing) {
  kCoinBalance.set(20000);
  kDiamondBalance.set(2000);
  StartLayer& popup = open(3);
  // The frog's copy at the end of the carousel is sold here; turning to it wraps round, so the
  // popup is made as that page makes it.
  popup.addChild(BuyPetLayer::createWithType(PET_FROG), BuyPetLayer::kZ);
  frames(1);
  BuyPetLayer& offer = *childOf<BuyPetLayer>(popup);
  seconds(0.6f);
  EXPECT_TRUE(offer.child("camela")->isVisible());
  // The last two names are the price nodes of the rabbit and the chick, so neither currency shows
  // a price.
  for (const char* hidden : {"judi", "michigan", "liana", "Coin_2", "zuanshi_3"}) {
    EXPECT_FALSE(offer.child(hidden)->isVisible()) << hidden;
  }
  tapNode(*offer.buyButton);
  seconds(1);
  EXPECT_EQ(kCoinBalance.get(), 20000);
  EXPECT_EQ(kDiamondBalance.get(), 2000);
  EXPECT_FALSE(kPetUnlocked.get(petNumber(PET_FROG)));
  EXPECT_TRUE(posted.empty());
  // The addresses are compared, so a new offer put in place of the first would not pass.
  EXPECT_EQ(childOf<BuyPetLayer>(popup), &offer);
}

TEST_F(PetShopTest, TheSkillCardOpensFromThePetAndTheTagAndLeavesTheOfferAsItWas) {
  kCoinBalance.set(10000);
  StartLayer& popup = open(3);
  tapPet(popup, kRabbit.page);
  BuyPetLayer& offer = *childOf<BuyPetLayer>(popup);
  seconds(0.6f);
  // The count before a card opens is the baseline: an open card adds two children, and closing it
  // must bring the count back exactly.
  size_t shown = offer.children().size();
  for (const char* opener : {"Touch_1", "Info_1", "Touch_1"}) {
    SCOPED_TRACE(opener);
    tapNode(*offer.child("Image_2")->findByName(opener));
    ASSERT_EQ(offer.children().size(), shown + 2) << "the card and its backdrop";
    // The balance is exactly the rabbit's price, so a touch that got through the backdrop would
    // leave 0.
    tapNode(*offer.buyButton);
    EXPECT_EQ(kCoinBalance.get(), 10000) << "the card's backdrop takes the touch";
    seconds(1.1f);
    // The child added last is on top, and a tap on it closes the card.
    tapNode(*offer.children().back());
    seconds(0.6f);
    EXPECT_EQ(offer.children().size(), shown);
  }
  EXPECT_TRUE(posted.empty());
  tapNode(*offer.closeButton);
  // No time passes between the two taps, so this one reaches an offer that is still closing and
  // could still pay for the pet. After the wait below `offer` may no longer be used, so the popup
  // is searched again.
  tapNode(*offer.buyButton);
  seconds(0.6f);
  EXPECT_EQ(childOf<BuyPetLayer>(popup), nullptr);
  EXPECT_EQ(kCoinBalance.get(), 10000) << "closing is the choice";
  EXPECT_FALSE(kPetUnlocked.get(petNumber(PET_RABBIT)));
  EXPECT_TRUE(posted.empty());
}

}  // namespace
}  // namespace quintaro::testing
