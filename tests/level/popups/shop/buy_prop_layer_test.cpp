/*
 * Buys extra shots and props with diamonds on a live board, checking the price, the moment the
 * goods arrive and a balance one diamond short. playDownTo brings the level to its own offer, so
 * the popup opens from the board's button; opened adds a popup of a chosen kind directly. Ten
 * shots reach the counter after the sign's flight, while a prop is in the launcher as soon as it
 * is paid for. In both cases the popup itself goes about half a second later.
 */
#include "level/popups/shop/buy_prop_layer.h"

#include <gtest/gtest.h>

#include <string>

#include "core/services/prop_keys.h"
#include "core/shop/shop/shop_layer.h"
#include "core/ui/reward_types.h"
#include "core/ui/touch_blocker.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"
#include "level/hud/props.h"
#include "level/popups/level_popup_test.h"

namespace quintaro::testing {
namespace {

/// From the payment to the shots' arrival: the sign grows, holds, flies and shrinks.
constexpr float kFlightSeconds = 2.2f;

class BuyPropTest : public LevelPopupTest {
 protected:
  /// A level whose one shot leaves `shots`, so that its turn end offers ten more.
  void playDownTo(int shots) {
    play({.rows = {"111111111111"},
          .gameType = 2,
          .shots = shots + 1,
          .scriptedBalls = "2222222222",
          .level = 30});
    ASSERT_TRUE(untilReady());
    shootAngle(-30);
    settleAndCheck();
    ASSERT_EQ(board().stepsLeft, shots);
  }
  /// A level ready to shoot, the purchase of `kind` added as the board adds it, shown.
  BuyPropLayer& opened(BUY_PROP_TYPE kind) {
    play({.rows = {"111111111111"}, .gameType = 2, .scriptedBalls = "2222222222", .level = 30});
    EXPECT_TRUE(untilReady());
    auto popup = BuyPropLayer::createWithType(kind);
    screen().addChild(popup, BuyPropLayer::kZ);
    seconds(0.6f);  // opened
    return *popup;
  }
  /// A balance short of the price opened the shop on its diamonds, inside the popup.
  void expectShopOnDiamonds(const BuyPropLayer& popup) {
    ShopLayer* shop = nullptr;
    // The shop is a child of the popup rather than of the screen, so it is found by type among the
    // popup's children.
    for (const auto& child : popup.children()) {
      if (auto* found = dynamic_cast<ShopLayer*>(child.get())) shop = found;
    }
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->currentTab, ShopLayer::kDiamondTab);
    EXPECT_EQ(shop->localZOrder(), 10000);
    EXPECT_EQ(calls("closeAd(2"), 1u);
    // Empties the log, so counts taken after this helper start from zero. That is why a later
    // purchase expects one click although the refused tap had logged one too.
    javaCalls.clear();
    shop->removeFromParent();
  }
  std::string price(const BuyPropLayer& popup) const {
    auto cheap = popup.child<engine::Label>("zuanshi_3_0");
    auto dear = popup.child<engine::Label>("zuanshi_3_0_0");
    // The popup carries two price labels and shows one of them; the text comes from the visible
    // one, which is what the player reads.
    EXPECT_NE(cheap->isVisible(), dear->isVisible()) << "one price shows";
    return (cheap->isVisible() ? cheap : dear)->string();
  }
};

TEST_F(BuyPropTest, TenShotsFromTheOfferCostThreeHundredDiamondsAndArriveAfterTheirFlight) {
  playDownTo(5);
  ASSERT_TRUE(board().tenBallButton->isVisible());
  tapNode(*board().tenBallButton);
  auto* popup = shown<BuyPropLayer>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->localZOrder(), BuyPropLayer::kZ);
  EXPECT_NE(popup->tag(), BuyPropLayer::kHiddenTag);
  EXPECT_EQ(price(*popup), "300");
  EXPECT_EQ(calls("UMUserAgent(event, game_diamonds_10_show"), 1u);
  seconds(0.6f);

  kDiamondBalance.set(299);
  // A diamond short, the tap is still logged as a click but not as a success, and the balance is
  // untouched.
  tapNode(*popup->buyButton);
  EXPECT_EQ(kDiamondBalance.get(), 299) << "one short spends nothing";
  EXPECT_EQ(calls("UMUserAgent(event, game_diamonds_10_click"), 1u);
  EXPECT_EQ(calls("UMUserAgent(event, game_diamonds_10_suceess"), 0u);
  EXPECT_EQ(shown<BuyPropLayer>(), popup) << "the popup stays";
  expectShopOnDiamonds(*popup);

  kDiamondBalance.set(300);
  // No balance is negative, so -1 remains if the notification never comes, and the check for 0
  // fails.
  int balanceSeen = -1;
  engine::NotificationCenter::instance().observe(
      this, "coinChange", [&](std::string_view) { balanceSeen = kDiamondBalance.get(); });
  tapNode(*popup->buyButton);
  // The handler refers to a local variable, so it is removed as soon as the tap has been handled,
  // before anything else can post.
  engine::NotificationCenter::instance().remove(this, "coinChange");
  EXPECT_EQ(kDiamondBalance.get(), 0) << "an exact balance buys";
  EXPECT_EQ(balanceSeen, 0) << "\"coinChange\" follows the payment";
  EXPECT_EQ(calls("UMUserAgent(event, game_diamonds_10_click"), 1u);
  EXPECT_EQ(calls("UMUserAgent(event, game_diamonds_10_suceess"), 1u);
  // The offers disappear at the payment, while the counter still reads 5 until the sign lands.
  EXPECT_FALSE(board().tenBallButton->isVisible()) << "shots are left: the offers go";
  EXPECT_FALSE(board().videoBallButton->isVisible());
  EXPECT_FALSE(board().tenBallGlow->isVisible());
  EXPECT_TRUE(board().nextBall->isVisible());
  EXPECT_NE(screen().childByTag(kTouchBlockerTag), nullptr) << "nothing is touched during the flight";

  // 2.2 - 0.2 = 2.0 s is just before the landing, and the 0.4 s added below goes past it to 2.4 s.
  // The touch blocker must last as long as the flight.
  seconds(kFlightSeconds - 0.2f);
  EXPECT_EQ(shown<BuyPropLayer>(), nullptr) << "the popup went half a second after the payment";
  EXPECT_EQ(board().stepsLeft, 5);
  EXPECT_EQ(board().stepsLabel->string(), "5") << "the old number until the sign arrives";
  EXPECT_NE(screen().childByTag(kTouchBlockerTag), nullptr);
  seconds(0.4f);
  EXPECT_EQ(board().stepsLeft, 15);
  EXPECT_EQ(board().stepsLabel->string(), "15");
  EXPECT_EQ(board().stepsLabel->color(), (engine::Color3B{255, 255, 255}));
  EXPECT_TRUE(board().stepsLabel->isVisible());
  EXPECT_EQ(screen().childByTag(kTouchBlockerTag), nullptr);
  // The background may not exist at all, which counts as not shown.
  EXPECT_FALSE(board().lowStepsBackground && board().lowStepsBackground->isVisible());
}

TEST_F(BuyPropTest, TenShotsBoughtWithNoShotLeftLeaveTheOffersAndStillAddTen) {
  BuyPropLayer& popup = opened(BUY_PROP_TEN_STEPS);
  // Emptied after the popup has opened, to set up the opposite of the test above: with no shot
  // left at the payment, the offer button must stay visible.
  board().stepsLeft = 0;
  board().tenBallButton->setVisible(true);
  // The second argument carries the outcome, 0 for failure and 1 for success, and the return value
  // says whether anything was granted.
  EXPECT_FALSE(popup.buySuccessCallBack(3, 0)) << "a failed answer grants nothing";
  EXPECT_TRUE(popup.buySuccessCallBack(3, 1));
  EXPECT_TRUE(board().tenBallButton->isVisible());
  seconds(kFlightSeconds + 0.1f);
  // Ten and not twenty: the failed answer before it added nothing.
  EXPECT_EQ(board().stepsLeft, 10);
}

TEST_F(BuyPropTest, APropBoughtAtItsExactPriceIsLoadedAtOnceAndOneShortBuysNothing) {
  struct Case {
    BUY_PROP_TYPE kind;
    size_t prop;  // on the bottom bar
    const char* price;
    const char* event;
  };
  bool first = true;
  for (Case c : {Case{BUY_PROP_COLOR, kColorProp, "150", "colorledBall_buy_game"},
                 Case{BUY_PROP_VINE, kVineProp, "300", "vine_buy_game"},
                 Case{BUY_PROP_BOMB, kBombProp, "150", "bigBomb_buy_game"}}) {
    // The first case uses the fixture's own start; the others restart, so that an armed prop or a
    // leftover count does not carry over.
    if (!std::exchange(first, false)) {
      stop();
      start(c.event);
    }
    SCOPED_TRACE(c.event);
    BuyPropLayer& popup = opened(c.kind);
    EXPECT_EQ(price(popup), c.price) << "the label says what is charged";
    // The cost comes from the expected label, so the two balances below, cost - 1 and cost, also
    // prove that the label and the charge agree.
    const int cost = std::stoi(c.price);
    kDiamondBalance.set(cost - 1);
    tapNode(*popup.buyButton);
    EXPECT_EQ(kDiamondBalance.get(), cost - 1);
    expectShopOnDiamonds(popup);
    EXPECT_FALSE(board().propArmed[c.prop]);

    kDiamondBalance.set(cost);
    // Remembered so that the check below can show that the launcher's ball changed, rather than
    // having had the prop's code from the start.
    const char launcherBefore = board().currentBall->cellType;
    tapNode(*popup.buyButton);
    EXPECT_EQ(kDiamondBalance.get(), 0);
    // The purchase adds one unit and the launcher takes it straight away, 0 + 1 - 1 = 0.
    EXPECT_EQ(kProps[c.prop].count.get(), 0) << "one bought, one taken by the launcher";
    EXPECT_TRUE(board().propArmed[c.prop]);
    EXPECT_EQ(board().currentBall->cellType, kProps[c.prop].ballCode);
    EXPECT_NE(launcherBefore, kProps[c.prop].ballCode);
    EXPECT_EQ(calls(std::string("UMUserAgent(event, ") + c.event), 1u);
    seconds(0.6f);
    EXPECT_EQ(shown<BuyPropLayer>(), nullptr);

    // Cancelled, the bought unit goes back to its own count.
    board().backingPropShowUI(false);
    // Looks at all three counts, so a unit returned to the wrong prop is noticed as well as one
    // that is lost.
    for (size_t prop : {kColorProp, kBombProp, kVineProp}) {
      EXPECT_EQ(kProps[prop].count.get(), prop == c.prop ? 1 : 0) << prop;
    }
  }
}

TEST_F(BuyPropTest, ClosingFirstHoldsAndNothingIsPaidAfterIt) {
  BuyPropLayer& popup = opened(BUY_PROP_BOMB);
  // Far more than the bomb's price of 150, so the refusal cannot be due to the balance.
  kDiamondBalance.set(1000);
  tapNode(*popup.closeButton);
  // Tapped while the popup is closing: no diamonds are taken, no bomb is stored and none is armed.
  tapNode(*popup.buyButton);
  seconds(0.6f);
  EXPECT_EQ(kDiamondBalance.get(), 1000);
  EXPECT_EQ(kPropBomb.get(), 0);
  EXPECT_FALSE(board().propArmed[kBombProp]);
  EXPECT_EQ(shown<BuyPropLayer>(), nullptr);
}

}  // namespace
}  // namespace quintaro::testing
