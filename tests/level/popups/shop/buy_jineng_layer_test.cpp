/*
 * Follows a pet's skill charge from the tap on the part-filled meter, through the popup, to the
 * "Buy_Skill" notification whose text is the pet's number. A charge is paid for with a free use,
 * coins or a watched video; the payment is taken at once, but the notification waits until the
 * popup has closed. The fixture records charges and coin changes as they are announced, so a test
 * can check how many came and in what order. playWith must run before tapMeter, which needs a
 * board ready to shoot.
 */
#include "level/popups/shop/buy_jineng_layer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/services/common_tool.h"
#include "core/shop/shop/shop_layer.h"
#include "core/ui/reward_types.h"
#include "engine/animation/skeleton.h"
#include "engine/render/label.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "level/board/bubble_clear.h"
#include "level/hud/pet_skill.h"
#include "level/popups/level_popup_test.h"
#include "sdk/sdk_util.h"

namespace quintaro::testing {
namespace {

class SkillChargeTest : public LevelPopupTest {
 protected:
  void SetUp() override {
    LevelPopupTest::SetUp();
    engine::NotificationCenter::instance().observe(
        this, "Buy_Skill", [this](std::string_view pet) { charges.emplace_back(pet); });
    // Reads the balance inside the handler, so a notification sent before the payment would record
    // the old amount and fail the comparison.
    engine::NotificationCenter::instance().observe(
        this, "coinChange", [this](std::string_view) { coinsSeen.push_back(kCoinBalance.get()); });
  }
  void TearDown() override {
    // The handlers write into this fixture's vectors, so they have to be gone before the fixture
    // is.
    engine::NotificationCenter::instance().removeAll(this);
    LevelPopupTest::TearDown();
  }
  void playWith(int pet) {
    // Set before the level starts, so that the board and its meter come up with this pet.
    CommonTool::getInstance()->selectedPet = pet;
    play({.rows = {"111111111111"}, .gameType = 2, .scriptedBalls = "2222222222", .level = 30});
    ASSERT_TRUE(untilReady());
  }
  // Finds the tap area by type, as the first Layout under the meter. Throwing when there is none
  // ends the test at once, since a reference cannot say "not found".
  engine::Node& meterTapArea() {
    for (const auto& child : board().petMeter->children()) {
      if (dynamic_cast<engine::ui::Layout*>(child.get())) return *child;
    }
    throw std::runtime_error("the meter has no tap area");
  }
  /// A tap on the pet's meter, part-filled, as the player makes it.
  BuyJiNengLayer* tapMeter() {
    // Three is short of full, and a full meter offers nothing. The result is null when no popup
    // opened, and then no time is stepped.
    board().setTemperture(3);
    tapNode(meterTapArea());
    auto* popup = shown<BuyJiNengLayer>();
    if (popup) seconds(0.6f);  // opened
    return popup;
  }
  bool showing(BuyJiNengLayer& popup, std::string_view name) { return popup.child(name)->isVisible(); }
  void videoEnded(int requester) {
    // Set before posting, because the popup compares this field when the notification arrives,
    // which itself names no requester.
    SDKUtil::getInstance().videoRequester = requester;
    engine::NotificationCenter::instance().post(kVideoCallback);
  }

  std::vector<std::string> charges;
  std::vector<int> coinsSeen;
};

TEST_F(SkillChargeTest, EachPetHasThreeFreeChargesThenCoinsOrAVideo) {
  playWith(BUY_JINENG_FROG);
  // `left` is the number of free charges before the tap. With left = 3, no charge has been
  // announced before the close and one after it, and the stored count drops to 2.
  for (int left = 3; left > 0; --left) {
    BuyJiNengLayer* popup = tapMeter();
    ASSERT_NE(popup, nullptr) << left;
    EXPECT_EQ(popup->localZOrder(), BuyJiNengLayer::kZ);
    EXPECT_TRUE(showing(*popup, "Button_2_0"));
    EXPECT_FALSE(showing(*popup, "Button_2"));
    EXPECT_FALSE(showing(*popup, "Button_20"));
    tapNode(*popup->button("Button_2_0"));
    EXPECT_EQ(kFreeSkillCharges.get(BUY_JINENG_FROG), left - 1);
    // Still nothing after 0.3 s, one charge after 0.5 s: the notification comes with the end of
    // the close.
    seconds(0.3f);
    EXPECT_EQ(charges.size(), static_cast<size_t>(3 - left)) << "the charge waits for the close";
    seconds(0.2f);
    ASSERT_EQ(charges.size(), static_cast<size_t>(4 - left));
    EXPECT_EQ(charges.back(), "0");
    EXPECT_EQ(shown<BuyJiNengLayer>(), nullptr);
    seconds(3);  // the skill ball is loaded
    // The charge has used the meter, so it is put back to part-filled; otherwise the next tap
    // might offer nothing.
    board().petEnergy = 3;
  }
  EXPECT_EQ(kFreeSkillCharges.get(BUY_JINENG_RABBIT), 3) << "each pet counts its own";
  EXPECT_TRUE(coinsSeen.empty()) << "free charges change no balance";

  BuyJiNengLayer* popup = tapMeter();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(showing(*popup, "Button_2_0"));
  EXPECT_TRUE(showing(*popup, "Button_2"));
  EXPECT_TRUE(popup->videoButton->isVisible());
  EXPECT_TRUE(popup->videoButton->isEnabled()) << "a video is ready";
  // Three free offers and the paid one that has just opened.
  EXPECT_EQ(calls("FirebaselogEvent(Buy_pet_skill_show, type, frogSkill"), 4u);
}

TEST_F(SkillChargeTest, ExactlyTwoThousandCoinsBuyAChargeAndOneShortBuysNothing) {
  // No free use left, so the popup opens with its paid buttons.
  kFreeSkillCharges.set(BUY_JINENG_ELF, 0);
  playWith(BUY_JINENG_ELF);
  BuyJiNengLayer* popup = tapMeter();
  ASSERT_NE(popup, nullptr);
  // Ties the label to the constant, while the balances of 1999 and 2000 below tie the price really
  // charged to the same figure.
  EXPECT_EQ(popup->child<engine::Label>("zuan")->string(), std::to_string(BuyJiNengLayer::kCoinPrice))
      << "the label says what is charged";
  kCoinBalance.set(1999);
  tapNode(*popup->buyButton);
  EXPECT_EQ(kCoinBalance.get(), 1999);
  EXPECT_EQ(shown<BuyJiNengLayer>(), popup) << "the popup stays";
  ShopLayer* shop = nullptr;
  for (const auto& child : popup->children()) {
    if (auto* found = dynamic_cast<ShopLayer*>(child.get())) shop = found;
  }
  ASSERT_NE(shop, nullptr) << "the shop opens above the popup";
  EXPECT_EQ(shop->currentTab, ShopLayer::kDealTab);
  EXPECT_EQ(shop->localZOrder(), 10000);
  shop->removeFromParent();
  coinsSeen.clear();  // the shop's own, as it opened

  kCoinBalance.set(2000);
  tapNode(*popup->buyButton);
  // Closing right after paying must neither lose the charge nor send it twice; a single "3"
  // arrives below.
  tapNode(*popup->closeButton);
  EXPECT_EQ(kCoinBalance.get(), 0);
  EXPECT_EQ(coinsSeen, std::vector<int>{0}) << "\"coinChange\" follows the payment";
  // Both attempts count as clicks, the one that was a coin short and the one that paid, but a
  // single success is logged.
  EXPECT_EQ(calls("FirebaselogEvent(Buy_pet_skill_click, type, elfSkill"), 2u);
  EXPECT_EQ(calls("FirebaselogEvent(Buy_pet_skill_success, type, elfSkill"), 1u);
  seconds(0.5f);
  EXPECT_EQ(charges, std::vector<std::string>{"3"});
  EXPECT_EQ(kFreeSkillCharges.get(BUY_JINENG_ELF), 0);
}

TEST_F(SkillChargeTest, AWatchedVideoChargesOnceAndOnlyForItsOwnRequester) {
  kFreeSkillCharges.set(BUY_JINENG_RABBIT, 0);
  playWith(BUY_JINENG_RABBIT);
  BuyJiNengLayer* popup = tapMeter();
  ASSERT_NE(popup, nullptr);
  tapNode(*popup->videoButton);
  EXPECT_EQ(SDKUtil::getInstance().videoRequester, VIDEO_REQ_PET_SKILL);
  EXPECT_EQ(calls("showExcitationVideo(skillenergy"), 1u);
  EXPECT_FALSE(popup->videoButton->isEnabled());
  EXPECT_FALSE(showing(*popup, "guang"));
  EXPECT_EQ(calls("FirebaselogEvent(Buy_pet_skill_click_ad, type, rabbitSkill"), 1u);

  videoEnded(VIDEO_REQ_REVIVE);
  seconds(0.5f);
  EXPECT_TRUE(charges.empty()) << "another requester's video";
  videoEnded(VIDEO_REQ_PET_SKILL);
  // The same result twice: the first uses up the request, so one charge and one success are
  // logged.
  videoEnded(VIDEO_REQ_PET_SKILL);
  seconds(0.5f);
  EXPECT_EQ(charges, std::vector<std::string>{"1"}) << "one charge";
  EXPECT_EQ(calls("UMUserAgent(event, video_skill"), 1u);
  EXPECT_EQ(calls("FirebaselogEvent(Buy_pet_skill_success_ad, type, rabbitSkill"), 1u);
  // Stays at zero: a charge paid for with a video must not be taken from the free uses as well.
  EXPECT_EQ(kFreeSkillCharges.get(BUY_JINENG_RABBIT), 0);
  EXPECT_TRUE(coinsSeen.empty());
}

TEST_F(SkillChargeTest, ClosedBeforeTheVideoEndsNothingIsCharged) {
  kFreeSkillCharges.set(BUY_JINENG_CHICK, 0);
  playWith(BUY_JINENG_CHICK);
  BuyJiNengLayer* popup = tapMeter();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(showing(*popup, "huoqiuqiu"));
  EXPECT_FALSE(showing(*popup, "dazha"));
  // With no video ready the offer is off, its decorations hidden.
  EXPECT_FALSE(popup->hasVideoCallback(0, 0));
  EXPECT_FALSE(popup->videoButton->isEnabled());
  for (std::string_view name : {"3", "guang", "vedio", "btn_guang_2"})
    EXPECT_FALSE(showing(*popup, name)) << name;
  // Makes the offer available again, since the tap below needs an enabled button.
  EXPECT_TRUE(popup->hasVideoCallback(1, 0));
  tapNode(*popup->videoButton);
  SDKUtil::getInstance().getVideoResult(0);  // not watched to the end: the waiting overlay goes
  tapNode(*popup->closeButton);
  // The result arrives while the popup is closing, and the close, being first, holds.
  videoEnded(VIDEO_REQ_PET_SKILL);
  seconds(1);
  EXPECT_TRUE(charges.empty());
  EXPECT_EQ(shown<BuyJiNengLayer>(), nullptr);
  // Posted again once the popup is gone, to show that nothing still answers for it.
  videoEnded(VIDEO_REQ_PET_SKILL);
  frames(1);
  EXPECT_TRUE(charges.empty());
}

TEST_F(SkillChargeTest, AFullMeterOrAShotUnderWayOffersNoCharge) {
  playWith(BUY_JINENG_FROG);
  board().setTemperture(3);
  // Seven is a full meter: there is nothing to charge, so the tap opens no popup.
  board().petEnergy = 7;
  tapNode(meterTapArea());
  EXPECT_EQ(shown<BuyJiNengLayer>(), nullptr);
  // Part-filled again, so the second refusal can come only from canShoot being false.
  board().petEnergy = 3;
  board().canShoot = false;
  tapNode(meterTapArea());
  EXPECT_EQ(shown<BuyJiNengLayer>(), nullptr);
}

}  // namespace
}  // namespace quintaro::testing
