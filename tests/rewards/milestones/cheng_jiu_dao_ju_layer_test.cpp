/*
 * Tests the popup where the stars of a map page unlock three rewards, at 40, 80 and 120 stars, to
 * be claimed in order. A test opens it with a zero-based page, a star count and the number of
 * rewards already claimed, then reads what each milestone shows or taps its claim button. Results
 * are checked in the store, where the number of claims is kept under a key that counts pages from
 * 1. A second fixture puts its own rewards table before the shipped one to try bad entries.
 */
#include "core/rewards/milestones/cheng_jiu_dao_ju_layer.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/entry/start_layer.h"
#include "core/ui/get_reward_layers.h"
#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "engine/ui/loading_bar.h"
#include "rewards/milestones/milestones_test.h"
#include "support/scratch_folder.h"

namespace quintaro::testing {
namespace {

using Milestones = MilestonesTest;

TEST_F(Milestones, EachMilestoneShowsItsStateAndThePagesStars) {
  struct Case {
    int star;
    int claimed;
    std::array<const char*, 3> states;
  };
  // Milestone k needs 40 * (k + 1) stars. With 100 stars and none claimed, the first is ready, the
  // second is reached but waits for the first, and the third, at 120, is locked. One claim moves
  // "ready" on to the second.
  for (const Case& c : {
           Case{0, 0, {"locked", "locked", "locked"}},
           Case{40, 0, {"ready", "locked", "locked"}},
           Case{100, 0, {"ready", "waiting", "locked"}},
           Case{100, 1, {"claimed", "ready", "locked"}},
           Case{120, 2, {"claimed", "claimed", "ready"}},
           Case{120, 3, {"claimed", "claimed", "claimed"}},
       }) {
    SCOPED_TRACE(::testing::Message() << c.star << " stars, " << c.claimed << " claimed");
    ChengJiuDaoJuLayer& popup = open(0, c.star, c.claimed);
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(state(popup, k), c.states[k]);
      // The stars are not capped at the milestone's need: with 100 stars the first one reads
      // 100/40.
      EXPECT_EQ(text(part(popup, k, "BitmapFontLabel_2")),
                std::to_string(c.star) + "/" + std::to_string(40 * (k + 1)));
    }
    EXPECT_EQ(text(*popup.child("BitmapFontLabel_3")), std::to_string(c.star) + "/120");
    EXPECT_EQ(text(*popup.child("BitmapFontLabel_2_0")), std::to_string(c.star));
    EXPECT_FLOAT_EQ(popup.child<engine::ui::LoadingBar>("LoadingBar_1")->percentage(), c.star / 120.f * 100);
    popup.removeFromParent();
  }
}

TEST_F(Milestones, TheRewardsOfEveryPageComeFromTheTable) {
  // The first page's rewards, as the table holds them: 300 coins, a colour ball, 10 diamonds.
  ChengJiuDaoJuLayer& first = open(0, 120, 0);
  EXPECT_EQ(icons(first, 0), "jiangpin");
  EXPECT_EQ(text(part(first, 0, "BitmapFontLabel_4")), "x300");
  EXPECT_EQ(icons(first, 1), "jiangpin_0");
  EXPECT_EQ(text(part(first, 1, "BitmapFontLabel_4")), "x1");
  EXPECT_EQ(icons(first, 2), "jiangpin_7");
  EXPECT_EQ(text(part(first, 2, "BitmapFontLabel_4")), "x10");
  first.removeFromParent();

  std::vector<std::string> logged;
  // The sink writes into a local vector, so it has to be taken out again before the test returns.
  engine::log::setSink([&logged](engine::log::Level, std::string_view line) { logged.emplace_back(line); });
  for (int page = 0; page < 10; ++page) {
    SCOPED_TRACE(page + 1);
    ChengJiuDaoJuLayer& popup = open(page, 120, 0);
    for (int k = 0; k < 3; ++k) {
      // Visible icons are listed with a space between them, so no space means at most one, and the
      // check for an empty list makes it exactly one.
      EXPECT_EQ(icons(popup, k).find(' '), std::string::npos) << "one icon";
      EXPECT_FALSE(icons(popup, k).empty());
      EXPECT_TRUE(text(part(popup, k, "BitmapFontLabel_4")).starts_with("x"));
    }
    EXPECT_EQ(state(popup, 0), "ready");
    popup.removeFromParent();
  }
  engine::log::setSink({});
  // The message is built only when the check fails, so `front` is not called on an empty vector.
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(Milestones, ThePageTitleIsTheOneOfThePageAndNoneFromTheEighth) {
  static constexpr std::array<std::string_view, 7> kTitles{"guan",   "guan_0", "guan_1", "guan_2",
                                                           "guan_3", "guan_4", "guan_5"};
  for (int page : {0, 2, 6, 7, 9}) {
    SCOPED_TRACE(page);
    ChengJiuDaoJuLayer& popup = open(page, 0, 0);
    // Page 0 shows guan and page 2 shows guan_1. For pages 7 and 9 no index matches, so all seven
    // titles must be hidden.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(popup.child(kTitles[i])->isVisible(), i == page) << kTitles[i];
    popup.removeFromParent();
  }
}

// The purse starts at 50, so that a payment added to it, 350, can be told from one that overwrites
// it, 300.
TEST_F(Milestones, ClaimingPaysTheCountOnceCountsItAndAsksTheAchievementsToRefresh) {
  store().setInt("Coin", 50);
  ChengJiuDaoJuLayer& popup = open(0, 40, 0);
  // Opening the popup makes Java calls of its own; only those of the claim are to be counted.
  javaCalls.clear();
  tapNode(claimButton(popup, 0));
  EXPECT_EQ(store().getInt("Coin", 0), 350) << "the stored text 300 grants 300";
  EXPECT_EQ(store().getInt("map_1_star_have_get", 0), 1);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(state(popup, 0), "claimed");
  EXPECT_EQ(state(popup, 1), "locked");
  int rewards = 0;
  for (const auto& child : popup.children()) rewards += dynamic_cast<GetRewardLayers*>(child.get()) ? 1 : 0;
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(calls("showInterstitial"), 0u) << "the remote setting is off by default";
  EXPECT_EQ(calls("UMUserAgent(event, interstitial_star_reward"), 0u);

  // The reward popup gets time to go, so that the second tap is aimed at the claim button itself
  // and tests that a claimed milestone refuses it.
  seconds(3);
  tapNode(claimButton(popup, 0));
  EXPECT_EQ(store().getInt("Coin", 0), 350) << "paid once";
  EXPECT_EQ(store().getInt("map_1_star_have_get", 0), 1);
  EXPECT_EQ(refreshes, 1);
  EXPECT_NE(popup.parent(), nullptr) << "a claim does not close the popup";
}

// The claims are stored as one number, not as a mark for each milestone. Claiming the third first
// could not be recorded, so it has to be refused although its stars are there.
TEST_F(Milestones, OnlyTheLowestOpenMilestoneIsClaimedAndTheNextIsReadyAtOnce) {
  // Page 3: 5 lives, a three-ball change, 15 diamonds.
  store().setInt("Zuan", 0);
  ChengJiuDaoJuLayer& popup = open(2, 120, 0);
  EXPECT_EQ(state(popup, 1), "waiting");
  EXPECT_EQ(state(popup, 2), "waiting");

  tapNode(claimButton(popup, 2));
  EXPECT_EQ(store().getInt("Zuan", 0), 0) << "a later milestone waits for the earlier ones";
  EXPECT_EQ(store().getInt("map_3_star_have_get", 0), 0);
  EXPECT_EQ(refreshes, 0);

  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    seconds(3);
    tapNode(claimButton(popup, k));
    EXPECT_EQ(store().getInt("map_3_star_have_get", 0), k + 1);
    EXPECT_EQ(state(popup, k), "claimed");
    // The popup stays open between claims, so the next milestone must change from "waiting" to
    // "ready" without being opened anew.
    if (k < 2) {
      EXPECT_EQ(state(popup, k + 1), "ready");
    }
  }
  EXPECT_EQ(store().getInt("Zuan", 0), 15);
  EXPECT_EQ(refreshes, 3);

  popup.removeFromParent();
  // Opened again with the stored number, the popup must show the same states as after the taps.
  ChengJiuDaoJuLayer& again = open(2, 120, store().getInt("map_3_star_have_get", 0));
  for (int k = 0; k < 3; ++k) EXPECT_EQ(state(again, k), "claimed");
}

TEST_F(Milestones, AClaimAsksForAnInterstitialPastLevelFiveWhenTheRemoteSettingIsOn) {
  store().setInt("starReward", 1);
  // The two values stand on either side of the limit: 5 levels won ask for nothing, 6 ask for one
  // interstitial.
  for (int highest : {5, 6}) {
    SCOPED_TRACE(highest);
    store().setInt("CURR_LEVEL", highest);
    // Each round starts with no claims, so the same first milestone can be claimed again.
    ChengJiuDaoJuLayer& popup = open(0, 40, 0);
    javaCalls.clear();
    tapNode(claimButton(popup, 0));
    size_t expected = highest >= 6 ? 1 : 0;
    EXPECT_EQ(calls("showInterstitial(gift)"), expected);
    EXPECT_EQ(calls("UMUserAgent(event, interstitial_star_reward_request,"), expected);
    EXPECT_EQ(calls("UMUserAgent(event, interstitial_star_reward_show,"), expected) << "one is ready";
    popup.removeFromParent();
  }
  EXPECT_EQ(refreshes, 2) << "refreshed in every case";
}

// The two ways out differ by `wonLevel`. Left unset, closing only hides the banner. Set to 12, it
// opens level 13, raises the stored rateTimes from 4 to 5 and leaves the banner up.
TEST_F(Milestones, ClosingFromTheAchievementsHidesTheBannerAndFromAWinOpensTheNextLevel) {
  store().setInt("CURR_LEVEL", 30);
  store().setInt("banner_control", 1);
  store().setInt("rateTimes", 4);

  javaCalls.clear();
  ChengJiuDaoJuLayer& shown = open(0, 40, 0);
  EXPECT_EQ(calls("showBanner"), 1u);
  // A weak pointer does not keep the popup alive, so it tells when the popup is really destroyed
  // and not merely taken off the map.
  engine::Weak<engine::Node> gone = shown.shared_from_this();
  tapNode(*shown.closeButton);
  // The button is off from the first tap, so a second one during the leaving animation cannot
  // close the popup twice.
  EXPECT_FALSE(shown.closeButton->isTouchEnabled());
  // The popup is still there after 0.4 s and gone after 0.6 s in all, which holds the length of
  // the animation between the two.
  seconds(0.4f);
  EXPECT_FALSE(gone.expired()) << "the board is still leaving";
  seconds(0.2f);
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(calls("hideBanner"), 1u);
  EXPECT_EQ(opened<StartLayer>(), 0);
  EXPECT_EQ(store().getInt("rateTimes", 0), 4);

  javaCalls.clear();
  ChengJiuDaoJuLayer& afterWin = open(0, 40, 0);
  // Set after opening and before the close button is tapped, as closing decides by it.
  afterWin.wonLevel = 12;
  tapNode(claimButton(afterWin, 0));
  seconds(3);
  tapNode(*afterWin.closeButton);
  seconds(0.6f);
  EXPECT_EQ(opened<ChengJiuDaoJuLayer>(), 0);
  auto next = std::dynamic_pointer_cast<StartLayer>(map->childByTag(StartLayer::kMapTag));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->localZOrder(), StartLayer::kZ);
  EXPECT_EQ(next->level, 13);
  EXPECT_EQ(store().getInt("rateTimes", 0), 5);
  EXPECT_EQ(calls("hideBanner"), 0u);
}

/// A rewards table of the test's own, found before the baked one.
class MilestonesWithTable : public MilestonesTest {
 protected:
  // The order matters. The sink holds `this`, so it goes before the fixture does, and the old
  // roots return before the scratch folder is deleted, so no root points to a missing folder.
  // Without a call to `useTable` there is no folder and nothing to restore.
  void TearDown() override {
    engine::log::setSink({});
    if (folder_) {
      engine::files::setRoots(savedRoots_);
      folder_.reset();
    }
    MilestonesTest::TearDown();
  }
  // Call it once in a test: a second call would save roots that already include the scratch
  // folder, and `TearDown` would then restore those.
  void useTable(std::string_view pages) {
    folder_.emplace("milestones");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the new roots make it visible.
    std::ofstream(*folder_ / "ChengJiuJiangli.plist")
        << R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" << pages
        << "</dict></plist>";
    savedRoots_ = engine::files::roots();
    std::vector<std::string> roots = savedRoots_;
    roots.insert(roots.begin(), folder_->string());
    engine::files::setRoots(roots);
    engine::log::setSink([this](engine::log::Level, std::string_view line) { logged.emplace_back(line); });
  }

  std::vector<std::string> logged;

 private:
  std::optional<testing_support::ScratchFolder> folder_;
  std::vector<std::string> savedRoots_;
};

TEST_F(MilestonesWithTable, AMissingOrBadEntryIsLoggedShowsNoRewardAndCannotBeClaimed) {
  // Page 1 has a reward number the popup does not take, a count that is no number and a count left
  // out. Page 2 is not in the table at all. Page 3 has one good entry, then counts of 0 and -5.
  useTable(
      "<key>Levels_1</key><dict>"
      "<key>reward_1</key><string>9</string><key>number1</key><string>100</string>"
      "<key>reward_2</key><string>0</string><key>number2</key><string>lots</string>"
      "<key>reward_3</key><string>8</string></dict>"
      "<key>Levels_3</key><dict>"
      "<key>reward_1</key><string>8</string><key>number1</key><string>07</string>"
      "<key>reward_2</key><string>0</string><key>number2</key><string>0</string>"
      "<key>reward_3</key><string>8</string><key>number3</key><string>-5</string></dict>");
  store().setInt("Coin", 0);
  store().setInt("Zuan", 0);
  for (int page : {0, 1}) {
    SCOPED_TRACE(page + 1);
    // Cleared for each page, so that a message from page 1 cannot stand in for one missing on page
    // 2.
    logged.clear();
    ChengJiuDaoJuLayer& popup = open(page, 120, 0);
    EXPECT_FALSE(logged.empty());
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(icons(popup, k), "");
      EXPECT_EQ(text(part(popup, k, "BitmapFontLabel_4")), "");
      EXPECT_EQ(state(popup, k), "none");
    }
    // With 120 stars and nothing claimed this milestone would be ready if its entry were good. The
    // tap must leave the number of claims at 0.
    tapNode(claimButton(popup, 0));
    EXPECT_EQ(store().getInt("map_" + std::to_string(page + 1) + "_star_have_get", 0), 0);
    popup.removeFromParent();
  }

  // A sound first milestone is paid; the bad ones after it cannot be claimed.
  ChengJiuDaoJuLayer& third = open(2, 120, 0);
  EXPECT_EQ(state(third, 0), "ready");
  EXPECT_EQ(icons(third, 0), "jiangpin_7");
  // The label repeats the text of the table, while the payment uses its value: "07" is shown as
  // x07 and pays 7.
  EXPECT_EQ(text(part(third, 0, "BitmapFontLabel_4")), "x07") << "the count as the table writes it";
  tapNode(claimButton(third, 0));
  EXPECT_EQ(store().getInt("Zuan", 0), 7);
  // A bad entry does not turn "ready" when its turn comes, so the claims of this page end at the
  // first.
  EXPECT_EQ(state(third, 1), "none");
  EXPECT_EQ(state(third, 2), "none");
  EXPECT_EQ(store().getInt("Coin", 0), 0);
}

}  // namespace
}  // namespace quintaro::testing
