#pragma once

#include <gtest/gtest.h>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <stdexcept>
#include <string>

#include "core/map/buttons/levels_button.h"
#include "core/map/screen/level_scene.h"
#include "core/services/animation_pool.h"
#include "engine/input/dispatcher.h"
#include "engine/scene/camera.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "level/support/level_test.h"
#include "sdk/sdk_keys.h"

namespace quintaro::testing {

/// The world map on the baked assets, entered the way the screens that leave for it enter it, and
/// worked with real touches and keys.
class MapTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // The pool of level buttons, as the preloading screen makes it.
    for (auto& button : map::Levels::levelsArr) button = map::LevelsButton::create();
    map::Levels::levelArrOther = false;
  }
  void TearDown() override {
    engine::Director::instance().replaceScene(engine::Scene::create());
    frames(1);
    for (auto& button : map::Levels::levelsArr) button = nullptr;
    LevelTest::TearDown();
  }

  /// The map entered for `type` with `highest` levels won, after its first frame.
  LevelScene& enter(LEVEL_TYPE type, int level, int highest, int stars = 0) {
    sdk_keys::kHighestLevel.set(highest);
    engine::Director::instance().replaceScene(LevelScene::createSceneWithType(type, level, stars));
    frames(1);
    return map();
  }

  LevelScene& map() const {
    auto live = AnimationPool::getInstance().liveLevelScene.lock();
    if (!live) throw std::runtime_error("no world map");
    return *live;
  }

  void back() {
    engine::input::Dispatcher::instance().keyPressed(engine::input::Key::Back);
    engine::input::Dispatcher::instance().keyReleased(engine::input::Key::Back);
    frames(1);
  }

  /// A finger drags from `from` to `to` (screen points) in `steps` moves a frame apart and stays.
  void drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    auto& input = engine::input::Dispatcher::instance();
    input.touchDown(from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      input.touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      frames(1);
    }
  }
  /// Where the camera that draws `node` shows the middle of it on the screen.
  engine::Vec2 onScreen(const engine::Node& node) const {
    engine::Scene& scene = *engine::Director::instance().runningScene();
    const engine::Camera* camera = scene.cameraFor(node);
    engine::Size size = node.contentSize();
    glm::vec4 clip =
        camera->viewProjection() * node.worldTransform3D() * glm::vec4(size.width / 2, size.height / 2, 0, 1);
    engine::Size view = camera->viewSize();
    return {(clip.x / clip.w + 1) / 2 * view.width, (clip.y / clip.w + 1) / 2 * view.height};
  }

  void tapAt(engine::Vec2 at) {
    engine::input::Dispatcher::instance().touchDown(at);
    frames(1);
    lift(at);
  }

  void lift(engine::Vec2 at) {
    engine::input::Dispatcher::instance().touchUp(at);
    frames(1);
  }
};

}  // namespace quintaro::testing
