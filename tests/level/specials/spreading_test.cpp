// The pinecone, the spirit house, the firecracker, the spirit ball and the carried spirit.

#include <string>
#include <vector>

#include "engine/animation/armature.h"
#include "level/board/bubble_node.h"
#include "level/specials/specials_test.h"

namespace quintaro::testing {
namespace {

using SpreadingTest = SpecialsTest;

TEST_F(SpreadingTest, APineconeTouchedByABallTakesItsColourAndRecoloursWhatLiesWithinTwoSteps) {
  // From (1, 4), two steps reach columns 3 to 6 of row 0 and 2 to 6 of row 1. The iced cell at (0,
  // 4) lies inside that reach on purpose.
  play({.rows = {"111111111111", "1111P111111"},
        .extras = {{.row = 0, .col = 4, .type = "ice"}},
        .scriptedBalls = "32"});
  shootInto(1, 4);
  EXPECT_EQ(code(1, 4), '3') << "the pinecone stays, as a bubble of the ball's colour";
  EXPECT_TRUE(at(1, 4)->isPlainColor);
  EXPECT_FALSE(at(1, 4)->hasAction);
  EXPECT_TRUE(board().pineconeUsed);
  // A frame of the countdown has run since the landing.
  EXPECT_GE(board().settleTime, 1.3f - 0.02f);
  seconds(1.0f);
  EXPECT_EQ(code(0, 5), '1') << "the colour arrives 1.1 s after the touch";
  // 1.15 s after the landing, just past the 1.1 s at which the colour arrives.
  seconds(0.15f);
  for (board::Slot s : std::vector<board::Slot>{{0, 3}, {0, 5}, {0, 6}, {1, 2}, {1, 3}, {1, 5}, {1, 6}}) {
    EXPECT_EQ(code(s.row, s.col), '3') << s.row << ", " << s.col;
  }
  EXPECT_EQ(code(0, 4), '1') << "ice keeps its colour";
  for (board::Slot s : std::vector<board::Slot>{{0, 2}, {0, 7}, {1, 1}, {1, 7}}) {
    EXPECT_EQ(code(s.row, s.col), '1') << "out of reach: " << s.row << ", " << s.col;
  }
  settleAndCheck();
}

TEST_F(SpreadingTest, ASetOffPineconeDrawsItsColourAsTheNextBallAndGoes) {
  // Neither scripted colour is 1, so a recoloured cell cannot be mistaken for one that was left
  // alone.
  play({.rows = {"111111111111", "11111P11111"}, .extras = {}, .scriptedBalls = "2222255"});
  ASSERT_TRUE(untilReady());
  BubbleClear& level = board();
  ASSERT_FALSE(level.scriptedBalls.empty());
  const size_t left = level.scriptedBalls.size();
  // The next ball is drawn from the back of the list, so its colour is noted before the action
  // uses it up.
  const char drawn = level.scriptedBalls.back();
  // Set off directly and not by a ball, so there is no touching colour to take and the pinecone
  // has to draw one.
  level.doAction(*at(1, 5));
  EXPECT_EQ(level.scriptedBalls.size(), left - 1) << "one scripted ball is used up";
  EXPECT_EQ(at(1, 5), nullptr) << "the pinecone goes";
  seconds(1.15f);
  EXPECT_EQ(code(1, 4), drawn);
  EXPECT_EQ(code(0, 5), drawn);
  settleAndCheck();
}

TEST_F(SpreadingTest, ASpiritHouseSendsASpiritToEveryBubbleOfTheColourOnScreen) {
  // The bubbles of colour 2 sit at both ends of the row, out of the ball's touch, so only spirits
  // can clear them; the 1 at (0, 3) is no target.
  play({.rows = {"2001w0000002"}, .extras = {}, .scriptedBalls = "24"});
  engine::Ref<PopCell> house = held(0, 4);
  engine::Ref<PopCell> first = held(0, 0);
  engine::Ref<PopCell> last = held(0, 11);
  shootInto(0, 4);
  EXPECT_EQ(at(0, 4), nullptr);
  EXPECT_EQ(effectsInUse(EFF_SPIRIT_FLY), 3) << "the two bubbles of colour 2 and the ball itself";
  EXPECT_TRUE(first->isBusy && last->isBusy) << "targets are claimed until their spirits land";
  seconds(1.1f);
  EXPECT_TRUE(house->isBusy) << "the house goes after 1 s";
  // 2.3 s after the landing, when the spirits have landed and their effects are back in the pool.
  seconds(1.2f);
  EXPECT_EQ(at(0, 0), nullptr);
  EXPECT_EQ(at(0, 11), nullptr);
  EXPECT_EQ(effectsInUse(EFF_SPIRIT_FLY), 0);
  settleAndCheck();
}

TEST_F(SpreadingTest, ASpiritWhoseTargetWentMeanwhileHitsNothingAndGoesBackToThePool) {
  play({.rows = {"2001w0000002"}, .extras = {}, .scriptedBalls = "24"});
  engine::Ref<PopCell> far = held(0, 11);
  shootInto(0, 4);
  ASSERT_EQ(effectsInUse(EFF_SPIRIT_FLY), 3);
  // Something else takes the far target while its spirit is on the way.
  board().emptySlot(*far);
  // The spirit's claim is dropped before the clear, so that the cell goes as an unclaimed one
  // would.
  far->isBusy = false;
  far->clearBubble();
  seconds(2.4f);
  EXPECT_EQ(effectsInUse(EFF_SPIRIT_FLY), 0);
  settleAndCheck();
}

TEST_F(SpreadingTest, ASpiritHouseWithNoBubbleOfItsColourSendsNoSpirit) {
  play({.rows = {"111w11111111"}, .extras = {}, .scriptedBalls = "33"});
  ASSERT_TRUE(untilReady());
  engine::Ref<PopCell> house = held(0, 3);
  // Called directly with a colour that no bubble on the board has. A shot ball of that colour
  // would itself become a target.
  board().doSpiritHouse(*house, '2');
  EXPECT_EQ(at(0, 3), nullptr);
  EXPECT_EQ(effectsInUse(EFF_SPIRIT_FLY), 0);
  seconds(1.1f);
  EXPECT_TRUE(house->isBusy);
  settleAndCheck();
}

// The last of the four candidates is never picked, which leaves three cells for three fireworks
// and makes the outcome certain.
TEST_F(SpreadingTest, AFirecrackerNeverPicksTheLastCandidateOfTwoOrMore) {
  // Candidates in row order: (0, 0), (0, 2), (0, 3) and the ball, which is therefore spared.
  play({.rows = {"1b11"}, .extras = {}, .scriptedBalls = "22"});
  // Their slots are emptied at the launch, long before the hits, so the cells must be held to be
  // asked later; each still knows its row and column.
  std::vector<engine::Ref<PopCell>> targets{held(0, 0), held(0, 2), held(0, 3)};
  board::Slot landing = shootInto(0, 1);
  engine::Ref<PopCell> ball = held(landing.row, landing.col);
  ASSERT_NE(ball, nullptr);
  for (const engine::Ref<PopCell>& target : targets) EXPECT_EQ(at(target->row, target->col), nullptr);
  EXPECT_EQ(board().fuseSprites.size(), 3u);
  // By 0.5 s the fuses have given way to fireworks in flight, and at 1.1 s these have landed.
  seconds(0.5f);
  EXPECT_EQ(effectsInUse(EFF_FIREWORK), 3);
  seconds(0.6f);
  for (const engine::Ref<PopCell>& target : targets)
    EXPECT_TRUE(target->isBusy) << "hit when its firework lands";
  EXPECT_FALSE(ball->isBusy);
  seconds(1.0f);
  EXPECT_TRUE(board().fuseSprites.empty());
  EXPECT_EQ(effectsInUse(EFF_FIREWORK), 0);
  settleAndCheck();
}

TEST_F(SpreadingTest, AFirecrackerWithNothingToAimAtStillGoes) {
  play({.rows = {"b"}, .extras = {}, .scriptedBalls = "22"});
  ASSERT_TRUE(untilReady());
  engine::Ref<PopCell> firecracker = held(0, 0);
  // Set off without a shot, because a landed ball would count as a candidate.
  board().doBaozhu(*firecracker);
  EXPECT_TRUE(board().fuseSprites.empty());
  seconds(0.55f);
  EXPECT_TRUE(firecracker->isBusy) << "cleared after 0.5 s";
  EXPECT_EQ(effectsInUse(EFF_FIREWORK), 0);
  settleAndCheck();
}

TEST_F(SpreadingTest, AFireworkSetsOffASpecialOnceAndLeavesItToItsOwnEffect) {
  // The special is the only candidate, so both fireworks fly to it.
  for (const char* row : {"K00b", "T00b"}) {
    SCOPED_TRACE(row);
    play({.rows = {row}, .extras = {}, .scriptedBalls = "22"});
    ASSERT_TRUE(untilReady());
    engine::Ref<PopCell> special = held(0, 0);
    board().doBaozhu(*held(0, 3));
    EXPECT_EQ(board().fuseSprites.size(), 2u);
    // The settle time is noted right after the launch, so the later difference shows what the
    // special itself added. Adding a vine row's time for each of the two fireworks would push it
    // past the limit.
    const float settleAtLaunch = board().settleTime;
    seconds(1.1f);
    EXPECT_NE(special->parent(), nullptr) << "still playing its own effect";
    EXPECT_LT(board().settleTime - settleAtLaunch, 0.5f) << "a vine row's time is added once";
    seconds(0.15f);
    // Only the bomb leaves a blast to count; two in use would mean that each firework had set it
    // off.
    if (special->cellType == 'K') {
      EXPECT_EQ(effectsInUse(EFF_BOMB), 1) << "the bomb blasts once";
    }
    settleAndCheck();
  }
}

TEST_F(SpreadingTest, ASpiritBallSendsASpiritToEachOfAtMostTwentyCellsOnScreenAndGivesEveryEffectBack) {
  struct Case {
    std::vector<std::string> rows;
    board::Slot shot;
    int spirits;
  };
  // The first board holds 12 + 11 + 7 = 30 cells, so the limit of 20 applies; the second has 5 and
  // sends one spirit to each.
  const std::vector<Case> cases{{{"111111111111", "22222222222", "3333333"}, {2, 7}, 20},
                                {{"12345"}, {0, 5}, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.spirits) + " spirits");
    play({.rows = c.rows, .extras = {}, .scriptedBalls = "j2"});
    // Collected before the shot, so the ball is not among them and a claimed cell stays at hand
    // after it has left the grid.
    std::vector<engine::Ref<PopCell>> cells;
    for (int row = 0; row < static_cast<int>(c.rows.size()); ++row) {
      for (int col = 0; col < static_cast<int>(c.rows[static_cast<size_t>(row)].size()); ++col) {
        cells.push_back(held(row, col));
      }
    }
    const board::Slot landing = shootInto(c.shot.row, c.shot.col);
    EXPECT_EQ(at(landing.row, landing.col), nullptr) << "the ball leaves its slot as it goes off";
    // The ball has left the grid but is still a child of the bubble node, so it is looked up there
    // by its code.
    engine::Ref<PopCell> ball;
    for (const engine::Ref<engine::Node>& child : board().bubbleNode->children()) {
      auto cell = std::dynamic_pointer_cast<PopCell>(child);
      if (cell && cell->cellType == 'j') ball = cell;
    }
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(ball->effectArmature, nullptr);
    EXPECT_EQ(ball->effectArmature->currentIndex(), 1) << "the ball plays its release";

    EXPECT_EQ(effectsInUse(EFF_SPIRIT_FLY), c.spirits);
    std::vector<engine::Ref<PopCell>> targets;
    // No time has passed since the landing, so a busy cell here is one that a spirit has claimed,
    // not one already hit.
    for (const engine::Ref<PopCell>& cell : cells) {
      if (cell->isBusy) targets.push_back(cell);
    }
    EXPECT_EQ(targets.size(), static_cast<size_t>(c.spirits)) << "each spirit claims a cell of its own";
    seconds(1.05f);
    EXPECT_TRUE(ball->isBusy) << "the ball is cleared 1 s after it goes off";

    settleAndCheck();
    for (const engine::Ref<PopCell>& target : targets) {
      // Compared with the target itself and not with null, because what matters is that this cell
      // has gone from the slot, not that the slot is empty.
      EXPECT_NE(at(target->row, target->col), target.get()) << "every target is hit";
    }
    // The bursts at the streaks' ends go back 1.5 s after they show, about a second after the board
    // is ready for the next shot.
    seconds(2);
    EXPECT_EQ(effectsInUse(EFF_SPIRIT_FLY), 0);
    EXPECT_EQ(effectsInUse(EFF_FIREWORK), 0);
  }
}

TEST_F(SpreadingTest, ACarriedSpiritClearsItsTargetsGroupWhateverItsSize) {
  // The ball clears the group with the carrier; the spirit's one target left is the lone 4.
  play({.rows = {"110000000004"}, .extras = {{.row = 0, .col = 0, .type = "spirit"}}, .scriptedBalls = "12"});
  engine::Ref<PopCell> lone = held(0, 11);
  shootInto(0, 1);
  settleAndCheck();
  EXPECT_TRUE(lone->isBusy);
  EXPECT_TRUE(gridRows().empty());
}

TEST_F(SpreadingTest, ACarriedSpiritWithNoOtherCellLeavesWithItsCarrier) {
  play({.rows = {"1"}, .extras = {{.row = 0, .col = 0, .type = "spirit"}}, .scriptedBalls = "22"});
  ASSERT_TRUE(untilReady());
  engine::Ref<PopCell> carrier = held(0, 0);
  // Called directly on a board with one cell, since a shot ball would give the spirit somewhere to
  // fly.
  board().doSpirit(*carrier);
  EXPECT_EQ(at(0, 0), nullptr);
  // No time is run before this check: with no flight to wait for, the carrier must be cleared
  // within the call.
  EXPECT_TRUE(carrier->isBusy) << "cleared at once";
  settleAndCheck();
}

}  // namespace
}  // namespace quintaro::testing
