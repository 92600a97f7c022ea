// The start-up screens' layouts load as the game loads them, hold the nodes it looks up, and have
// timelines long enough for the ranges it plays. The curtains are open at the ends of their
// timelines and shut between their closing and their opening.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bake/baked_fixture.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"

namespace engine {
namespace {

struct StartupLayout {
  std::string file;
  int lastFrame;  // the last frame the game plays
  std::vector<std::string> names;
};

const std::vector<StartupLayout> kLayouts = {
    {"CSBs/MainScene.csb", 610, {"Panel_1", "MainBG_1", "Button_1"}},
    {"CSBs/loadingLayer.csb", 80, {"Left_1", "Right_1"}},
    {"CSBs/loadingLayer_men.csb", 87, {"Left_1", "Right_1"}},
    {"CSBs/Guochangyindao.csb", 20, {"Panel_1", "jinglin", "huojian", "bianfu"}},
};

using BakedStartupTest = testing::BakedTest;

TEST_F(BakedStartupTest, LayoutsHoldTheNodesAndFramesTheGameUses) {
  for (const StartupLayout& layout : kLayouts) {
    SCOPED_TRACE(layout.file);
    Ref<LayoutRoot> root = layouts::createNode(layout.file);
    for (const std::string& name : layout.names) {
      EXPECT_NE(root->findByName(name), nullptr) << name;
    }
    EXPECT_GE(layouts::createTimeline(layout.file)->length(), layout.lastFrame);
  }
}

// The x of the left half's inner edge at a frame of the curtain's timeline.
float innerEdgeAt(const std::string& file, int frame) {
  Ref<LayoutRoot> root = layouts::createNode(file);
  Ref<Timeline> timeline = layouts::createTimeline(file);
  timeline->start(root.get());
  timeline->pauseAt(frame);
  return root->findByName("Left_1")->position().x;
}

TEST_F(BakedStartupTest, CurtainsShutBetweenClosingAndOpening) {
  struct Curtain {
    std::string file;
    int shut;  // the closing ends
    int open;  // the opening starts
    int end;   // the opening ends
  };
  constexpr float kMiddle = 400;
  for (const Curtain& c :
       {Curtain{"CSBs/loadingLayer.csb", 55, 65, 80}, Curtain{"CSBs/loadingLayer_men.csb", 28, 75, 87}}) {
    SCOPED_TRACE(c.file);
    EXPECT_LE(innerEdgeAt(c.file, 0), 0);
    EXPECT_GE(innerEdgeAt(c.file, c.shut), kMiddle);
    EXPECT_GE(innerEdgeAt(c.file, c.open), kMiddle);
    EXPECT_LE(innerEdgeAt(c.file, c.end), 0);
  }
}

}  // namespace
}  // namespace engine
