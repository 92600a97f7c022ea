#pragma once

#include <array>
#include <string>

#include "core/ui/reward_types.h"
#include "sdk/sdk_util.h"

/// What is sold for real money: each product's dollar price, the store texts sent with it and what a
/// successful purchase grants. Every seller reads its product from here.
namespace quintaro {

/// Dollar prices by goods id 0 to 28.
inline constexpr std::array<float, 29> goodsPrices{0.99f,  0.99f,  1.99f, 1.99f, 0.99f, 1.99f, 4.99f,  7.99f,
                                                   14.99f, 44.99f, 0.99f, 1.99f, 1.99f, 0.99f, 1.99f,  1.99f,
                                                   4.99f,  7.99f,  1.99f, 1.99f, 3.99f, 7.99f, 14.99f, 8.99f,
                                                   1.99f,  3.99f,  9.99f, 7.99f, 1.99f};

/// Products the game sells.
namespace goods {
inline constexpr int kFirstDiamondPack = 4;  // 4 to 9: the shop's diamond packs
inline constexpr int kNewcomerSmall = 13;
inline constexpr int kNewcomer = 14;
inline constexpr int kFirstGiftPack = 15;  // 15 to 18: the shop's gift tab
inline constexpr int kLimitedDiamonds = 23;
inline constexpr int kPetSale = 27;
/// The newcomer pack at its other price, outside the table; it grants what id 13 grants.
inline constexpr int kNewcomerSmallAlt = 30;
inline constexpr float kNewcomerSmallAltPrice = 1.99f;
}  // namespace goods

/// One purchase as it is asked of the store.
struct GoodsRequest {
  int goodsId = 0;
  float price = 0;
  std::string name;
  std::string description;
};

/// The request for a product: its price and its texts from "zn.plist". Id 30 costs 1.99 with the
/// texts of id 13; the pet sale (27) goes with empty texts.
GoodsRequest goodsRequest(int goodsId);

/// Where a product is sold decides the order its rewards are shown in.
enum class GoodsSeller { Shop, GiftPopup, PetSale };

/// What a successful purchase of the product grants, in the order shown; empty for a product the
/// seller does not sell.
RewardBundle goodsGrant(int goodsId, GoodsSeller seller);

/// A real-money purchase of `goodsId` by `seller`, whose `bought(goodsId, ok)` receives a successful
/// answer. Nothing else happens until then; a failed or cancelled purchase never answers.
template <class T>
void buyForMoney(T* seller, Member<T, bool(int goodsId, int ok)> bought, int goodsId) {
  GoodsRequest request = goodsRequest(goodsId);
  SDKUtil::getInstance().payforMoney(seller, bought, request.price, request.goodsId, request.name,
                                     request.description);
}

/// Diamonds of the shop's diamond pack `goodsId` (4 to 9), 0 for any other.
int packDiamonds(int goodsId);

}  // namespace quintaro
