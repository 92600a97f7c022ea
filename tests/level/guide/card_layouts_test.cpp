/*
 * Checks the table of tutorial cards against the layout files it names, so a wrong frame range or
 * a missing node fails here and not when a level opens its card.
 */
#include <gtest/gtest.h>

#include "core/ui/layout_child.h"
#include "engine/animation/armature.h"
#include "engine/animation/layout.h"
#include "level/guide/cards.h"
#include "level/support/level_test.h"

namespace quintaro::testing {
namespace {

using CardLayoutsTest = LevelTest;

TEST_F(CardLayoutsTest, EveryCardHasItsPanelAndTheFramesOfItsRanges) {
  int checked = 0;
  for (const TutorialCard& card : tutorialCards()) {
    SCOPED_TRACE(card.layout);
    engine::Ref<engine::LayoutRoot> root = engine::layouts::createNode(card.layout);
    engine::Ref<engine::Node> panel = layoutChild<engine::Node>(*root, "Panel_1");
    // The layout's own frame count; a loop or closing range that ends beyond it would run past the
    // animation.
    int length = engine::layouts::load(card.layout)->length;
    EXPECT_LE(card.loop.to, length);
    EXPECT_LE(card.close.to, length);
    if (card.extra == CardExtra::Vines) {
      EXPECT_EQ(layoutChild<engine::Node>(*root, "ArmatureNode_1", panel.get())->parent(), panel.get());
    }
    if (card.extra == CardExtra::ArmatureTwice || card.extra == CardExtra::ArmatureFly) {
      auto armature = layoutChild<engine::Armature>(*root, "ArmatureNode_1", panel.get());
      // The fly card plays the fourth animation and then the first again.
      EXPECT_GE(armature->rig().animations.size(), card.extra == CardExtra::ArmatureFly ? 4u : 1u);
    }
    ++checked;
  }
  // The count keeps a shortened or empty table from passing unnoticed, so adding or removing a
  // card means changing this number.
  EXPECT_EQ(checked, 26);
  int length = engine::layouts::load("CSBs/shenwugepaopao.csb")->length;
  EXPECT_GE(length, 75) << "the spotlight's card opens over 0 to 30 and closes over 50 to 75";
}

}  // namespace
}  // namespace quintaro::testing
