// The world map as its callers enter it: the page and the place each entry shows, the popup it
// opens, the back key's order, and what the back key leaves of a popup's grant.

#include "core/map/screen/level_scene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/entry/start_layer.h"
#include "core/map/buttons/levels_button.h"
#include "core/services/day_keys.h"
#include "core/ui/popup.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "level/popups/set_layer.h"
#include "map/map_test.h"

namespace quintaro::testing {
namespace {

class LevelSceneTest : public MapTest {
 protected:
  float scrolledPercent() {
    engine::ui::ScrollView& view = *map().scrollView;
    engine::Rect range = view.offsetRange();
    float y = view.offset().y;
    return (y - range.minY()) / (range.maxY() - range.minY()) * 100;
  }
  StartLayer* startLayer() {
    return dynamic_cast<StartLayer*>(map().childByTag(LevelScene::kStartTag).get());
  }
};

TEST_F(LevelSceneTest, EachEntryShowsItsLevelsPageAtItsPlaceAndOpensTheLevelsPopup) {
  struct Case {
    const char* what;
    LEVEL_TYPE type;
    int level;
    int highest;
    int page;
    float percent;   // of the scroll: 100 the bottom, 0 the top; -1 in between, -2 not checked
    int popupLevel;  // 0: none
  };
  for (Case c : {
           Case{"lost the first level of page 6", LEVEL_TYPE_RETRY, 201, 210, 5, 100, 201},
           Case{"lost level 165 with 170 won", LEVEL_TYPE_RETRY, 165, 170, 4, -2, 165},
           Case{"lost level 235, high on page 6", LEVEL_TYPE_RETRY, 235, 250, 5, -1, 235},
           Case{"from the title with 180 won", LEVEL_TYPE_FROM_MENU, 181, 180, 4, -2, 181},
           Case{"lost level 300 with every level won", LEVEL_TYPE_RETRY, 300, 400, 7, -2, 0},
       }) {
    SCOPED_TRACE(c.what);
    // The newcomer pack, whose popup would open in place of the pre-level popup, was bought.
    engine::Store::current().setBool("is6YuanGift", false);
    // Today's seven-day sign-in is claimed.
    keys::kSevenDaySignIn.claim();
    LevelScene& shown = enter(c.type, c.level, c.highest);
    EXPECT_EQ(shown.pageIndex, c.page);
    EXPECT_EQ(shown.currentPage->tag(), 991 + c.page);
    if (c.percent >= 0) {
      EXPECT_NEAR(scrolledPercent(), c.percent, 0.01);
    } else if (c.percent == -1) {
      EXPECT_GT(scrolledPercent(), 1);
      EXPECT_LT(scrolledPercent(), 99);
    }
    seconds(0.5f);
    StartLayer* popup = startLayer();
    if (c.popupLevel == 0) {
      EXPECT_EQ(popup, nullptr);
    } else {
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(popup->level, c.popupLevel);
      EXPECT_EQ(popup->localZOrder(), LevelScene::kPopupZ);
    }
  }
}

TEST_F(LevelSceneTest, TheCurrentLevelIsHitWhereItIsDrawnAtTheTopAndBottomAndADragFromItOpensNothing) {
  // Level 215 stands a third of the way up its page, near the middle of the road's width, where
  // the bars' side buttons leave it in sight at the foot of the screen too.
  LevelScene& shown = enter(LEVEL_TYPE_RETRY, 215, 214);
  seconds(1.2f);
  back();  // the pre-level popup the entry opened
  map::LevelsButton* current = LevelScene::buttonOf(*shown.currentPage, 215);
  ASSERT_NE(current, nullptr);
  EXPECT_TRUE(current->hadCurrentLook());
  engine::ui::Widget& face = *current->faceButton();
  // The view placed so that the button stands near the top of the screen, then near the bottom.
  for (float wanted : {1150.f, 160.f}) {
    SCOPED_TRACE(wanted);
    float chosen = 0;
    float closest = 1e9f;
    for (float percent = 0; percent <= 100; percent += 0.5f) {
      shown.scrollView->scrollToPercentVertical(percent);
      float miss = std::abs(onScreen(face).y - wanted);
      if (miss < closest) {
        closest = miss;
        chosen = percent;
      }
    }
    shown.scrollView->scrollToPercentVertical(chosen);
    frames(2);
    ASSERT_LT(closest, 60) << "the button can be brought there";
    tapAt(onScreen(face));
    frames(2);
    ASSERT_NE(startLayer(), nullptr);
    EXPECT_EQ(startLayer()->level, 215);
    back();
    EXPECT_EQ(startLayer(), nullptr);
  }
  engine::Vec2 at = onScreen(face);
  drag(at, at + engine::Vec2{0, 80}, 6);
  lift(at + engine::Vec2{0, 80});
  seconds(0.5f);
  EXPECT_EQ(startLayer(), nullptr) << "a drag that starts on the button scrolls and opens nothing";
}

TEST_F(LevelSceneTest, AReplayWinBlocksTouchesForTwoSecondsThenOffersTheNextLevel) {
  LevelScene& shown = enter(LEVEL_TYPE_REPLAY_WIN, 212, 230, 3);
  EXPECT_NE(shown.childByTag(999), nullptr) << "touches are blocked";
  seconds(1.8f);
  EXPECT_EQ(startLayer(), nullptr);
  seconds(0.3f);
  EXPECT_EQ(shown.childByTag(999), nullptr);
  ASSERT_NE(startLayer(), nullptr);
  EXPECT_EQ(startLayer()->level, 213);
}

TEST_F(LevelSceneTest, TheBackKeyClosesOneThingAPressInItsOrderThenGoesToTheTitle) {
  LevelScene& shown = enter(LEVEL_TYPE_RETRY, 203, 205);
  seconds(1.2f);
  ASSERT_NE(startLayer(), nullptr);
  auto gift = engine::make<Popup>();
  shown.addChild(gift, LevelScene::kPopupZ, LevelScene::kGiftsTag);

  auto settings = SetLayer::create(1);
  shown.addChild(settings, SetLayer::kZ, SetLayer::kTag);
  frames(6);
  back();
  EXPECT_TRUE(settings->isClosing);
  back();
  EXPECT_NE(settings->parent(), nullptr) << "already closing: only the advertisement is hidden";
  seconds(1);
  EXPECT_EQ(settings->parent(), nullptr);

  back();
  EXPECT_EQ(startLayer(), nullptr) << "the pre-level popup goes first";
  EXPECT_EQ(gift->parent(), &shown);
  back();
  EXPECT_EQ(gift->parent(), nullptr);
  back();
  EXPECT_EQ(routesTaken, std::vector<std::string>{"title"}) << "at once, without a curtain";
}

TEST_F(LevelSceneTest, APopupTheBackKeyRemovesInTheMiddleOfAGrantStillMakesIt) {
  // With every level won the map opens nothing by itself.
  LevelScene& shown = enter(LEVEL_TYPE_RETRY, 300, 400);
  for (int tag : {LevelScene::kShopTag, LevelScene::kGiftsTag}) {
    SCOPED_TRACE(tag);
    auto popup = engine::make<Popup>();
    int granted = 0;
    popup->holdGrant([&granted] { ++granted; });
    shown.addChild(popup, LevelScene::kPopupZ, tag);
    frames(6);
    back();
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_EQ(granted, 1) << "the coins in the air are counted as the popup goes";
  }
}

}  // namespace
}  // namespace quintaro::testing
