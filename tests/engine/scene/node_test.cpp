#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/layer_color.h"
#include "engine/scene/notifications.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using SchedulerTest = testing::SceneTest;

TEST_F(SchedulerTest, ChildrenDrawByZThenArrival) {
  auto a = Node::create(), b = Node::create(), c = Node::create(), d = Node::create();
  scene->addChild(a, 5);
  scene->addChild(b, -1);
  scene->addChild(c, 5);
  scene->addChild(d, 0);
  const auto& order = scene->sortedChildren();
  std::vector<Node*> got;
  got.reserve(order.size());
  for (const auto& n : order) got.push_back(n.get());
  // The default camera is not a child; the four nodes are.
  EXPECT_EQ(got, (std::vector<Node*>{b.get(), d.get(), a.get(), c.get()}));
  a->setLocalZOrder(5);  // unchanged z keeps its place
  c->setLocalZOrder(-1);
  EXPECT_EQ(scene->sortedChildren()[1].get(), c.get());
}

TEST_F(SchedulerTest, TagsAreKeptAndZeroIsRealAndNoTagMatchesNothing) {
  auto zero = Node::create(), untagged = Node::create(), tagged = Node::create();
  scene->addChild(untagged);
  scene->addChild(zero, 0, 0);
  tagged->setTag(991);
  scene->addChild(tagged, 3);  // a tag given before adding stays
  EXPECT_EQ(scene->childByTag(0), zero);
  EXPECT_EQ(scene->childByTag(991), tagged);
  EXPECT_EQ(scene->childByTag(kNoTag), nullptr);
}

TEST_F(SchedulerTest, IntervalTimerDoesNotDrift) {
  auto n = Node::create();
  scene->addChild(n);
  int calls = 0;
  n->schedule(
      "tick", [&](float) { ++calls; }, 0.02f);
  seconds(10);  // 600 frames of 1/60 s hold exactly 500 intervals of 0.02 s
  EXPECT_EQ(calls, 500);
}

TEST_F(SchedulerTest, SchedulingTwiceDoesNotDouble) {
  auto n = Node::create();
  scene->addChild(n);
  int calls = 0;
  n->schedule(
      "tick", [&](float) { ++calls; }, 1.0f);
  n->schedule(
      "tick", [&](float) { ++calls; }, 1.0f);
  seconds(3);
  EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, TimersWaitUntilTheNodeRunsAndRemovalCancels) {
  auto n = Node::create();
  int calls = 0;
  n->scheduleOnce(
      "later", [&](float) { ++calls; }, 0.5f);
  seconds(1);
  EXPECT_EQ(calls, 0);  // not in the scene yet
  scene->addChild(n);
  seconds(1);
  EXPECT_EQ(calls, 1);
  n->schedule(
      "again", [&](float) { ++calls; }, 0.1f);
  n->removeFromParent();
  scene->addChild(n);
  seconds(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, CallbackMayRemoveItsOwnNodeAndOthers) {
  auto parent = Node::create();
  auto self = Node::create(), other = Node::create();
  scene->addChild(parent);
  parent->addChild(self);
  parent->addChild(other);
  Weak<Node> weakSelf = self, weakOther = other;
  bool carriedOn = false;
  int otherCalls = 0;
  self->after(0.1f, [&, raw = self.get()] {
    raw->removeFromParent();
    weakOther.lock()->removeFromParent();
    carriedOn = raw->name().empty();  // the node is still alive here
  });
  other->after(0.1f, [&] { ++otherCalls; });
  self.reset();
  other.reset();
  seconds(0.5f);
  EXPECT_TRUE(carriedOn);
  EXPECT_EQ(otherCalls, 0);
  EXPECT_TRUE(weakSelf.expired());
  EXPECT_TRUE(weakOther.expired());
}

TEST_F(SchedulerTest, PerFrameUpdateSurvivesRemoval) {
  struct Counter : Node {
    int updates = 0;
    void update(float) override { ++updates; }
  };
  auto c = make<Counter>();
  c->scheduleUpdate();
  scene->addChild(c);
  frames(3);
  c->removeFromParent();
  frames(3);
  scene->addChild(c);
  frames(3);
  EXPECT_EQ(c->updates, 6);
}

TEST_F(SchedulerTest, SceneIsReplacedBetweenFrames) {
  std::vector<std::string> events;
  struct Logged : Scene {
    std::vector<std::string>* log;
    std::string id;
    Logged(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {
      log->push_back("build " + id);
    }
    ~Logged() override { log->push_back("destroy " + id); }
    void onEnter() override {
      Scene::onEnter();
      log->push_back("enter " + id);
    }
    void onExit() override {
      log->push_back("exit " + id);
      Scene::onExit();
    }
  };
  Director::instance().replaceScene(make<Logged>(&events, "a"));
  scene.reset();
  frames(1);
  Director::instance().replaceScene(make<Logged>(&events, "b"));
  EXPECT_EQ(events.back(), "build b");
  frames(1);
  EXPECT_EQ(events,
            (std::vector<std::string>{"build a", "enter a", "build b", "exit a", "destroy a", "enter b"}));
  Director::instance().reset();  // before the log goes
}

TEST_F(SchedulerTest, PausedFramesDoNotMoveTimeAndTheNextStepIsOrdinary) {
  auto n = Node::create();
  scene->addChild(n);
  float seen = 0;
  n->schedule("frame", [&](float dt) { seen = dt; });
  Director::instance().pause();
  Director::instance().tick(5);
  Director::instance().tick(0.01f);  // a paused frame does not use up the ordinary step
  Director::instance().resume();
  Director::instance().tick(0.2f);  // the time paused is not a frame
  EXPECT_FLOAT_EQ(seen, 1.0f / 60);
}

TEST_F(SchedulerTest, ATurnAboutXTiltsTheNodeAndItsSubtreeAboutTheAnchorLine) {
  // 100 x 100, anchored at the middle of its bottom edge at (400, 300), turned 60 degrees: its top
  // edge rises to 86.6 above the plane and, seen straight down, lies 50 beyond the anchor.
  auto card = Node::create();
  card->setContentSize({100, 100});
  card->setAnchor({0.5f, 0});
  card->setPosition(400, 300);
  card->setRotationAboutX(60);
  auto face = LayerColor::create({255, 255, 255, 255}, {100, 100});
  card->addChild(face);
  scene->addChild(card);

  const float rise = 100 * std::sin(degreesToRadians(60));
  auto near = [](Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
  };
  near(card->toWorld({0, 100}), {350, 350});
  near(card->toLocal({350, 350}), {0, 100});
  near(face->toWorld({100, 100}), {450, 350});  // the subtree lies in the turned plane
  EXPECT_NEAR(card->worldTransform3D()[3].z + card->worldTransform3D()[1].z * 100, rise, 1e-3);
  Rect box = card->boundingBox();
  near(box.origin, {350, 300});
  near(box.size.toVec(), {100, 50});

  // Drawn lifted out of the plane, and hit along a line of sight: straight down from above...
  frames(1);
  const auto& v = Director::instance().drawList().vertices();
  ASSERT_EQ(v.size(), 4u);
  near(v[3].position, {450, 350});
  EXPECT_NEAR(v[3].z, rise, 1e-3);
  EXPECT_EQ(v[0].z, 0);
  near(*card->localAlong({350, 320, 500}, {350, 320, 0}), {0, 40});
  // ...or level with the plane's height, from the front.
  near(*card->localAlong({420, 0, rise / 2}, {420, 1, rise / 2}), {70, 50});
  EXPECT_FALSE(card->localAlong({0, 0, 10}, {1, 0, 10}));  // parallel to the plane

  // Culled once out of view.
  card->setPosition(400, -500);
  frames(1);
  EXPECT_TRUE(Director::instance().drawList().vertices().empty());

  // Turned and flat quads of one kind share a draw call.
  card->setPosition(400, 300);
  scene->addChild(LayerColor::create({255, 255, 255, 255}, {10, 10}));
  frames(1);
  EXPECT_EQ(Director::instance().drawList().vertices().size(), 8u);
  EXPECT_EQ(Director::instance().drawList().drawCalls(), 1u);
}

TEST(Notifications, ObserversMayComeAndGoDuringDelivery) {
  auto& center = NotificationCenter::instance();
  int a = 0, b = 0, late = 0;
  int ownerA = 0, ownerB = 0, ownerLate = 0;
  center.observe(&ownerA, "coinChange", [&](std::string_view) { a += 100; });
  center.observe(&ownerB, "coinChange", [&](std::string_view) { ++b; });
  // Observing the same name again replaces the handler: one owner, one observer.
  center.observe(&ownerA, "coinChange", [&](std::string_view) {
    ++a;
    center.removeAll(&ownerB);
    center.observe(&ownerLate, "coinChange", [&](std::string_view) { ++late; });
  });
  center.post("coinChange");
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(late, 0);
  center.post("coinChange");
  EXPECT_EQ(late, 1);
  center.removeAll(&ownerA);
  center.removeAll(&ownerLate);
  EXPECT_EQ(center.observerCount("coinChange"), 0u);
}

TEST(Transform, AnchorAndIgnoredAnchor) {
  auto parent = Node::create();
  auto child = Node::create();
  parent->addChild(child);
  parent->setPosition(100, 100);
  child->setContentSize({20, 10});
  child->setAnchor({0.5f, 0.5f});
  child->setPosition(10, 10);
  EXPECT_EQ(child->toWorld({10, 5}), (Vec2{110, 110}));
  child->setRotation(90);  // clockwise, about the anchor
  Vec2 right = child->toWorld({20, 5});
  EXPECT_NEAR(right.x, 110, 1e-4);
  EXPECT_NEAR(right.y, 100, 1e-4);
  child->setRotation(0);
  child->setIgnoreAnchorForPosition(true);
  EXPECT_EQ(child->toWorld({0, 0}), (Vec2{110, 110}));
}

}  // namespace
}  // namespace engine
