#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace engine::testing {

/// A fresh running scene at 800x1280 for each test, stepped at 1/60 s.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::instance().reset();
    Director::instance().setFrameSize({800, 1280});
    scene = Scene::create();
    Director::instance().replaceScene(scene);
    Director::instance().tick(0);
  }
  void TearDown() override { Director::instance().reset(); }

  /// Runs `count` frames of 1/60 s.
  void frames(int count) {
    for (int i = 0; i < count; ++i) Director::instance().tick(1.0f / 60);
  }
  void seconds(float s) { frames(static_cast<int>(std::lround(s * 60))); }

  Ref<Scene> scene;
};

}  // namespace engine::testing
