#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/skeleton.h"
#include "level/board/board_fixture.h"

namespace quintaro::testing {
namespace {

using SightTest = BoardTest;

/// Where every bone of a rig stands in the present pose, flattened.
std::vector<float> pose(engine::Skeleton& rig) {
  std::vector<float> out;
  for (const engine::Affine& m : rig.player().worlds())
    out.insert(out.end(), {m.a, m.b, m.c, m.d, m.tx, m.ty});
  return out;
}

TEST_F(SightTest, ABirdOutOfSightHoldsItsPoseAndBreathesOnOnceBackInSight) {
  playRows({"A00000000000", "222222222222"});
  BubbleNode& grid = *board().bubbleNode;
  engine::Skeleton& bird = *board().cellAt(0, 0)->birdSpine;
  frames(2);
  ASSERT_TRUE(bird.updatesEachFrame());

  // Row 0 hangs at y 1161.67: scrolled up by 400 it stands more than 200 points above the screen.
  grid.stopAllActions();
  grid.setPositionY(400);
  frames(2);
  EXPECT_FALSE(bird.updatesEachFrame());
  std::vector<float> held = pose(bird);
  frames(20);
  EXPECT_EQ(pose(bird), held);

  grid.setPositionY(0);
  frames(20);
  EXPECT_TRUE(bird.updatesEachFrame());
  EXPECT_NE(pose(bird), held);
}

}  // namespace
}  // namespace quintaro::testing
