/*
 * Checks the win popup's achievement panel: which of three graded achievements it shows, how its
 * count fills, when a reached tier opens a chest and how the reward is paid. `store()` writes
 * progress and grades, and `win()` must follow it because the popup picks its achievement from
 * them. From then on time drives the panel, and `chest()` and `claim()` look up and tap what has
 * opened. Rewards can arrive by a claim or by the popup's removal, and the balances prove that
 * each is paid once.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/services/achievement_system.h"
#include "core/ui/reward_types.h"
#include "engine/input/dispatcher.h"
#include "engine/render/label.h"
#include "engine/render/progress_bar.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/popups/box_layer.h"
#include "level/popups/win_keys.h"
#include "level/popups/win_layer.h"
#include "level/support/level_test.h"
#include "sdk/sdk_keys.h"

namespace quintaro::testing {
namespace {

/// Wins a replay of level 5, which adds nothing to the achievements, over the progress and grades
/// a test stores first.
class WinPanelTest : public LevelTest {
 protected:
  // The index is the achievement's type: 0 counts levels, 1 stars, 2 props. Grades left out are
  // all 0, so no tier has been rewarded yet.
  void store(std::array<int, 3> progress, std::array<int, 3> grades = {}) {
    for (size_t i = 0; i < 3; ++i) {
      kGradedAchievements[i].progress.set(progress[i]);
      kGradedAchievements[i].grade.set(grades[i]);
    }
  }

  WinLayer& win() {
    play({.rows = {"1122"}, .level = 5});
    seconds(0.2f);
    // One star now against three stored, on a level far below the highest, raises neither the
    // level count nor the star count. The progress a test stored is therefore what the panel
    // shows.
    kLevelStars.set(5, 3);
    sdk_keys::kHighestLevel.set(50);
    WinLayer& popup = *board().winLayer;
    popup.setVisible(true);
    popup.stars = 1;
    popup.gameType = 2;
    popup.reset();
    popup.showAction();
    return popup;
  }

  // Returns null while no chest is open. The popup owns the chest, so a result must be looked up
  // again once time has passed and the chest may have closed.
  static BoxLayer* chest(const WinLayer& popup) {
    for (const auto& child : popup.children())
      if (auto* box = dynamic_cast<BoxLayer*>(child.get())) return box;
    return nullptr;
  }

  static void claim(BoxLayer& box) {
    engine::ui::Button& button = *box.claimButton;
    engine::Vec2 at = button.toWorld({button.contentSize().width / 2, button.contentSize().height / 2});
    engine::input::Dispatcher::instance().touchDown(at);
    engine::input::Dispatcher::instance().touchUp(at);
  }
};

TEST_F(WinPanelTest, ThePanelShowsTheAchievementClosestToItsNextTier) {
  struct Case {
    const char* what;
    std::array<int, 3> progress;
    std::array<int, 3> grades;
    const char* text;
    const char* counted;  // after the 2 s fill
  };
  // Closeness is the share of the target reached, not the distance left: 60/120 beats 1/10
  // although 60 stars are missing and only 9 levels. 15/20 beats both. 2/10 and 24/120 are equal
  // at 0.2, and the lower type wins.
  const Case cases[] = {
      {"first win ever", {1, 3, 0}, {}, "complete 10 levels", "1/10"},
      {"a tie goes to the lower type", {2, 24, 0}, {}, "complete 10 levels", "2/10"},
      {"the stars closer", {1, 60, 0}, {}, "get 120 stars", "60/120"},
      {"the props closest", {1, 60, 15}, {}, "use 20 props", "15/20"},
      {"a finished achievement is passed over", {200, 60, 0}, {7, 0, 0}, "get 120 stars", "60/120"},
      {"a higher grade's target", {50, 0, 0}, {3, 0, 0}, "complete 80 levels", "50/80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stop();
    start(c.what);
    store(c.progress, c.grades);
    WinLayer& popup = win();
    EXPECT_EQ(popup.tierText().string(), c.text);
    EXPECT_EQ(popup.panelLabel().string().substr(0, 2), "0/") << "counts from what was shown last";
    // Just past the 2 s fill, when the label has to show the full count.
    seconds(2.05f);
    EXPECT_EQ(popup.panelLabel().string(), c.counted);
    EXPECT_TRUE(popup.panelBar().isVisible());
    EXPECT_EQ(chest(popup), nullptr);
  }
}

TEST_F(WinPanelTest, WithEveryTierRewardedThePanelHides) {
  // Each grade stands past its achievement's last tier, so there is no target left to count
  // towards.
  store({200, 480, 200}, {7, 3, 6});
  WinLayer& popup = win();
  EXPECT_FALSE(popup.panelLabel().isVisible());
  EXPECT_FALSE(popup.panelBar().isVisible());
  EXPECT_FALSE(popup.child("Sprite_3")->isVisible());
}

TEST_F(WinPanelTest, AReachedTierOpensItsChestAndTheNextTierFollowsWhenItCloses) {
  // 250 stars reach two tiers at once, so two chests must follow each other. With 250 also stored
  // as last shown, the panel has nothing to count up.
  store({1, 250, 0});
  kPanelShownProgress.set(1, 250);
  WinLayer& popup = win();
  EXPECT_EQ(kGradedAchievements[1].grade.get(), 1) << "stored at once";
  seconds(1.9f);
  EXPECT_EQ(chest(popup), nullptr) << "the chest opens 2 s later";
  seconds(0.2f);
  ASSERT_NE(chest(popup), nullptr);
  EXPECT_EQ(chest(popup)->rewardAmount, 1000);
  seconds(1.2f);
  claim(*chest(popup));
  EXPECT_EQ(kCoinBalance.get(), 1010) << "with the replay's 10";
  seconds(3.2f);  // the reward rises, the chest shrinks and goes
  EXPECT_EQ(chest(popup), nullptr);
  EXPECT_EQ(kGradedAchievements[1].grade.get(), 2);
  // The second chest waits its own 2 s after the first has gone, and its grade is already stored
  // by then.
  seconds(2.1f);
  ASSERT_NE(chest(popup), nullptr);
  EXPECT_EQ(chest(popup)->rewardAmount, 1500);
  seconds(1.2f);
  claim(*chest(popup));
  seconds(3.2f);
  // The replay's 10 plus the chests' 1000 and 1500.
  EXPECT_EQ(kCoinBalance.get(), 2510);
  EXPECT_EQ(chest(popup), nullptr);
  EXPECT_EQ(popup.tierText().string(), "get 480 stars");
  EXPECT_EQ(popup.panelLabel().string(), "250/480");
}

TEST_F(WinPanelTest, AChestWhoseTierIsStoredIsGrantedWhenThePopupGoesFirst) {
  struct Case {
    const char* what;
    float wait;
  };
  for (Case c : {Case{"before the chest opens", 1}, Case{"with the chest waiting for its claim", 3.5f}}) {
    SCOPED_TRACE(c.what);
    stop();
    start(c.what);
    store({10, 0, 0});
    WinLayer& popup = win();
    seconds(c.wait);
    // Read right before the removal, so the difference holds only what the removal pays.
    int before = kCoinBalance.get();
    popup.removeFromParent();
    // After 1 s the replay's 10 coins are still flying and come on top of the chest's 500. After
    // 3.5 s they have landed and are part of `before`, which leaves 500.
    EXPECT_EQ(kCoinBalance.get() - before, 500 + (c.wait < 2.4f ? 10 : 0))
        << "with the replay's coins in the air";
    EXPECT_EQ(kGradedAchievements[0].grade.get(), 1);
  }
}

TEST_F(WinPanelTest, TheClaimGrantsOnceAndDiamondsGoToTheirCounter) {
  store({1, 0, 20});
  kPanelShownProgress.set(2, 20);
  WinLayer& popup = win();
  seconds(3.5f);
  BoxLayer* box = chest(popup);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->rewardType, REWARD_ZUAN);
  claim(*box);
  // The chest is still on screen after the first claim, so a second tap can reach it and must not
  // pay again.
  claim(*box);
  EXPECT_EQ(kDiamondBalance.get(), 5);
  // By now the chest has closed. Its going must not pay the 5 diamonds again, as it would for an
  // unclaimed chest.
  seconds(3.2f);
  EXPECT_EQ(kDiamondBalance.get(), 5);
}

}  // namespace
}  // namespace quintaro::testing
