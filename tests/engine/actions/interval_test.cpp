/*
 * Checks jumps, blinks, fades and progress at chosen frames along the way and at their ends, at
 * sixty frames a second.
 */
#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "engine/actions/progressive.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using Interval = testing::SceneTest;

TEST_F(Interval, JumpHopsAboveTheWayAndLands) {
  auto n = Node::create();
  scene->addChild(n);
  n->setPosition(400, 250);
  // Two hops in 24 frames take twelve each, so frame 6 is a quarter of the way: x is 400 + 200 /
  // 4, y is 250 + 20.
  n->runAction(jumpTo(0.4f, {600, 250}, 20, 2));
  frames(6);  // the top of the first hop
  EXPECT_NEAR(n->positionX(), 450, 1e-3);
  EXPECT_NEAR(n->positionY(), 270, 1e-3);
  frames(6);  // between the hops
  EXPECT_NEAR(n->positionY(), 250, 1e-3);
  frames(12);
  EXPECT_EQ(n->position(), (Vec2{600, 250}));
}

TEST_F(Interval, BlinkTogglesAndRestoresVisibility) {
  auto n = Node::create();
  scene->addChild(n);
  n->runAction(blink(1, 2));
  std::vector<bool> seen;
  for (int quarter = 0; quarter < 4; ++quarter) {
    // Sampling seven frames into each quarter of fifteen keeps clear of the frame where visibility
    // flips.
    frames(7);
    seen.push_back(n->isVisible());
    frames(8);
  }
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
  EXPECT_TRUE(n->isVisible());

  n->runAction(repeatForever(blink(0.5f, 1)));
  frames(5);
  EXPECT_FALSE(n->isVisible());
  n->stopAllActions();  // stopped mid-blink: visible again
  EXPECT_TRUE(n->isVisible());
}

TEST_F(Interval, FadesAndProgressReachTheirValues) {
  struct Bar : Node, Progressive {
    float value = 0;
    float percentage() const override { return value; }
    void setPercentage(float p) override { value = p; }
  };
  auto bar = make<Bar>();
  scene->addChild(bar);
  bar->runAction(
      sequence(fadeOut(0.2f), fadeTo(0.2f, 128), progressFromTo(0.5f, 10, 50), progressTo(0.5f, 80)));
  frames(6);
  // Half of 255 is 127.5, which shows as 128.
  EXPECT_EQ(bar->opacity(), 128);  // halfway out
  frames(6);
  EXPECT_EQ(bar->opacity(), 0);
  frames(12);
  EXPECT_EQ(bar->opacity(), 128);
  frames(15);
  EXPECT_NEAR(bar->value, 30, 1e-3);
  // Fifteen of these frames finish the run to 50 and fifteen start the next: 50 + 30 / 2 = 65.
  frames(30);
  EXPECT_NEAR(bar->value, 65, 1e-3);  // on from the 50 it showed
  frames(15);
  EXPECT_EQ(bar->value, 80);
}

}  // namespace
}  // namespace engine
