/*
 * Pins down what a callback may do to the node and the actions that are running it: remove the
 * node, stop its actions, start others. It also covers cloning an action that is under way. Frames
 * are a sixtieth of a second, so six of them reach a callback placed at 0.1 s.
 */
#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using Callbacks = testing::SceneTest;

// The callback holds a raw pointer because a counted one would let the node's own action keep the
// node alive, and the weak reference would never expire. The rotation still has 0.9 s to go at the
// removal, so the spawn is cut off as well as the sequence.
TEST_F(Callbacks, CallbackMayRemoveItsOwnNodeMidSequence) {
  auto n = Node::create();
  scene->addChild(n);
  Weak<Node> weak = n;
  int calls = 0;
  bool laterPartRan = false;
  n->runAction(repeatForever(spawn(sequence(moveBy(0.1f, {10, 0}), call([&, raw = n.get()] {
                                              ++calls;
                                              raw->removeFromParent();
                                            }),
                                            call([&] { laterPartRan = true; }), moveBy(0.1f, {10, 0})),
                                   rotateBy(1, 90))));
  n.reset();  // only the scene holds it
  frames(6);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(laterPartRan);
  EXPECT_TRUE(weak.expired());  // gone at the end of the frame
  frames(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(Callbacks, RemoveSelfEndsTheSequence) {
  auto n = Node::create();
  scene->addChild(n);
  bool after = false;
  n->runAction(sequence(delay(0.1f), removeSelf(), call([&] { after = true; })));
  frames(6);
  EXPECT_EQ(n->parent(), nullptr);
  EXPECT_FALSE(after);
}

TEST_F(Callbacks, CallbackMayStopActionsAndStartNewOnes) {
  auto n = Node::create(), other = Node::create();
  scene->addChild(n);
  scene->addChild(other);
  Node* raw = n.get();
  n->runAction(rotateBy(1, 360));
  n->runAction(sequence(delay(0.1f), call([&] {
                          // This also stops the sequence that is running the callback, whose
                          // captures the next lines still use.
                          raw->stopAllActions();
                          raw->runAction(moveBy(0.5f, {50, 0}));
                          other->runAction(sequence(delay(0.05f), removeSelf()));
                        }),
                        moveBy(1, {1000, 0})));
  frames(6);
  EXPECT_NEAR(n->rotation(), 36, 1e-3);  // stopped after 0.1 s
  EXPECT_EQ(n->positionX(), 0);          // the new move starts next frame; the old one never
  frames(30);
  EXPECT_FLOAT_EQ(n->positionX(), 50);
  EXPECT_EQ(n->runningActionCount(), 0u);
  EXPECT_EQ(other->parent(), nullptr);
}

TEST_F(Callbacks, ClonesRunIndependently) {
  auto a = Node::create(), b = Node::create();
  scene->addChild(a);
  scene->addChild(b);
  int calls = 0;
  Ref<FiniteAction> original = repeat(sequence(moveBy(0.1f, {1, 0}), call([&] { ++calls; })), 3);
  a->runAction(original);
  // One round takes six frames, so nine frames stop halfway through the second. The next eighteen
  // finish the original and give the copy exactly its three rounds: 3 + 3 calls on the shared
  // counter.
  frames(9);
  b->runAction(original->clone());  // cloned mid-run: the copy starts from the beginning
  frames(18);
  EXPECT_FLOAT_EQ(a->positionX(), 3);
  EXPECT_FLOAT_EQ(b->positionX(), 3);
  EXPECT_EQ(calls, 6);
}

}  // namespace
}  // namespace engine
