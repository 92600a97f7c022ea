// What a level loads is baked: its four sheets and its 28 armatures, each with an animation. The
// goal popups drop their board in from above the screen over the frames the game plays, with the
// goal's pictures up by the end, and fill the design screen, whose height the popup uses to put the
// layout's top at the top of the window.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "bake/baked_fixture.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/assets/asset_error.h"
#include "level/screen/level_assets.h"

namespace engine {
namespace {

constexpr int kGoalLastFrame = 40;  // the popup plays frames 0 to 40 once
constexpr float kDesignHeight = 1280;

using BakedLevelTest = testing::BakedTest;

/// The goal popup's layout paused at a frame of its timeline.
Ref<LayoutRoot> goalAt(const std::string& file, int frame) {
  Ref<LayoutRoot> root = layouts::createNode(file);
  Ref<Timeline> timeline = layouts::createTimeline(file);
  timeline->start(root.get());
  timeline->pauseAt(frame);
  return root;
}

TEST_F(BakedLevelTest, GoalPopupsDropTheirBoardInAndShowTheGoalByTheLastFrame) {
  for (const std::string file : {"CSBs/tagetBirdLayer.csb", "CSBs/targetWaterLayer.csb"}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(layouts::createTimeline(file)->length(), kGoalLastFrame);
    EXPECT_FLOAT_EQ(layouts::createNode(file)->contentSize().height, kDesignHeight);

    Ref<LayoutRoot> first = goalAt(file, 0);
    Ref<Node> board = first->findByName("Board_1");
    ASSERT_NE(board, nullptr);
    EXPECT_GT(board->position().y - board->contentSize().height / 2, kDesignHeight);  // above the screen
    for (const char* goal : {"Goal_1", "Goal_2", "Goal_3"}) {
      ASSERT_NE(first->findByName(goal), nullptr) << goal;
      EXPECT_FLOAT_EQ(first->findByName(goal)->scaleX(), 0) << goal;
    }

    Ref<LayoutRoot> last = goalAt(file, kGoalLastFrame);
    board = last->findByName("Board_1");
    EXPECT_LT(board->position().y + board->contentSize().height / 2, kDesignHeight);
    EXPECT_FLOAT_EQ(board->scaleX(), 1);
    EXPECT_FLOAT_EQ(board->scaleY(), 1);
    for (const char* goal : {"Goal_1", "Goal_2", "Goal_3"}) {
      EXPECT_FLOAT_EQ(last->findByName(goal)->scaleX(), 1) << goal;
    }
    EXPECT_NE(last->findByName("Text_1"), nullptr);
  }
}

TEST_F(BakedLevelTest, EverySheetAndArmatureTheLevelLoadsIsBaked) {
  for (size_t i = 0; i < quintaro::plistName.size(); ++i) {
    SCOPED_TRACE(quintaro::plistName[i]);
    EXPECT_NO_THROW(
        SpriteFrameCache::instance().addSpriteFrames(quintaro::plistName[i], quintaro::imageName[i]));
  }
  for (std::string_view base : quintaro::levelArmatureNames) {
    SCOPED_TRACE(base);
    try {
      addArmature(std::string(base));
      const std::string name(base.substr(base.rfind('/') + 1));
      EXPECT_FALSE(Armature::create(name)->rig().animations.empty());
    } catch (const AssetError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

}  // namespace
}  // namespace engine
