#include "core/services/animation_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/support/effect_assets.h"
#include "engine/animation/armature.h"
#include "engine/animation/skeleton.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace quintaro::testing {
namespace {

class AnimationPoolTest : public EffectAssetsTest {
 protected:
  void SetUp() override {
    EffectAssetsTest::SetUp();
    engine::log::setSink([this](engine::log::Level, std::string_view line) { logged.emplace_back(line); });
    // The pool lives for the process: what earlier tests left in it is taken, so that each test
    // starts with no free node.
    for (const auto& effect : pool.effectPool()) effect->inUse = true;
  }
  void TearDown() override {
    engine::log::setSink({});
    pool.freeAllEffects();
    EffectAssetsTest::TearDown();
  }

  AnimationPool& pool = AnimationPool::getInstance();
  std::vector<std::string> logged;
};

TEST_F(AnimationPoolTest, TakingWhenNoneIsFreeLogsOnceAndAddsOneAlreadyTaken) {
  size_t before = pool.effectPool().size();
  engine::Ref<Animations> first = pool.getAnAnimations(EFF_POP);
  EXPECT_TRUE(first->inUse);
  EXPECT_EQ(first->effectKind, EFF_POP);
  EXPECT_EQ(pool.effectPool().size(), before + 1);
  EXPECT_EQ(pool.effectPool().back(), first);
  EXPECT_EQ(logged.size(), 1u);

  engine::Ref<Animations> second = pool.getAnAnimations(EFF_POP);
  EXPECT_NE(second, first);
  EXPECT_EQ(pool.effectPool().size(), before + 2);
  EXPECT_EQ(logged.size(), 2u);

  // A free node of the kind is taken in pool order, and a node of another kind is never taken.
  pool.loadAnAnimates(EFF_BOMB);
  first->inUse = false;
  second->inUse = false;
  EXPECT_EQ(pool.getAnAnimations(EFF_POP), first);
  EXPECT_EQ(pool.getAnAnimations(EFF_POP), second);
  EXPECT_FALSE(pool.effectPool().back()->inUse);
  EXPECT_EQ(pool.effectPool().size(), before + 3);
  EXPECT_EQ(logged.size(), 2u);
}

TEST_F(AnimationPoolTest, PooledNodesOutliveTheirScreenAndAreAllFreeOnceTheGameScreenGoes) {
  auto screen = engine::Node::create();
  scene->addChild(screen);
  std::vector<engine::Ref<Animations>> shown;
  for (GAME_EFF_TYPE kind : {EFF_POP, EFF_BIRD_3, EFF_FIREWORK, EFF_NONE}) {
    shown.push_back(pool.getAnAnimations(kind));
    screen->addChild(shown.back());
  }
  engine::Weak<Animations> none = shown.back();
  shown.clear();
  screen.reset();
  engine::Director::instance().replaceScene(engine::Scene::create());
  frames(2);
  scene.reset();                 // the last handle to the old scene
  ASSERT_FALSE(none.expired());  // even a kind with no content of its own

  pool.freeAllEffects();
  EXPECT_EQ(pool.inUseCount(), 0u);
  for (const auto& effect : pool.effectPool()) EXPECT_EQ(effect->parent(), nullptr);
}

TEST_F(AnimationPoolTest, IdleAndFlyPlayOnlyWhereTheKindHasThem) {
  engine::Ref<Animations> pop = Animations::createWithType(EFF_POP);
  engine::Ref<Animations> bird = Animations::createWithType(EFF_BIRD_1);
  pop->playWait();
  bird->playWait();
  pop->playFly();
  EXPECT_FALSE(pop->popArmature->isPlaying());
  EXPECT_EQ(bird->birdSkeleton->currentAnimation(0), nullptr);

  engine::Ref<Animations> spider = Animations::createWithType(EFF_SPIDER);
  spider->playFly();
  EXPECT_FALSE(spider->armature->isPlaying());

  engine::Ref<Animations> spirit = Animations::createWithType(EFF_SPIRIT);
  EXPECT_FALSE(spirit->mainParticles->isVisible());
  spirit->playFly();
  EXPECT_EQ(spirit->armature->currentIndex(), 3);
  EXPECT_TRUE(spirit->mainParticles->isVisible());

  // The lock plays the animation it is told, for a play and an idle alike.
  engine::Ref<Animations> lock = Animations::createWithType(EFF_LOCK);
  for (int index : {1, 3}) {
    lock->playAction(index);
    EXPECT_EQ(lock->armature->currentIndex(), index);
    lock->playWait(index + 1);
    EXPECT_EQ(lock->armature->currentIndex(), index + 1);
  }

  // The idle of the spider draws one of its first two animations from the shared generator.
  std::vector<int> drawn;
  engine::random::seed(7);
  for (int i = 0; i < 20; ++i) {
    spider->playWait();
    drawn.push_back(spider->armature->currentIndex());
  }
  EXPECT_NE(std::count(drawn.begin(), drawn.end(), 0), 0);
  EXPECT_NE(std::count(drawn.begin(), drawn.end(), 1), 0);
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 0) + std::count(drawn.begin(), drawn.end(), 1), 20);
}

TEST_F(AnimationPoolTest, EveryKindBuildsItsPartsAsChildrenSizedByTheBubble) {
  for (int kind = EFF_POP; kind <= EFF_LOCK; ++kind) {
    engine::Ref<Animations> effect = Animations::createWithType(static_cast<GAME_EFF_TYPE>(kind));
    EXPECT_EQ(effect->children().empty(), kind == EFF_NONE) << kind;
    effect->playAction();
    effect->playWait();
  }
  float d = 800.0f / 12;
  engine::Ref<Animations> ice = Animations::createWithType(EFF_ICE);
  float s = d / 50 * 2.2f;
  EXPECT_FLOAT_EQ(ice->armature->scale(), s);
  EXPECT_FLOAT_EQ(ice->armature->positionX(), -0.3f * s);
  EXPECT_FLOAT_EQ(ice->armature->positionY(), 0.65f * s);
  EXPECT_EQ(ice->armature->localZOrder(), 111);

  // The firework's blast and sparks wait hidden until it bursts; its trail stays as the finale left it.
  engine::Ref<Animations> firework = Animations::createWithType(EFF_FIREWORK);
  EXPECT_FALSE(firework->blastArmature->isVisible());
  firework->playAction();
  EXPECT_TRUE(firework->blastArmature->isVisible());
  EXPECT_TRUE(firework->extraParticles->isVisible());
  EXPECT_FALSE(firework->mainParticles->isVisible());

  auto wide = engine::Node::create();
  wide->setContentSize({100, 40});
  AnimationPool::sizeCircleTo(*wide);
  EXPECT_NEAR(wide->scale(), 2.0f / 3, 1e-5);
}

}  // namespace
}  // namespace quintaro::testing
