#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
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

/// Where in the frame last drawn the quad of this colour lies (pictures are drawn untinted), or
/// -1 when none has it.
int quadColoured(engine::Color3B colour) {
  const std::vector<engine::Vertex>& vertices = engine::Director::instance().drawList().vertices();
  for (size_t i = 0; i < vertices.size(); i += 4) {
    const engine::Color4B& c = vertices[i].color;
    if (c.r == colour.r && c.g == colour.g && c.b == colour.b) return static_cast<int>(i / 4);
  }
  return -1;
}

// The grid looks only at the rows in sight and at its other children, yet draws them all in their
// own order: a cell that left its slot but not the grid node is drawn where it was, and one put
// back above the cells after them.
TEST_F(SightTest, WhatLeftTheSlotsIsDrawnInItsOwnOrder) {
  playRows({"222222222222", "33333333333"});
  BubbleNode& grid = *board().bubbleNode;
  const engine::Color3B marked{3, 5, 7}, later{9, 11, 13};
  engine::Ref<PopCell> popping = grid.cells[1][4];
  popping->picture->setColor(marked);
  grid.cells[1][9]->picture->setColor(later);
  frames(2);
  ASSERT_GE(quadColoured(marked), 0);
  EXPECT_LT(quadColoured(marked), quadColoured(later));

  grid.cells[1][4] = nullptr;  // as a cell that pops in place
  frames(1);
  ASSERT_GE(quadColoured(marked), 0);
  EXPECT_LT(quadColoured(marked), quadColoured(later));

  popping->removeFromParent();
  frames(1);
  EXPECT_EQ(quadColoured(marked), -1);

  grid.addChild(popping, 100);
  frames(1);
  EXPECT_GT(quadColoured(marked), quadColoured(later));
}

}  // namespace
}  // namespace quintaro::testing
