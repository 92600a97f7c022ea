// The shop: its tabs as each opener shows them, the packs bought for real money with the store's
// answers, the deals and their refresh, and the video for diamonds.

#include <gtest/gtest.h>

#include <string>

#include "core/services/common_tool.h"
#include "core/services/day_keys.h"
#include "core/services/global_schedule.h"
#include "core/services/life_system.h"
#include "core/services/shop_deals.h"
#include "core/ui/get_reward_layers.h"
#include "core/ui/reward_types.h"
#include "engine/render/label.h"
#include "engine/scene/notifications.h"
#include "engine/ui/scroll_view.h"
#include "sdk/sdk_keys.h"
#include "shop/shop/shop_test.h"

namespace quintaro::testing {
namespace {

class ShopTabs : public ShopTest {};

TEST_F(ShopTabs, EachCounterOpensItsTabAndTheTabButtonsSwitchBetweenTheLists) {
  struct Case {
    const char* counter;
    const char* list;
    const char* face;
    const char* analytics;
    bool refreshShown;
  };
  // `exchange` yields true once and false from then on, so the first case runs on the game as it
  // stands and the second gets a stop and a fresh start.
  bool first = true;
  for (const Case& c : {Case{"Button_4_0", "ScrollView_2", "daojuxuan", "Item", true},
                        Case{"Button_4", "ScrollView_1", "zuanshixuan", "Jewel", false}}) {
    if (!std::exchange(first, false)) {
      stop();
      start("diamonds counter");
    }
    SCOPED_TRACE(c.counter);
    ShopLayer& opened = openFrom(c.counter);
    // `calls` matches by prefix, so the open end of this text leaves the rest of the event free,
    // while the count still demands exactly one event.
    EXPECT_EQ(calls(std::string("FirebaselogEvent(shop_show, type, ") + c.analytics), 1u);
    for (const char* list : {"ScrollView_1", "ScrollView_2", "ScrollView_3"}) {
      // Comparing visibility with the name match checks both directions: the expected list is
      // shown and the other two are hidden.
      EXPECT_EQ(visible(opened, list), std::string_view(list) == c.list) << list;
    }
    EXPECT_TRUE(visible(opened, c.face));
    EXPECT_EQ(visible(opened, "shuaxin"), c.refreshShown);
    const engine::Node& panel = in(opened, "Panel_1");
    for (const char* name : {"Button_1", "libao", "daoju", "zuan", "ScrollView_1", "ScrollView_2",
                             "ScrollView_3", "shua", "shuaxin", "BitmapFontLabel_3", "BitmapFontLabel_3_0"}) {
      EXPECT_NO_THROW(in(opened, name, &panel)) << name << " is not under the panel";
    }
    EXPECT_EQ(opened.currentTab, c.refreshShown ? ShopLayer::kDealTab : ShopLayer::kDiamondTab);
  }

  // The shop still open here is the last case's, on the diamonds tab, which is why the first tap
  // must hide `ScrollView_1` and `zuanshixuan`.
  ShopLayer& opened = shop();
  tapNode(in(opened, "libao"));
  EXPECT_TRUE(visible(opened, "ScrollView_3"));
  EXPECT_FALSE(visible(opened, "ScrollView_1"));
  EXPECT_TRUE(visible(opened, "libaoxuan"));
  EXPECT_FALSE(visible(opened, "zuanshixuan"));
  tapNode(in(opened, "daoju"));
  EXPECT_TRUE(visible(opened, "ScrollView_2"));
  EXPECT_TRUE(visible(opened, "BitmapFontLabel_2"));
}

TEST_F(ShopTabs, TheCoinsCounterShowsTheDealsScrolledDownToTheCoinPacksOnce) {
  ShopLayer& opened = openFrom("Button_4_0");
  auto& list = dynamic_cast<engine::ui::ScrollView&>(in(opened, "ScrollView_2"));
  float bottom = list.innerContainer().positionY();
  EXPECT_FLOAT_EQ(bottom, 0);
  list.scrollToTop();
  float top = list.innerContainer().positionY();
  // The container stands at 0 when scrolled to the bottom and below 0 at the top. A strict
  // difference also proves the list is longer than its view; without that, the last check could
  // not tell a scroll from none.
  EXPECT_LT(top, bottom);
  opened.freshView();
  EXPECT_FLOAT_EQ(list.innerContainer().positionY(), top) << "a later refresh does not scroll";
}

TEST_F(ShopTabs, TheCloseButtonRemovesTheShopHalfASecondLaterAndTellsTheLivesShop) {
  ShopLayer& opened = openFrom("Button_4");
  int closed = 0;
  int owner = 0;
  // The observer captures a local by reference and is keyed by the address of another, so it has
  // to be removed before the test returns.
  engine::NotificationCenter::instance().observe(&owner, "closeShopLayer",
                                                 [&closed](std::string_view) { ++closed; });
  tapNode(in(opened, "Button_1"));
  EXPECT_TRUE(opened.hasChosen());
  // The two waits bracket the half second: after 24 frames the shop must still be there, and 12
  // frames later it must be gone.
  seconds(0.4f);
  EXPECT_TRUE(shopOpen());
  seconds(0.2f);
  EXPECT_FALSE(shopOpen());
  EXPECT_EQ(closed, 1);
  engine::NotificationCenter::instance().remove(&owner, "closeShopLayer");
}

}  // namespace
}  // namespace quintaro::testing
