#pragma once

#include <array>
#include <string_view>

namespace quintaro {

/// The gift packs of the gift popup.
enum GIFT_TYPE : int {
  GIFT_ADVENTURE_FREE = 0,
  GIFT_NEWCOMER_FREE = 1,
  GIFT_NEWCOMER_SMALL = 2,
  GIFT_NEWCOMER = 3,
  GIFT_PLAY_MORE = 4,
  GIFT_LEVEL_PASS = 5,
  GIFT_LUXURY = 6,
  GIFT_STAMINA = 7,
  GIFT_LIMITED_1 = 8,
  GIFT_LIMITED_2 = 9,
  GIFT_LIMITED_3 = 10,
  GIFT_LIMITED_4 = 11,
  GIFT_LIMITED_DIAMONDS = 12,
};

inline constexpr int kGiftKinds = 13;

/// How a kind shows in the popup's layout: its panel (a child of "zhi"), its title (of "caidai")
/// and its price label (of "Button_1"). The label of a kind for money is named by its price.
struct GiftLook {
  std::string_view panel;
  std::string_view title;
  std::string_view price;
};

inline constexpr std::array<GiftLook, kGiftKinds> kGiftLooks{{
    {"damaoxiam", "maoxian", "free"},
    {"24xiaoshi", "24xiaoshi", "free"},
    {"1yuan", "xinshou", "0.99"},
    {"6yuan", "xinshou", "1.99"},
    {"changwan", "changwan", "1.99"},
    {"chuangguan", "chuangguan", "4.99"},
    {"haohua", "haohua", "7.99"},
    {"tili", "tili", "1.99"},
    {"6", "xianshidalibao", "1.99"},
    {"12", "xianshidalibao", "3.99"},
    {"30", "xianshidalibao", "7.99"},
    {"68", "xianshidalibao", "14.99"},
    {"xianshizuanshi", "xianshitehuizuanshi", "8.99"},
}};

/// A kind's product for money: the kind plus 11.
inline constexpr int kGiftGoodsOffset = 11;

inline bool isFreeGift(int kind) {
  return kind == GIFT_ADVENTURE_FREE || kind == GIFT_NEWCOMER_FREE;
}
/// The four daily sales, whose countdown runs to the next midnight.
inline bool isDailySale(int kind) {
  return kind >= GIFT_LIMITED_1 && kind <= GIFT_LIMITED_4;
}

}  // namespace quintaro
