/*
 * Checks the game screen as a level builds it, the backdrops kept in the texture cache from one
 * level to the next, and what is left in the shared pool after leaving. Each test plays a small
 * one-row level and then inspects the tree through the screen that AnimationPool has registered.
 * Changing the level number alone is enough to change the backdrop.
 */
#include "level/screen/game_scene.h"

#include <gtest/gtest.h>

#include "core/services/animation_pool.h"
#include "engine/physics/physics_world.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "level/board/bubble_clear.h"
#include "level/support/level_test.h"

namespace quintaro::testing {
namespace {

class GameSceneTest : public LevelTest {
 protected:
  // Works only while a level is on screen: once it is left the registered pointer expires and
  // there is nothing to dereference.
  GameScene& screen() const { return *AnimationPool::getInstance().liveGameScene.lock(); }
};

TEST_F(GameSceneTest, TheScreenHoldsTheBackdropTheOverlayAndTheBoardAndIsTheLevelsPopupRoot) {
  LevelSpec plan;
  plan.rows = {"112233"};
  plan.level = 41;
  play(plan);
  GameScene& game = screen();
  EXPECT_EQ(game.level, 41);
  ASSERT_TRUE(engine::Director::instance().runningScene()->physicsWorld());
  EXPECT_EQ(engine::Director::instance().runningScene()->physicsWorld()->gravity(), (engine::Vec2{0, -980}));
  EXPECT_EQ(AnimationPool::getInstance().liveGameContentLayer.lock().get(), &game.contentLayer());
  EXPECT_EQ(game.contentLayer().parent(), &game);

  engine::Sprite& background = game.background();
  EXPECT_EQ(background.spriteFrame()->texture->path(), "BG/BG2.png");
  // The scale follows from the picture's own width, so that any backdrop fills the 800 units
  // across.
  EXPECT_FLOAT_EQ(background.contentSize().width * background.scaleX(), 800);
  EXPECT_EQ(background.anchor(), (engine::Vec2{0, 0}));
  EXPECT_FALSE(game.comboOverlay->isVisible());
  EXPECT_EQ(game.comboOverlay->localZOrder(), 1);
  EXPECT_EQ(game.comboParticles->parent(), static_cast<engine::Node*>(game.comboOverlay.get()));
  EXPECT_EQ(game.board().parent(), &game.contentLayer());
  EXPECT_EQ(game.board().localZOrder(), 100);
}

TEST_F(GameSceneTest, ALevelLetsTheCacheGoOfTheOtherChaptersBackdrops) {
  engine::TextureCache& cache = engine::TextureCache::instance();
  LevelSpec plan;
  plan.rows = {"112233"};
  // These are the first levels of chapters 0, 1 and 2, with backdrops 1, 2 and 3, so only the last
  // should remain cached.
  for (int level : {1, 41, 81}) {
    plan.level = level;
    play(plan);
  }
  EXPECT_FALSE(cache.find("BG/BG1.png"));
  EXPECT_FALSE(cache.find("BG/BG2.png"));
  EXPECT_TRUE(cache.find("BG/BG3.png"));
  plan.level = 321;  // the second chapter's backdrop again
  play(plan);
  EXPECT_TRUE(cache.find("BG/BG2.png"));
  EXPECT_FALSE(cache.find("BG/BG3.png"));
  EXPECT_EQ(screen().background().spriteFrame()->texture->path(), "BG/BG2.png");
}

TEST_F(GameSceneTest, LeavingALevelFreesEveryPooledEffectAndClearsTheRegistry) {
  LevelSpec plan;
  plan.rows = {"112233"};
  play(plan);
  AnimationPool& pool = AnimationPool::getInstance();
  // The test keeps its own reference to the effect after the level is gone. The count can
  // therefore fall to 0 only because leaving returns the effect, not because the effect is
  // destroyed.
  engine::Ref<Animations> left = pool.getAnAnimations(EFF_POP);
  screen().addChild(left);
  EXPECT_GT(pool.inUseCount(), 0u);

  engine::Director::instance().replaceScene(engine::Scene::create());
  frames(1);
  EXPECT_EQ(pool.inUseCount(), 0u);
  EXPECT_TRUE(pool.liveGameScene.expired());
  EXPECT_TRUE(pool.liveGameContentLayer.expired());
}

}  // namespace
}  // namespace quintaro::testing
