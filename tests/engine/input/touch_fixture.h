#pragma once

#include "engine/input/dispatcher.h"
#include "engine/scene/camera.h"
#include "support/scene_test.h"

namespace engine::testing {

/// A running scene with a dispatcher that starts empty, and finger gestures in screen points.
class TouchTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    input::Dispatcher::instance().reset();
  }
  void TearDown() override {
    input::Dispatcher::instance().reset();
    SceneTest::TearDown();
  }

  /// A perspective camera tilted about x, like the world map's, that draws the nodes of `flag`.
  Ref<Camera> addTiltedCamera(uint16_t flag) {
    auto tilted = Camera::createPerspective(100, 800.0f / 1280, 1, 1280);
    tilted->setFlag(flag);
    tilted->setPosition(400, 540);
    tilted->setEyeZ(400);
    tilted->setRotationX(18);
    scene->addCamera(tilted);
    return tilted;
  }

  input::Dispatcher& dispatcher() { return input::Dispatcher::instance(); }
  void tap(Vec2 at) {
    dispatcher().touchDown(at);
    dispatcher().touchUp(at);
  }
  /// Down at `from`, `steps` moves a frame apart to `to`, then up there.
  void drag(Vec2 from, Vec2 to, int steps = 10) {
    dispatcher().touchDown(from);
    for (int i = 1; i <= steps; ++i) {
      frames(1);
      dispatcher().touchMove(lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    dispatcher().touchUp(to);
  }
};

}  // namespace engine::testing
