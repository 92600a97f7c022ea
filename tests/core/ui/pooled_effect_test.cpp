/*
 * Plays a pooled effect for half a second and checks both ends of its loan: out and playing in the
 * scene, then detached and back.
 */
#include "core/ui/pooled_effect.h"

#include <gtest/gtest.h>

#include "core/services/animation_pool.h"
#include "core/support/effect_assets.h"

namespace quintaro::testing {
namespace {

using PooledEffectTest = EffectAssetsTest;

TEST_F(PooledEffectTest, AnEffectShownForAWhileIsGivenBackToThePool) {
  AnimationPool& pool = AnimationPool::getInstance();
  pool.loadAnAnimates(EFF_BOMB);
  // The pool is shared, so the count is compared with this start, not with zero.
  size_t taken = pool.inUseCount();
  playEffectFor(EFF_BOMB, *scene, {100, 200}, 5, 0.5f);
  ASSERT_EQ(pool.inUseCount(), taken + 1);
  auto shown = std::dynamic_pointer_cast<Animations>(scene->children().back());
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->localZOrder(), 5);
  EXPECT_TRUE(shown->blastArmature->isPlaying());
  seconds(0.6f);
  EXPECT_EQ(shown->parent(), nullptr);
  EXPECT_FALSE(shown->inUse);
  EXPECT_EQ(pool.inUseCount(), taken);
}

}  // namespace
}  // namespace quintaro::testing
