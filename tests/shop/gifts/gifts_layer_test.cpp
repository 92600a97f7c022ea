/*
 * Opens the gift popup on the map or in a level and follows it from what it shows, through the tap
 * on buy and the store's answer, to the grant and whatever opens next. tapBuy leaves its request
 * among the recorded Java calls, storeAnswers replies to it, and run lets game time pass.
 * Balances, props and flags live in stored keys that outlast a popup, so a loop must either reset
 * them or count on from the last pass. A pack's product is its kind plus kGiftGoodsOffset, except
 * that the small newcomer pack can also sell under a second number.
 */
#include "core/shop/gifts/gifts_layer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/services/day_keys.h"
#include "core/services/life_system.h"
#include "core/services/prop_keys.h"
#include "core/shop/gifts/gift_keys.h"
#include "core/shop/goods_catalogue.h"
#include "core/ui/loading_layers.h"
#include "core/ui/reward_types.h"
#include "core/ui/touch_blocker.h"
#include "engine/animation/layout.h"
#include "engine/render/label.h"
#include "engine/scene/notifications.h"
#include "sdk/sdk_keys.h"
#include "shop/gifts/gifts_test.h"

namespace quintaro::testing {
namespace {

// Adds up every entry of the type, so a bundle that lists it twice counts both, and one without it
// gives 0.
int rewardsOf(const RewardBundle& bundle, int type) {
  int sum = 0;
  for (const GetReward& reward : bundle) sum += reward.type == type ? reward.count : 0;
  return sum;
}

// The expected contents of the free gifts, which the tests do not read from the catalogue. The
// order matters, because it is compared slot by slot. A kind other than GIFT_ADVENTURE_FREE gets
// the second list, so only free kinds may be passed.
RewardBundle freeGrantOf(int kind) {
  if (kind == GIFT_ADVENTURE_FREE)
    return {{REWARD_PROP_BOMB_OUT, 1}, {REWARD_ZUAN, 18}, {REWARD_PROP_3BALLCHANGE, 1}};
  return {{REWARD_LIFE, 30}, {REWARD_ZUAN, 20}, {REWARD_PROP_3BALLCHANGE, 3}};
}

/// What the panel of a kind shows: each slot's reward type (its tag) and count (its label).
RewardBundle shownRewards(GiftsLayer& gifts, int kind) {
  auto panel = layoutChild<engine::Node>(gifts.layout(), kGiftLooks[kind].panel, gifts.child("zhi").get());
  RewardBundle shown;
  // Slots are read from Item_1 up to the first number that is absent, so a gap in the numbering
  // would cut the list short and show up as a wrong size.
  for (int i = 1;; ++i) {
    auto item = panel->findByName(fmt::format("Item_{}", i));
    if (!item) break;
    auto count = layoutChild<engine::Label>(gifts.layout(), "Count", item.get());
    std::string text = count->string();
    int value = 0;
    // Life time is written as a clock and turned back into seconds: "1:30:00" gives 1 * 3600 + 30
    // * 60 + 0 = 5400. Other labels carry one leading character before the number, so "x3" gives
    // 3.
    if (item->tag() == REWARD_LIFE_TIME) {
      int h = 0, m = 0, s = 0;
      std::sscanf(text.c_str(), "%d:%d:%d", &h, &m, &s);
      value = h * 3600 + m * 60 + s;
    } else {
      value = std::stoi(text.substr(1));
    }
    shown.push_back({item->tag(), value});
  }
  return shown;
}

TEST_F(GiftsTest, EachKindShowsOnlyItsPanelTitleAndPriceAndThePanelShowsWhatItGrantsAtThatPrice) {
  for (int kind = 0; kind < kGiftKinds; ++kind) {
    SCOPED_TRACE(kind);
    GiftsLayer& gifts = openOnMap(static_cast<GIFT_TYPE>(kind));
    auto zhi = gifts.child("zhi");
    for (int other = 0; other < kGiftKinds; ++other) {
      const GiftLook& look = kGiftLooks[other];
      // Compares the panels' names and not the kinds, so kinds that share a panel all count it as
      // their own.
      bool mine = look.panel == kGiftLooks[kind].panel;
      EXPECT_EQ(layoutChild<engine::Node>(gifts.layout(), look.panel, zhi.get())->isVisible(), mine)
          << look.panel;
    }
    int titlesShown = 0;
    // Counting every visible title catches a second one left showing, which looking up the right
    // title alone would miss.
    for (const auto& title : gifts.child("caidai")->children()) titlesShown += title->isVisible() ? 1 : 0;
    EXPECT_EQ(titlesShown, 1);
    EXPECT_TRUE(layoutChild<engine::Node>(gifts.layout(), kGiftLooks[kind].title, gifts.child("caidai").get())
                    ->isVisible());
    int pricesShown = 0;
    for (const auto& price : gifts.button("Button_1")->children()) {
      // Children without a name are not price labels and are left out of the count.
      if (!price->name().empty() && price->isVisible()) ++pricesShown;
    }
    EXPECT_EQ(pricesShown, 1);
    EXPECT_TRUE(gifts.child(kGiftLooks[kind].price)->isVisible());
    EXPECT_EQ(gifts.button("guanbi")->isVisible(), kind != GIFT_ADVENTURE_FREE);

    // Free gifts have no product, so their contents come from the list above; the others are
    // looked up as the gift popup sells them, since the seller is part of the question.
    RewardBundle grant =
        isFreeGift(kind) ? freeGrantOf(kind) : goodsGrant(kind + kGiftGoodsOffset, GoodsSeller::GiftPopup);
    RewardBundle shown = shownRewards(gifts, kind);
    // Stops here when the sizes differ, because the loop below indexes both bundles.
    ASSERT_EQ(shown.size(), grant.size());
    for (size_t i = 0; i < grant.size(); ++i) {
      EXPECT_EQ(shown[i].type, grant[i].type) << "slot " << i;
      EXPECT_EQ(shown[i].count, grant[i].count) << "slot " << i;
    }
    if (!isFreeGift(kind)) {
      // The price's node is named after its own text, so a catalogue price of 7.99 needs a node
      // called "7.99".
      EXPECT_EQ(kGiftLooks[kind].price, fmt::format("{:.2f}", goodsPrices[kind + kGiftGoodsOffset]));
    }
  }
}

TEST_F(GiftsTest, EveryPackForMoneyAsksForItsProductAndGrantsItsCatalogueGoodsOnceTheStoreSaysYes) {
  for (int kind = GIFT_NEWCOMER_SMALL; kind < kGiftKinds; ++kind) {
    SCOPED_TRACE(kind);
    // Set again on each pass, because most packs turn advertisements off and their diamonds would
    // add up.
    sdk_keys::kAdsOn.set(true);
    kDiamondBalance.set(0);
    int product = kind + kGiftGoodsOffset;
    GiftsLayer& gifts = openOnMap(static_cast<GIFT_TYPE>(kind));
    // Forgets the calls made while the popup opened, so only those caused by the tap are counted.
    javaCalls.clear();
    tapBuy(gifts);
    GoodsRequest request = goodsRequest(product);
    EXPECT_EQ(calls(fmt::format("buyGoods({}, {}, {}, {})", request.price, product, request.name,
                                request.description)),
              1u);
    EXPECT_EQ(rewardPopupOf(gifts), nullptr) << "nothing before the answer";
    EXPECT_EQ(kDiamondBalance.get(), 0);

    storeAnswers(1, product);
    ASSERT_NE(rewardPopupOf(gifts), nullptr);
    // The expected sum comes from the same catalogue grant, so a pack without diamonds has to
    // leave the balance at 0.
    EXPECT_EQ(kDiamondBalance.get(), rewardsOf(goodsGrant(product, GoodsSeller::GiftPopup), REWARD_ZUAN));
    EXPECT_EQ(sdk_keys::kAdsOn.get(), product == goods::kNewcomerSmall)
        << "only the small newcomer pack keeps ads";

    // A second answer to the same request grants nothing more.
    storeAnswers(1, product);
    EXPECT_EQ(kDiamondBalance.get(), rewardsOf(goodsGrant(product, GoodsSeller::GiftPopup), REWARD_ZUAN));
  }
}

TEST_F(GiftsTest, AFailedOrMissingAnswerChangesNothingAndTheBuyButtonStillWorks) {
  GiftsLayer& gifts = openOnMap(GIFT_LUXURY);
  tapBuy(gifts);
  storeAnswers(0, 17);
  // Six seconds pass, so a reward or a closing that merely came late would be seen as well.
  run(6);
  EXPECT_EQ(rewardPopupOf(gifts), nullptr);
  EXPECT_EQ(kPropColor.get(), 0);
  EXPECT_EQ(gifts.parent(), &mapScreen());
  EXPECT_TRUE(sdk_keys::kAdsOn.get());

  javaCalls.clear();
  tapBuy(gifts);
  // Only the start of the call is given; the comma after 17 keeps a longer number such as 170 from
  // matching.
  EXPECT_EQ(calls("buyGoods(7.99, 17,"), 1u);
  EXPECT_EQ(calls("UMUserAgent(event, Luxury_sale_click,"), 1u);
  storeAnswers(1, 17);
  EXPECT_EQ(kPropColor.get(), 5);
  EXPECT_EQ(kPropTenBalls.get(), 8);
  EXPECT_EQ(calls("UMUserAgent(event, Luxury_sale_success,"), 1u);
}

TEST_F(GiftsTest, TheSmallNewcomerPackSellsAtItsRemotePriceAndGrantsTheSameEitherWay) {
  struct Case {
    int value;
    int product;
    float price;
    std::string_view label;
  };
  // The stored value picks the product and the price together: 1 sells product 13 at 0.99, and 0
  // sells product 30 at 1.99.
  for (const Case& c : {Case{1, 13, 0.99f, "0.99"}, Case{0, 30, 1.99f, "1.99"}}) {
    SCOPED_TRACE(c.value);
    gift_keys::kGiftForNewValue.set(c.value);
    kPropBombOut.set(0);
    GiftsLayer& gifts = openOnMap(GIFT_NEWCOMER_SMALL);
    auto buy = gifts.button("Button_1");
    EXPECT_TRUE(layoutChild<engine::Node>(gifts.layout(), c.label, buy.get())->isVisible());
    EXPECT_EQ(layoutChild<engine::Node>(gifts.layout(), "0.99", buy.get())->isVisible(), c.value == 1);
    javaCalls.clear();
    tapBuy(gifts);
    // Name and description come from the small newcomer pack in both cases; only the price and the
    // product number differ.
    GoodsRequest first = goodsRequest(goods::kNewcomerSmall);
    EXPECT_EQ(
        calls(fmt::format("buyGoods({}, {}, {}, {})", c.price, c.product, first.name, first.description)),
        1u);
    storeAnswers(1, c.product);
    EXPECT_EQ(kPropBombOut.get(), 3);
    // The diamonds are not reset between the cases, so the second one ends at 150 * 2 = 300. The
    // bombs are set to 0 above and are therefore 3 each time.
    EXPECT_EQ(kDiamondBalance.get(), 150 * (c.value == 1 ? 1 : 2));
    EXPECT_FALSE(gift_keys::kNewcomerPackOnSale.get());
  }
}

TEST_F(GiftsTest, TheSmallNewcomerPacksCountdownRunsToTheEndOfItsWindowAndThenClosesThePopup) {
  struct Case {
    int remoteHours;
    int hours;
  };
  // The stored value is not itself a number of hours: 1 gives a window of 24 hours and 2 one of
  // 31.
  for (const Case& c : {Case{1, 24}, Case{2, 31}}) {
    SCOPED_TRACE(c.hours);
    gift_keys::kGiftForNewTime.set(c.remoteHours);
    // Places the first play so that 2 hours and 5 seconds of the window remain: for 24 hours it
    // lies 21:59:55 back.
    keys::kFirstPlayTime.set(now() - c.hours * kHour + 2 * kHour + 5);
    GiftsLayer& gifts = openOnMap(GIFT_NEWCOMER_SMALL);
    EXPECT_EQ(gifts.newcomerHours, c.hours);
    auto label = gifts.child<engine::Label>("jishi_2");
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->string(), "2:00:05") << "as it opens";
    run(1);
    EXPECT_EQ(label->string(), "02:00:04") << "as it runs";
  }
  // Two seconds of the window are left. The opening text has no hours and no padding, hence "0:2"
  // and not "00:02".
  keys::kFirstPlayTime.set(now() - 24 * kHour + 2);
  gift_keys::kGiftForNewTime.set(1);
  GiftsLayer& gifts = openOnMap(GIFT_NEWCOMER_SMALL);
  EXPECT_EQ(gifts.child<engine::Label>("jishi_2")->string(), "0:2");
  run(2.2f);
  EXPECT_EQ(mapScreen().childByTag(GiftsLayer::kMapTag), nullptr) << "the window ended";
  EXPECT_EQ(mapScreen().childByTag(1), nullptr) << "a pack for money leads to no level";
}

TEST_F(GiftsTest, TheDailySalesCountDownToMidnightUnpaddedAtFirstAndPaddedFromTheNextSecond) {
  // Each opens at 23:30 UTC.
  for (int kind = GIFT_LIMITED_1; kind <= GIFT_LIMITED_4; ++kind) {
    SCOPED_TRACE(kind);
    // Noon plus 11 hours and 30 minutes is 23:30, which leaves 30 minutes until midnight.
    useClock(kNoonUtc + 11 * kHour + 30 * kMinute);
    // Made without a scene, so the label can be read before any frame has updated it.
    auto gifts = GiftsLayer::createWithType(static_cast<GIFT_TYPE>(kind));
    auto label = gifts->child<engine::Label>("jishi_1");
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->string(), "30:0");
    engine::Ref<engine::Scene> scene = engine::Scene::create();
    scene->addChild(gifts);
    engine::Director::instance().replaceScene(scene);
    run(1.1f);
    EXPECT_EQ(label->string(), "29:59");
    EXPECT_FALSE(gifts->child("jishi")->isVisible());
    EXPECT_FALSE(gifts->child("jishi_2")->isVisible());
  }
  EXPECT_EQ(calls("FirebaselogEvent(time_limit_sale_show, type, Time limit sale1.99, )"), 1u);
  EXPECT_EQ(calls("FirebaselogEvent(time_limit_sale_show, type, Time limit sale14.99, )"), 1u);
  GiftsLayer& diamonds = openOnMap(GIFT_LIMITED_DIAMONDS);
  EXPECT_FALSE(diamonds.child("jishi_1")->isVisible());
}

TEST_F(GiftsTest, TheAdventureGiftIsClaimedOnceAndClosingItsRewardOpensTheNextLevelsPopup) {
  sdk_keys::kHighestLevel.set(7);
  GiftsLayer& gifts = openOnMap(GIFT_ADVENTURE_FREE);
  tapBuy(gifts);
  // The second tap comes before the reward is closed, when the gift is already marked as taken.
  tapBuy(gifts);
  EXPECT_EQ(kDiamondBalance.get(), 18) << "one tap, one gift";
  EXPECT_EQ(kPropBombOut.get(), 1);
  EXPECT_TRUE(gift_keys::kAdventureGiftTaken.get());
  EXPECT_TRUE(gift_keys::kFreeGiftTaken.get());
  EXPECT_TRUE(javaCalls.empty() || calls("buyGoods") == 0);

  // Posts by hand the notification that the reward popup closed, which is what the gift popup
  // waits for before it leaves.
  engine::NotificationCenter::instance().post(kLibaoClose);
  run(0.6f);
  EXPECT_EQ(mapScreen().childByTag(GiftsLayer::kMapTag), nullptr);
  auto next = mapScreen().childByTag(1);
  // The highest level is 7, so the popup that follows is for level 8.
  ASSERT_NE(next, nullptr) << "the pre-level popup of level 8";
  EXPECT_EQ(next->localZOrder(), 10000);
}

TEST_F(GiftsTest, TheFreeNewcomerGiftCannotBeTakenAgainWhileItsPopupCloses) {
  // The free gift is open for 48 hours from the first play, so 30 hours in, 18 remain.
  keys::kFirstPlayTime.set(now() - 30 * kHour);
  GiftsLayer& gifts = openOnMap(GIFT_NEWCOMER_FREE);
  EXPECT_EQ(gifts.child<engine::Label>("jishi")->string(), "18:00:00");
  tapBuy(gifts);
  EXPECT_EQ(kDiamondBalance.get(), 20);
  EXPECT_TRUE(gift_keys::kNewcomerFreeTaken.get());
  // No time passes after this, so both taps hit a popup that is still on its way out; neither may
  // grant again.
  engine::NotificationCenter::instance().post(kLibaoClose);
  tapBuy(gifts);
  tapClose(gifts);
  EXPECT_EQ(kDiamondBalance.get(), 20);
  EXPECT_EQ(kProp3BallChange.get(), 3);
}

TEST_F(GiftsTest, TheFreeNewcomerGiftOpenedAfterItsTwoDaysClosesItselfAndOpensTheNextLevel) {
  sdk_keys::kHighestLevel.set(3);
  // 172800 seconds are two days, so the gift opens ten seconds too late.
  keys::kFirstPlayTime.set(now() - 172800 - 10);
  openOnMap(GIFT_NEWCOMER_FREE);
  run(1.2f);
  EXPECT_EQ(mapScreen().childByTag(GiftsLayer::kMapTag), nullptr);
  EXPECT_NE(mapScreen().childByTag(1), nullptr);
  EXPECT_FALSE(gift_keys::kNewcomerFreeTaken.get());
}

TEST_F(GiftsTest, AfterTheSmallNewcomerPackIsBoughtThePopupAndItsRewardGoSixSecondsLater) {
  int posted = 0;
  engine::NotificationCenter::instance().observe(this, "6YUAN_BUY",
                                                 [&posted](std::string_view) { ++posted; });
  GiftsLayer& gifts = openOnMap(GIFT_NEWCOMER_SMALL);
  tapBuy(gifts);
  storeAnswers(1, 13);
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(kDiamondBalance.get(), 150) << "stored as the reward opens";
  // 5.8 and then 0.8 more seconds bracket the six: the popup is still there after the first and
  // gone after the second.
  run(5.8f);
  EXPECT_NE(mapScreen().childByTag(GiftsLayer::kMapTag), nullptr);
  run(0.8f);
  EXPECT_EQ(mapScreen().childByTag(GiftsLayer::kMapTag), nullptr);
  EXPECT_EQ(kDiamondBalance.get(), 150);
  // The observer refers to the local counter, so it is removed before the test ends.
  engine::NotificationCenter::instance().remove(this, "6YUAN_BUY");
}

TEST_F(GiftsTest, ATimeLimitedPackBoughtInALevelRestartsItForFiveLivesWithTheBoardClosedToTouches) {
  // The maximum is 5, yet the final count goes far above it: starting from 5, 60 + 10 come in and
  // 5 are paid for the restart, which makes 70. The pack's lives are not cut at the maximum.
  LifeSystem::getInstance()->setMaxLife(5);
  int lives = LifeSystem::getInstance()->getLife();
  GiftsLayer& gifts = openInLevel(GIFT_LIMITED_2, 21);
  tapBuy(gifts);
  EXPECT_EQ(calls("FirebaselogEvent(time_limit_sale_click, type, Time limit sale3.99, )"), 1u);
  storeAnswers(1, 20);
  EXPECT_EQ(calls("FirebaselogEvent(time_limit_sale_success, type, Time limit sale3.99, )"), 1u);
  engine::NotificationCenter::instance().post(kLibaoClose);
  // The restart goes in steps: the popup is gone while a node with tag 999 guards the board, then
  // the curtain closes, and only after that is the route taken. The waits of 0.6, 0.5 and 1.0
  // seconds look at each step in turn.
  run(0.6f);
  EXPECT_EQ(shown<GiftsLayer>(), nullptr);
  EXPECT_NE(screen().childByTag(999), nullptr) << "nothing on the board can be touched before the curtain";
  run(0.5f);
  EXPECT_TRUE(LoadingLayers::isClosingCurtainUp());
  EXPECT_TRUE(routesTaken.empty());
  run(1.0f);
  ASSERT_EQ(routesTaken.size(), 1u);
  EXPECT_EQ(routesTaken[0], "level 21");
  EXPECT_EQ(LifeSystem::getInstance()->getLife(), lives + 60 + 10 - 5) << "the pack's lives, less five";
}

TEST_F(GiftsTest, APackOfferedAtTheEndOfALevelAndClosedOpensTheLosePopup) {
  GiftsLayer& gifts = openInLevel(GIFT_LIMITED_1);
  tapClose(gifts);
  EXPECT_EQ(shown<GiftsLayer>(), nullptr) << "at once";
  // Found without running a frame, so closing the pack opens the lose popup within the same tap.
  auto lose = screen().childByTag(0);
  ASSERT_NE(lose, nullptr);
  EXPECT_EQ(lose->localZOrder(), 90000);
}

TEST_F(GiftsTest, TheLevelPassPackFromAPropButtonLeadsBackToTheHiddenPurchaseOrRemovesIt) {
  GiftsLayer& closed = openInLevel(GIFT_LEVEL_PASS);
  auto hidden = engine::Layer::create();
  // Stands for the purchase popup that was hidden when the pack was offered. Closing the pack has
  // to show it again, while buying has to remove it.
  hidden->setVisible(false);
  screen().addChild(hidden, 50000, GiftsLayer::kHiddenPurchaseTag);
  tapClose(closed);
  EXPECT_TRUE(hidden->isVisible());
  EXPECT_EQ(screen().childByTag(0), nullptr) << "no lose popup";

  // Hidden again for the second half, which adds a new pack to the same screen by hand and so must
  // set its level itself.
  hidden->setVisible(false);
  auto bought = GiftsLayer::createWithType(GIFT_LEVEL_PASS);
  screen().addChild(bought, GiftsLayer::kLevelZ);
  bought->gameLevel = 21;
  run(0.6f);
  tapBuy(*bought);
  storeAnswers(1, 16);
  EXPECT_EQ(screen().childByTag(GiftsLayer::kHiddenPurchaseTag), nullptr);
  EXPECT_EQ(kPropBomb.get(), 3);
  engine::NotificationCenter::instance().post(kLibaoClose);
  run(1.5f);
  EXPECT_EQ(shown<GiftsLayer>(), nullptr);
  // Unlike the time limited pack above, this one neither restarts the level nor leaves the guard
  // with tag 999 on the board.
  EXPECT_TRUE(routesTaken.empty()) << "play goes on";
  EXPECT_EQ(screen().childByTag(999), nullptr);
}

}  // namespace
}  // namespace quintaro::testing
