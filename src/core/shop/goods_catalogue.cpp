/*
 * Turns a product id into the request for the store and, once it is paid, into the rewards.
 * goodsRequest serves the first step and goodsGrant the second. The grant also depends on the
 * seller, because the shop and the gift popup list the same ids in a different order or sell ids
 * that the other lacks. Nothing is credited here: callers receive a bundle, which is empty when
 * the seller has no grant for the id.
 */
#include "core/shop/goods_catalogue.h"

#include "core/services/common_tool.h"

namespace quintaro {
namespace {

constexpr int kHour = 3600;

// The place in the table is the product id less goods::kFirstDiamondPack, so the order of the rows
// must follow the ids.
struct DiamondPack {
  int diamonds;
  int lifeSeconds;
};
constexpr std::array<DiamondPack, 6> kDiamondPacks{
    {{150, kHour}, {300, kHour}, {750, 2 * kHour}, {1700, 4 * kHour}, {3200, 8 * kHour}, {8200, 16 * kHour}}};

const RewardBundle kNewcomerGrant{
    {REWARD_PROP_BOMB_OUT, 3}, {REWARD_ZUAN, 150}, {REWARD_PROP_3BALLCHANGE, 3}, {REWARD_LIFE_TIME, kHour}};
// Three separate life rewards, 50 in all, kept apart so that each is its own entry in the bundle.
const RewardBundle kStaminaGrant{{REWARD_LIFE, 5}, {REWARD_LIFE, 15}, {REWARD_LIFE, 30}};

/// The four bundles of the shop's gift tab (15 to 18), as the shop lists them.
RewardBundle shopGiftGrant(int goodsId) {
  switch (goodsId) {
    case 15:
      return {{REWARD_PROP_3BALLCHANGE, 2}, {REWARD_PROP_TENBALLS, 1}, {REWARD_PROP_COLOR, 2}};
    case 16:
      return {
          {REWARD_PROP_BOMB_OUT, 3}, {REWARD_PROP_VINE, 3}, {REWARD_PROP_COLOR, 3}, {REWARD_PROP_BOMB, 3}};
    case 17:
      return {{REWARD_PROP_COLOR, 5},
              {REWARD_PROP_BOMB_OUT, 5},
              {REWARD_PROP_TENBALLS, 8},
              {REWARD_PROP_VINE, 5}};
    case 18:
      return kStaminaGrant;
    default:
      return {};
  }
}

/// What the gift popup sells: the newcomer packs, the same bundles in its own order, the limited sales.
RewardBundle giftPopupGrant(int goodsId) {
  switch (goodsId) {
    // The newcomer ids share one bundle, so the price paid makes no difference to the rewards.
    case goods::kNewcomerSmall:
    case goods::kNewcomer:
    case goods::kNewcomerSmallAlt:
      return kNewcomerGrant;
    case 15:
      return {{REWARD_PROP_COLOR, 2}, {REWARD_PROP_TENBALLS, 1}, {REWARD_PROP_3BALLCHANGE, 2}};
    case 16:
      return {
          {REWARD_PROP_COLOR, 3}, {REWARD_PROP_BOMB, 3}, {REWARD_PROP_BOMB_OUT, 3}, {REWARD_PROP_VINE, 3}};
    case 17:
      return {{REWARD_PROP_COLOR, 5},
              {REWARD_PROP_TENBALLS, 8},
              {REWARD_PROP_BOMB_OUT, 5},
              {REWARD_PROP_VINE, 5}};
    case 18:
      return kStaminaGrant;
    case 19:
      return {{REWARD_LIFE, 30}, {REWARD_ZUAN, 300}};
    case 20:
      return {{REWARD_LIFE, 60}, {REWARD_ZUAN, 700}, {REWARD_LIFE, 10}};
    case 21:
      return {{REWARD_LIFE, 15}, {REWARD_ZUAN, 1500}, {REWARD_PROP_3BALLCHANGE, 3}, {REWARD_PROP_COLOR, 3}};
    case 22:
      return {{REWARD_PROP_TENBALLS, 2},
              {REWARD_ZUAN, 3400},
              {REWARD_PROP_3BALLCHANGE, 2},
              {REWARD_PROP_BOMB_OUT, 2}};
    case goods::kLimitedDiamonds:
      return {{REWARD_ZUAN, 1350}};
    default:
      return {};
  }
}

}  // namespace

GoodsRequest goodsRequest(int goodsId) {
  // The pet sale is requested with a price alone and leaves both texts empty.
  if (goodsId == goods::kPetSale) return {goodsId, goodsPrices[goods::kPetSale], {}, {}};
  // The alternative small pack borrows the name and description of the usual one, but takes its
  // price from its own constant.
  int textsOf = goodsId == goods::kNewcomerSmallAlt ? goods::kNewcomerSmall : goodsId;
  float price = goodsId == goods::kNewcomerSmallAlt ? goods::kNewcomerSmallAltPrice : goodsPrices.at(goodsId);
  return {goodsId, price, CommonTool::goodsNameByKey(textsOf), CommonTool::goodsInformByKey(textsOf)};
}

int packDiamonds(int goodsId) {
  int pack = goodsId - goods::kFirstDiamondPack;
  // The third pack has index 2 and gives 750. An index below 0 or above 5 gives 0, which callers
  // read as "not a diamond pack".
  return pack >= 0 && pack < static_cast<int>(kDiamondPacks.size()) ? kDiamondPacks[pack].diamonds : 0;
}

RewardBundle goodsGrant(int goodsId, GoodsSeller seller) {
  switch (seller) {
    case GoodsSeller::Shop: {
      int diamonds = packDiamonds(goodsId);
      // Every row holds more than 0 diamonds, so this test also proves that the index into
      // kDiamondPacks below is in range.
      if (diamonds > 0) {
        return {{REWARD_ZUAN, diamonds},
                {REWARD_LIFE_TIME, kDiamondPacks[goodsId - goods::kFirstDiamondPack].lifeSeconds}};
      }
      return shopGiftGrant(goodsId);
    }
    case GoodsSeller::GiftPopup:
      return giftPopupGrant(goodsId);
    case GoodsSeller::PetSale:
      if (goodsId != goods::kPetSale) return {};
      return {{REWARD_PROP_BOMB_OUT, 1}, {REWARD_ZUAN, 300}, {REWARD_PROP_3BALLCHANGE, 1}};
  }
  // Reached only by a seller value that is none of the cases above.
  return {};
}

}  // namespace quintaro
