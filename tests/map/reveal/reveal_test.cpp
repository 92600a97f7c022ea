// Back on the map after a first win: the post-win chain picks one popup, the first win of a
// page's last level reveals the next page, and the elf's celebration leads to the next level.

#include <gtest/gtest.h>

#include <string>

#include "core/entry/start_layer.h"
#include "core/map/buttons/levels_button.h"
#include "core/rewards/spin/spin_layer.h"
#include "core/services/global_schedule.h"
#include "core/shop/pets/estel_sale_layer.h"
#include "engine/scene/notifications.h"
#include "engine/store/store.h"
#include "engine/ui/scroll_view.h"
#include "map/map_screen_test.h"

namespace quintaro::testing {
namespace {

// The tests follow a celebration by the clock: the calls to seconds() add up from the map's first
// frame, so a changed duration in the celebration moves the checks after it as well.
class Reveal : public MapScreenTest {
 protected:
  static engine::Store& store() { return engine::Store::current(); }

  /// The map after the first win of `level`, as the win popup enters it.
  void winFirst(int level, int stars = 3) {
    // Progress goes into the store before the map is entered, because enterMap reads the highest
    // level from there and hands it on.
    store().setInt("CURR_LEVEL", level);
    store().setInt("LEVEL_" + std::to_string(level) + "_STAR", stars);
    enterMap(LEVEL_TYPE_FIRST_WIN, level, stars);
  }
  /// The free gift was taken and the pet offer shown, so that the chain reaches its later steps.
  static void pastTheFirstOffers() {
    // The flags run in opposite directions: the gift is over when its flag is true, the pet offer
    // and the first spin when theirs are false.
    store().setBool("libao_maoxian_haveget", true);
    store().setBool("EstelSaleLayer_show", false);
    store().setBool("firstSpin", false);
    GlobalSchedule::reset();
  }
};

// The checks fall at 4, 13.5 and 14.5 seconds: some buttons shown, still blocked, then over with
// the popup open.
TEST_F(Reveal, TheFirstWinOfLevelOneRevealsPageOneAndEndsWithTheNextLevelsPopup) {
  winFirst(1);
  EXPECT_TRUE(store().getBool("FirstShowMap_1", false));
  EXPECT_TRUE(blocked());
  EXPECT_EQ(map->hudNode->opacity(), 0);
  int hidden = 0;
  // The pool holds two pages' worth of buttons, and those without a parent are on no page;
  // counting them too would spoil the forty.
  for (const auto& button : map::Levels::levelsArr) hidden += button->parent() && !button->isVisible();
  EXPECT_EQ(hidden, 40);
  seconds(4);
  int shown = 0;
  for (const auto& button : map::Levels::levelsArr) shown += button->parent() && button->isVisible();
  EXPECT_GT(shown, 0) << "the buttons pop in as the bird passes";
  EXPECT_LT(shown, 40);
  seconds(9.5f);
  EXPECT_TRUE(blocked()) << "the reveal runs about fourteen seconds";
  EXPECT_EQ(opened<StartLayer>(), 0);
  seconds(1);
  EXPECT_FALSE(blocked());
  EXPECT_EQ(opened<StartLayer>(), 1);
  EXPECT_TRUE(map->hudNode->isVisible());
  EXPECT_EQ(map->hudNode->opacity(), 255);
  EXPECT_TRUE(map->scrollView->isEnabled());
}

TEST_F(Reveal, ThePostWinChainOpensOnePopupAndKeepsItsCounts) {
  struct Case {
    const char* what;
    int level;
    void (*before)();
    bool startLayer;  // the chain ends in the pre-level popup for the next level
    int rateTimes;    // from 5
  };
  // Every step but the last opens a popup of its own, whose class and tag the chain's own test
  // checks; here it is the counts each step keeps and that the pre-level popup opens only last.
  for (const Case& c : {
           // The rows share one store, so their order matters. The gift must come first, while its
           // flag is unset; the last row sets nothing and runs with the offers already put behind
           // by the rows above it.
           Case{"the free adventure gift", 172, [] {}, false, 5},
           Case{"the pre-level popup", 172, pastTheFirstOffers, true, 6},
           Case{"the rating prompt", 179, pastTheFirstOffers, false, 0},
           Case{"a star milestone", 172, [] { pastTheFirstOffers(), store().setInt("map_5_star", 80); },
                false, 5},
           Case{"the seven-day sign-in", 5, pastTheFirstOffers, false, 6},
           Case{"nothing before level 3", 2, [] {}, true, 6},
       }) {
    SCOPED_TRACE(c.what);
    store().setInt("rateTimes", 5);
    c.before();
    winFirst(c.level);
    // The block must still hold at 3.4 seconds and be gone at 3.6, which pins the end of the
    // celebration to a fifth of a second.
    seconds(3.4f);
    EXPECT_TRUE(blocked()) << "the stars and the next button are still being shown";
    EXPECT_EQ(opened<StartLayer>(), 0);
    seconds(0.2f);
    EXPECT_FALSE(blocked());
    EXPECT_EQ(opened<StartLayer>(), c.startLayer ? 1 : 0);
    // The count tells how far the chain got: 5 means that it stopped before counting, 6 that it
    // counted and went on, 0 that the rating prompt started the count over.
    EXPECT_EQ(store().getInt("rateTimes", 0), c.rateTimes);
    // Level 172 lies on page 5, levels 161 to 200, whose eighty stars make the milestone; they are
    // taken back so that no later row inherits them.
    store().setInt("map_5_star", 0);
  }
}

TEST_F(Reveal, TheWonLevelShowsItsStarsAndTheNextButtonBecomesTheCurrentOne) {
  pastTheFirstOffers();
  winFirst(172, 2);
  EXPECT_EQ(map->hudNode->opacity(), 0);
  seconds(3.2f);
  EXPECT_EQ(map->hudNode->opacity(), 255) << "the bars come back before the popup";
  seconds(0.4f);
  ASSERT_EQ(opened<StartLayer>(), 1);
  for (const auto& child : map->children()) {
    if (child->tag() == LevelScene::kStartTag) child->removeFromParent();
  }
  // The next level's button opens its popup.
  map::LevelsButton* next = nullptr;
  // Level numbers alone do not do, since a pooled button that is on no page may still carry one;
  // the button sought must have a parent and be visible.
  for (const auto& button : map::Levels::levelsArr) {
    if (button->level() == 173 && button->isVisible() && button->parent()) next = button.get();
  }
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->hadCurrentLook());
  tapNode(*next->faceButton());
  // The popup that the chain opened was removed above, so the one counted here comes from the tap.
  EXPECT_EQ(opened<StartLayer>(), 1);
}

// Three wins in a row share the store: the first uses up the free spin, the second the pet offer,
// and the third finds both flags down and goes on to the pre-level popup.
TEST_F(Reveal, TheSlotMachineAndThePetOfferOpenByThemselvesOnlyOnce) {
  store().setBool("libao_maoxian_haveget", true);
  store().setBool("EstelSaleLayer_show", false);
  GlobalSchedule::reset();
  winFirst(171);
  seconds(3.6f);
  // Here and below, the default passed is the opposite of the expected value, so a key that was
  // never written fails the check.
  EXPECT_TRUE(store().getBool("Spin_Button_Visible", false));
  EXPECT_FALSE(store().getBool("firstSpin", true));
  EXPECT_TRUE(map->spinButton->isVisible());
  EXPECT_GE(GlobalSchedule::getPlayTimes(), 1200) << "the first spin is free";
  auto spin = std::dynamic_pointer_cast<SpinLayer>(map->childByTag(SpinLayer::kTag));
  ASSERT_NE(spin, nullptr) << "the slot machine opens";
  EXPECT_TRUE(spin->spinButton->isEnabled()) << "with its free spin ready";
  EXPECT_EQ(opened<StartLayer>(), 0);

  // The offer is switched on again while firstSpin is already false, so this time the chain passes
  // the slot machine and stops at the pet.
  store().setBool("EstelSaleLayer_show", true);
  GlobalSchedule::reset();
  winFirst(172);
  seconds(3.6f);
  EXPECT_FALSE(store().getBool("EstelSaleLayer_show", true));
  EXPECT_NE(dynamic_cast<EstelSaleLayer*>(map->childByTag(EstelSaleLayer::kMapTag).get()), nullptr);
  EXPECT_EQ(opened<StartLayer>(), 0);
  winFirst(173);
  seconds(3.6f);
  EXPECT_EQ(opened<StartLayer>(), 1) << "neither opens by itself again";
}

// Level 400 ends page 10, so there is no next level to lead to. The block is gone by 0.6 seconds
// while the bars are still hidden; they are back at 3.3.
TEST_F(Reveal, TheFirstWinOfTheLastLevelBringsTheBarsBackAndOpensNothing) {
  winFirst(400);
  seconds(0.6f);
  EXPECT_FALSE(blocked());
  EXPECT_EQ(map->hudNode->opacity(), 0);
  seconds(2.7f);
  EXPECT_EQ(map->hudNode->opacity(), 255);
  seconds(2);
  EXPECT_EQ(opened<StartLayer>(), 0);
}

// Level 200 = 5 * 40 ends page 5, so page 6 is revealed, whose pageIndex is 5. Its key is stored
// on entry, before the page slides in. The block still holds at 10.9 seconds and is gone at 11.3.
TEST_F(Reveal, TheFirstWinOfAPagesLastLevelRevealsTheNextPage) {
  winFirst(200);
  EXPECT_TRUE(store().getBool("FirstShowMap_6", false));
  EXPECT_TRUE(blocked());
  EXPECT_FALSE(map->hudNode->isVisible());
  seconds(2.5f);
  EXPECT_EQ(map->pageIndex, 5) << "page 6 has slid in";
  EXPECT_TRUE(map->pageBusy);
  EXPECT_FALSE(map->scrollView->isEnabled());
  seconds(8.4f);
  EXPECT_TRUE(blocked());
  EXPECT_EQ(opened<StartLayer>(), 0);
  seconds(0.4f);
  EXPECT_FALSE(blocked());
  EXPECT_EQ(opened<StartLayer>(), 1);
  EXPECT_FALSE(map->pageBusy);
  EXPECT_TRUE(map->scrollView->isEnabled());
  EXPECT_TRUE(map->hudNode->isVisible());
  for (const auto& button : map::Levels::levelsArr) {
    // Levels above 200 belong to page 6; buttons of page 5 may still be in the pool and are left
    // out.
    if (button->parent() && button->level() > 200) {
      EXPECT_TRUE(button->isVisible()) << button->level();
    }
  }

  // FirstShowMap_6 is now stored, so the same win no longer starts a slide.
  winFirst(200);
  EXPECT_FALSE(map->pageBusy) << "a page is revealed once";
}

TEST_F(Reveal, TheElfsCelebrationChoosesTheElfAndOpensTheNextLevelOnce) {
  store().setInt("CURR_LEVEL", 170);
  enterMap(LEVEL_TYPE_RETRY, 170);
  seconds(1.1f);
  for (const auto& child : map->children()) {
    if (child->tag() == LevelScene::kStartTag) child->removeFromParent();
  }
  ASSERT_TRUE(map->petOfferButton->isVisible());
  tapNode(*map->petOfferButton);
  // The notification takes the place of a purchase in the shop; its text, "3", is the pet that
  // ends up in NextChoosePet.
  engine::NotificationCenter::instance().post("Buy_Pet_Home", "3");
  EXPECT_FALSE(map->petOfferButton->isVisible());
  EXPECT_TRUE(blocked());
  seconds(1.2f);
  // The button is looked up under the node tagged 999, the same one that blocked() tests for, so
  // the celebration must still be up here.
  engine::Node* ok = map->childByTag(999)->findByName("OK").get();
  ASSERT_NE(ok, nullptr);
  tapNode(*ok);
  tapNode(*ok);
  seconds(0.5f);
  EXPECT_FALSE(blocked());
  EXPECT_EQ(store().getInt("NextChoosePet", 0), 3);
  EXPECT_EQ(opened<StartLayer>(), 1) << "one pre-level popup however often OK is pressed";
}

}  // namespace
}  // namespace quintaro::testing
