#pragma once

#include <gtest/gtest.h>

#include "core/services/animation_pool.h"
#include "core/services/day_keys.h"
#include "map/map_test.h"

namespace quintaro::testing {

/// The world map, for its bars and its celebrations after a win.
class MapScreenTest : public MapTest {
 protected:
  void TearDown() override {
    map = nullptr;
    MapTest::TearDown();
  }

  /// The map entered for `type` with the stored progress, after its first frame.
  LevelScene& enterMap(LEVEL_TYPE type, int level, int stars = 0) {
    map = nullptr;
    enter(type, level, sdk_keys::kHighestLevel.get(), stars);
    map = AnimationPool::getInstance().liveLevelScene.lock();
    return *map;
  }

  /// The map entered from the title with nothing open over its bars: the day's sign-in is taken
  /// first, and the offer or the pre-level popup that the entry opens is put away.
  LevelScene& enterFromTitleBare(int level) {
    keys::kSevenDaySignIn.claim();
    enterMap(LEVEL_TYPE_FROM_MENU, level);
    for (int tag : {LevelScene::kGiftsTag, LevelScene::kStartTag}) map->removeChildByTag(tag);
    frames(1);
    return *map;
  }

  /// A finger down and up where `node` is drawn, a frame apart.
  void tapNode(const engine::Node& node) { tapAt(onScreen(node)); }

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
