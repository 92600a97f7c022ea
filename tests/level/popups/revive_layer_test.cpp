/*
 * Drives the revive offer on a live board: a test uses up the shots, taps the offer's buttons and
 * steps game time to see what became of the board, the stored balances and the logged platform
 * calls. outOfShots leads to the first offer; later ones in the same test come from zeroing
 * stepsLeft and calling overAction. Closing takes about half a second and bought shots land after
 * kGrantSeconds, so many checks sit just before and just after those moments. Video results arrive
 * as a notification that is matched against the requester held in the SDKUtil singleton.
 */
#include "level/popups/revive_layer.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/services/stored_key.h"
#include "core/shop/gifts/gift_keys.h"
#include "core/shop/gifts/gifts_layer.h"
#include "core/shop/shop/shop_layer.h"
#include "engine/render/label.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/popups/level_popup_test.h"
#include "level/popups/lose_layer.h"
#include "sdk/sdk_util.h"

namespace quintaro::testing {
namespace {

// The second argument is the value for a key never stored. outOfShots(true) leaves the key alone,
// so the first test depends on this being true.
constexpr StoredBool kFreeReviveDue{"first_guide_fuhuopp", true};
constexpr StoredInt kDiamonds{"Zuan", 0};
constexpr StoredInt kFailInterstitial{"fail", 0};
/// From the choice to the shots' arrival: 0.5 s, then the sign grows, holds, flies and shrinks.
constexpr float kGrantSeconds = 0.5f + 2.2f;

class ReviveTest : public LevelPopupTest {
 protected:
  /// The offer after the last shot, the free revive spent unless `fresh`.
  fuHuoLayer& outOfShots(bool fresh = false, int level = 1) {
    // Has to come before the shots run out: the offer chooses its buttons and spends the flag as
    // it opens, so a later change would still show the free button in place of the paid ones.
    if (!fresh) kFreeReviveDue.set(false);
    runOutOfShots(level);
    auto* offer = shown<fuHuoLayer>();
    EXPECT_NE(offer, nullptr) << "the turn end opens the offer";
    return *offer;
  }
  engine::ui::Button& button(fuHuoLayer& offer, std::string_view name) { return *offer.button(name); }
  void watchedVideo() { engine::NotificationCenter::instance().post(kVideoCallback); }
};

TEST_F(ReviveTest, TheFirstOfferEverIsFreeOnlyAndClosingItUsesItUpAndOpensTheLosePopup) {
  fuHuoLayer& offer = outOfShots(true);
  EXPECT_FALSE(kFreeReviveDue.get()) << "spent as soon as it is offered";
  EXPECT_TRUE(button(offer, "Button_2_0").isVisible());
  EXPECT_TRUE(button(offer, "Button_1").isVisible());
  EXPECT_FALSE(button(offer, "Button_2").isVisible());
  EXPECT_FALSE(button(offer, "Button_20").isVisible());
  EXPECT_FALSE(offer.child("or")->isVisible());
  EXPECT_FLOAT_EQ(offer.child("jia10")->position().x, 395);

  tapNode(button(offer, "Button_1"));
  // Nothing after 0.4 s and the lose popup after 0.6 s pin the handover to the half second between
  // them.
  seconds(0.4f);
  EXPECT_EQ(shown<DefeltLayer>(), nullptr);
  seconds(0.2f);
  ASSERT_NE(shown<DefeltLayer>(), nullptr);
  EXPECT_EQ(screen().childByTag(DefeltLayer::kTag)->localZOrder(), DefeltLayer::kZ);
  EXPECT_EQ(shown<fuHuoLayer>(), &offer) << "the offer stays under the lose popup";
  EXPECT_EQ(board().stepsLeft, 0);

  // The next offer has no free revive.
  board().stepsLeft = 0;
  // Calling the turn end directly with no shots left brings up a second offer without playing
  // another turn.
  board().overAction();
  fuHuoLayer& next = *shown<fuHuoLayer>();
  // The first offer is still on the screen, so the pointers are compared to prove that the checks
  // below look at the new one.
  EXPECT_NE(&next, &offer);
  EXPECT_FALSE(button(next, "Button_2_0").isVisible());
  EXPECT_TRUE(button(next, "Button_2").isVisible());
}

TEST_F(ReviveTest, ThreeHundredDiamondsBuyTenShotsThatFlyInAndTwoHundredNinetyNineOpenNothing) {
  // One below the price of 300, so the tap may open the shop but must leave balance, shots and
  // offer alone.
  kDiamonds.set(299);
  fuHuoLayer& offer = outOfShots();
  tapNode(button(offer, "Button_2"));
  // Longer than a whole grant, 2.7 + 0.5 = 3.2 s, so shots given by mistake would have landed
  // before the check.
  seconds(kGrantSeconds + 0.5f);
  EXPECT_EQ(kDiamonds.get(), 299);
  EXPECT_EQ(calls("closeAd(2)"), 1u) << "the shop's way is cleared";
  EXPECT_EQ(board().stepsLeft, 0);
  EXPECT_EQ(shown<fuHuoLayer>(), &offer) << "the offer stays";
  ShopLayer* shop = nullptr;
  // The shop is added under the offer rather than under the screen, so it is looked for among the
  // offer's own children.
  for (const auto& child : offer.children()) {
    if (auto* found = dynamic_cast<ShopLayer*>(child.get())) shop = found;
  }
  ASSERT_NE(shop, nullptr) << "the shop opens over the offer";
  EXPECT_EQ(shop->currentTab, ShopLayer::kDiamondTab);
  shop->removeFromParent();

  kDiamonds.set(300);
  // Coloured red first so that the white found after the grant proves the grant resets the colour,
  // not that it was white already.
  board().stepsLabel->setColor({255, 0, 0});
  tapNode(button(offer, "Button_2"));
  // The price is taken at the tap, long before the shots arrive.
  EXPECT_EQ(kDiamonds.get(), 0);
  EXPECT_EQ(calls("UMUserAgent(event, game_fail_diamonds_10_success"), 1u);
  // 2.7 - 0.2 = 2.5 s is just short of the arrival; the further 0.4 s below passes it at 2.9 s.
  seconds(kGrantSeconds - 0.2f);
  EXPECT_EQ(board().stepsLeft, 0) << "the shots are still flying";
  EXPECT_NE(screen().childByTag(999), nullptr) << "nothing is touched meanwhile";
  EXPECT_EQ(shown<fuHuoLayer>(), nullptr) << "the offer went half a second after the tap";
  seconds(0.4f);
  EXPECT_EQ(board().stepsLeft, 10);
  EXPECT_EQ(board().stepsLabel->string(), "10");
  EXPECT_EQ(board().stepsLabel->color(), (engine::Color3B{255, 255, 255}));
  EXPECT_EQ(screen().childByTag(999), nullptr);
  EXPECT_EQ(board().videoReviveCount, 0);
}

TEST_F(ReviveTest, AVideoRevivesOnceALevelForFiveShotsAndLaterOffersCentreTheDiamonds) {
  fuHuoLayer& offer = outOfShots();
  EXPECT_TRUE(button(offer, "Button_20").isVisible()) << "a video is ready";
  tapNode(button(offer, "Button_20"));
  EXPECT_EQ(SDKUtil::getInstance().videoRequester, VIDEO_REQ_REVIVE);
  EXPECT_EQ(calls("showExcitationVideo"), 1u);
  EXPECT_FALSE(button(offer, "Button_20").isEnabled());
  // The notification carries no requester, so this shared field is all that tells the offer whose
  // video has ended. Changing it after the tap imitates a result meant for another popup.
  SDKUtil::getInstance().videoRequester = VIDEO_REQ_RETRY;
  watchedVideo();
  seconds(kGrantSeconds);
  EXPECT_EQ(board().stepsLeft, 0) << "another requester's video grants nothing";

  SDKUtil::getInstance().videoRequester = VIDEO_REQ_REVIVE;
  // Two results for one request: five shots instead of ten show that the second is ignored.
  watchedVideo();
  watchedVideo();
  seconds(kGrantSeconds);
  EXPECT_EQ(board().stepsLeft, 5) << "granted once";
  EXPECT_EQ(board().videoReviveCount, 1) << "counted by the board through \"video_fuhuo\"";

  // The level runs out again: the offer hides the video.
  board().stepsLeft = 0;
  board().overAction();
  auto* again = shown<fuHuoLayer>();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, &offer);
  EXPECT_FALSE(again->button("Button_20")->isVisible());
  EXPECT_FLOAT_EQ(again->button("Button_2")->position().x, 400);
}

TEST_F(ReviveTest, WhicheverOfPayingAndClosingComesFirstHolds) {
  // Enough for two purchases, so 300 left proves that exactly one was paid, and the second offer
  // cannot be refusing for lack of diamonds.
  kDiamonds.set(600);
  fuHuoLayer& offer = outOfShots();
  tapNode(button(offer, "Button_2"));
  // Tapped with no time stepped since the payment, while the offer is still on its way out.
  tapNode(button(offer, "Button_1"));
  seconds(kGrantSeconds + 0.5f);
  EXPECT_EQ(board().stepsLeft, 10);
  EXPECT_EQ(shown<DefeltLayer>(), nullptr) << "the close after the payment is refused";
  EXPECT_EQ(kDiamonds.get(), 300);

  board().stepsLeft = 0;
  board().overAction();
  fuHuoLayer& next = *shown<fuHuoLayer>();
  seconds(0.6f);  // opened
  tapNode(*next.button("Button_1"));
  // The reverse order: once the close is under way, both paying and a finished video must be
  // refused, although the balance would cover the price.
  tapNode(*next.button("Button_2"));
  SDKUtil::getInstance().videoRequester = VIDEO_REQ_REVIVE;
  engine::NotificationCenter::instance().post(kVideoCallback);
  seconds(kGrantSeconds);
  EXPECT_EQ(kDiamonds.get(), 300) << "nothing is paid after the close";
  EXPECT_EQ(board().stepsLeft, 0);
  EXPECT_NE(shown<DefeltLayer>(), nullptr);
}

TEST_F(ReviveTest, ClosingAsksForTheInterstitialFromLevelSevenWhileTheRemoteSwitchIsOn) {
  struct Case {
    int level;
    int fail;
    size_t requests;
  };
  bool first = true;
  // The first two cases each miss one condition: level 6 with the switch on, then level 7 with it
  // off. The third meets both and expects one request.
  for (Case c : {Case{6, 1, 0}, Case{7, 0, 0}, Case{7, 1, 1}}) {
    // std::exchange returns the old value, so the first pass uses the fixture's own start and
    // later passes stop and start afresh, keeping one case's popups out of the next.
    if (!std::exchange(first, false)) {
      stop();
      start("interstitial");
    }
    // The log is cumulative, and it is emptied so that the counts below belong to this case.
    javaCalls.clear();
    sdk_keys::kHighestLevel.set(10);  // interstitials show from level 6 on
    kFailInterstitial.set(c.fail);
    fuHuoLayer& offer = outOfShots(false, c.level);
    tapNode(*offer.button("Button_1"));
    seconds(1);
    EXPECT_EQ(calls("UMUserAgent(event, interstitial_fail_request"), c.requests) << c.level << " " << c.fail;
    EXPECT_EQ(calls("showInterstitial(failed"), c.requests) << c.level << " " << c.fail;
    EXPECT_NE(shown<DefeltLayer>(), nullptr);
  }
}

TEST_F(ReviveTest, FromLevelTwentyEverySecondOfferSinceTheStartClosesIntoAGiftPackInsteadOfTheLosePopup) {
  constexpr StoredInt kGiftTimes{"giftTimes", 0};
  struct Case {
    int highest;
    int offersBefore;
    bool giftPack;
  };
  bool first = true;
  // The offer about to open adds one to offersBefore: 25 with 1 before makes it the second and
  // gives the pack, 25 with 0 makes it the first, and 19 with 1 is the second but below level
  // twenty.
  for (Case c : {Case{25, 1, true}, Case{25, 0, false}, Case{19, 1, false}}) {
    if (!std::exchange(first, false)) {
      stop();
      start("gift pack");
    }
    SCOPED_TRACE(::testing::Message() << c.highest << " " << c.offersBefore);
    sdk_keys::kHighestLevel.set(c.highest);
    // With 2 stored, the next pack is the third, hence the stored 3 and GIFT_LIMITED_3 below.
    kGiftTimes.set(2);
    gift_keys::kPlayTimes.set(5);
    SDKUtil::getInstance().reviveOfferCount = c.offersBefore;
    // The level played stays at 1 while the highest level varies, so the threshold is tested
    // against kHighestLevel; gameLevel below still reports 1.
    fuHuoLayer& offer = outOfShots();
    // The gift pack destroys the offer, after which the reference must not be used; a weak handle
    // can still be asked.
    engine::Weak<fuHuoLayer> held = engine::weakOf(&offer);
    tapNode(*offer.button("Button_1"));
    // At 0.6 s the lose popup would already be up, but the pack has not been counted yet; it is by
    // 1.0 s.
    seconds(0.6f);
    EXPECT_EQ(shown<DefeltLayer>() != nullptr, !c.giftPack);
    EXPECT_EQ(kGiftTimes.get(), 2);
    seconds(0.4f);
    EXPECT_EQ(kGiftTimes.get(), c.giftPack ? 3 : 2);
    EXPECT_EQ(held.expired(), c.giftPack) << "the gift pack takes the offer's place";
    EXPECT_EQ(shown<DefeltLayer>() != nullptr, !c.giftPack);
    auto* pack = shown<GiftsLayer>();
    ASSERT_EQ(pack != nullptr, c.giftPack);
    if (!pack) continue;
    EXPECT_EQ(pack->giftType, GIFT_LIMITED_3) << "the third of the five for the fifth level started";
    EXPECT_EQ(pack->gameLevel, 1);
    EXPECT_EQ(pack->localZOrder(), GiftsLayer::kLevelZ);
  }
}

TEST_F(ReviveTest, AWinThatComesLateClosesTheOfferAndLeadsNowhere) {
  fuHuoLayer& offer = outOfShots();
  engine::Weak<fuHuoLayer> held = engine::weakOf(&offer);
  // The win is set and closes the offer before the tap, so the tap meets an offer already closing
  // and must not bring up the lose popup.
  board().levelWon = true;
  board().closePopupsForWin();
  tapNode(*offer.button("Button_1"));
  seconds(1);
  EXPECT_EQ(shown<fuHuoLayer>(), nullptr);
  EXPECT_EQ(shown<DefeltLayer>(), nullptr);
  EXPECT_TRUE(held.expired());
}

}  // namespace
}  // namespace quintaro::testing
