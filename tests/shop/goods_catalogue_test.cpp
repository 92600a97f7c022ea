/*
 * Checks the product catalogue as plain data, with no scene and no store behind it. Each product
 * id is asked for twice: goodsRequest gives the price and texts for the store, and goodsGrant
 * gives the rewards a buyer receives from a given seller. The tests hold the two sides together,
 * then compare products and sellers that must hand out the same goods.
 */
#include "core/shop/goods_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/files.h"

namespace quintaro {
namespace {

// The asset roots are state shared by the whole process, so each test sets them and clears them
// again for the next.
class GoodsCatalogue : public ::testing::Test {
 protected:
  void SetUp() override { engine::files::setRoots({QUINTARO_ASSETS_DIR}); }
  void TearDown() override { engine::files::setRoots({}); }
};

// Adds up every entry of the type, so neither order nor splitting matters: entries of 100 and 50
// give 150. A type that is absent gives 0.
int rewardsOf(const RewardBundle& bundle, int type) {
  int sum = 0;
  for (const GetReward& reward : bundle) sum += reward.type == type ? reward.count : 0;
  return sum;
}

TEST_F(GoodsCatalogue, EverySoldProductHasItsStoreTextsAndAGrant) {
  struct Sold {
    int id;
    GoodsSeller seller;
  };
  // The seller belongs to the key: 19 has a grant from the gift popup but an empty one from the
  // shop, as the last test checks.
  const Sold sold[] = {
      {4, GoodsSeller::Shop},       {5, GoodsSeller::Shop},       {6, GoodsSeller::Shop},
      {7, GoodsSeller::Shop},       {8, GoodsSeller::Shop},       {9, GoodsSeller::Shop},
      {13, GoodsSeller::GiftPopup}, {14, GoodsSeller::GiftPopup}, {15, GoodsSeller::Shop},
      {16, GoodsSeller::Shop},      {17, GoodsSeller::Shop},      {18, GoodsSeller::Shop},
      {19, GoodsSeller::GiftPopup}, {20, GoodsSeller::GiftPopup}, {21, GoodsSeller::GiftPopup},
      {22, GoodsSeller::GiftPopup}, {23, GoodsSeller::GiftPopup}, {27, GoodsSeller::PetSale}};
  for (const Sold& product : sold) {
    SCOPED_TRACE(product.id);
    GoodsRequest request = goodsRequest(product.id);
    EXPECT_EQ(request.goodsId, product.id);
    // The id is a direct index into goodsPrices.
    EXPECT_FLOAT_EQ(request.price, goodsPrices[product.id]);
    // The pet sale is requested with an empty name and description, which the next test confirms.
    if (product.id != goods::kPetSale) {
      EXPECT_FALSE(request.name.empty());
      EXPECT_FALSE(request.description.empty());
    }
    EXPECT_FALSE(goodsGrant(product.id, product.seller).empty());
  }
}

TEST_F(GoodsCatalogue, TheNewcomerPacksOtherPriceSellsTheSameGoodsUnderTheFirstPacksTexts) {
  GoodsRequest alt = goodsRequest(goods::kNewcomerSmallAlt);
  GoodsRequest first = goodsRequest(goods::kNewcomerSmall);
  EXPECT_FLOAT_EQ(alt.price, 1.99f);
  EXPECT_FLOAT_EQ(first.price, 0.99f);
  EXPECT_EQ(alt.name, first.name);
  EXPECT_EQ(alt.description, first.description);
  RewardBundle altGrant = goodsGrant(goods::kNewcomerSmallAlt, GoodsSeller::GiftPopup);
  RewardBundle firstGrant = goodsGrant(goods::kNewcomerSmall, GoodsSeller::GiftPopup);
  // An assertion, because the loop below indexes both bundles by the size of one. The entries must
  // match in order here, too.
  ASSERT_EQ(altGrant.size(), firstGrant.size());
  for (size_t i = 0; i < altGrant.size(); ++i) {
    EXPECT_EQ(altGrant[i].type, firstGrant[i].type);
    EXPECT_EQ(altGrant[i].count, firstGrant[i].count);
  }
  GoodsRequest sale = goodsRequest(goods::kPetSale);
  EXPECT_FLOAT_EQ(sale.price, 7.99f);
  EXPECT_TRUE(sale.name.empty() && sale.description.empty());
}

TEST_F(GoodsCatalogue, ABundleSoldInBothPlacesGrantsTheSameGoodsInEachOrder) {
  for (int id = goods::kFirstGiftPack; id < goods::kFirstGiftPack + 4; ++id) {
    SCOPED_TRACE(id);
    RewardBundle shop = goodsGrant(id, GoodsSeller::Shop);
    RewardBundle gift = goodsGrant(id, GoodsSeller::GiftPopup);
    EXPECT_EQ(shop.size(), gift.size());
    // Sums are compared per type because the two sellers may list the goods in different orders. A
    // type outside this range would show only in the size check above.
    for (int type = REWARD_COIN; type <= REWARD_PROP_COLOR_OUT; ++type) {
      EXPECT_EQ(rewardsOf(shop, type), rewardsOf(gift, type)) << "type " << type;
    }
  }
  EXPECT_EQ(packDiamonds(4), 150);
  EXPECT_EQ(packDiamonds(9), 8200);
  EXPECT_EQ(rewardsOf(goodsGrant(9, GoodsSeller::Shop), REWARD_LIFE_TIME), 57600);
  EXPECT_TRUE(goodsGrant(10, GoodsSeller::Shop).empty()) << "a product the shop does not sell";
  EXPECT_TRUE(goodsGrant(19, GoodsSeller::Shop).empty());
}

}  // namespace
}  // namespace quintaro
