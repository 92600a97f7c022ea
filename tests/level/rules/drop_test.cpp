/*
 * Checks what becomes of cells that lose their hold on the top row: most kinds fall and are
 * counted, while birds, stones, bats and nailed cells have rules of their own. The tests lay out a
 * board with `playReady()`, remove a supporting cell with `takeOut()` and call
 * `findBubbleToDrop()`, or let a shot do the same. The grid and the counters change during that
 * call, but the fallen nodes live on until their delayed removal. Tests that follow a cell
 * therefore hold a reference to it from before the drop.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/services/animation_pool.h"
#include "level/rules/rules_test.h"
#include "level/screen/game_scene.h"

namespace quintaro::testing {
namespace {

using DropTest = RulesTest;

// A column hanging from (0, 5) through (1, 5), with two cells below: taking (1, 5) away leaves
// (2, 5) and (2, 6) without a hold.
const std::vector<std::string> kHangingPair{"C00001000000", "00000100000", "000001100000"};

TEST_F(DropTest, ACellThatLosesItsHoldFallsAndVanishesHalfASecondLater) {
  playReady(kHangingPair);
  // Taken while the slots are still filled: after the drop the grid no longer leads to these
  // cells, and the references keep them alive.
  engine::Ref<PopCell> left = engine::refOf(at(2, 5));
  engine::Ref<PopCell> right = engine::refOf(at(2, 6));
  const float startY = left->positionY();
  takeOut(1, 5);
  board().findBubbleToDrop();
  // The slots are empty at once, before either cell has moved.
  expectCells({"C00001000000"});
  EXPECT_EQ(board().droppedCount, 2);
  // 0.45 s lies just before the half second and the next 0.15 s brings it to 0.60, so the two
  // checks enclose the moment of removal.
  seconds(0.45f);
  EXPECT_FALSE(left->isBusy || right->isBusy) << "its removal began before its half second";
  EXPECT_LT(left->positionY(), startY) << "it falls";
  seconds(0.15f);
  EXPECT_TRUE(left->isBusy && right->isBusy) << "both are on their way out";
}

TEST_F(DropTest, AClusterHangingOnlyFromAClearedGroupFallsWithIt) {
  // The ball clears with (0, 5) and (0, 6). The '2' at (1, 6) hung from (0, 6) and the one at (2,
  // 7) from (1, 6), so both fall. The count of 2 leaves out the three cleared cells.
  playReady({"C00001100000", "00000020000", "000000020000"}, "1");
  shootSlot(1, 5);
  restAndCheck();
  expectCells({"C"});
  EXPECT_EQ(board().droppedCount, 2);
}

TEST_F(DropTest, ANailHoldsWhatHangsFromItButNotItselfAlone) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<LevelSpec::Extra> extras;
    std::vector<std::string> after;
    int dropped;
  };
  // In the first case the nail at (2, 5) also keeps its neighbour (2, 6). In the last case the
  // same nail has no neighbour, and the cell falls although it is nailed.
  const std::vector<Case> cases{
      {"a nailed pair holds", kHangingPair, {{2, 5, "nail"}}, {"C00001000000", "", "000001100000"}, 0},
      {"without the nail the pair falls", kHangingPair, {}, {"C00001000000"}, 2},
      {"a nailed cell with no neighbour falls",
       {"C00001000000", "00000100000", "000001000000"},
       {{2, 5, "nail"}},
       {"C00001000000"},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    playReady(c.rows, "", c.extras);
    takeOut(1, 5);
    board().findBubbleToDrop();
    expectCells(c.after);
    EXPECT_EQ(board().droppedCount, c.dropped);
    stop();
    start(c.name);
  }
}

TEST_F(DropTest, AStoneVanishesABirdIsFreedAndABatFliesInsteadOfFalling) {
  // Neither the stone at (2, 5) nor the bird at (2, 6) counts as dropped; the bird goes to its own
  // counter.
  playReady({"C00001000000", "00000100000", "00000sA00000"});
  takeOut(1, 5);
  board().findBubbleToDrop();
  expectCells({"C00001000000"});
  EXPECT_EQ(board().droppedCount, 0);
  EXPECT_EQ(board().birdsFreedCount, 1);

  stop();
  start("bat");
  playReady(kHangingPair, "", {{2, 6, "bat"}});
  engine::Ref<PopCell> bat = engine::refOf(at(2, 6));
  takeOut(1, 5);
  board().findBubbleToDrop();
  // Only the plain cell at (2, 5) is counted. The bat stays in the grid, and its row and column
  // must name the slot that holds it.
  EXPECT_EQ(board().droppedCount, 1);
  EXPECT_EQ(at(bat->row, bat->col), bat.get()) << "the bat's cell has a slot of its own";
  restAndCheck();
}

TEST_F(DropTest, ACellAnEffectHadClaimedStillLeavesWhenItFalls) {
  // A spirit's target is claimed until the spirit arrives, and the spirit finds its slot empty.
  playReady({"C00001000000", "00000100000", "000001A00000"});
  engine::Ref<PopCell> plain = engine::refOf(at(2, 5));
  // Set by hand in place of an effect. A drop that skipped busy cells would take them out of the
  // grid and never remove their nodes.
  plain->isBusy = true;
  at(2, 6)->isBusy = true;
  takeOut(1, 5);
  board().findBubbleToDrop();
  EXPECT_EQ(board().birdsFreedCount, 1) << "the claimed bird is freed by its fall";
  seconds(0.6f);
  EXPECT_FALSE(plain->parent()) << "the claimed cell is not left standing outside the grid";
  restAndCheck();
}

TEST_F(DropTest, ACellThatFallsBelowTheScreenKeepsItsIdleUntilItRemovesItself) {
  // Thirteen full rows hang from (0, 5) alone. Dropped last, the house and the rocket of the bottom
  // row leave the screen well before their turn in the drop order comes, idle and all.
  std::vector<std::string> rows{"000001000000"};
  // Odd rows have 11 slots and even rows 12, hence the two string lengths. The bottom row is 13,
  // an odd one, with the house at column 7 and the rocket at 8.
  for (int row = 1; row < 13; ++row) rows.emplace_back(row % 2 ? "45454545454" : "454545454545");
  rows.emplace_back("4545454w845");
  playReady(waterLevel(rows));
  engine::Ref<PopCell> house = engine::refOf(at(13, 7));
  engine::Ref<PopCell> rocket = engine::refOf(at(13, 8));
  // Both idles are started by hand, so that there is an animation to give back when the cells
  // leave.
  house->doPopWait();
  rocket->doRadialWait();
  ASSERT_TRUE(house->kindIdleShown && rocket->radialIdleShown);
  takeOut(0, 5);
  board().findBubbleToDrop();
  // Rows 1 to 12 are six even rows of 12 and six odd rows of 11, and the bottom row adds 11: 72 +
  // 66 + 11 = 149. The cell taken out is not counted.
  ASSERT_EQ(board().droppedCount, 12 * 6 + 11 * 6 + 11);
  settleAndCheck();
  for (const engine::Ref<PopCell>& cell : {house, rocket}) {
    EXPECT_FALSE(cell->parent()) << "the '" << cell->cellType << "' cell has left";
    EXPECT_TRUE(std::ranges::none_of(cell->children(),
                                     [](const engine::Ref<engine::Node>& child) {
                                       return dynamic_cast<Animations*>(child.get()) != nullptr;
                                     }))
        << "the '" << cell->cellType << "' cell gave its idle back";
  }
}

TEST_F(DropTest, AFreedBirdFliesOffAwayFromItsSideAndABusyOneIsLeftAlone) {
  playReady({"A0000000000B", "00000000000", "00000000000D"});
  engine::Ref<GameScene> screen = AnimationPool::getInstance().liveGameScene.lock();
  ASSERT_TRUE(screen);
  // Keeps the last child with the tag, so once the second bird is freed the search yields that one
  // even if the first is still flying.
  auto freedBird = [&] {
    engine::Ref<engine::Node> bird;
    for (const engine::Ref<engine::Node>& child : screen->children()) {
      if (child->tag() == 888) bird = child;
    }
    return bird;
  };

  board().RemoveBirds(*at(0, 11));
  ASSERT_TRUE(freedBird());
  EXPECT_GT(freedBird()->scaleX(), 0) << "a bird right of the middle leaves to the left, unmirrored";
  board().RemoveBirds(*at(0, 0));
  EXPECT_LT(freedBird()->scaleX(), 0) << "a bird left of the middle leaves to the right, mirrored";
  EXPECT_EQ(board().birdsFreedCount, 2);

  // A busy bird belongs to another effect: it must be neither counted nor taken from its slot.
  PopCell& busy = *at(2, 11);
  busy.isBusy = true;
  board().RemoveBirds(busy);
  EXPECT_EQ(board().birdsFreedCount, 2);
  EXPECT_EQ(at(2, 11), &busy);
  busy.isBusy = false;
}

}  // namespace
}  // namespace quintaro::testing
