// The world map's ways into the lives shop and the diamond video popup.

#include <gtest/gtest.h>

#include <string>

#include "core/services/achievement_system.h"
#include "core/services/day_keys.h"
#include "core/services/global_schedule.h"
#include "core/shop/lives/diamond_video_layer.h"
#include "core/shop/lives/life_layer.h"
#include "core/ui/reward_types.h"
#include "engine/render/label.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "map/map_screen_test.h"
#include "sdk/sdk_util.h"

namespace quintaro::testing {
namespace {

class MapOffers : public MapScreenTest {
 protected:
  // The highest level is stored before the map is entered, and the wait lets the entry finish
  // before a test taps the bar.
  void SetUp() override {
    MapScreenTest::SetUp();
    sdk_keys::kHighestLevel.set(30);
    enterFromTitleBare(30);
    seconds(2.2f);
  }
  engine::ui::Button& barButton(std::string_view name) const {
    return dynamic_cast<engine::ui::Button&>(*map->hudNode->findByName(name));
  }
  // Matches by prefix, so trailing arguments can be left out. A bare "showExcitationVideo" counts
  // requests from any requester.
  size_t calls(std::string_view prefix) const {
    size_t n = 0;
    for (const std::string& call : javaCalls) n += call.starts_with(prefix) ? 1 : 0;
    return n;
  }
};

TEST_F(MapOffers, TheLivesCounterOpensTheLivesShopThatTheBackKeyCloses) {
  tapNode(barButton("Button_5"));
  auto shop = std::dynamic_pointer_cast<LifeLayer>(map->childByTag(LevelScene::kShopTag));
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->localZOrder(), LevelScene::kPopupZ);
  EXPECT_EQ(calls("UMUserAgent(event, life_show,"), 1u);
  // The popup uses up the back key: it closes, and the map below must not leave as well.
  back();
  EXPECT_EQ(map->childByTag(LevelScene::kShopTag), nullptr);
  EXPECT_EQ(opened<LifeLayer>(), 0);
  EXPECT_NE(AnimationPool::getInstance().liveLevelScene.lock(), nullptr) << "still on the map";
}

TEST_F(MapOffers, TheDiamondVideoGivesFiveDiamondsOnceAndTakesTheOffersAway) {
  engine::ui::Button& offer = barButton("Button_11");
  EXPECT_FALSE(offer.isVisible()) << "the map keeps it hidden";
  // Shown by hand, because a hidden button could not be tapped. It also gives meaning to the later
  // check that the payout hides it.
  offer.setVisible(true);
  tapNode(offer);
  // The shared pointer keeps the popup alive after it leaves the map, so its parent can still be
  // read at the end.
  auto popup = std::dynamic_pointer_cast<GuangGaoVideoLayer>(map->childByTag(GuangGaoVideoLayer::kMapTag));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->localZOrder(), GuangGaoVideoLayer::kZ);
  seconds(1);
  EXPECT_EQ(dynamic_cast<engine::Label&>(*popup->child("Count_1")).string(),
            "+" + std::to_string(GuangGaoVideoLayer::kDiamonds))
      << "the popup says what it gives";

  tapNode(*popup->videoButton);
  EXPECT_EQ(SDKUtil::getInstance().videoRequester, VIDEO_REQ_FREE_DIAMONDS);
  EXPECT_EQ(calls("showExcitationVideo(gift)"), 1u);
  // Asking for this video restarts the lives video's cooldown as well as its own.
  EXPECT_EQ(GlobalSchedule::getlifeCDTime(), 0);
  EXPECT_EQ(GlobalSchedule::getdiamonCDTime(), 0);
  EXPECT_FALSE(popup->videoButton->isEnabled());
  // The button is disabled by now, so this tap must not reach the SDK; the count stays at 1.
  tapNode(*popup->videoButton);
  EXPECT_EQ(calls("showExcitationVideo"), 1u) << "one video an opening";

  SDKUtil::getInstance().getVideoResult(1);
  frames(2);
  // The second success finds the gift already paid: the balance stays at 5, and the day's count
  // and the achievement stay at 1.
  SDKUtil::getInstance().getVideoResult(1);
  frames(2);
  EXPECT_EQ(kDiamondBalance.get(), GuangGaoVideoLayer::kDiamonds) << "once";
  EXPECT_EQ(keys::kDiamondVideo.count.get(), 1);
  EXPECT_EQ(AchievementSystem::getInstance()->getTaskInformation(TASK_WATCH_VIDEO).progress, 1);
  EXPECT_EQ(calls("UMUserAgent(event, video_mapdiamonds,"), 1u);
  EXPECT_EQ(calls("FirebaselogEvent(earn_virtual_currency, video_mapdiamonds, 5,"), 1u);
  EXPECT_FALSE(offer.isVisible());
  EXPECT_FALSE(barButton("Button_11_0").isVisible());

  // Long enough for the lives shop to have gone with its reward; this popup waits for its close
  // button instead.
  seconds(3);
  EXPECT_NE(popup->parent(), nullptr) << "the popup stays open";
  tapNode(*popup->closeButton);
  seconds(0.5f);
  EXPECT_EQ(popup->parent(), nullptr);
}

}  // namespace
}  // namespace quintaro::testing
