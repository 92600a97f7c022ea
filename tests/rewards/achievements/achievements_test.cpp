// The achievements screen on the world map: its rows, their level goals claimed in order, the list
// following a row that opens or closes, and the refresh after a star milestone.

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "core/rewards/achievements/guan_qia_chengjiu.h"
#include "core/rewards/milestones/cheng_jiu_dao_ju_layer.h"
#include "core/services/achievement_system.h"
#include "core/ui/get_reward_layers.h"
#include "core/ui/reward_types.h"
#include "engine/render/label.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/scroll_view.h"
#include "map/map_screen_test.h"

namespace quintaro::testing {
namespace {

// Opens the achievements screen on a running map by taps and passing time, then compares its rows
// with the counters in the store. Progress that the rows should show is stored before `open()`;
// counters written while the screen is up are checked only after a refresh notice or a close.
// Pages count from 1 in the store but rows count from 0, so page 2 is `cells[1]`. Some checks
// follow a tap directly, to catch the state before a move ends, and others first let time pass for
// it to finish.
struct Page {
  int stars = 0;
  int finished = 0;
  int starsClaimed = 0;
  int levelsClaimed = 0;
};

class Achievements : public MapScreenTest {
 protected:
  void SetUp() override {
    MapScreenTest::SetUp();
    sdk_keys::kHighestLevel.set(30);
  }

  // Writes all four counters, so a field left out of `p` sets its counter back to 0. A second
  // `store` for the same page must therefore repeat the values it wants to keep.
  static void store(int page, Page p) {
    kPageStars.set(page, p.stars);
    kPageFinished.set(page, p.finished);
    kPageStarsClaimed.set(page, p.starsClaimed);
    kPageLevelsClaimed.set(page, p.levelsClaimed);
  }

  /// The map, and the screen opened with a tap on its achievements button.
  GuanQiaChengJiu& open() {
    enterFromTitleBare(30);
    seconds(2.2f);
    tapNode(*map->achievementsButton);
    // The cast gives null both when no child has the tag and when the child is of another class.
    // Either case throws, because gtest's ASSERT macros cannot be used in a function that returns
    // a reference.
    auto screen = std::dynamic_pointer_cast<GuanQiaChengJiu>(map->childByTag(LevelScene::kAchievementsTag));
    if (!screen) throw std::runtime_error("the achievements screen did not open");
    seconds(1.1f);
    // The local shared pointer ends here, so the reference is good only while something else, such
    // as the map, still holds the screen.
    return *screen;
  }

  // The search goes through the group first because the three goals use the same node names, such
  // as "linan". Both names must exist, since the results are dereferenced directly.
  static engine::Node& inRow(const GuanQiaCell& row, std::string_view group, std::string_view name) {
    return *row.rowNode->findByName(group)->findByName(name);
  }
  // The cast to a reference throws std::bad_cast if the node is not a label, which fails the test
  // instead of comparing a wrong text.
  static std::string text(const engine::Node& label) {
    return dynamic_cast<const engine::Label&>(label).string();
  }

  /// Drawn: the node and every node above it visible, and not faded out.
  static bool drawn(const engine::Node& node) {
    for (const engine::Node* at = &node; at; at = at->parent()) {
      if (!at->isVisible() || at->opacity() == 0) return false;
    }
    return true;
  }

  /// Which of the claim button, the locked face and the stamp a goal shows.
  static std::string goalState(const GuanQiaCell& row, int k) {
    std::string_view group = kLevelGoals[k].group;
    // These checks ask the node itself and not its parents, unlike `drawn`. The state can thus be
    // read in a closed row, where a goal may be "claim" while its button is not drawn.
    bool claim = inRow(row, group, "linan").isVisible();
    bool locked = inRow(row, group, "hei").isVisible();
    bool claimed = inRow(row, group, "yilinqu").isVisible();
    // The flags add up as integers. None or several of them shown gives "mixed", which matches no
    // expected state and so fails the comparison.
    if (claim + locked + claimed != 1) return "mixed";
    return claim ? "claim" : locked ? "locked" : "claimed";
  }

  /// Lets a reward popup celebrate and go, so that the screen below takes touches again.
  void untilRewardsGone(const GuanQiaChengJiu& screen) {
    // Looks again after each frame and stops as soon as no reward popup is left, with 600 frames
    // as the limit. Running out of frames records a failure but lets the test go on.
    for (int i = 0; i < 600; ++i) {
      bool any = false;
      for (const auto& child : screen.layout().children())
        any |= dynamic_cast<GetRewardLayers*>(child.get()) != nullptr;
      if (!any) return;
      frames(1);
    }
    ADD_FAILURE() << "a reward popup stays";
  }
};

TEST_F(Achievements, TheButtonOpensEightRowsThatShowEachPagesStarsMilestonesAndGoals) {
  store(1, {.stars = 120, .finished = 40});
  store(2, {.stars = 37, .finished = 12, .starsClaimed = 0, .levelsClaimed = 1});
  store(3, {.stars = 80, .finished = 25, .starsClaimed = 1, .levelsClaimed = 2});
  GuanQiaChengJiu& screen = open();
  EXPECT_EQ(screen.localZOrder(), LevelScene::kPopupZ);
  engine::ui::Layout& inner = screen.scrollView->innerContainer();
  ASSERT_EQ(inner.children().size(), 8u) << "pages 9 and 10 have no row";

  // What one row must show. The level numbers are 40 for each page before it plus 10, 25 or 40:
  // page 3 gives 80 + 10 = 90, then 105 and 120. Numbers of two digits are expected at scale 0.8,
  // those of three at 0.7.
  struct Case {
    int page;
    const char* stars;
    float bar;
    const char* badge;  // null: hidden
    std::array<const char*, 3> levels;
    std::array<float, 3> scales;
    std::array<const char*, 3> goals;
    std::array<const char*, 3> counts;
  };
  for (const Case& c : {
           // With 40 levels finished this page has reached all three goals, yet only the first is
           // "claim", as none is claimed so far. The badge counts milestones reached but not
           // claimed: 3 here, and 1 on page 3, which has 80 stars and one claimed.
           Case{1,
                "120",
                100,
                "3",
                {"10", "25", "40"},
                {0.8f, 0.8f, 0.8f},
                {"claim", "locked", "locked"},
                {"40/10", "40/25", "40/40"}},
           Case{2,
                "37",
                37.0f / 120 * 100,
                nullptr,
                {"50", "65", "80"},
                {0.8f, 0.8f, 0.8f},
                {"claimed", "locked", "locked"},
                {"12/10", "12/25", "12/40"}},
           Case{3,
                "80",
                80.0f / 120 * 100,
                "1",
                {"90", "105", "120"},
                {0.8f, 0.7f, 0.7f},
                {"claimed", "claimed", "locked"},
                {"25/10", "25/25", "25/40"}},
           Case{8,
                "0",
                0,
                nullptr,
                {"290", "305", "320"},
                {0.7f, 0.7f, 0.7f},
                {"locked", "locked", "locked"},
                {"0/10", "0/25", "0/40"}},
       }) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    // Row tags and `pageIndex` both count from 0, so page 8 is found at `kRowTag` + 7.
    auto row =
        std::dynamic_pointer_cast<GuanQiaCell>(inner.childByTag(GuanQiaChengJiu::kRowTag + c.page - 1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->pageIndex, c.page - 1);
    EXPECT_EQ(row->starLabel->string(), c.stars);
    EXPECT_FLOAT_EQ(row->starBar->percentage(), c.bar);
    EXPECT_EQ(row->milestoneBadge->isVisible(), c.badge != nullptr);
    EXPECT_EQ(row->milestoneReady->isVisible(), c.badge != nullptr);
    if (c.badge) {
      EXPECT_EQ(row->milestoneCount->string(), c.badge);
    }
    EXPECT_EQ(row->milestoneButton->runningActionCount() > 0, c.badge != nullptr)
        << "the chest pulses when ready";
    EXPECT_TRUE(row->expandButton->isVisible()) << "a new row can be opened";
    EXPECT_FALSE(row->collapseButton->isVisible());
    for (int k = 0; k < 3; ++k) {
      std::string_view group = kLevelGoals[k].group;
      engine::Node& level =
          *row->rowNode->findByName(group)->findByName("guan")->findByName("BitmapFontLabel_3");
      EXPECT_EQ(text(level), c.levels[k]) << group;
      EXPECT_FLOAT_EQ(level.scaleX(), c.scales[k]) << group;
      EXPECT_EQ(goalState(*row, k), c.goals[k]) << group;
      EXPECT_EQ(text(inRow(*row, group, "BitmapFontLabel_4")), c.counts[k]) << group;
      EXPECT_FALSE(drawn(inRow(*row, group, "linan"))) << "a closed row hides its goals";
    }
  }

  store(1, {.stars = 120, .finished = 40, .starsClaimed = 3});
  // The counters were written directly, without a claim on the screen, so the notice is what has
  // the open rows read them again.
  engine::NotificationCenter::instance().post(kReflashChengjiuCell);
  EXPECT_FALSE(screen.cells[0]->milestoneBadge->isVisible()) << "refreshed after the milestones were claimed";
  EXPECT_EQ(screen.cells[0]->milestoneButton->runningActionCount(), 0u);
}

TEST_F(Achievements, LevelGoalsAreClaimedInTheirOrderThroughAnOpenedRowAndEachPaysOnce) {
  // Finishing 40 levels reaches all three goals at once, which leaves the claiming order as the
  // only thing that holds the later two back.
  store(1, {.stars = 30, .finished = 40});
  kCoinBalance.set(0);
  GuanQiaChengJiu& screen = open();
  GuanQiaCell& row = *screen.cells[0];
  tapNode(*row.expandButton);
  seconds(0.6f);
  ASSERT_TRUE(drawn(inRow(row, "bb", "linan"))) << "the open row shows its goals";
  EXPECT_EQ(goalState(row, 0), "claim");
  EXPECT_EQ(goalState(row, 1), "locked") << "reached, but the goal before it is not claimed";
  EXPECT_EQ(goalState(row, 2), "locked");

  int paid = 0;
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("goal " + std::to_string(k));
    tapNode(inRow(row, kLevelGoals[k].group, "linan"));
    paid += kLevelGoals[k].coins;
    // Checked before the reward popup has played out: the coins and the stored count must change
    // with the tap, not at the end of the celebration.
    EXPECT_EQ(kCoinBalance.get(), paid);
    EXPECT_EQ(kPageLevelsClaimed.get(1), k + 1);
    EXPECT_EQ(goalState(row, k), "claimed");
    // The last goal has none after it, and k + 1 would index past the three goals.
    if (k < 2) {
      EXPECT_EQ(goalState(row, k + 1), "claim") << "the next one is ready at once";
    }
    // The popup has to go first. Otherwise it could take the next tap, and the check that a
    // claimed goal pays once would pass without testing anything.
    untilRewardsGone(screen);
    tapNode(inRow(row, kLevelGoals[k].group, "linan"));
    EXPECT_EQ(kCoinBalance.get(), paid) << "a claimed goal pays once";
  }
  // The loop adds up amounts read from `kLevelGoals`, so this fixed sum is what notices a change
  // in that table.
  EXPECT_EQ(paid, 350);
}

TEST_F(Achievements, TheListFollowsARowThatOpensAndCloses) {
  GuanQiaChengJiu& screen = open();
  engine::ui::ScrollView& list = *screen.scrollView;
  float view = list.contentSize().height;
  float closed = GuanQiaCell::collapsedSize().height;
  float opened = GuanQiaCell::expandedSize().height;
  // The inner container holds a gap of 60 and the eight closed rows. The places worked out below
  // rest on this, hence the ASSERT.
  ASSERT_FLOAT_EQ(list.innerContainerSize().height, 60 + 8 * closed);
  // The container's y when its top meets the top of the list. It is negative when the content is
  // taller: a view of 1000 over a content of 1600 would give -600.
  float topOffset = view - list.innerContainerSize().height;
  EXPECT_FLOAT_EQ(list.offset().y, topOffset) << "opened at the top";

  GuanQiaCell& first = *screen.cells[0];
  GuanQiaCell& second = *screen.cells[1];
  // A row's y counts from the bottom of the container, so it changes when the container grows.
  // Adding the container's own y gives the place the player sees, which must stay the same.
  float firstOnView = first.positionY() + list.innerContainer().positionY();
  tapNode(*first.expandButton);
  // The new height is in force right after the tap; only the movement of the rows takes time.
  EXPECT_FLOAT_EQ(list.innerContainerSize().height, 60 + 7 * closed + opened);
  EXPECT_FLOAT_EQ(first.positionY() + list.innerContainer().positionY(), firstOnView)
      << "the row stays in place";
  EXPECT_FLOAT_EQ(first.rowNode->positionY(), 640);
  // A row's position is its top edge: the full height, less the gap of 60, less the one opened row
  // above it.
  float secondPlace = list.innerContainerSize().height - 60 - opened;
  EXPECT_GT(second.positionY(), secondPlace) << "the rows below come down from above";
  EXPECT_FALSE(first.collapseButton->isTouchEnabled()) << "no touch while it unfolds";
  seconds(0.5f);
  EXPECT_FLOAT_EQ(second.positionY(), secondPlace);
  EXPECT_TRUE(first.collapseButton->isTouchEnabled());
  EXPECT_TRUE(first.collapseButton->isVisible());
  EXPECT_FALSE(first.expandButton->isVisible());

  tapNode(*first.collapseButton);
  EXPECT_FLOAT_EQ(list.innerContainerSize().height, 60 + 8 * closed);
  EXPECT_FLOAT_EQ(first.rowNode->positionY(), 110);
  // The same sum with the first row closed again. The container has shrunk, so the second row
  // starts below this place and rises to it.
  float secondClosedPlace = list.innerContainerSize().height - 60 - closed;
  EXPECT_LT(second.positionY(), secondClosedPlace) << "the rows below come up from below";
  seconds(0.3f);
  EXPECT_FLOAT_EQ(second.positionY(), secondClosedPlace);
  EXPECT_TRUE(first.expandButton->isVisible());
  EXPECT_FALSE(first.collapseButton->isVisible());

  // A row whose new top lies below the list's height: the list goes to its end, and the row below
  // is placed at once.
  GuanQiaCell& seventh = *screen.cells[6];
  GuanQiaCell& last = *screen.cells[7];
  list.scrollToBottom();
  frames(1);
  tapNode(*seventh.expandButton);
  EXPECT_LT(seventh.positionY(), view);
  // Offset 0 puts the bottom of the container at the bottom of the list, the opposite end from
  // `topOffset`.
  EXPECT_FLOAT_EQ(list.offset().y, 0) << "scrolled to 100 %";
  // With no action running, the last row's position can be compared without letting time pass.
  EXPECT_EQ(last.runningActionCount(), 0u);
  EXPECT_FLOAT_EQ(last.positionY(), seventh.positionY() - opened);
}

TEST_F(Achievements, RowsTappedInQuickSuccessionEndInTheirPlacesAndAnswerAgain) {
  GuanQiaChengJiu& screen = open();
  engine::ui::ScrollView& list = *screen.scrollView;
  GuanQiaCell& second = *screen.cells[1];

  // The second row opens, then the first while the second still unfolds, then the third while it
  // still glides down: the second row's buttons come back when its own unfolding ends, and every
  // row ends at its place in the last layout, not where an earlier change sent it.
  tapNode(*second.expandButton);
  // Two frames are far less than the unfolding needs, so the next tap comes in the middle of it.
  frames(2);
  tapNode(*screen.cells[0]->expandButton);
  // Scrolling moves the container while rows are still on their way. The places expected at the
  // end depend on the row heights alone, not on this offset.
  list.scrollToPercentVertical(40);
  frames(2);
  tapNode(*screen.cells[2]->expandButton);
  seconds(1);
  EXPECT_TRUE(second.collapseButton->isTouchEnabled());
  EXPECT_TRUE(second.isTouchEnabled());
  float opened = GuanQiaCell::expandedSize().height;
  float closed = GuanQiaCell::collapsedSize().height;
  float inner = list.innerContainerSize().height;
  ASSERT_FLOAT_EQ(inner, 60 + 5 * closed + 3 * opened);
  // Sums the heights of the rows already passed. Row 0 is due at inner - 60, row 1 one opened
  // height lower, and row 3 three opened heights lower.
  float above = 0;
  for (int k = 0; k < GuanQiaChengJiu::kRows; ++k) {
    EXPECT_FLOAT_EQ(screen.cells[k]->positionY(), inner - 60 - above) << "row " << k;
    above += screen.cells[k]->rowSize.height;
  }
}

TEST_F(Achievements, TheChestOpensThePagesStarMilestonesReadyOrNotAndAClaimThereShowsInTheRow) {
  store(2, {.stars = 85, .starsClaimed = 1});
  GuanQiaChengJiu& screen = open();
  // Page 2 has a milestone ready and page 5 has nothing stored, which covers both kinds of chest.
  for (int page : {2, 5}) {
    SCOPED_TRACE("page " + std::to_string(page));
    GuanQiaCell& row = *screen.cells[page - 1];
    tapNode(*row.milestoneButton);
    ChengJiuDaoJuLayer* popup = nullptr;
    for (const auto& child : screen.children()) {
      if (auto* shown = dynamic_cast<ChengJiuDaoJuLayer*>(child.get())) popup = shown;
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->localZOrder(), 10000);
    EXPECT_EQ(popup->pageIndex, page - 1);
    EXPECT_EQ(popup->pageProgress.star, page == 2 ? 85 : 0);
    EXPECT_EQ(popup->pageProgress.starHaveGet, page == 2 ? 1 : 0);
    // No level was won on the way here. After a win the popup carries that level's number, and its
    // close leads on to the next level.
    EXPECT_EQ(popup->wonLevel, 0);
    // Taken away directly, so that the search for the next page's popup cannot find this one.
    popup->removeFromParent();
  }

  // A claim there shows in the row at once.
  GuanQiaCell& row = *screen.cells[1];
  ASSERT_EQ(row.milestoneCount->string(), "1");
  tapNode(*row.milestoneButton);
  seconds(0.6f);
  ChengJiuDaoJuLayer* popup = nullptr;
  for (const auto& child : screen.children()) {
    if (auto* shown = dynamic_cast<ChengJiuDaoJuLayer*>(child.get())) popup = shown;
  }
  ASSERT_NE(popup, nullptr);
  tapNode(*popup->child("k_0")->findByName("Button_2"));
  // Two milestones are reached with 85 stars, so the second claim leaves none waiting. No notice
  // is posted by the test: the claim itself must bring the row up to date.
  EXPECT_EQ(kPageStarsClaimed.get(2), 2);
  EXPECT_FALSE(row.milestoneBadge->isVisible());
  EXPECT_FALSE(row.milestoneReady->isVisible());
}

TEST_F(Achievements, ClosingHasTheMapCountItsMilestoneBadgeAgain) {
  GuanQiaChengJiu& screen = open();
  // A weak pointer watches the screen without keeping it alive; a shared one would make the last
  // check fail.
  engine::Weak<engine::Node> weak = screen.shared_from_this();
  engine::Node& badge = *map->achievementsButton->findByName("tishi2");
  EXPECT_FALSE(badge.isVisible());
  map->unschedule("lifeJump");  // so that only the closing counts
  // Stored only now, with the screen already open, so the badge cannot have counted these two
  // milestones earlier.
  store(4, {.stars = 85});
  tapNode(*screen.closeButton);
  EXPECT_TRUE(badge.isVisible()) << "counted as the screen closes";
  EXPECT_EQ(text(*map->achievementsButton->findByName("BitmapFontLabel_3")), "2");
  seconds(0.5f);
  // Nothing may own the screen any more once it has closed, and `screen` must not be used from
  // here on.
  EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace quintaro::testing
