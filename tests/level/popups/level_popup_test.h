#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "core/services/animation_pool.h"
#include "engine/scene/node.h"
#include "level/screen/game_scene.h"
#include "level/support/level_test.h"
#include "sdk/sdk_keys.h"

namespace quintaro::testing {

/// A level's game screen for the popups of its end and of its pause: find them, tap their nodes
/// and read what was asked of the Java side.
class LevelPopupTest : public LevelTest {
 protected:
  GameScene& screen() const { return *AnimationPool::getInstance().liveGameScene.lock(); }

  /// The topmost popup of class T on the game screen, or null.
  template <class T>
  T* shown() const {
    T* found = nullptr;
    for (const auto& child : screen().children()) {
      if (auto* popup = dynamic_cast<T*>(child.get())) found = popup;
    }
    return found;
  }

  size_t calls(std::string_view prefix) const {
    size_t n = 0;
    for (const std::string& call : javaCalls) n += call.starts_with(prefix) ? 1 : 0;
    return n;
  }

  /// A water level whose one shot lands without a match: its turn end finds the goal open.
  void runOutOfShots(int level = 1) {
    if (sdk_keys::kHighestLevel.get() < 3) sdk_keys::kHighestLevel.set(3);
    play({.rows = {"222222222222"}, .gameType = 2, .shots = 1, .scriptedBalls = "111", .level = level});
    ASSERT_TRUE(untilReady());
    shootAngle(-60);
    seconds(3);
  }
};

}  // namespace quintaro::testing
