#pragma once

#include <gtest/gtest.h>

#include "core/map/buttons/levels_button.h"
#include "core/services/animation_pool.h"
#include "map/map_test.h"

namespace quintaro::testing {

/// The world map with its pool of level buttons, as the preloading screen leaves it, for the
/// bars and the celebrations after a win.
class MapScreenTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    for (auto& button : map::Levels::levelsArr) button = map::LevelsButton::create();
    map::Levels::levelArrOther = false;
  }
  void TearDown() override {
    map = nullptr;
    MapTest::TearDown();
    for (auto& button : map::Levels::levelsArr) button = nullptr;
  }

  /// The map entered for `type` with the stored progress, after its first frame.
  LevelScene& enterMap(LEVEL_TYPE type, int level, int stars = 0) {
    map = nullptr;
    enter(type, level, sdk_keys::kHighestLevel.get(), stars);
    map = AnimationPool::getInstance().liveLevelScene.lock();
    return *map;
  }

  /// A finger down and up on the middle of `node`, a frame apart.
  void tapNode(const engine::Node& node) {
    engine::Size size = node.contentSize();
    engine::Vec2 at = node.toWorld({size.width / 2, size.height / 2});
    engine::input::Dispatcher::instance().touchDown(at);
    frames(1);
    engine::input::Dispatcher::instance().touchUp(at);
    frames(1);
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
