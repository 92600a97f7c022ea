#include <gtest/gtest.h>

#include "core/ui/layout_child.h"
#include "engine/animation/layout.h"
#include "level/guide/cards.h"
#include "level/support/level_test.h"

namespace quintaro::testing {
namespace {

/// The cards made so far: those of the first thirty levels. The later ones come with their levels.
constexpr int kLastMadeCard = 30;

using CardLayoutsTest = LevelTest;

TEST_F(CardLayoutsTest, EveryCardHasItsPanelAndTheFramesOfItsRanges) {
  int checked = 0;
  for (const TutorialCard& card : tutorialCards()) {
    if (card.level > kLastMadeCard) continue;
    SCOPED_TRACE(card.layout);
    engine::Ref<engine::LayoutRoot> root = engine::layouts::createNode(card.layout);
    engine::Ref<engine::Node> panel = layoutChild<engine::Node>(*root, "Panel_1");
    int length = engine::layouts::load(card.layout)->length;
    EXPECT_LE(card.loop.to, length);
    EXPECT_LE(card.close.to, length);
    if (card.extra == CardExtra::Vines) {
      EXPECT_EQ(layoutChild<engine::Node>(*root, "ArmatureNode_1", panel.get())->parent(), panel.get());
    }
    ++checked;
  }
  EXPECT_EQ(checked, 13);
  int length = engine::layouts::load("CSBs/shenwugepaopao.csb")->length;
  EXPECT_GE(length, 75) << "the spotlight's card opens over 0 to 30 and closes over 50 to 75";
}

}  // namespace
}  // namespace quintaro::testing
