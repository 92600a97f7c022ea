/*
 * Plays the elf's sale from both places that open it: the carousel of the pre-level popup and the
 * offer button on the map. The buy button sends a store request, and the tests then give the
 * store's answer themselves through `answers::purchase`, with 1 for a paid purchase and 0 for a
 * failed one. A paid answer grants the bundle at once, while the opener is told after the rewards
 * have been shown, by "Buy_Pet" on the carousel and "Buy_Pet_Home" on the map. Other tests cover
 * late answers, closing, the back key and the agreement of the board with the goods catalogue.
 */
#include "core/shop/pets/estel_sale_layer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/services/day_keys.h"
#include "core/shop/goods_catalogue.h"
#include "core/shop/pets/pet_type.h"
#include "core/ui/get_reward_layers.h"
#include "core/ui/layout_child.h"
#include "core/ui/reward_types.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "map/map_test.h"
#include "sdk/answers.h"
#include "shop/pets/pet_shop_test.h"

namespace quintaro::testing {
namespace {

constexpr int kOverlayTag = 999;
// The carousel page, which is not the pet's number: the elf is on page 4, but its notices carry 3.
constexpr size_t kElfPage = 4;

// Joins every digit in the text into one number, so "x1,200" gives 1200, but two separate numbers
// would run together. Text without digits gives -1, which matches no granted count.
int digitsOf(const std::string& text) {
  std::string digits;
  for (char c : text) {
    // `isdigit` is undefined for negative values, which the bytes of non-ASCII text can be where
    // `char` is signed, hence the cast.
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  }
  return digits.empty() ? -1 : std::stoi(digits);
}

TEST_F(PetShopTest, TheElfBoughtFromTheCarouselIsGrantedOnceAndCelebratedThere) {
  // Starting from nothing makes a double grant visible: one bundle leaves 300 diamonds, two would
  // leave 600.
  kDiamondBalance.set(0);
  StartLayer& popup = open(3);
  tapPet(popup, kElfPage);
  auto* sale = childOf<EstelSaleLayer>(popup);
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->localZOrder(), EstelSaleLayer::kStartZ);
  EXPECT_EQ(calls("UMUserAgent(event, Eatel_Sale_show"), 1u);
  seconds(0.6f);

  tapNode(*sale->buyButton);
  EXPECT_EQ(calls("UMUserAgent(event, Eatel_Sale_click"), 1u);
  ASSERT_EQ(calls("buyGoods(7.99, 27, , )"), 1u);
  // The failure comes first, on the same sale: it must leave the sale able to take the paid answer
  // below without another tap on the buy button.
  answers::purchase(0, goods::kPetSale);
  seconds(0.2f);
  EXPECT_FALSE(kPetUnlocked.get(petNumber(PET_ELF))) << "a failed purchase grants nothing";
  EXPECT_EQ(childOf<GetRewardLayers>(*sale), nullptr);
  // The default is true, so this holds whether the flag is unset or stored as true. The paid
  // answer must store false.
  EXPECT_TRUE(engine::Store::current().getBool("ishavead", true));

  answers::purchase(1, goods::kPetSale);
  // The same answer a second time, before a frame has run. The counts and the balance below must
  // be those of a single purchase.
  answers::purchase(1, goods::kPetSale);
  frames(2);
  EXPECT_TRUE(kPetUnlocked.get(petNumber(PET_ELF)));
  EXPECT_FALSE(engine::Store::current().getBool("ishavead", true));
  EXPECT_EQ(kDiamondBalance.get(), 300) << "granted once";
  EXPECT_EQ(calls("UMUserAgent(event, elf_package"), 1u);
  EXPECT_EQ(calls("UMUserAgent(event, Eatel_Sale_success"), 1u);
  EXPECT_FALSE(sale->closeButton->isTouchEnabled());
  EXPECT_NE(childOf<GetRewardLayers>(*sale), nullptr);
  EXPECT_TRUE(posted.empty()) << "the opener hears of the elf once the rewards are shown";

  // Long enough for the rewards to be shown and put away. After it `sale` is gone, so the popup is
  // asked for it afresh.
  seconds(6);
  EXPECT_EQ(posted, std::vector<std::string>{"Buy_Pet 3"});
  EXPECT_EQ(childOf<EstelSaleLayer>(popup), nullptr);
  EXPECT_EQ(popup.petPageView->currentPageIndex(), kElfPage);
  EXPECT_NE(popup.childByTag(kOverlayTag), nullptr);
}

// The request is made while the sale is open, but the paid answer comes after the sale has left
// the popup, so neither the pet nor the diamonds may be granted.
TEST_F(PetShopTest, AnAnswerThatComesOnceTheSaleHasClosedGrantsNothing) {
  kDiamondBalance.set(0);
  StartLayer& popup = open(3);
  tapPet(popup, kElfPage);
  EstelSaleLayer& sale = *childOf<EstelSaleLayer>(popup);
  seconds(0.6f);
  tapNode(*sale.buyButton);
  seconds(5.2f);  // the store's waiting layer has gone
  tapNode(*sale.closeButton);
  seconds(0.6f);
  ASSERT_EQ(childOf<EstelSaleLayer>(popup), nullptr);
  answers::purchase(1, goods::kPetSale);
  frames(2);
  EXPECT_FALSE(kPetUnlocked.get(petNumber(PET_ELF)));
  EXPECT_EQ(kDiamondBalance.get(), 0);
  EXPECT_TRUE(posted.empty());
}

TEST_F(PetShopTest, TheElfsCardOpensAgainAndAgainAndClosingTheSaleChangesNothing) {
  StartLayer& popup = open(3);
  tapPet(popup, kElfPage);
  EstelSaleLayer& sale = *childOf<EstelSaleLayer>(popup);
  seconds(0.6f);
  size_t shown = sale.children().size();
  engine::Node& board = *sale.child("zhi");
  // The first opener is used again at the end, to show that a closed card leaves its opener
  // working.
  for (const char* opener : {"Info_1", "Touch_1", "Info_1"}) {
    SCOPED_TRACE(opener);
    tapNode(*board.findByName(opener));
    ASSERT_EQ(sale.children().size(), shown + 2);
    seconds(1.1f);
    tapNode(*sale.children().back());
    seconds(0.6f);
    EXPECT_EQ(sale.children().size(), shown);
  }
  tapNode(*sale.closeButton);
  // The sale is still closing when this tap lands, and it must send no request to the store.
  tapNode(*sale.buyButton);
  seconds(0.6f);
  EXPECT_EQ(childOf<EstelSaleLayer>(popup), nullptr);
  EXPECT_EQ(calls("buyGoods"), 0u);
  EXPECT_FALSE(kPetUnlocked.get(petNumber(PET_ELF)));
  EXPECT_TRUE(posted.empty());
}

// The expected values come from the catalogue and not from constants here, so a changed price or
// bundle fails until the board's labels are changed too.
TEST_F(PetShopTest, TheSalesPriceAndBundleReadAsTheCatalogueChargesAndGrants) {
  StartLayer& popup = open(3);
  tapPet(popup, kElfPage);
  EstelSaleLayer& sale = *childOf<EstelSaleLayer>(popup);
  auto price = layoutChild<engine::Label>(sale.layout(), "Text_1", sale.child("Price_1").get());
  EXPECT_EQ(price->string(), fmt::format("${:.2f}", goodsRequest(goods::kPetSale).price));
  RewardBundle grant = goodsGrant(goods::kPetSale, GoodsSeller::PetSale);
  for (size_t i = 0; i < grant.size(); ++i) {
    SCOPED_TRACE(i);
    // The board numbers its goods from 1 while the bundle counts from 0: `Goods_1` must show the
    // count of `grant[0]`.
    auto goods = sale.child("Goods_" + std::to_string(i + 1));
    EXPECT_EQ(digitsOf(layoutChild<engine::Label>(sale.layout(), "Count_1", goods.get())->string()),
              grant[i].count);
  }
  // One number past the bundle must not exist, or the board would promise more than is granted.
  EXPECT_EQ(sale.layout().findByName("Goods_" + std::to_string(grant.size() + 1)), nullptr);
}

// The sale as the map opens it. Just the payload of "Buy_Pet_Home" is kept in `heard`, so the elf
// reads as "3" without the notice's name.
class PetSaleOnTheMap : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    engine::NotificationCenter::instance().observe(
        this, "Buy_Pet_Home", [this](std::string_view payload) { heard.emplace_back(payload); });
  }
  void TearDown() override {
    // The observer captures `this`, so it is taken away before the fixture goes.
    engine::NotificationCenter::instance().removeAll(this);
    MapTest::TearDown();
  }
  LevelScene& mapWithOffer() {
    // The day's sign-in is taken and the popup the entry opens put away: nothing stands over the
    // bars.
    keys::kSevenDaySignIn.claim();
    LevelScene& screen = enter(LEVEL_TYPE_FROM_MENU, 40, 40);
    for (int tag : {LevelScene::kGiftsTag, LevelScene::kStartTag}) screen.removeChildByTag(tag);
    seconds(1.2f);
    return screen;
  }
  // Gives null both when no child has the tag and when that child is of another class, so the
  // tests use it to check for presence and for absence.
  EstelSaleLayer* sale(LevelScene& screen) const {
    return dynamic_cast<EstelSaleLayer*>(screen.childByTag(EstelSaleLayer::kMapTag).get());
  }
  void tapNode(const engine::Node& node) {
    // The middle of the node in its own coordinates, turned into world coordinates for the touch:
    // a node of 100 by 40 is tapped at its own (50, 20).
    tapAt(node.toWorld({node.contentSize().width / 2, node.contentSize().height / 2}));
  }

  std::vector<std::string> heard;
};

TEST_F(PetSaleOnTheMap, TheElfBoughtFromTheMapsOfferIsCelebratedByTheMap) {
  LevelScene& screen = mapWithOffer();
  ASSERT_TRUE(screen.petOfferButton->isVisible());
  tapNode(*screen.petOfferButton);
  EstelSaleLayer* offer = sale(screen);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->localZOrder(), EstelSaleLayer::kMapZ);
  seconds(0.6f);
  tapNode(*offer->buyButton);
  answers::purchase(1, goods::kPetSale);
  frames(2);
  EXPECT_TRUE(kPetUnlocked.get(petNumber(PET_ELF)));
  seconds(6);
  EXPECT_EQ(heard, std::vector<std::string>{"3"});
  EXPECT_FALSE(screen.petOfferButton->isVisible());
  EXPECT_NE(screen.childByTag(kOverlayTag), nullptr) << "the map's celebration of the elf";
  EXPECT_EQ(sale(screen), nullptr);
}

TEST_F(PetSaleOnTheMap, AnElfOwnedSinceTheMapOpenedIsNotOfferedAgain) {
  LevelScene& screen = mapWithOffer();
  // Bought on a sale that the back key took away while its rewards were shown: the map never
  // heard of it.
  kPetUnlocked.set(petNumber(PET_ELF), true);
  tapNode(*screen.petOfferButton);
  EXPECT_EQ(sale(screen), nullptr);
  EXPECT_FALSE(screen.petOfferButton->isVisible());
}

TEST_F(PetSaleOnTheMap, TheBackKeyClosesTheSaleAndNothingIsPosted) {
  LevelScene& screen = mapWithOffer();
  tapNode(*screen.petOfferButton);
  ASSERT_NE(sale(screen), nullptr);
  back();
  // No time is run after the key, so the sale must be gone at once and not after a closing
  // animation.
  EXPECT_EQ(sale(screen), nullptr);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(kPetUnlocked.get(petNumber(PET_ELF)));
  EXPECT_TRUE(screen.petOfferButton->isVisible());
}

}  // namespace
}  // namespace quintaro::testing
