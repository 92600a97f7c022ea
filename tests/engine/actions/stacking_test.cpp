/*
 * Starts several actions on one node, at the same time or a few frames apart, and checks where the
 * node ends up. Relative actions have to combine whatever their order and overlap, so the checks
 * look at the sum or product of their changes, while absolute actions must hit their target to the
 * last bit.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/actions.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using Stacking = testing::SceneTest;

// The four moves sum to (0, 0), and at three frames each the shake lasts 12 frames.
Ref<FiniteAction> shake() {
  return sequence(moveBy(0.05f, {0, 4}), moveBy(0.05f, {0, -8}), moveBy(0.05f, {4, 0}),
                  moveBy(0.05f, {-4, 4}));
}

// The clone starts when the node is already about 2.67 above its home. An action that put back the
// position it began at would leave the node there, so the test passes only if both shakes
// contribute pure differences.
TEST_F(Stacking, TwoOverlappingShakesEndWhereTheyBegan) {
  auto n = Node::create();
  scene->addChild(n);
  n->setPosition(100, 200);
  Ref<FiniteAction> first = shake();
  n->runAction(first);
  frames(2);
  n->runAction(first->clone());  // the same shake, a little later
  frames(4);
  // By now the first shake has the node at -4 and the clone at about +1.33, so the two do not
  // cancel out midway.
  EXPECT_NE(n->position(), (Vec2{100, 200}));
  frames(20);
  EXPECT_EQ(n->runningActionCount(), 0u);
  EXPECT_NEAR(n->positionX(), 100, 1e-3);
  EXPECT_NEAR(n->positionY(), 200, 1e-3);
}

// Relative actions running at once on one node: each adds its own change to whatever the node has.
TEST_F(Stacking, RelativeActionsAddUp) {
  struct Case {
    const char* name;
    // Factories rather than actions, so an action is created at the moment the loop runs it.
    std::function<Ref<FiniteAction>()> first, second;
    std::function<void(const Node&)> check;
  };
  const Case cases[] = {
      {"moves",
       [] {
         return moveBy(0.5f, {10, 0});
       },
       [] {
         return moveBy(0.3f, {0, -20});
       },
       [](const Node& n) {
         EXPECT_EQ(n.position(), (Vec2{10, -20}));
       }},
      {"move and curve",
       [] {
         return moveBy(0.5f, {10, 0});
       },
       [] {
         // The control points lift the node on the way, but the end is level with the start, so
         // only 30 in x remains to add to the move's 10.
         return bezierBy(0.4f, {.control1 = {0, 50}, .control2 = {30, 50}, .end = {30, 0}});
       },
       [](const Node& n) {
         EXPECT_NEAR(n.positionX(), 40, 1e-4);
         EXPECT_NEAR(n.positionY(), 0, 1e-4);
       }},
      {"turns", [] { return rotateBy(0.5f, 270); }, [] { return rotateBy(0.2f, -30); },
       [](const Node& n) { EXPECT_NEAR(n.rotation(), 240, 1e-3); }},
      {"scalings multiply", [] { return scaleBy(0.5f, 2); }, [] { return scaleBy(0.2f, 1.5f); },
       [](const Node& n) { EXPECT_NEAR(n.scale(), 3, 1e-5); }},
      {"press feedback returns to its size",
       [] { return sequence(scaleBy(0.05f, 1.2f), scaleBy(0.09f, 0.8333333f)); }, [] { return delay(0); },
       [](const Node& n) { EXPECT_NEAR(n.scale(), 1, 1e-5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto n = Node::create();
    scene->addChild(n);
    n->runAction(c.first());
    // The second action joins three frames late, while the first is still under way. The longest
    // pair is over well within the next 60 frames.
    frames(3);
    n->runAction(c.second());
    frames(60);
    c.check(*n);
    n->removeFromParent();
  }
}

// The factor runs from 1 to -1 and is 0 at frame 30. Scaling the node's current value frame by
// frame would stick at zero from there on; reaching -2 and -1 shows that the change survives the
// crossing.
TEST_F(Stacking, ScalingThroughZeroKeepsGoing) {
  auto n = Node::create();
  scene->addChild(n);
  n->setScale(2, 1);
  n->runAction(scaleBy(1, -1));  // passes through zero halfway
  frames(30);
  EXPECT_NEAR(n->scaleX(), 0, 1e-4);
  frames(30);
  EXPECT_FLOAT_EQ(n->scaleX(), -2);
  EXPECT_FLOAT_EQ(n->scaleY(), -1);
}

// Decimals such as 400.3 have no exact float form, so adding up steps could miss them by a
// rounding error. The exact comparisons require the target itself at the end.
TEST_F(Stacking, ToActionsEndExactlyOnTheirTarget) {
  auto n = Node::create();
  scene->addChild(n);
  n->setPosition(13.7f, -2.1f);
  n->runAction(spawn(moveTo(0.7f, {400.3f, 911.9f}), scaleTo(0.3f, -1.5f, 1.5f), rotateTo(0.4f, -30)));
  frames(60);
  EXPECT_EQ(n->position(), (Vec2{400.3f, 911.9f}));
  EXPECT_EQ(n->scaleX(), -1.5f);
  EXPECT_EQ(n->scaleY(), 1.5f);
  EXPECT_EQ(n->rotation(), -30);
}

}  // namespace
}  // namespace engine
