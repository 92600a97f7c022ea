/*
 * Tests what follows a winning shot: the shots left over turn into bonus balls, the finale and its
 * two shakes play, the win popup fills in, and an interstitial may be requested. The cascade tests
 * begin with winWith, which stops on the frame the goal is seen, so the waits after it count from
 * the goal: 1.6 s to the cascade and 0.3 s more to the first ball or, with no shots left, the
 * finale. Tests that need a second level stop and start the harness themselves. The pacing rule is
 * also tested alone, as a table of cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "engine/animation/skeleton.h"
#include "engine/base/log.h"
#include "engine/render/label.h"
#include "engine/render/motion_streak.h"
#include "engine/store/store.h"
#include "engine/ui/layout.h"
#include "level/popups/win_layer.h"
#include "level/rules/rules_test.h"
#include "level/screen/game_scene.h"
#include "level/win/win_pacing.h"

namespace quintaro::testing {
namespace {

// Tells the bonus labels from the other labels on the board.
constexpr int kBonusLabelZ = 200;

class WinCascadeTest : public RulesTest {
 protected:
  /// Plays a level that the first shot wins, leaving `shotsLeft` shots, and runs until the goal.
  void winWith(int shotsLeft, std::array<int, 3> starScores = {100, 300, 500}) {
    LevelSpec plan = level({"000001A00000"}, "1");
    // The winning shot uses one up, so winWith(12) starts the level with 13.
    plan.shots = shotsLeft + 1;
    plan.starScores = starScores;
    playReady(plan);
    shootSlot(1, 5);
    // Gives up after 600 frames, which is 10 s. Stopping at the first frame with the level won is
    // what lets callers time from the goal.
    for (int frame = 0; frame < 600 && !board().levelWon; ++frame) frames(1);
    // A failed ASSERT leaves only this function, so callers wrap winWith in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(board().levelWon);
  }

  template <class T>
  std::vector<T*> boardChildren() const {
    // Looks at direct children only. Classes derived from T count too, and the pointers are good
    // only while the board keeps those children.
    std::vector<T*> found;
    for (const engine::Ref<engine::Node>& child : board().children()) {
      if (auto* typed = dynamic_cast<T*>(child.get())) found.push_back(typed);
    }
    return found;
  }

  /// The finale has run: the grid and the HUD are gone, the screen dims and the rockets rise.
  void expectFinale() const {
    // -1 marks a finished cascade rather than a count: a run that begins at -3 is expected to end
    // on it too.
    EXPECT_EQ(board().stepsLeft, -1);
    EXPECT_FALSE(board().isScheduled(BubbleClear::kWinTimerKey));
    EXPECT_FALSE(board().bubbleNode->isVisible());
    EXPECT_FALSE(board().hudRoot->isVisible());
    EXPECT_TRUE(AnimationPool::getInstance().liveGameScene.lock()->comboOverlay->isVisible());
    EXPECT_EQ(boardChildren<engine::MotionStreak>().size(), 20u);
  }
};

TEST_F(WinCascadeTest, TwelveShotsBecomeTwelveBonusBallsBurstingForAGrowingBonus) {
  ASSERT_NO_FATAL_FAILURE(winWith(12));
  const int scoreBefore = board().score;
  std::vector<int> ticks;  // frames at which a shot was fired as a bonus ball
  std::vector<std::string> bonuses;
  // A label stays up for several frames; remembering it makes its text count once.
  std::set<const engine::Node*> seen;
  int lastSteps = board().stepsLeft;
  auto watch = [&](int frame) {
    frames(1);
    // The change from 0 to -1 starts the finale and fires no ball, so it is left out. Twelve shots
    // give the twelve changes down to 11, 10 and so on to 0.
    if (board().stepsLeft != lastSteps && board().stepsLeft >= 0) ticks.push_back(frame);
    lastSteps = board().stepsLeft;
    for (engine::Label* label : boardChildren<engine::Label>()) {
      if (label->localZOrder() == kBonusLabelZ && seen.insert(label).second)
        bonuses.push_back(label->string());
    }
  };
  int frame = 0;
  while (board().stepsLeft >= 0 && frame < 6 * 60) watch(frame++);
  // The tick after the last ball starts the finale.
  expectFinale();
  EXPECT_EQ(board().stepsLabel->string(), "0");
  for (int more = 0; more < 60; ++more) watch(frame++);  // the last balls burst

  // An ASSERT, because front() below needs a tick to exist. With the first ball near frame 114 and
  // 3 frames between balls, the twelfth falls near 147.
  ASSERT_EQ(ticks.size(), 12u);
  for (size_t i = 1; i < ticks.size(); ++i)
    EXPECT_EQ(ticks[i] - ticks[i - 1], 3) << "0.05 s apart at 60 frames";
  // 1.6 s after the goal and 0.3 s into the cascade, give or take the frame the goal fell on.
  EXPECT_NEAR(ticks.front(), (1.6 + 0.3) * 60, 3);
  // The twelve bonuses from 200 to 1300 add up to 9000, and the 10 more that each ball scores
  // makes 120, hence the 9120 below.
  std::vector<std::string> expected;
  for (int bonus = 200; bonus <= 1300; bonus += 100) expected.push_back(std::to_string(bonus));
  EXPECT_EQ(bonuses, expected);
  // Each ball scores as a cleared cell at its combo: 10 x 20 + 10 up to 10 x 130 + 10.
  EXPECT_EQ(board().score - scoreBefore, 9120);
}

TEST_F(WinCascadeTest, WithNoShotsLeftOrFewerTheFireworksComeAtOnce) {
  for (int shotsLeft : {0, -3}) {
    SCOPED_TRACE(shotsLeft);
    ASSERT_NO_FATAL_FAILURE(winWith(0));
    // Set after the goal and before the cascade begins at 1.6 s, so the cascade starts from this
    // count.
    board().stepsLeft = shotsLeft;  // a count run below zero ends the cascade as 0 does
    const int scoreBefore = board().score;
    seconds(1.6f + 0.3f + 0.1f);
    expectFinale();
    seconds(1);
    EXPECT_EQ(board().score, scoreBefore) << "no bonus ball";
    EXPECT_EQ(board().comboCount, 10);
    // A fresh run for the next count. The last pass leaves the harness started, so TearDown has a
    // run to stop.
    stop();
    start("again");
  }
}

TEST_F(WinCascadeTest, BothShakesEndWhereTheyBegan) {
  ASSERT_NO_FATAL_FAILURE(winWith(0));
  engine::Ref<engine::Node> content = AnimationPool::getInstance().liveGameContentLayer.lock();
  // Both homes are taken at the goal, before either shake has moved anything.
  const engine::Vec2 boardHome = board().position();
  const engine::Vec2 contentHome = content->position();
  seconds(1.6f + 0.1f);
  EXPECT_NE(board().position(), boardHome) << "the board shakes as the cascade starts";
  // Now 2.0 s after the goal: the board is back, and the finale began about 0.1 s ago.
  seconds(0.3f);
  EXPECT_NEAR(board().position().distance(boardHome), 0, 1e-3);
  seconds(1.1f);  // the content layer shakes a second after the finale
  EXPECT_NE(content->position(), contentHome);
  seconds(0.5f);
  EXPECT_NEAR(content->position().distance(contentHome), 0, 1e-3);
  EXPECT_TRUE(board().fountainSpine->isVisible());
}

TEST_F(WinCascadeTest, TheWinPopupTakesTheResultsWithAtLeastOneStar) {
  // The star scores are out of reach, so the level earns no star and the one in the popup comes
  // from the minimum.
  ASSERT_NO_FATAL_FAILURE(winWith(0, {100000, 200000, 300000}));
  EXPECT_EQ(board().starsShown, 0);
  WinLayer& popup = *board().winLayer;
  EXPECT_FALSE(popup.isVisible());
  // 3.4 s after the goal the popup is still hidden, and 0.2 s later it must show, which pins its
  // arrival between 3.4 and 3.6 s.
  seconds(1.6f + 0.4f + 1.4f);
  EXPECT_FALSE(popup.isVisible()) << "1.5 s after the last bonus ball";
  seconds(0.2f);
  EXPECT_TRUE(popup.isVisible());
  EXPECT_EQ(board().starsShown, 1);
  EXPECT_EQ(popup.stars, 1);
  EXPECT_EQ(popup.score, board().score);
  EXPECT_EQ(popup.birdsSaved, 1);
  EXPECT_EQ(popup.bubblesDropped, board().droppedCount);
  EXPECT_EQ(popup.gameType, 1);
}

TEST(InterstitialPacing, AWinAsksForOneByTheHighestLevelAndTheWinsSinceTheTitle) {
  struct Case {
    int highest, earlierWins, interval6, interval30;
    bool due;
  };
  // The win being judged is not among earlierWins, so 0 is the first win and is due from level 6.
  // With an interval of 2 that makes 0, 2 and 4 due and 1 and 3 not. Level 30 still goes by
  // interval6 and 31 by interval30: 4 earlier wins at an interval of 3 leave a remainder of 1, so
  // none is due. A negative interval turns them off as 0 does.
  const Case cases[] = {
      {5, 0, 2, 1, false},   {0, 0, 2, 1, false},  // before level 6: never
      {6, 0, 2, 1, true},    {6, 1, 2, 1, false}, {6, 2, 2, 1, true},
      {30, 4, 2, 1, true},                                               // every second win
      {30, 3, 2, 1, false},  {31, 0, 2, 1, true}, {31, 7, 2, 1, true},   // every win from 31
      {31, 4, 2, 3, false},  {6, 0, 0, 1, false}, {40, 0, 2, 0, false},  // 0 turns them off
      {10, 0, -2, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(interstitialDue(c.highest, c.earlierWins, c.interval6, c.interval30), c.due)
        << "highest " << c.highest << ", wins " << c.earlierWins << ", intervals " << c.interval6 << "/"
        << c.interval30;
  }
}

TEST_F(WinCascadeTest, ADueWinAsksForTheInterstitialAndLogsTheIntervals) {
  std::vector<std::string> logged;
  // The sink writes into a local vector, so it is removed at the end of the test.
  engine::log::setSink([&logged](engine::log::Level, std::string_view line) { logged.emplace_back(line); });
  auto userEvents = [this](std::string_view name) {
    return std::count_if(javaCalls.begin(), javaCalls.end(),
                         [name](const std::string& call) { return call.find(name) != std::string::npos; });
  };
  // The levels on either side of the threshold: 5 must ask for nothing, 6 for one.
  for (int highest : {5, 6}) {
    SCOPED_TRACE(highest);
    ASSERT_NO_FATAL_FAILURE(winWith(0));
    // Set after winWith, because start installs an empty store, and before the cascade begins at
    // 1.6 s.
    engine::Store::current().setInt("CURR_LEVEL", highest);
    // start does not reset this counter, so without this line a win from an earlier pass could
    // count.
    CommonTool::getInstance()->levelWinCounter = 0;
    javaCalls.clear();
    logged.clear();
    seconds(1.7f);
    // The intervals are logged for both levels, whether or not the win is due.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "interval_6 : 2 , interval_30 : 1 "), 1);
    EXPECT_EQ(userEvents("interstitial_request"), highest == 6 ? 1 : 0);
    EXPECT_EQ(userEvents("interstitial_show"), highest == 6 ? 1 : 0);  // the recorded side has one loaded
    stop();
    start("again");
  }
  engine::log::setSink({});
}

}  // namespace
}  // namespace quintaro::testing
