/*
 * Opens the start popup with simulated touches to check its pet carousel, the celebrations and
 * cards that hang on it, and the spotlight on newly opened prop slots. Stored values are set
 * before open(), which builds a fresh popup from them. Then nodes are tapped, and seconds() or
 * frames() lets the game run on before the result is read. Overlays are found by kOverlayTag among
 * the popup's children, while cards and spotlights are noticed by a change in the number of
 * children. One case uses the map's fixture instead, because there the popup and the map have to
 * react to the same notification.
 */
#include <gtest/gtest.h>

#include "core/entry/entry_keys.h"
#include "core/services/common_tool.h"
#include "core/services/prop_keys.h"
#include "core/shop/gifts/gift_keys.h"
#include "core/shop/pets/buy_pet_layer.h"
#include "engine/input/dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "entry/start_layer_test.h"
#include "level/rules/pet_keys.h"
#include "map/map_test.h"
#include "sdk/sdk_keys.h"

namespace quintaro::testing {
namespace {

constexpr int kOverlayTag = 999;

/// The last button on an overlay: its OK, or its share button.
engine::ui::Button* lastButton(const engine::Node& overlay) {
  // Only direct children are looked at, and each match replaces the one before, so the order of
  // children decides. An overlay without a button gives null.
  engine::ui::Button* found = nullptr;
  for (const auto& piece : overlay.children()) {
    if (auto* button = dynamic_cast<engine::ui::Button*>(piece.get())) found = button;
  }
  return found;
}

TEST_F(StartLayerTest, TheCarouselWrapsRoundBothWays) {
  StartLayer& popup = open(3);
  engine::ui::PageView& view = *popup.petPageView;
  ASSERT_EQ(view.currentPageIndex(), 1u) << "the frog first";
  tapNode(*popup.leftArrow);
  // Long enough for the turn and for the jump from the copy to the real page. From page 1 the left
  // arrow leads to page 0, the elf's copy, and the view then settles on page 4.
  seconds(0.6f);
  EXPECT_EQ(view.currentPageIndex(), 4u) << "past the elf's copy to the elf";
  tapNode(*popup.rightArrow);
  seconds(0.6f);
  EXPECT_EQ(view.currentPageIndex(), 1u) << "past the frog's copy to the frog";
}

TEST_F(StartLayerTest, TheRightArrowStaysMirroredWhilePressed) {
  engine::ui::Button& arrow = *open(3).rightArrow;
  // Worked out once, before the first press, so both touches land on the same point however the
  // arrow is scaled by then.
  engine::Vec2 at = arrow.toWorld({arrow.contentSize().width / 2, arrow.contentSize().height / 2});
  for (int press = 0; press < 2; ++press) {  // the second comes while the first still plays
    engine::input::Dispatcher::instance().touchDown(at);
    frames(2);
    // Only the sign is checked here, since the press may change the size while it plays.
    EXPECT_LT(arrow.scaleX(), 0);
    engine::input::Dispatcher::instance().touchUp(at);
    frames(1);
  }
  seconds(0.5f);
  // At rest the scale must be exactly (-1, 1) again. A second press that took the half-played
  // scale as its starting point would leave the arrow at a wrong size.
  EXPECT_FLOAT_EQ(arrow.scaleX(), -1);
  EXPECT_FLOAT_EQ(arrow.scaleY(), 1);
}

TEST_F(StartLayerTest, TheFrogIsFreeAtLevelEightAndItsCelebrationTakesEveryTouch) {
  // More than the five lives a start costs, so a play count of 0 further down can only come from
  // the overlay and not from a lack of lives.
  setLives(10);
  StartLayer& popup = open(8);
  EXPECT_TRUE(kPetUnlocked.get(1));
  engine::Node* overlay = popup.childByTag(kOverlayTag).get();
  ASSERT_NE(overlay, nullptr);
  tapNode(*popup.playButton);
  EXPECT_EQ(gift_keys::kPlayTimes.get(), 0) << "Play is under the overlay";

  engine::ui::Button* ok = lastButton(*overlay);
  ASSERT_NE(ok, nullptr);
  tapNode(*ok);
  seconds(0.3f);
  // The share picture carries the same tag as the celebration before it, so the two are told apart
  // by comparing pointers.
  engine::Node* share = popup.childByTag(kOverlayTag).get();
  ASSERT_NE(share, nullptr) << "the share picture follows";
  EXPECT_NE(share, overlay);
  tapNode(*lastButton(*share));
  EXPECT_EQ(calls("FacebookShare(1"), 1u);
  EXPECT_EQ(popup.childByTag(kOverlayTag), nullptr);

  // The first popup stored the unlock, so this one finds the frog already owned at the same level.
  StartLayer& again = open(8);
  EXPECT_EQ(again.childByTag(kOverlayTag), nullptr) << "once had, the frog is not celebrated again";
}

TEST_F(StartLayerTest, AnUnlockedPetShowsItsGuideCardAndALockedOneItsPurchase) {
  kPetUnlocked.set(3, true);
  StartLayer& popup = open(3);
  size_t before = popup.children().size();
  turnTo(popup, 2);  // the rabbit, locked
  tapNode(*popup.petPageView->pages()[2]);
  ASSERT_EQ(popup.children().size(), before + 1);
  EXPECT_NE(dynamic_cast<BuyPetLayer*>(popup.children().back().get()), nullptr);
  // Takes the purchase layer away so that it neither covers the arrow nor counts: the number of
  // children is back at `before`.
  popup.children().back()->removeFromParent();
  turnTo(popup, 3);  // the chick
  tapNode(*popup.petPageView->pages()[3]);
  ASSERT_EQ(popup.children().size(), before + 2) << "the card and its backdrop";
  seconds(1.2f);
  // The last child lies on top, and one tap on it must take away both the card and its backdrop.
  tapNode(*popup.children().back());
  seconds(0.6f);
  EXPECT_EQ(popup.children().size(), before);
}

TEST_F(StartLayerTest, ABoughtElfIsCelebratedOnItsPageAndItsCopy) {
  StartLayer& popup = open(3);
  // The number sent counts pets from 0, while pages and unlock flags count from 1: "3" is the elf,
  // flag 4 and page 4.
  engine::NotificationCenter::instance().post("Buy_Pet", "3");
  seconds(0.5f);
  EXPECT_TRUE(kPetUnlocked.get(4));
  EXPECT_EQ(popup.petPageView->currentPageIndex(), 4u);
  // Page 0 is the elf's copy and has to change along with page 4, or a turn left from the frog
  // would pass an elf that still looks unbought.
  EXPECT_TRUE(popup.petPageView->pages()[0]->findByName("Node_1")->childByTag(100)->isVisible());
  EXPECT_NE(popup.childByTag(kOverlayTag), nullptr);
}

TEST_F(MapTest, AnElfBoughtFromThePopupOnTheMapTakesAwayTheMapsOffer) {
  LevelScene& screen = enter(LEVEL_TYPE_RETRY, 40, 39);
  seconds(1.2f);
  auto popup = std::dynamic_pointer_cast<StartLayer>(screen.childByTag(LevelScene::kStartTag));
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(screen.petOfferButton->isVisible());
  // One post has to reach both listeners: the map hides its offer while the popup on top of it
  // celebrates.
  engine::NotificationCenter::instance().post("Buy_Pet", "3");
  frames(2);
  EXPECT_FALSE(screen.petOfferButton->isVisible());
  EXPECT_NE(popup->childByTag(kOverlayTag), nullptr);
}

TEST_F(StartLayerTest, ASlotOpeningForTheFirstTimeIsSpotlitOnceAndItsTapTakesTheProp) {
  sdk_keys::kHighestLevel.set(3);
  // In stock, because a tap on an empty slot does not take the prop.
  kProp3BallChange.set(1);
  StartLayer& popup = open(2);
  EXPECT_FALSE(entry_keys::kLevel3Guide.get());
  engine::Node& slot = *popup.stepPanel->findByName(preLevelProp(0).frame);
  // Counted while the spotlight is up, so its four pieces are included and the number without them
  // is `shown - 4`.
  size_t shown = popup.children().size();
  // Only the window over the slot answers: Play, elsewhere, is under the dark.
  tapNode(*popup.playButton);
  EXPECT_EQ(gift_keys::kPlayTimes.get(), 0);
  tapNode(slot);
  frames(2);
  EXPECT_TRUE(CommonTool::getInstance()->preLevelPropSelected[0]);
  EXPECT_TRUE(taken(popup, 0));
  EXPECT_EQ(popup.children().size(), shown - 4) << "card, dark, ring and hand gone";

  StartLayer& again = open(2);
  EXPECT_EQ(again.children().size(), shown - 4) << "never again";
}

TEST_F(StartLayerTest, OnAShortScreenTheSpotlightLiesOverItsSlot) {
  // The size has to be set before open(), so that the popup is laid out for the short screen.
  engine::Director::instance().setFrameSize({800, 1067});
  sdk_keys::kHighestLevel.set(3);
  StartLayer& popup = open(2);
  engine::Node* ring = nullptr;
  for (const auto& piece : popup.children()) {
    // The ring is recognised by its z-order alone, so no other child of the popup may use 100001.
    if (piece->localZOrder() == 100001) ring = piece.get();
  }
  ASSERT_NE(ring, nullptr);
  const engine::Node& slot = *popup.stepPanel->findByName(preLevelProp(0).frame);
  // The slot's centre is in world points and the ring's position in the popup's own, so the
  // comparison holds only while the popup's origin lies at the world's.
  engine::Vec2 drawn = slot.toWorld({slot.contentSize().width / 2, slot.contentSize().height / 2});
  EXPECT_NEAR(ring->positionX(), drawn.x, 1);
  EXPECT_NEAR(ring->positionY(), drawn.y, 1);
}

TEST_F(StartLayerTest, OnlyTheSlotThatOpensNextIsSpotlit) {
  // Both openings write to the same stored flags, which are read together afterwards. Slot 0 is
  // open from level 3, so at 8 it is no longer news and its flag stays unset.
  for (int highest : {8, 12}) {
    sdk_keys::kHighestLevel.set(highest);
    open(2);
  }
  EXPECT_FALSE(entry_keys::kPropSpotlightShown.get(0));
  EXPECT_FALSE(entry_keys::kPropSpotlightShown.get(1));
  EXPECT_TRUE(entry_keys::kPropSpotlightShown.get(2));
  EXPECT_TRUE(entry_keys::kPropSpotlightShown.get(3));
}

}  // namespace
}  // namespace quintaro::testing
