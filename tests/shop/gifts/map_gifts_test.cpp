// The world map's ways to the gift popup: its entry from the title screen, its two gift buttons
// and the free gift after a win.

#include <gtest/gtest.h>

#include <cstdint>

#include "core/services/common_tool.h"
#include "core/services/day_keys.h"
#include "core/shop/gifts/gift_keys.h"
#include "core/shop/gifts/gifts_layer.h"
#include "core/shop/goods_catalogue.h"
#include "engine/render/label.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "map/map_screen_test.h"
#include "sdk/sdk_util.h"

namespace quintaro::testing {
namespace {

// In seconds, the unit that getTime_t counts in here, so 2 hours ago is now - 7200.
constexpr int64_t kHour = 3600;

class MapGifts : public MapScreenTest {
 protected:
  // Looked up by tag at each call, so it follows the popup as it comes and goes. It is null when
  // nothing, or a node of another type, stands under the tag, which is why the tests assert it
  // before using it.
  GiftsLayer* gifts() const {
    return dynamic_cast<GiftsLayer*>(map->childByTag(LevelScene::kGiftsTag).get());
  }
  // Back-dates the first play from the current clock. Call it before enterMap, since the gift is
  // picked on the way in.
  void firstPlayedHoursAgo(int hours) { keys::kFirstPlayTime.set(CommonTool::getTime_t() - hours * kHour); }
  /// A bar button tapped, and the popup it opens done opening.
  void tapBar(std::string_view name) {
    tapNode(*map->hudNode->findByName(name));
    seconds(0.6f);
  }
  // One frame after the tap is enough for the popup to be gone from the map.
  void closeGifts() {
    tapNode(*gifts()->button("guanbi"));
    frames(1);
  }
};

TEST_F(MapGifts, FromTheTitleScreenTheMapOpensTheNewcomerGiftOfTheDay) {
  struct Case {
    const char* what;
    int hoursAgo;
    bool packOnSale;
    int kind;  // -1: the pre-level popup instead
  };
  // The ages stand clear of whole-day marks: 30 hours lies between 24 and 48, and 60 lies past 48.
  // The last two cases share an age, so the on-sale flag alone decides between the pack and the
  // pre-level popup.
  for (const Case& c : {Case{"the first day", 2, true, GIFT_NEWCOMER_SMALL},
                        Case{"the second day", 30, true, GIFT_NEWCOMER_FREE},
                        Case{"later", 60, true, GIFT_NEWCOMER}, Case{"later, bought", 60, false, -1}}) {
    SCOPED_TRACE(c.what);
    sdk_keys::kHighestLevel.set(3);
    firstPlayedHoursAgo(c.hoursAgo);
    gift_keys::kNewcomerPackOnSale.set(c.packOnSale);
    enterMap(LEVEL_TYPE_FROM_MENU, 3);
    if (c.kind < 0) {
      EXPECT_EQ(gifts(), nullptr);
      EXPECT_NE(map->childByTag(LevelScene::kStartTag), nullptr);
      continue;
    }
    ASSERT_NE(gifts(), nullptr);
    EXPECT_EQ(gifts()->giftType, c.kind);
    EXPECT_EQ(gifts()->localZOrder(), LevelScene::kPopupZ);
    // Zero marks a popup opened from the map; one opened over a level carries that level's number.
    EXPECT_EQ(gifts()->gameLevel, 0);
  }
}

TEST_F(MapGifts, TheGiftButtonsOpenTheNewcomerPacksUntilOneIsBoughtAndThenTheLevelPass) {
  sdk_keys::kHighestLevel.set(30);
  firstPlayedHoursAgo(60);
  enterMap(LEVEL_TYPE_RETRY, 30);
  seconds(1.2f);
  // The pre-level popup has to leave first, so that the taps go to the bar and not to it.
  map->removeChildByTag(LevelScene::kStartTag);
  tapBar("Button_2");
  ASSERT_NE(gifts(), nullptr);
  EXPECT_EQ(gifts()->giftType, GIFT_LUXURY);
  closeGifts();
  EXPECT_EQ(gifts(), nullptr);
  EXPECT_EQ(map->childByTag(0), nullptr) << "no lose popup on the map";

  tapBar("Button_3");
  ASSERT_NE(gifts(), nullptr);
  EXPECT_EQ(gifts()->giftType, GIFT_NEWCOMER);
  tapNode(*gifts()->button("Button_1"));
  // The store's answer is handed in directly: result 1 with the product's id, after the buy button
  // was tapped.
  SDKUtil::getInstance().OnGetBuyResponse(1, goods::kNewcomer);
  frames(1);
  EXPECT_FALSE(map->newcomerPackOpen) << "told of the purchase";
  engine::NotificationCenter::instance().post(kLibaoClose);
  seconds(0.6f);
  EXPECT_EQ(gifts(), nullptr);

  // The same button that opened GIFT_NEWCOMER above now leads to the level pass.
  tapBar("Button_3");
  ASSERT_NE(gifts(), nullptr);
  EXPECT_EQ(gifts()->giftType, GIFT_LEVEL_PASS);
}

TEST_F(MapGifts, TheFirstWinFromLevelThreeOnEndsWithTheAdventureGiftUntilItIsTaken) {
  // The win is put into the store before the map is entered.
  engine::Store::current().setInt("CURR_LEVEL", 3);
  engine::Store::current().setInt("LEVEL_3_STAR", 3);
  enterMap(LEVEL_TYPE_FIRST_WIN, 3, 3);
  seconds(4.2f);
  ASSERT_NE(gifts(), nullptr);
  EXPECT_EQ(gifts()->giftType, GIFT_ADVENTURE_FREE);
  EXPECT_FALSE(gifts()->button("guanbi")->isVisible()) << "it is taken, not closed";
  tapNode(*gifts()->button("Button_1"));
  // The tap alone marks the gift as taken, with no store answer and before the close is posted.
  EXPECT_TRUE(gift_keys::kAdventureGiftTaken.get());
  engine::NotificationCenter::instance().post(kLibaoClose);
  seconds(0.6f);
  EXPECT_EQ(gifts(), nullptr);
  EXPECT_NE(map->childByTag(LevelScene::kStartTag), nullptr) << "then the next level";
}

}  // namespace
}  // namespace quintaro::testing
