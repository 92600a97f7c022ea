#pragma once

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/map/buttons/levels_button.h"
#include "core/map/screen/level_scene.h"
#include "core/services/animation_pool.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "level/popups/level_popup_test.h"

namespace quintaro::testing {

/// The world map on the baked assets with its pool of level buttons, entered the way a screen
/// that leaves for it does, with real touches.
class MapScreenTest : public LevelPopupTest {
 protected:
  void SetUp() override {
    LevelPopupTest::SetUp();
    for (auto& button : map::Levels::levelsArr) button = map::LevelsButton::create();
    map::Levels::levelArrOther = false;
  }
  void TearDown() override {
    map = nullptr;
    engine::Director::instance().replaceScene(engine::Scene::create());
    frames(1);
    for (auto& button : map::Levels::levelsArr) button = nullptr;
    LevelPopupTest::TearDown();
  }

  /// The map entered for `type`, after its first frame.
  LevelScene& enterMap(LEVEL_TYPE type, int level, int stars = 0) {
    map = nullptr;
    engine::Director::instance().replaceScene(LevelScene::createSceneWithType(type, level, stars));
    frames(1);
    map = AnimationPool::getInstance().liveLevelScene.lock();
    if (!map) throw std::runtime_error("the world map did not open");
    return *map;
  }

  /// How many popups of class T the map holds.
  template <class T>
  int opened() const {
    int count = 0;
    for (const auto& child : map->children()) count += dynamic_cast<T*>(child.get()) ? 1 : 0;
    return count;
  }

  bool blocked() const { return map->childByTag(999) != nullptr; }

  engine::Ref<LevelScene> map;
};

}  // namespace quintaro::testing
