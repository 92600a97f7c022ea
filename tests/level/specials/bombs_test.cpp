// The bomb and the super bomb, set off by real shots.

#include <algorithm>
#include <string>
#include <vector>

#include "board/hex_geometry.h"
#include "level/specials/specials_test.h"

namespace quintaro::testing {
namespace {

using BombsTest = SpecialsTest;

// Even rows have 12 slots and odd rows 11, so (2, 11) has no neighbour to its right and just one
// in each row above and below: (1, 10), (2, 10) and (3, 10).
TEST_F(BombsTest, ABombOnTheRightEdgeTakesItsThreeNeighboursAndFreesTheBird) {
  play({.rows = {"111111111111", "1111111111A", "11111111111K"},
        .extras = {{.row = 2, .col = 10, .type = "spirit"}},
        .scriptedBalls = "22"});
  // Held from before the shot because the blast empties the slot while the cell itself is still on
  // screen; the grid could no longer find it.
  engine::Ref<PopCell> carrier = held(2, 10);
  board::Slot landing = shootInto(2, 11);
  ASSERT_EQ(landing.row, 3);
  ASSERT_EQ(landing.col, 10);
  EXPECT_EQ(at(2, 11), nullptr) << "the bomb leaves its slot as it swells";
  EXPECT_EQ(code(1, 10), '1') << "its neighbours go when it explodes, 0.1 s later";
  seconds(0.15f);
  EXPECT_EQ(at(1, 10), nullptr);
  EXPECT_EQ(at(2, 10), nullptr);
  EXPECT_EQ(at(3, 10), nullptr) << "the ball that set it off goes too";
  EXPECT_EQ(board().birdsFreedCount, 1);
  EXPECT_NE(carrier->parent(), nullptr) << "a spirit's carrier stays until its spirit lands";
  EXPECT_EQ(code(1, 9), '1');
  EXPECT_EQ(code(2, 9), '1');
  EXPECT_EQ(code(0, 11), '1');
  settleAndCheck();
  EXPECT_TRUE(carrier->isBusy) << "and is cleared when it has";
}

TEST_F(BombsTest, ABombBesideABombSetsItOffWhenItExplodes) {
  // The ball lands beside the bomb at (2, 3) only; the one at (1, 2) is its neighbour.
  play({.rows = {"111111111111", "11K11111111", "111K11111111"}, .extras = {}, .scriptedBalls = "22"});
  shootInto(2, 3);
  // The first bomb explodes at 0.1 s and the second swells for another 0.1 s, to 0.2 s. The look
  // at 0.15 s falls between the two blasts and the one at 0.25 s after both.
  seconds(0.15f);
  EXPECT_EQ(at(1, 2), nullptr) << "the second bomb is set off";
  EXPECT_EQ(code(0, 2), '1') << "and swells before it explodes";
  seconds(0.1f);
  // Only the second bomb reaches these.
  EXPECT_EQ(at(0, 2), nullptr);
  EXPECT_EQ(at(0, 3), nullptr);
  EXPECT_EQ(at(1, 1), nullptr);
  EXPECT_EQ(code(0, 1), '1');
  settleAndCheck();
}

TEST_F(BombsTest, ASpecialThatTheBlastClaimsMeanwhileIsLeftToItsClaimer) {
  // The spirit ball beside the bomb goes off first and sends its spirits to every free cell, the
  // second bomb among them: that bomb waits for its spirit, and goes off then.
  play({.rows = {"jKK00000000D"}, .extras = {}, .scriptedBalls = "22"});
  engine::Ref<PopCell> second = held(0, 2);
  // At (1, 0) the ball touches both (0, 0), the spirit ball, and (0, 1), the first bomb, but not
  // the second bomb at (0, 2).
  board::Slot landing = shootInto(1, 0);
  ASSERT_EQ(landing.row, 1);
  ASSERT_EQ(landing.col, 0);
  // The first bomb's blast at 0.1 s has already reached the second one by now, so finding it in
  // its slot shows that the blast respects the claim.
  seconds(0.15f);
  EXPECT_TRUE(second->isBusy) << "a spirit has claimed the second bomb";
  EXPECT_EQ(at(0, 2), second.get()) << "and it stays in its slot for it";
  settleAndCheck();
  EXPECT_EQ(second->parent(), nullptr) << "the spirit set it off";
}

TEST_F(BombsTest, ASuperBombTakesEveryCellWithinTwoStepsAndSetsOffSpecialsAfterTheirShrink) {
  play({.rows = {"111111111111", "11111111111", "111111111111", "11111111111", "1111g1111111"},
        .extras = {},
        .scriptedBalls = "!2"});
  engine::Ref<PopCell> missile = held(4, 4);
  board::Slot landing = shootInto(4, 5);
  ASSERT_EQ(landing.row, 5);
  // Taken after the landing and before the blast, as the state that cells out of reach must keep.
  const std::vector<std::string> before = gridRows();
  EXPECT_EQ(at(landing.row, landing.col), nullptr) << "the super bomb leaves its slot at once";

  // Two rings around the landing slot, 6 and 12 slots, make up to 18.
  board::SlotList reach = board::near18Pop(landing);
  auto reached = [&](int row, int col) {
    return std::ranges::any_of(reach, [&](board::Slot s) { return s.row == row && s.col == col; });
  };
  ASSERT_TRUE(reached(4, 4)) << "the missile lies within reach";
  seconds(0.25f);
  for (board::Slot s : reach) EXPECT_EQ(at(s.row, s.col), nullptr) << s.row << ", " << s.col;
  EXPECT_FALSE(missile->isBusy) << "a special shrinks for 0.3 s before it goes off";
  // 0.45 s in all, past the missile's 0.3 s shrink.
  seconds(0.2f);
  EXPECT_TRUE(missile->isBusy) << "and then fires";
  // Row 4 is left out because the missile fires along it and clears cells beyond the bomb's reach;
  // the rows above must change only within reach.
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < board::slotsInRow(row); ++col) {
      if (!reached(row, col)) {
        EXPECT_EQ(code(row, col), before[static_cast<size_t>(row)][static_cast<size_t>(col)])
            << row << ", " << col;
      }
    }
  }
  settleAndCheck();
}

}  // namespace
}  // namespace quintaro::testing
