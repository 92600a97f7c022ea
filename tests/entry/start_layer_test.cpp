/*
 * Follows the start popup from its choices of props and pet to the level that Play or the video
 * button starts, and checks what a start costs. Each test first writes the stored numbers, then
 * calls open(), because the popup reads them as it is built. Changes made while it is open are
 * announced by a notification. The checks read the popup's nodes as well as the stored values and
 * singletons the level will use, and about a second must pass after a start before the new scene
 * runs.
 */
#include "entry/start_layer_test.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>

#include "core/entry/entry_keys.h"
#include "core/entry/pre_level_props.h"
#include "core/services/common_tool.h"
#include "core/services/life_system.h"
#include "core/services/prop_keys.h"
#include "core/shop/gifts/gift_keys.h"
#include "core/shop/lives/life_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/page_view.h"
#include "level/rules/pet_keys.h"
#include "level/screen/game_loading_scene.h"
#include "sdk/sdk_keys.h"
#include "sdk/sdk_util.h"

namespace quintaro::testing {
namespace {

TEST_F(StartLayerTest, PlayTakesTheChosenPropsThePetAndFiveLives) {
  sdk_keys::kHighestLevel.set(20);
  kProp3BallChange.set(2);
  kPropTenBalls.set(1);
  kPetUnlocked.set(2, true);
  setLives(5);
  StartLayer& popup = open(21);

  tapNode(slotButton(popup, 0));
  tapNode(slotButton(popup, 2));
  // A tap toggles the choice, so the second one on slot 2 puts its prop back and the stock stays
  // at 1.
  tapNode(slotButton(popup, 2));  // taken, then put back
  EXPECT_TRUE(taken(popup, 0));
  EXPECT_FALSE(taken(popup, 2));
  turnTo(popup, 2);  // the rabbit
  tapNode(*popup.playButton);

  // These values are settled by the tap itself, before any time passes. Only the prop still chosen
  // is paid for: slot 0 goes from 2 to 1.
  EXPECT_EQ(gift_keys::kPlayTimes.get(), 1);
  EXPECT_EQ(kProp3BallChange.get(), 1);
  EXPECT_EQ(kPropTenBalls.get(), 1);
  // Pets count from 0 here but pages from 1, so the rabbit on page 2 is stored as 1.
  EXPECT_EQ(CommonTool::getInstance()->selectedPet, 1);
  EXPECT_EQ(entry_keys::kNextChoosePet.get(), 1);
  seconds(1.1f);
  EXPECT_TRUE(startedLevel());
  EXPECT_EQ(LifeSystem::getInstance()->getLife(), 0);
  EXPECT_EQ(calls("FirebaselogEvent(level_start, level, 21,"), 1u);
}

TEST_F(StartLayerTest, FewerThanFiveLivesOpenTheLivesShopUnlessLivesAreUnlimited) {
  struct Case {
    int lives;
    bool unlimited;
    bool starts;
  };
  for (Case c : {Case{4, false, false}, Case{5, false, true}, Case{4, true, true}}) {
    SCOPED_TRACE(c.lives);
    setLives(c.lives, c.unlimited);
    StartLayer& popup = open(2);
    // The popup is destroyed during the wait, which leaves the reference `popup` dangling. The
    // weak pointer is what may still be asked afterwards.
    engine::Weak<engine::Node> weak = popup.shared_from_this();
    tapNode(*popup.playButton);
    seconds(1.1f);
    EXPECT_EQ(startedLevel(), c.starts);
    EXPECT_TRUE(weak.expired()) << "the popup goes either way";
    // The fixture's own reference keeps the old scene alive even when a level has replaced it, so
    // its children can be searched in either case.
    auto livesShop = std::dynamic_pointer_cast<LifeLayer>(scene_->childByTag(2));
    EXPECT_EQ(livesShop != nullptr, !c.starts) << "the lives shop takes its place";
    if (livesShop) {
      EXPECT_EQ(livesShop->localZOrder(), LifeLayer::kZ);
      livesShop->removeFromParent();
    }
    // A start takes up to five lives even when they are unlimited: 5 becomes 0, and 4 becomes 0
    // rather than -1. A refused start leaves the 4 untouched.
    EXPECT_EQ(LifeSystem::getInstance()->getLife(), c.starts ? std::max(0, c.lives - 5) : c.lives);
    EXPECT_EQ(gift_keys::kPlayTimes.get() > 0, c.starts);
    // The cases share one store. Left at 1 by the second case, the count would let the third pass
    // without a start of its own.
    gift_keys::kPlayTimes.set(0);
  }
}

TEST_F(StartLayerTest, SlotsOpenWithTheHighestLevelAndSellWhenEmpty) {
  // Marked as shown so that no spotlight lies over the popup and swallows the taps below.
  entry_keys::kPropSpotlightShown.set(0, true);
  sdk_keys::kHighestLevel.set(3);
  kProp3BallChange.set(0);
  kPropBombOut.set(4);
  StartLayer& popup = open(4);
  engine::Node& open0 = slotButton(popup, 0);
  EXPECT_TRUE(open0.isVisible());
  EXPECT_TRUE(open0.findByName("Sprite_9")->isVisible()) << "none left: the buy mark";
  tapNode(open0);
  EXPECT_FALSE(taken(popup, 0)) << "an empty slot is not taken";
  for (int index = 1; index < kPreLevelPropCount; ++index) {
    const PreLevelProp& prop = preLevelProp(index);
    EXPECT_FALSE(slotButton(popup, index).isVisible());
    EXPECT_TRUE(popup.stepPanel->findByName(prop.frame)->findByName("ju1")->isVisible());
    // The button is hidden in a closed slot, so the tap goes to the frame around it, and even that
    // must not choose the prop.
    tapNode(*popup.stepPanel->findByName(prop.frame));
    EXPECT_FALSE(CommonTool::getInstance()->preLevelPropSelected[static_cast<size_t>(index)]);
  }
  kProp3BallChange.set(1);
  // The open popup learns of the new stock only through this post. The slot then shows its count
  // but is not taken, since the earlier tap on the empty slot left nothing behind.
  engine::NotificationCenter::instance().post("propChange");
  EXPECT_TRUE(slotButton(popup, 0).findByName("BitmapFontLabel_1")->isVisible());
  EXPECT_FALSE(taken(popup, 0));
}

TEST_F(StartLayerTest, ATakenPropStaysTakenWhileInStockUnlessTheRemoteSettingClearsIt) {
  sdk_keys::kHighestLevel.set(20);
  kPropColorOut.set(1);
  // Three popups are opened in turn. The choice made in the first must reach the second through
  // stored state, and the third is opened after the setting has become 0.
  tapNode(slotButton(open(21), 3));
  EXPECT_TRUE(taken(open(21), 3));
  entry_keys::kPropsUseControl.set(0);
  EXPECT_FALSE(taken(open(21), 3));
}

TEST_F(StartLayerTest, TheVideoPlayShowsFromLevelTenAndStartsWithTheBonus) {
  sdk_keys::kHighestLevel.set(9);
  StartLayer& early = open(10);
  EXPECT_FALSE(early.videoPlayButton->isVisible());
  EXPECT_FLOAT_EQ(early.playButton->positionX(), 360);

  sdk_keys::kHighestLevel.set(10);
  setLives(10);
  StartLayer& popup = open(11);
  ASSERT_TRUE(popup.videoPlayButton->isVisible());
  tapNode(*popup.videoPlayButton);
  EXPECT_EQ(SDKUtil::getInstance().videoRequester, VIDEO_REQ_START);
  EXPECT_FALSE(startedLevel()) << "nothing before the video ends";
  // Stands in for the end of the video, the moment from which the level may start.
  engine::NotificationCenter::instance().post(kVideoCallback);
  seconds(1.1f);
  EXPECT_TRUE(startedLevel());
  EXPECT_TRUE(AnimationPool::getInstance().videoStartBonus);
  // The video adds a bonus but does not replace the price: 10 lives less 5.
  EXPECT_EQ(LifeSystem::getInstance()->getLife(), 5);
  // Unlike Play, this way in does not log the level_start event.
  EXPECT_EQ(calls("FirebaselogEvent(level_start"), 0u);
}

TEST_F(StartLayerTest, HardLevelsAndGoalsComeFromTheLevelTable) {
  tinyxml2::XMLDocument table;
  // Level 5 is marked hard, level 6 has a row without the mark and level 7 has no row, so the last
  // two must both come out as not hard.
  table.Parse(R"(<levels><level level="5" gameType="2" hard="1"/><level level="6" gameType="1"/></levels>)");
  CommonTool::getInstance()->levelTableRoot = table.RootElement();
  StartLayer& hard = open(5);
  EXPECT_EQ(hard.hardLevel, 1);
  EXPECT_TRUE(hard.mainPanel->findByName("Hard_16")->isVisible());
  for (int level : {6, 7}) {
    StartLayer& plain = open(level);
    EXPECT_EQ(plain.hardLevel, 0);
    EXPECT_FALSE(plain.mainPanel->findByName("Hard_16")->isVisible());
  }
  // The singleton outlives the local `table`, so its pointer is cleared before the document goes.
  // The checks above use EXPECT, which lets a failing test still get here.
  CommonTool::getInstance()->levelTableRoot = nullptr;
}

TEST_F(StartLayerTest, StoredNumbersOutOfRangeAreBroughtIntoRange) {
  // Pets run from 0 to 3, so a stored 7 falls back to the first: page 1, and selectedPet 0 once
  // Play is tapped. The level is held at 400 in the same way, and a purchase numbered 9 is
  // ignored.
  entry_keys::kNextChoosePet.set(7);
  setLives(5);
  StartLayer& popup = open(401);
  EXPECT_EQ(popup.level, 400);
  EXPECT_EQ(popup.petPageView->currentPageIndex(), 1u);
  engine::NotificationCenter::instance().post("Buy_Pet", "9");
  frames(2);
  EXPECT_EQ(popup.childByTag(999), nullptr) << "no pet celebrated";
  tapNode(*popup.playButton);
  EXPECT_EQ(CommonTool::getInstance()->selectedPet, 0);
}

}  // namespace
}  // namespace quintaro::testing
