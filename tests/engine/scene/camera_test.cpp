#include "engine/scene/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/scene_test.h"

namespace engine {
namespace {

using CameraTest = testing::SceneTest;

void expectNear(std::optional<Vec2> got, Vec2 want) {
  ASSERT_TRUE(got);
  EXPECT_NEAR(got->x, want.x, 0.01);
  EXPECT_NEAR(got->y, want.y, 0.01);
}

TEST_F(CameraTest, ACameraSetByEyeAndTargetLooksAtTheTarget) {
  // Two cameras over an 800 x 1280 screen: one straight above its target, one 100 points short
  // of it in y, each looking at a point 100 above the plane.
  const glm::vec3 target{400, 640, 100};
  struct Case {
    glm::vec3 eye;
    Vec2 centreMeetsPlane;  // the view's centre ray continues past the target down to z = 0
  };
  for (Case c : {Case{{400, 640, 400}, {400, 640}}, Case{{400, 540, 400}, {400, 640 + 100.0f / 3}}}) {
    auto camera = Camera::createPerspective(100, 800.0f / 1280, 1, 1280);
    camera->setLookAt(c.eye, target, {0, 1, 0});
    EXPECT_EQ(camera->position(), (Vec2{c.eye.x, c.eye.y}));
    expectNear(camera->screenToWorld({400, 640}), c.centreMeetsPlane);

    // The same view as the tilt about x that points the same way.
    auto tilted = Camera::createPerspective(100, 800.0f / 1280, 1, 1280);
    tilted->setPosition(c.eye.x, c.eye.y);
    tilted->setEyeZ(c.eye.z);
    tilted->setRotationX(radiansToDegrees(std::atan2(target.y - c.eye.y, c.eye.z - target.z)));
    for (Vec2 screen : {Vec2{0, 0}, Vec2{800, 1280}, Vec2{123, 1000}}) {
      expectNear(camera->screenToWorld(screen), *tilted->screenToWorld(screen));
    }

    // Moving the camera carries the target along; a tilt given afterwards replaces the look.
    camera->setPosition(c.eye.x + 50, c.eye.y);
    expectNear(camera->screenToWorld({400, 640}), c.centreMeetsPlane + Vec2{50, 0});
    camera->setRotationX(0);
    expectNear(camera->screenToWorld({400, 640}), {c.eye.x + 50, c.eye.y});
  }
}

}  // namespace
}  // namespace engine
