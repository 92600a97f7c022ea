#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/map/screen/level_scene.h"
#include "core/services/animation_pool.h"
#include "engine/input/dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "level/support/level_test.h"
#include "sdk/sdk_keys.h"

namespace quintaro::testing {

/// The world map on the baked assets, entered the way the screens that leave for it enter it, and
/// worked with real touches and keys.
class MapTest : public LevelTest {
 protected:
  void TearDown() override {
    engine::Director::instance().replaceScene(engine::Scene::create());
    frames(1);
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
  void lift(engine::Vec2 at) {
    engine::input::Dispatcher::instance().touchUp(at);
    frames(1);
  }
};

}  // namespace quintaro::testing
