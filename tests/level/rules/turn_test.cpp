#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "engine/scene/director.h"
#include "engine/store/store.h"
#include "engine/ui/layout.h"
#include "level/rules/rules_test.h"
#include "level/screen/game_scene.h"

namespace quintaro::testing {
namespace {

using TurnTest = RulesTest;

/// As the shot leaves a turn for the check: fired, landed, nothing left to wait for.
void landedShot(BubbleClear& board) {
  board.openShotTurn();
  board.canShoot = false;
  board.turnRunning = true;
  board.ballLanded = true;
  board.settleTime = 0;
}

TEST_F(TurnTest, WhenTheSettleTimeRisesAgainTheTurnStaysRunningAndEndsOnce) {
  // A lock on screen, and a bat cell below a cell that the test takes away while the turn end
  // waits for the lock: the drop after the wait sends the bat off, which raises the settle time.
  playReady({"C00001200000", "00000100000", "000001000000"}, "", {{0, 6, "lock"}, {2, 5, "bat"}});
  BubbleClear& b = board();
  const int endsBefore = b.playRecord.turnEnds;
  landedShot(b);
  // A re-match that clears nothing raises the settle time first.
  b.colorChangePending = true;
  b.changedCells = {{0, 5}};
  frames(3);
  EXPECT_FALSE(b.colorChangePending);
  EXPECT_TRUE(b.changedCells.empty()) << "each re-match forgets what it flooded";
  EXPECT_GT(b.settleTime, 0);
  EXPECT_TRUE(b.turnRunning) << "the turn is running until it has ended";
  for (int frame = 0; frame < 60 && at(0, 6)->lockClosed; ++frame) frames(1);
  ASSERT_FALSE(at(0, 6)->lockClosed) << "the lock turned";
  takeOut(1, 5);
  seconds(3);
  EXPECT_EQ(b.playRecord.turnEnds, endsBefore + 1);
  EXPECT_FALSE(b.turnRunning);
  EXPECT_FALSE(at(0, 6)->lockClosed) << "the lock turned once, not again after the bat";
  restAndCheck();
}

TEST_F(TurnTest, AnEffectAfterTheTurnEndsNoSecondTurn) {
  playReady({"C00001100000"}, "1");
  shootSlot(1, 5);
  restAndCheck();
  const int ends = board().playRecord.turnEnds;
  // A bat flying off late wakes the check.
  board().turnRunning = true;
  board().settleTime = 0.5f;
  seconds(1);
  EXPECT_FALSE(board().turnRunning);
  EXPECT_EQ(board().playRecord.turnEnds, ends);
  restAndCheck();
}

TEST_F(TurnTest, AShotThatTheReleaseDidNotFireEndsItsTurnOnce) {
  // A ball sent by the board itself, as a bonus or skill ball is: no touch and no release.
  playReady({"C00001100000"}, "12");
  BubbleClear& b = board();
  const int ends = b.playRecord.turnEnds;
  b.canShoot = false;
  b.openShotTurn();
  b.ballLanded = true;
  EXPECT_TRUE(b.shotTurnOpen());
  seconds(1);
  EXPECT_FALSE(b.shotTurnOpen());
  EXPECT_FALSE(b.turnRunning);
  EXPECT_TRUE(b.canShoot) << "the turn end brought the next ball";
  EXPECT_EQ(b.playRecord.turnEnds, ends + 1);
  // Woken again once it has ended, the check ends nothing more.
  b.turnRunning = true;
  seconds(1);
  EXPECT_EQ(b.playRecord.turnEnds, ends + 1);
  restAndCheck();
}

TEST_F(TurnTest, GroupMarksAreClearedAtEveryTurnEndAlsoOnWaterLevels) {
  // The pair under the full top row clears with the ball; a mark left on the far cell would count
  // towards the next shot's group.
  playReady(waterLevel({"222222222222", "00001100000"}, "1"));
  at(0, 11)->inGroup = true;
  EXPECT_EQ(shootSlot(2, 5), (board::Slot{2, 5}));
  restAndCheck();
  expectCells({"222222222222"});
  EXPECT_TRUE(marked().empty());
}

TEST_F(TurnTest, ClearingTurnsChargeThePetBuildTheComboAndResetTheWeights) {
  playReady({"C00001100000"});
  BubbleClear& b = board();
  engine::Ref<GameScene> screen = AnimationPool::getInstance().liveGameScene.lock();
  ASSERT_TRUE(screen && screen->comboOverlay);

  // No pet: clearing turns charge nothing.
  b.turnCleared = true;
  b.overAction();
  EXPECT_EQ(b.petEnergy, 0);
  EXPECT_EQ(b.comboCount, 1);

  engine::Store::current().setBool("Pet1UnLock", true);
  for (int turn = 2; turn <= 5; ++turn) {
    EXPECT_FALSE(screen->comboOverlay->isVisible()) << "before clearing turn " << turn;
    for (int draw = 0; draw < 10; ++draw) b.randomScreenCell();  // draws that pile up the weights
    b.turnCleared = true;
    b.overAction();
  }
  EXPECT_EQ(b.petEnergy, 4);
  EXPECT_EQ(b.comboCount, 5);
  EXPECT_EQ(b.clearStreak, 5);
  EXPECT_TRUE(screen->comboOverlay->isVisible());
  // Equal again, but for the one draw of the new next ball.
  EXPECT_LE(std::ranges::max(b.colorWeights.weights()), 2);

  b.turnCleared = false;
  b.overAction();
  EXPECT_EQ(b.petEnergy, 0);
  EXPECT_EQ(b.comboCount, 0);
  EXPECT_EQ(b.clearStreak, 0);
  EXPECT_FALSE(screen->comboOverlay->isVisible());
}

TEST_F(TurnTest, APropShotEndsWithoutMovingTheQueue) {
  playReady({"C00001100000"});
  BubbleClear& b = board();
  engine::Ref<PopCell> next = b.nextBall;
  b.canShoot = false;
  b.propArmed[1] = true;
  b.overAction();
  EXPECT_FALSE(b.propArmed[1]);
  EXPECT_TRUE(b.canShoot);
  EXPECT_EQ(b.nextBall, next);
  EXPECT_TRUE(std::ranges::any_of(
      javaCalls, [](const std::string& call) { return call.find("bigBombUse") != std::string::npos; }));
  EXPECT_EQ(engine::Store::current().getInt("USE_BOMB_PROP_TASK", 0), 1);
}

TEST_F(TurnTest, TheLastBirdWinsOnceAndBirdsFreedByADropCount) {
  // The green bird hangs from the reds alone.
  playReady({"C00001110000", "0000000B000"}, "1");
  shootSlot(1, 5);
  restAndCheck();
  EXPECT_EQ(board().birdsFreedCount, 1);
  EXPECT_EQ(board().goalCount, 1);
  EXPECT_FALSE(board().levelWon);

  stop();
  start("last bird");
  playReady({"000001A00000"}, "1");
  shootSlot(1, 5);
  restAndCheck();
  EXPECT_TRUE(board().levelWon);
  EXPECT_EQ(board().playRecord.goalsReached, 1);
  expectCells({});
}

TEST_F(TurnTest, TheWaterCountFollowsTheTopRow) {
  playReady(waterLevel({"111111111111", "11111111111"}));
  BubbleClear& b = board();
  const int before = b.goalCount;
  takeOut(0, 3);
  takeOut(0, 4);
  b.waterN();
  EXPECT_EQ(b.goalCount, before + 2);
  EXPECT_TRUE(b.waterTaken[3] && b.waterTaken[4]);
  b.waterN();
  EXPECT_EQ(b.goalCount, before + 2) << "a drop counts once";
  put(0, 3, '2');
  b.waterN();
  EXPECT_EQ(b.goalCount, before + 1) << "a refilled column takes its drop back";
  EXPECT_FALSE(b.waterTaken[3]);
}

TEST_F(TurnTest, TheQueueMovesAndAGoneColourIsDrawnAgain) {
  struct Case {
    const char* name;
    bool threeBalls;
    std::string script;
    std::string afterwards;  // the current, next and third balls after the first turn
  };
  const std::vector<Case> cases{
      {"a next ball of a gone colour is replaced", false, "1345", "45"},
      {"a special ball is never replaced", false, "1K45", "K4"},
      {"with the three-ball box the third is checked", true, "125634", "263"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommonTool::getInstance()->preLevelPropSelected[0] = c.threeBalls;
    playReady({"D20001100000"}, c.script);
    shootSlot(1, 5);
    restAndCheck();
    std::string queue{board().currentBall->cellType, board().nextBall->cellType};
    if (c.threeBalls) queue += board().thirdBall->cellType;
    EXPECT_EQ(queue, c.afterwards);
    stop();
    start(c.name);
  }
}

TEST_F(TurnTest, WithOneShotLeftTheWaitingBallsHide) {
  CommonTool::getInstance()->preLevelPropSelected[0] = true;
  LevelSpec plan = level({"D20001100000"}, "1222");
  plan.shots = 2;
  playReady(plan);
  shootSlot(1, 5);
  restAndCheck();
  EXPECT_EQ(board().stepsLeft, 1);
  EXPECT_TRUE(board().currentBall->isVisible());
  EXPECT_FALSE(board().nextBall->isVisible());
  EXPECT_FALSE(board().thirdBall->isVisible());
}

TEST_F(TurnTest, TheScrollBringsTheLowestRowToTheMiddle) {
  std::vector<std::string> deep(30, "1");
  deep[0] = "C1";
  playReady(deep);
  board().autoMove();
  seconds(3);
  const float d = 800.0f / 12;
  const float depth = d * 29 * std::sqrt(3.0f) / 2 + d;
  const float height = engine::Director::instance().visibleSize().height;
  EXPECT_NEAR(board().gridOffset(), depth - height / 2 + 2 * d, 0.5);

  for (int row = 29; row >= 1; --row) takeOut(row, 0);
  board().autoMove();
  seconds(3);
  EXPECT_FLOAT_EQ(board().gridOffset(), 0);
}

TEST_F(TurnTest, ATurntableTurnsItsRingWithTheGapsButNotOnTheEdge) {
  playReady({"D00055550000", "00001200000", "00000R000000"});
  board().turntableAction(*at(2, 5));
  expectCells({"D00055550000", "00002000000", "00001R000000"});
  EXPECT_EQ(at(2, 4)->row, 2);
  EXPECT_EQ(at(2, 4)->col, 4);
  restAndCheck();

  stop();
  start("edge");
  playReady({"R10000000000", "D0000000000"});
  EXPECT_FALSE(board().endTurn());
  expectCells({"R10000000000", "D0000000000"});
}

}  // namespace
}  // namespace quintaro::testing
