/*
 * Checks that a popup placed directly on the map gets the map's hooks from `mapUnder`, that calls
 * through them change the scene's own state, and that a layer one level deeper gets null.
 */
#include "core/rewards/map_hooks.h"

#include <gtest/gtest.h>

#include "core/map/screen/level_scene.h"
#include "engine/render/label.h"
#include "engine/scene/layer.h"
#include "map/map_test.h"

namespace quintaro::testing {
namespace {

using RewardsMapHooks = MapTest;

TEST_F(RewardsMapHooks, PopupsFindTheMapTheyAreOpenedOnAndNothingElsewhere) {
  LevelScene& map = enter(LEVEL_TYPE_REPLAY_WIN, 3, 3);
  auto onMap = engine::Layer::create();
  map.addChild(onMap);
  ASSERT_EQ(mapUnder(*onMap), static_cast<MapHooks*>(&map));

  mapUnder(*onMap)->setBackKeyLocked(true);
  EXPECT_TRUE(map.backKeyLocked);
  mapUnder(*onMap)->setBackKeyLocked(false);
  EXPECT_FALSE(map.backKeyLocked);

  mapUnder(*onMap)->hideSpinCountdown();
  EXPECT_FALSE(map.spinCountdownIcon->isVisible());
  EXPECT_FALSE(map.spinCountdownLabel->isVisible());

  // This layer is still inside the map's tree, but its parent is a plain layer: only the direct
  // parent counts, and the search does not climb further.
  auto elsewhere = engine::Layer::create();
  onMap->addChild(elsewhere);
  EXPECT_EQ(mapUnder(*elsewhere), nullptr);
}

}  // namespace
}  // namespace quintaro::testing
