// The shop's deals: how each is priced and marked, buying one through its confirmation with an
// exact or a short balance, the paid refresh, and the video for five diamonds.

#include "core/services/shop_deals.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/services/common_tool.h"
#include "core/services/day_keys.h"
#include "core/services/global_schedule.h"
#include "core/services/prop_keys.h"
#include "core/ui/get_reward_layers.h"
#include "core/ui/reward_types.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "sdk/sdk_util.h"
#include "shop/shop/shop_test.h"

namespace quintaro::testing {
namespace {

// Places in `kDealSlots`. The tests rely on what is sold there: three vines in slot 2 and 10000
// coins in slot 0.
constexpr int kVineSlot = 2;
constexpr int kTenThousandCoinsSlot = 0;

// Sets deals up directly in their stored values and then works the shop by touch. A purchase takes
// two steps, a tap on the card and a tap in the confirmation, and both the stored values and the
// drawn cards are checked.
class ShopDeals : public ShopTest {
 protected:
  /// The deal `slot` priced with `discount` tenths, in coins or diamonds, in stock.
  static void offer(int slot, int discount, bool inCoins) {
    // A price is multiplied by the tenths and divided by 10, so 8 asks for 80 percent of it. This
    // changes stored values alone, and the cards follow when the shop draws them again.
    kDealSlots[static_cast<size_t>(slot)].discount.set(discount);
    kDealInCoins.set(slot, inCoins);
    kDealInStock.set(slot, true);
  }
  /// The shop on its deals, at the top of their list, drawn again after `setUp` has set them.
  ShopLayer& openDeals(const std::function<void()>& setUp = {}) {
    ShopLayer& opened = openFrom("Button_4");
    if (setUp) {
      setUp();
      // The shop is already open when `setUp` runs, so its cards need this redraw to show the new
      // values.
      opened.freshDaojuView();
    }
    tapNode(in(opened, "daoju"));
    return opened;
  }
  engine::Node& card(ShopLayer& opened, int slot) {
    // Indexed by slot number. The names follow no order of their own, so the list must be kept in
    // step with the slots.
    static constexpr std::array<std::string_view, 8> kNames{
        "dikuai_1_0_0", "dikuai_0_1_0_0", "dikuai_0_0_0_0", "dikuai_1",
        "dikuai_0_1",   "dikuai_0_0_0",   "dikuai_1_0",     "dikuai_0_1_0"};
    return in(opened, kNames[static_cast<size_t>(slot)]);
  }
  static std::string text(const ShopLayer& opened, std::string_view name, const engine::Node* under) {
    // The cards use the same label names, so `under` decides whose label is read. The cast to a
    // reference throws if the node found is not a label.
    return dynamic_cast<engine::Label&>(in(opened, name, under)).string();
  }
  /// Taps the deal, waits for its confirmation to pop in and taps its buy button.
  void buy(ShopLayer& opened, int slot) {
    tapNode(card(opened, slot));
    // A fatal assertion leaves just this function and the calling test runs on, so the checks
    // after a call to `buy` still report.
    ASSERT_NE(confirmation(), nullptr);
    seconds(0.6f);
    tapNode(in(*confirmation(), "Button_2"));
  }
};

TEST_F(ShopDeals, ADealShowsItsDiscountedPriceInItsCurrencyAndFullPriceDealsNoStrikeOrTag) {
  ShopLayer& opened = openDeals([] {
    offer(kVineSlot, 8, true);
    offer(3, kUndiscounted, false);
    offer(kTenThousandCoinsSlot, 6, true);
  });

  engine::Node& vine = card(opened, kVineSlot);
  EXPECT_EQ(text(opened, "BitmapFontLabel_1_0", &vine), "4800");  // 3 x 2000 x 8 / 10
  EXPECT_EQ(text(opened, "BitmapFontLabel_1_0_0", &vine), "6000");
  EXPECT_TRUE(visible(opened, "8zhe", &vine));
  // The tag must be the one for this discount, so a neighbouring one is checked to be hidden.
  EXPECT_FALSE(visible(opened, "7zhe", &vine));
  EXPECT_TRUE(visible(opened, "huaxian", &vine));
  EXPECT_TRUE(visible(opened, "jinbi1_0", &vine));
  EXPECT_FALSE(visible(opened, "zuanshi", &vine));
  EXPECT_EQ(in(opened, "BitmapFontLabel_1_0", &vine).position(), (engine::Vec2{175, 45}));

  engine::Node& swaps = card(opened, 3);
  EXPECT_EQ(text(opened, "BitmapFontLabel_1_0", &swaps), "150");  // 3 x 50 diamonds
  // The discount tag, the strike, the old price and the coin icon: an undiscounted deal in
  // diamonds shows none of them.
  for (const char* mark : {"dazhetiao", "huaxian", "BitmapFontLabel_1_0_0", "jinbi1_0"}) {
    EXPECT_FALSE(visible(opened, mark, &swaps)) << mark;
  }
  EXPECT_TRUE(visible(opened, "zuanshi", &swaps));
  // Without an old price beside it the price stands at 120 and not at the 175 of a discounted
  // deal.
  EXPECT_FLOAT_EQ(in(opened, "BitmapFontLabel_1_0", &swaps).position().x, 120);

  engine::Node& coins = card(opened, kTenThousandCoinsSlot);
  // Slot 0 was set to be sold in coins above, but that choice does not apply to a pack of coins:
  // it costs 500 x 6 / 10 = 300 diamonds.
  EXPECT_EQ(text(opened, "BitmapFontLabel_1_0", &coins), "300") << "coin packs cost diamonds";
  EXPECT_TRUE(visible(opened, "zuanshi", &coins));
  EXPECT_FALSE(visible(opened, "jinbi1_0", &coins));
}

// Runs through each discount from the lowest to the full price, in both currencies and for all
// slots, since the widest price depends on all three.
TEST_F(ShopDeals, EveryPriceADealCanShowFitsOnItsCardClearOfItsCurrency) {
  // Text boxes are the labels' advances; the outline reaches a few points past them.
  constexpr float kMargin = 8;
  ShopLayer& opened = openDeals();
  for (int discount = kLowestDiscount; discount <= kUndiscounted; ++discount) {
    for (bool inCoins : {true, false}) {
      // All slots are set before the single redraw, so one pass over the cards checks the whole
      // combination.
      for (int slot = 0; slot < static_cast<int>(kDealSlots.size()); ++slot) offer(slot, discount, inCoins);
      opened.freshDaojuView();
      for (int slot = 0; slot < static_cast<int>(kDealSlots.size()); ++slot) {
        engine::Node& deal = card(opened, slot);
        SCOPED_TRACE(fmt::format("slot {}, discount {}, {}: {}", slot, discount,
                                 inCoins ? "coins" : "diamonds", text(opened, "BitmapFontLabel_1_0", &deal)));
        engine::Rect box = deal.worldBox();
        engine::Rect price = in(opened, "BitmapFontLabel_1_0", &deal).worldBox();
        EXPECT_GE(price.minX(), box.minX() + kMargin);
        EXPECT_LE(price.maxX(), box.maxX() - kMargin);
        engine::Rect currency =
            in(opened, visible(opened, "jinbi1_0", &deal) ? "jinbi1_0" : "zuanshi", &deal).worldBox();
        EXPECT_LE(currency.maxX() + kMargin, price.minX()) << "the price is clear of its currency";
        // An undiscounted deal hides its old price, so there is no second label to measure.
        if (!visible(opened, "BitmapFontLabel_1_0_0", &deal)) continue;
        engine::Rect old = in(opened, "BitmapFontLabel_1_0_0", &deal).worldBox();
        EXPECT_GE(old.minX(), box.minX() + kMargin);
        EXPECT_LE(old.maxX(), box.maxX() - kMargin);
      }
    }
  }
}

TEST_F(ShopDeals, AnExactBalanceBuysTheDealWhichIsSoldTheMomentItIsPaidEvenIfTheShopGoesAtOnce) {
  // Three vines at 2000 coins each, with nothing to spare.
  kCoinBalance.set(6000);
  ShopLayer& opened = openDeals([] { offer(kVineSlot, kUndiscounted, true); });
  buy(opened, kVineSlot);
  EXPECT_EQ(kCoinBalance.get(), 0);
  EXPECT_EQ(kPropVine.get(), 3);
  EXPECT_FALSE(kDealInStock.get(kVineSlot, false)) << "sold when paid, not when the reward goes";
  EXPECT_EQ(calls("UMUserAgent(event, shop_1_3"), 1u);

  // The back key takes the shop away while the reward is still up. The sale and the vines must
  // already be stored, because nothing is left to store them later.
  back();
  EXPECT_FALSE(shopOpen());
  EXPECT_FALSE(kDealInStock.get(kVineSlot, false));
  EXPECT_EQ(kPropVine.get(), 3);
}

TEST_F(ShopDeals, AfterTheRewardTheConfirmationGoesAndTheDealShowsSoldOutAndTakesNoPurchase) {
  kDiamondBalance.set(1000);
  ShopLayer& opened = openDeals([] { offer(kTenThousandCoinsSlot, kUndiscounted, false); });
  buy(opened, kTenThousandCoinsSlot);
  EXPECT_EQ(kDiamondBalance.get(), 500);
  EXPECT_EQ(kCoinBalance.get(), 10000);
  seconds(6);  // the reward celebrates, goes, and the confirmation closes
  EXPECT_EQ(confirmation(), nullptr);
  engine::Node& coins = card(opened, kTenThousandCoinsSlot);
  EXPECT_TRUE(visible(opened, "quehuo", &coins));
  tapNode(coins);
  EXPECT_EQ(confirmation(), nullptr);
  // The 500 diamonds left would pay for the same pack again, so it is the sold-out state that
  // stops the purchase.
  EXPECT_EQ(kDiamondBalance.get(), 500);
}

// The vines cost 6000 coins or 300 diamonds, and each pass holds one less. The notice must still
// be posted once, although no balance changes.
TEST_F(ShopDeals, ABalanceOneShortSpendsNothingAndTurnsTheShopToItsDiamondPacks) {
  for (bool inCoins : {true, false}) {
    SCOPED_TRACE(inCoins ? "coins" : "diamonds");
    if (!inCoins) {
      // The second pass needs a fresh start: the first leaves 5999 coins stored and the shop
      // turned to its diamond packs, while the checks below expect no coins.
      stop();
      start("diamonds");
    }
    (inCoins ? kCoinBalance : kDiamondBalance).set(inCoins ? 5999 : 299);
    ShopLayer& opened = openDeals([inCoins] { offer(kVineSlot, kUndiscounted, inCoins); });
    // Just its address is used, as the observer's identity.
    int owner = 0;
    int changes = 0;
    engine::NotificationCenter::instance().observe(&owner, "coinChange",
                                                   [&changes](std::string_view) { ++changes; });
    buy(opened, kVineSlot);
    // The callback refers to the local `changes`, so it has to be removed before this pass of the
    // loop ends.
    engine::NotificationCenter::instance().remove(&owner, "coinChange");
    EXPECT_EQ(changes, 1);
    seconds(0.6f);
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_EQ(kCoinBalance.get(), inCoins ? 5999 : 0);
    EXPECT_EQ(kDiamondBalance.get(), inCoins ? 0 : 299);
    EXPECT_EQ(kPropVine.get(), 0);
    EXPECT_TRUE(kDealInStock.get(kVineSlot, false));
    EXPECT_TRUE(visible(opened, "ScrollView_1"));
    EXPECT_FALSE(visible(opened, "ScrollView_2"));
    // The list on view and `currentTab` differ here on purpose of the check: the diamond packs are
    // visible while the tab still names the deals.
    EXPECT_EQ(opened.currentTab, ShopLayer::kDealTab) << "the next view refresh shows the deals again";
  }
}

TEST_F(ShopDeals, TheRefreshTakesExactlyTwentyFiveDiamondsAndPutsEveryDealBackInStock) {
  // One short of the price of 25, so the sold-out vines must stay sold out and the shop turns to
  // its diamond packs.
  kDiamondBalance.set(24);
  ShopLayer& opened = openDeals([] { kDealInStock.set(kVineSlot, false); });
  tapNode(in(opened, "shuaxin"));
  EXPECT_EQ(kDiamondBalance.get(), 24);
  EXPECT_FALSE(kDealInStock.get(kVineSlot, false));
  EXPECT_TRUE(visible(opened, "zuanshixuan"));

  // The failed refresh turned the shop away from the deals, so they are brought back before the
  // button is tapped again.
  tapNode(in(opened, "daoju"));
  kDiamondBalance.set(25);
  tapNode(in(opened, "shuaxin"));
  EXPECT_EQ(kDiamondBalance.get(), 0);
  for (int slot = 0; slot < 8; ++slot) EXPECT_TRUE(kDealInStock.get(slot, false)) << slot;
  EXPECT_FALSE(visible(opened, "quehuo", &card(opened, kVineSlot)));
  EXPECT_EQ(calls("UMUserAgent(event, shop_1_refresh"), 1u);
}

TEST_F(ShopDeals, TheVideoGivesFiveDiamondsOnlyForItsOwnAnswerAndThenCoolsDownForThreeMinutes) {
  ShopLayer& opened = openDeals();
  auto& video = dynamic_cast<engine::ui::Button&>(in(opened, "dikuai_0_1_0_0_0"));
  ASSERT_TRUE(video.isVisible()) << "a video is ready past level 4";
  tapNode(video);
  EXPECT_EQ(SDKUtil::getInstance().videoRequester, VIDEO_REQ_SHOP_DIAMONDS);
  EXPECT_EQ(calls("showExcitationVideo"), 1u);

  // The answer carries no sender, so the requester stored at that moment decides who is rewarded.
  // Changing it makes the same answer belong to another popup.
  SDKUtil::getInstance().videoRequester = VIDEO_REQ_LIVES;
  answers::video(1);
  frames(2);
  EXPECT_EQ(kDiamondBalance.get(), 0) << "another popup's video";

  // The requester is put back by hand and no second video is shown, so the five diamonds come from
  // this answer alone.
  SDKUtil::getInstance().videoRequester = VIDEO_REQ_SHOP_DIAMONDS;
  answers::video(1);
  frames(2);
  EXPECT_EQ(kDiamondBalance.get(), 5);
  EXPECT_EQ(keys::kDiamondVideo.count.get(), 1);
  // Gives the countdown on the button time to be drawn.
  seconds(1.1f);
  EXPECT_FALSE(video.isTouchEnabled());
  EXPECT_TRUE(visible(opened, "BitmapFontLabel_2", &video));
  // The wait is 180 seconds less the time already passed, worked out here because the clock has
  // moved on since the answer: after 2 seconds, 178 are left and the label reads "02:58".
  int left = 180 - GlobalSchedule::getdiamonCDTime();
  EXPECT_EQ(text(opened, "BitmapFontLabel_2", &video), fmt::format("{:02}:{:02}", left / 60, left % 60));
}

TEST_F(ShopDeals, TheVideoIsNotOfferedOnceTodaysThreeVideosAreWatched) {
  ASSERT_TRUE(CommonTool::isVideoReady());  // today's count starts
  keys::kDiamondVideo.count.set(3);
  ShopLayer& opened = openDeals();
  engine::Node& video = in(opened, "dikuai_0_1_0_0_0");
  // With the day's count at 3 the button is hidden altogether, unlike the cooldown, which leaves
  // it in view with its touch turned off.
  EXPECT_FALSE(video.isVisible());
}

}  // namespace
}  // namespace quintaro::testing
