/*
 * Compares the motion of bodies with closed formulas, follows bodies as their nodes enter and
 * leave the scene, and checks the area, centre and mass of shapes. The motion tests move nodes by
 * running scene frames or by stepping the world directly, then read the position from the node and
 * the velocity from the body. The shape test needs no scene.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/scene_test.h"

namespace engine {
namespace {

class Physics : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The world belongs to the scene made in the base `SetUp`, so the pointer is set only after
    // that has run.
    world = &scene->enablePhysics();
  }
  Ref<Node> addNode(Node& parent, Vec2 at) {
    auto n = Node::create();
    n->setPosition(at);
    parent.addChild(n);
    return n;
  }
  PhysicsWorld* world = nullptr;
};

TEST_F(Physics, FallsUnderGravityTheSameAtAnyFrameRate) {
  world->setGravity({0, -980});
  auto n = addNode(*scene, {100, 1000});
  auto body = world->addBody(*n);
  body->setVelocity({120, 200});
  frames(60);
  // p = p0 + v0 t + g t^2 / 2, exactly, after one second of 1/60 s steps.
  EXPECT_NEAR(n->positionX(), 220, 1e-2);
  EXPECT_NEAR(n->positionY(), 1000 + 200 - 490, 1e-2);
  EXPECT_NEAR(body->velocity().y, 200 - 980, 1e-2);

  auto coarse = addNode(*scene, {100, 1000});
  auto coarseBody = world->addBody(*coarse);
  coarseBody->setVelocity({120, 200});
  // Four quarter-second steps must reach 710 as well. Updating the speed first and then moving by
  // it would end at 587.5, so the step has to include the g t^2 / 2 term.
  for (int i = 0; i < 4; ++i) world->step(0.25f);
  EXPECT_NEAR(coarse->positionY(), 1000 + 200 - 490, 1e-2);
}

TEST_F(Physics, DampingSlowsMotionAndSpin) {
  auto n = addNode(*scene, {0, 0});
  auto body = world->addBody(*n);
  body->setGravityEnabled(false);
  body->setVelocity({300, 0});
  body->setLinearDamping(3);
  body->setAngularVelocity(90);  // clockwise
  body->setAngularDamping(1);
  frames(60);
  // Speed decays as e^(-ct). After one second with c = 3 about 14.94 of 300 is left, and the
  // distance is the integral of that decay, 300 * (1 - e^-3) / 3, about 95.02. The turn follows
  // the same rule with c = 1: about 56.89 degrees.
  float keep = std::exp(-3.0f);
  EXPECT_NEAR(body->velocity().x, 300 * keep, 1e-2);
  EXPECT_NEAR(n->positionX(), 300 * (1 - keep) / 3, 1e-2);
  EXPECT_NEAR(n->rotation(), 90 * (1 - std::exp(-1.0f)), 1e-2);
  EXPECT_EQ(n->positionY(), 0);

  // With gravity, damping gives a terminal speed of g / c.
  body->setGravityEnabled(true);
  body->setAngularVelocity(0);
  seconds(5);
  // No gravity is set in this test, so the world's initial 980 downward is relied on: 980 / 3 is
  // about 326.67. After five seconds the remaining difference has shrunk by e^-15.
  EXPECT_NEAR(body->velocity().y, -980.0f / 3, 0.5f);
}

TEST_F(Physics, MovesInSceneSpaceThroughTransformedParents) {
  auto layer = addNode(*scene, {50, 50});
  layer->setScale(2);
  auto n = addNode(*layer, {10, 10});
  auto body = world->addBody(*n);
  body->setGravityEnabled(false);
  body->setVelocity({60, 0});
  // The start is taken in world space, because the body's velocity is measured there and not in
  // the layer's units.
  Vec2 before = n->toWorld({});
  frames(60);
  EXPECT_NEAR(n->toWorld({}).x - before.x, 60, 1e-3);
  // 60 scene units are 30 in the layer, added to the starting 10.
  EXPECT_NEAR(n->positionX(), 40, 1e-3);  // half as far in the doubled layer
}

TEST_F(Physics, BodiesComeAndGoWithTheirNodes) {
  auto falling = addNode(*scene, {0, 500});
  auto held = addNode(*scene, {0, 500});
  auto waiting = Node::create();
  waiting->setPosition(0, 500);
  world->addBody(*falling);
  world->addBody(*held)->setDynamic(false);
  world->addBody(*waiting);  // not in the scene yet: it waits
  frames(10);
  EXPECT_LT(falling->positionY(), 500);
  EXPECT_EQ(held->positionY(), 500);
  EXPECT_EQ(waiting->positionY(), 500);

  auto replaced = world->addBody(*falling);  // a new body in place of the old one
  // Still three, so the old body left when the new one took its node.
  EXPECT_EQ(world->bodyCount(), 3u);
  EXPECT_EQ(world->bodyOf(*falling), replaced);
  // The fall so far is not handed on: the new body starts at rest.
  EXPECT_EQ(replaced->velocity(), (Vec2{}));

  scene->addChild(waiting);
  falling->removeFromParent();
  frames(1);
  // Its body was added before the node had a parent and takes part once the node is in the scene.
  EXPECT_LT(waiting->positionY(), 500);
  EXPECT_EQ(world->bodyCount(), 2u);  // the removed node's body left the world
  // The test's reference keeps the body object alive, but its link to the node is cut.
  EXPECT_EQ(replaced->node(), nullptr);
  // Only the local reference goes; the scene still holds this node until the next line.
  held.reset();
  scene->removeAllChildren();
  frames(1);
  EXPECT_EQ(world->bodyCount(), 0u);
}

TEST(PhysicsShapes, OutlinesGiveAreaCentreAndMass) {
  PhysicsMaterial heavy{.density = 2, .restitution = 1, .friction = 0.5f};
  // A 4 x 2 rectangle given clockwise, moved by (1, 1).
  PhysicsShape box = PhysicsShape::polygon({{0, 0}, {0, 2}, {4, 2}, {4, 0}}, heavy, {1, 1});
  // Clockwise corners give a negative signed area, so the sign must be dropped. 4 * 2 is 8, and
  // density 2 makes the mass 16.
  EXPECT_FLOAT_EQ(box.area(), 8);
  EXPECT_FLOAT_EQ(box.mass(), 16);
  // The rectangle's own centre (2, 1) moved by (1, 1) is (3, 2).
  EXPECT_FLOAT_EQ(box.centroid().x, 3);
  EXPECT_FLOAT_EQ(box.centroid().y, 2);
  EXPECT_EQ(box.corners().front(), (Vec2{1, 1}));
  EXPECT_EQ(box.material().restitution, 1);

  PhysicsShape ball = PhysicsShape::circle(2, {}, {1, 1});
  EXPECT_NEAR(ball.area(), 4 * 3.14159265f, 1e-4);
  EXPECT_EQ(ball.centroid(), (Vec2{1, 1}));
  EXPECT_TRUE(ball.corners().empty());

  // A degenerate outline encloses nothing and weighs nothing.
  PhysicsShape line = PhysicsShape::polygon({{0, 0}, {2, 0}});
  EXPECT_EQ(line.area(), 0);
  // Weighting by area would divide by zero here, so the middle of the two points is expected
  // instead.
  EXPECT_EQ(line.centroid(), (Vec2{1, 0}));

  PhysicsBody body;
  EXPECT_EQ(body.mass(), 1);  // no shapes yet
  body.addShape(box);
  body.addShape(PhysicsShape::polygon({{0, 0}, {1, 0}, {0, 1}}));
  // The triangle adds 0.5 at the default density of 1 to the box's 16. The placeholder mass of 1
  // is replaced, not added to.
  EXPECT_FLOAT_EQ(body.mass(), 16.5f);
  body.setMass(1);
  body.addShape(ball);  // a set mass holds
  EXPECT_EQ(body.mass(), 1);
  // The ball joined the shapes even though it left the mass alone.
  EXPECT_EQ(body.shapes().size(), 3u);
}

}  // namespace
}  // namespace engine
