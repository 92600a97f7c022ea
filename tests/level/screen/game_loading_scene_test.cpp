/*
 * Checks the loading screen that stands between the map and a level: the curtain and tip it opens
 * with, the four sheets it loads, and the single start report before the game screen takes over.
 * The sheet test holds finished textures in the cache and releases them by hand, running frames
 * until the screen has counted each one. The imageName and plistName arrays share an index, which
 * ties a texture to its frames. Texture cache, frame cache and javaCalls outlive a single screen,
 * so the tests clear what an earlier level left there.
 */
#include "level/screen/game_loading_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "core/services/animation_pool.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/assets/asset_error.h"
#include "engine/assets/files.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/shown.h"
#include "level/screen/game_scene.h"
#include "level/screen/level_assets.h"
#include "level/support/level_test.h"
#include "support/scratch_folder.h"

namespace quintaro::testing {
namespace {

/// One frame of each sheet, to tell whose texture it was given.
constexpr std::array<std::string_view, 4> kFrameOfSheet{"GameTop.png", "LineBall1.png", "PopColor1.png",
                                                        "good.png"};

class GameLoadingSceneTest : public LevelTest {
 protected:
  // The returned layer belongs to the running scene, so the reference must not be used once the
  // game screen has replaced it.
  GameLoadingScene& load(int level) {
    engine::Ref<engine::Scene> built = GameLoadingScene::createSceneWithLevel(level);
    engine::Director::instance().replaceScene(built);
    frames(1);
    return dynamic_cast<GameLoadingScene&>(*built->children().front());
  }
  /// Runs frames until `done`, giving the loader thread time to decode; false after five seconds.
  template <class Done>
  bool framesUntil(Done done) {
    for (int n = 0; n < 1000; ++n) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      frames(1);
    }
    return false;
  }
  std::string screen() const { return engine::showing(*engine::Director::instance().runningScene()).screen; }
  // Matches the whole call text, so it counts starts of level 1 alone.
  size_t startsReported() const {
    return static_cast<size_t>(std::count(javaCalls.begin(), javaCalls.end(), "UMStartLevel(1)"));
  }
};

TEST_F(GameLoadingSceneTest, TheClosedCurtainOfTheChapterShowsTheTipThatClosedBefore) {
  struct Case {
    int level;
    const char* curtain;
    int frame;
    int tip;
  };
  for (Case c : {Case{40, "CSBs/loadingLayer.csb", 55, 2}, Case{41, "CSBs/loadingLayer_men.csb", 28, 0}}) {
    // The index has to be set before the scene is created, which is when the tip is chosen. No
    // frame runs afterwards, so the checks see the curtain exactly as it was built.
    AnimationPool::getInstance().loadingTipIndex = c.tip;
    engine::Ref<engine::Scene> built = GameLoadingScene::createSceneWithLevel(c.level);
    auto& loading = dynamic_cast<GameLoadingScene&>(*built->children().front());
    EXPECT_EQ(loading.curtain().file(), c.curtain) << c.level;
    EXPECT_EQ(loading.curtainTimeline().currentFrame(), c.frame) << c.level;
    EXPECT_FALSE(loading.curtainTimeline().isPlaying());
    EXPECT_EQ(loading.tipTimeline().currentFrame(), 20) << "the tip fully shown";
    const std::array<const char*, 3> tips{"jinglin", "huojian", "bianfu"};
    for (int tip = 0; tip < 3; ++tip) {
      EXPECT_EQ(loading.tipPanel().findByName(tips[static_cast<size_t>(tip)])->isVisible(), tip == c.tip)
          << c.level << " " << tips[static_cast<size_t>(tip)];
    }
    EXPECT_EQ(AnimationPool::getInstance().loadingTipIndex, c.tip) << "no tip is drawn again";
  }
}

TEST_F(GameLoadingSceneTest,
       SheetsArrivingOutOfOrderEachBringTheirOwnFramesAndTheStartIsReportedOnceBeforeTheLevel) {
  LevelSpec plan;
  plan.rows = {"1122"};
  play(plan);
  // Playing a level has already filled both caches. Without dropping the frames and the textures,
  // the screen would find every sheet present and nothing would arrive late.
  for (size_t i = 0; i < imageName.size(); ++i) {
    engine::SpriteFrameCache::instance().removeSpriteFrames(plistName[i]);
    engine::TextureCache::instance().remove(imageName[i]);
  }
  // The level just played may have left calls here, which would spoil the count and the check of
  // the first call.
  javaCalls.clear();
  engine::TextureCache::instance().setCompletion(engine::TextureCache::Completion::Held);

  GameLoadingScene& loading = load(1);
  frames(6);  // one request every 0.02 s
  EXPECT_EQ(loading.nextTexture, 4);
  // Together with the release of sheet 1 below, the sheets arrive in the order 2, 0, 3, 1. Keeping
  // one back shows that three sheets are not enough to start the level.
  for (int index : {2, 0, 3}) {
    // The count rises by one per sheet whatever its index, so each pass waits for a rise, not for
    // a fixed number.
    int before = loading.texturesLoaded;
    ASSERT_TRUE(engine::TextureCache::instance().release(imageName[static_cast<size_t>(index)]));
    ASSERT_TRUE(framesUntil([&] { return loading.texturesLoaded > before; })) << index;
    EXPECT_EQ(screen(), "GameLoadingScene");
    EXPECT_TRUE(engine::SpriteFrameCache::instance().hasSheet(plistName[static_cast<size_t>(index)]))
        << index;
  }
  EXPECT_EQ(loading.texturesLoaded, 3);
  EXPECT_EQ(startsReported(), 0u);
  ASSERT_TRUE(engine::TextureCache::instance().release(imageName[1]));
  ASSERT_TRUE(framesUntil([this] { return startsReported() > 0; }));
  frames(1);
  EXPECT_EQ(startsReported(), 1u);
  EXPECT_EQ(screen(), "GameScene");
  EXPECT_EQ(javaCalls.front(), "UMStartLevel(1)") << "reported before the game screen asks anything";
  // A mix-up of arrival order and index would show here: "LineBall1.png" must lie on the texture
  // of sheet 1, although that sheet came last.
  for (int index : {0, 1, 2, 3}) {
    auto frame = engine::SpriteFrameCache::instance().frame(kFrameOfSheet[static_cast<size_t>(index)]);
    ASSERT_TRUE(frame) << index;
    EXPECT_EQ(frame->texture, engine::TextureCache::instance().find(imageName[static_cast<size_t>(index)]))
        << index;
  }
  // Sixty more frames give a repeated report time to appear.
  frames(60);
  EXPECT_EQ(startsReported(), 1u);
}

TEST_F(GameLoadingSceneTest, ASheetThatCannotBeLoadedIsAnAssetErrorNamingItNotAWaitForEver) {
  const testing_support::ScratchFolder broken("broken-sheet");
  std::ofstream(broken / "CellSprite.png") << "not a picture";
  std::vector<std::string> roots = engine::files::roots();
  // The scratch folder goes first so that its file is found ahead of the real sheet.
  roots.insert(roots.begin(), broken.string());
  engine::files::setRoots(roots);
  // A cached texture would be used without opening the broken file.
  engine::TextureCache::instance().remove("CellSprite.png");

  load(1);
  try {
    // The error has to reach the caller of the frames, even though sheets are decoded on a loader
    // thread.
    frames(30);
    ADD_FAILURE() << "the screen waited";
  } catch (const engine::AssetError& error) {
    EXPECT_NE(std::string(error.what()).find("CellSprite.png"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace quintaro::testing
