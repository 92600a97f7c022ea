/*
 * Checks the easing wrappers by where a node stands partway through an eased action, first on a
 * plain move and then on a sequence with a callback and a spawn inside.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/actions/actions.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using Easing = testing::SceneTest;

// A one-second move over 100 points shows the eased progress in its x.
TEST_F(Easing, EndPointsAndKnownValues) {
  struct Case {
    const char* name;
    std::function<Ref<FiniteAction>(Ref<FiniteAction>)> wrap;
    // Eased progress from 0 to 1 at 0.25 s and 0.5 s; the checks scale it by the 100 points of the
    // move.
    float atQuarter, atHalf;
  };
  const float root2 = std::sqrt(2.0f);
  const Case cases[] = {
      {"sine in", ease::sineIn, 1 - std::cos(kPi / 8), 1 - root2 / 2},
      {"sine out", ease::sineOut, std::sin(kPi / 8), root2 / 2},
      {"sine in-out", ease::sineInOut, (1 - root2 / 2) / 2, 0.5f},
      {"in, rate 2", [](Ref<FiniteAction> a) { return ease::in(std::move(a), 2); }, 0.0625f, 0.25f},
      {"out, rate 2", [](Ref<FiniteAction> a) { return ease::out(std::move(a), 2); }, 0.5f, root2 / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto n = Node::create();
    scene->addChild(n);
    n->runAction(c.wrap(moveTo(1, {100, 0})));
    frames(15);
    EXPECT_NEAR(n->positionX(), 100 * c.atQuarter, 1e-3);
    frames(15);
    EXPECT_NEAR(n->positionX(), 100 * c.atHalf, 1e-3);
    frames(30);
    EXPECT_EQ(n->positionX(), 100);
    EXPECT_EQ(n->runningActionCount(), 0u);
    n->removeFromParent();
  }
}

TEST_F(Easing, WrapsCompositesAndKeepsTheirCallbacks) {
  auto n = Node::create();
  scene->addChild(n);
  int calls = 0;
  // Sine-in at half time gives 1 - cos(45°), about 0.29, so the move has covered some 29 of its 50
  // points. The callback sits at progress 0.5, reached only after two thirds of the second.
  n->runAction(ease::sineIn(sequence(moveBy(0.5f, {50, 0}), call([&] { ++calls; }),
                                     spawn(rotateBy(0.5f, 1080), scaleTo(0.5f, 0.2f)))));
  frames(30);
  EXPECT_LT(n->positionX(), 50);  // slow at first: halfway in time is not halfway along
  EXPECT_EQ(calls, 0);
  frames(30);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(n->positionX(), 50);
  EXPECT_FLOAT_EQ(n->rotation(), 1080);
  EXPECT_FLOAT_EQ(n->scale(), 0.2f);
}

}  // namespace
}  // namespace engine
