#include <gtest/gtest.h>

#include "core/services/animation_pool.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"
#include "level/support/level_test.h"

namespace quintaro::testing {
namespace {

class CellPlayTest : public LevelTest {};

// Covered bubbles popped by a real shot: the idles they showed, the bat that flies off, the web and
// the cloud all go back to the pool, and the ice beside the group breaks.
TEST_F(CellPlayTest, ACoveredGroupPopsAndGivesBackEverythingItShowed) {
  LevelSpec plan;
  plan.rows = {"1111200000A0"};
  plan.extras = {{0, 0, "cloud"}, {0, 1, "bat"}, {0, 2, "lock_open"}, {0, 3, "nail"}, {0, 4, "ice"}};
  plan.scriptedBalls = "1";
  play(plan);
  ASSERT_TRUE(untilReady());
  seconds(6);  // long enough for the idle timer to show the lock's and perhaps the bat's idle
  PopCell* lock = board().cellAt(0, 2);
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(lock->lockIdleShown);

  shootSlot(1, 1);
  settleAndCheck();
  expectGrid({"0000200000A0"});
  EXPECT_EQ(board().score, 50);
  PopCell* iced = board().cellAt(0, 4);
  ASSERT_NE(iced, nullptr);
  seconds(1.0f);  // the break plays for a second
  EXPECT_FALSE(iced->hasIce);
  for (const auto& effect : AnimationPool::getInstance().effectPool()) {
    if (!effect->inUse) continue;
    // Whatever is still taken is an idle on a bubble that is still in its slot.
    auto* holder = dynamic_cast<PopCell*>(effect->parent());
    ASSERT_NE(holder, nullptr) << "an effect of kind " << static_cast<int>(effect->effectKind);
    EXPECT_EQ(board().cellAt(holder->row, holder->col), holder);
  }
}

}  // namespace
}  // namespace quintaro::testing
