/*
 * Counts frames to pin down when actions start, finish and hand over to the next one. The scene
 * steps at 60 frames a second, and each test checks the frame just before an end as well as the
 * end itself, so that being one frame early or late fails.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/actions/actions.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using ActionTiming = testing::SceneTest;

// A one-second move covers 1 unit a frame. It is still running after 59 frames and gone after 60,
// so rounding in the added-up frame times must not cost an extra frame.
TEST_F(ActionTiming, StartsNextFrameAndEndsOnTheFrameItsDurationAddsUpTo) {
  auto n = Node::create();
  scene->addChild(n);
  n->runAction(moveBy(1, {60, 0}));
  frames(1);
  EXPECT_FLOAT_EQ(n->positionX(), 1);  // a full first step
  frames(58);
  EXPECT_EQ(n->runningActionCount(), 1u);
  frames(1);
  EXPECT_EQ(n->runningActionCount(), 0u);
  EXPECT_FLOAT_EQ(n->positionX(), 60);
}

// Parts of 0.025 s end mid-frame (1.5 frames each): only carrying the leftover into the next part
// makes 400 of them end after exactly 600 frames instead of drifting to 800.
TEST_F(ActionTiming, LongChainsCarryLeftoverTime) {
  constexpr float kPart = 0.025f;
  constexpr int kParts = 400;
  struct Case {
    const char* name;
    // Takes the tick callback and returns a chain that calls it at the end of each part.
    std::function<Ref<Action>(std::function<void()>)> build;
  };
  const Case cases[] = {
      {"sequence",
       [](const std::function<void()>& tick) {
         std::vector<Ref<FiniteAction>> parts;
         parts.reserve(kParts);
         for (int i = 0; i < kParts; ++i) parts.push_back(sequence(delay(kPart), call(tick)));
         return sequence(parts);
       }},
      {"repeat",
       [](std::function<void()> tick) {
         return repeat(sequence(delay(kPart), call(std::move(tick))), kParts);
       }},
      {"repeat forever",
       [](std::function<void()> tick) {
         return repeatForever(sequence(delay(kPart), call(std::move(tick))));
       }},
      {"nested repeats",
       [](std::function<void()> tick) {
         // The leftover has to pass out of the inner repeat of 20 and through a zero-length delay
         // into the next of the 20 outer rounds.
         return repeat(sequence(repeat(sequence(delay(kPart), call(std::move(tick))), 20), delay(0)),
                       kParts / 20);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto n = Node::create();
    scene->addChild(n);
    int ticks = 0;
    n->runAction(c.build([&] { ++ticks; }));
    // Frame 599 is at about 9.983 s. Part 399 ended at 9.975 s and part 400 ends at 10 s, hence
    // one tick short here.
    frames(599);
    EXPECT_EQ(ticks, kParts - 1);
    frames(1);
    EXPECT_EQ(ticks, kParts);
    // The endless repeat would otherwise go on calling a lambda that refers to this round's ticks.
    n->removeFromParent();
  }
}

// The move and the scaling are finished at frame 30 while the turn is only halfway, at 45 degrees.
// The call must wait for the turn and then run in the same frame that completes it.
TEST_F(ActionTiming, SpawnLastsAsLongAsItsLongestPart) {
  auto n = Node::create();
  scene->addChild(n);
  bool after = false;
  n->runAction(sequence(spawn(moveBy(0.5f, {30, 0}), rotateBy(1, 90), scaleTo(0.25f, 2)),
                        call([&] { after = true; })));
  frames(30);
  EXPECT_FLOAT_EQ(n->positionX(), 30);
  EXPECT_FLOAT_EQ(n->scale(), 2);
  EXPECT_NEAR(n->rotation(), 45, 1e-3);
  frames(29);
  EXPECT_FALSE(after);
  frames(1);
  EXPECT_TRUE(after);
  EXPECT_FLOAT_EQ(n->rotation(), 90);
}

// A scaling of zero duration counts as an instant too. Ending up visible shows that hide and show
// ran in the order given.
TEST_F(ActionTiming, InstantsInARowAllActInOneStep) {
  auto n = Node::create();
  scene->addChild(n);
  n->runAction(sequence(hide(), place({5, 6}), show(), scaleTo(0, 3)));
  frames(1);
  EXPECT_TRUE(n->isVisible());
  EXPECT_EQ(n->position(), (Vec2{5, 6}));
  EXPECT_FLOAT_EQ(n->scale(), 3);
  EXPECT_EQ(n->runningActionCount(), 0u);
}

}  // namespace
}  // namespace engine
