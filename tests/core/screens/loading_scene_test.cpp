/*
 * Runs the preloader from its first texture to the title screen on small generated assets. Texture
 * completions are held and released by hand, which lets the steps be counted stage by stage:
 * textures, armatures, map buttons, then pooled effects. A second case removes one texture and
 * expects the failure to surface from the frame loop as an exception.
 */
#include "core/screens/loading_scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "core/map/buttons/levels_button.h"
#include "core/screens/main_scene.h"
#include "core/screens/screens_test.h"
#include "core/services/animation_pool.h"
#include "engine/animation/armature.h"
#include "engine/animation/layout.h"
#include "engine/assets/asset_error.h"
#include "engine/render/label.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/shown.h"

namespace quintaro::testing {
namespace {

using engine::TextureCache;

class LoadingSceneTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    for (std::string_view texture : kStartupTextures) writePicture(std::string(texture));
    // Only the percent sign and the digit 0 get glyphs; the checks read the label's text, not its
    // drawing.
    write("fonts/loading.fnt",
          "font 1\npicture loading_font.png\nline-height 20\nbaseline 16\n"
          "glyph U+0025 0 0 4 4 0 0 4\nglyph U+0030 0 0 4 4 0 0 4\n");
    writePicture("fonts/loading_font.png");
    writePicture("face.png");
    write("CSBs/LevelButton_125.csb",
          R"({"root": {"children": [{"name": "Button_40", "type": "button", "normal": "face.png"}]}})");
    // Each start-up armature needs both a sheet and a rig under its own base name.
    for (std::string_view armature : kStartupArmatures) {
      std::string base(armature);
      loadSheet(base + "0.plist", {"fx/dot.png"});
      write(base + ".ExportJson", kRig);
    }
  }

  // Returns the LoadingScene layer, which is the first child of the scene that createScene builds.
  // The one frame lets the director switch to it.
  engine::Ref<LoadingScene> showPreloader() {
    auto built = LoadingScene::createScene();
    engine::Director::instance().replaceScene(built);
    frames(1);
    return std::dynamic_pointer_cast<LoadingScene>(built->children().front());
  }
  /// Held loads complete on the first frame after their decode, which runs on the loader thread.
  void framesUntil(const std::function<bool()>& done) {
    // The limit of 1000 rounds ends the wait when a load never completes; the caller's next
    // assertion then reports it. The sleep gives the loader thread time to decode.
    for (int i = 0; i < 1000 && !done(); ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  static std::string screen() { return engine::showing(*engine::Director::instance().runningScene()).screen; }
};

TEST_F(LoadingSceneTest, CountsEveryStageAndShowsOneHundredPercentAtTheLastEffectThenTheTitle) {
  TextureCache::instance().setCompletion(TextureCache::Completion::Held);
  // The pool is shared by the whole process, so earlier tests may have left effects in it; the new
  // ones are counted from here.
  size_t poolBefore = AnimationPool::getInstance().effectPool().size();
  auto preloader = showPreloader();
  EXPECT_TRUE(engine::Store::current().getBool("loadGame", false));
  EXPECT_EQ(screen(), "LoadingScene");

  // Textures that complete out of order count once each; the armatures wait for the last. The
  // logo is on screen already, so its load completes at once.
  frames(20);
  // Runs from the last texture down to index 1. The test compares before it decrements, so index 0
  // is never released here and keeps the texture stage open.
  for (size_t i = kStartupTextures.size(); i-- > 1;) {
    if (TextureCache::instance().find(kStartupTextures[i])) continue;
    ASSERT_TRUE(TextureCache::instance().release(kStartupTextures[i])) << kStartupTextures[i];
  }
  framesUntil([&] { return preloader->stepsDone() == 16; });
  // Five more frames would expose a step counted twice or an armature loaded too early.
  frames(5);
  EXPECT_EQ(preloader->stepsDone(), 16);
  EXPECT_FALSE(engine::armatures::has("jiangli"));
  TextureCache::instance().release(kStartupTextures[0]);
  framesUntil([&] { return preloader->stepsDone() > 16; });
  frames(1);
  EXPECT_TRUE(engine::armatures::has("jiangli"));

  std::string lastLabel;
  std::string labelBeforeLast;
  std::string firstButtonLabel;
  while (preloader->stepsDone() < kStartupSteps) {
    ASSERT_EQ(screen(), "LoadingScene") << preloader->stepsDone();
    // Saved before the frame overwrites it, so that after the loop the last two labels can be
    // compared.
    labelBeforeLast = lastLabel;
    frames(1);
    lastLabel = preloader->percentLabel().string();
    // The shown 90 / 289 is 31.1%, while 89 / 289 would be 30.8% and read 30% when cut to a whole
    // number.
    if (preloader->stepsDone() == 89) firstButtonLabel = lastLabel;
  }
  // The button stage counts one ahead: its first button shows 90 of the 289 steps.
  EXPECT_EQ(firstButtonLabel, "31%");
  EXPECT_EQ(lastLabel, "100%");
  // One step short is 288 / 289 = 99.65%, so the label cuts the fraction off; rounding would show
  // 100% too early.
  EXPECT_EQ(labelBeforeLast, "99%");
  EXPECT_EQ(screen(), "LoadingScene") << "the title comes on the next 0.02 s tick";

  // The world map's pool: every button made, held by the pool alone, in the plain look.
  for (const auto& button : map::Levels::levelsArr) {
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parent(), nullptr);
    EXPECT_EQ(button->layoutNode()->file(), "CSBs/LevelButton_125.csb");
  }

  const auto& pool = AnimationPool::getInstance().effectPool();
  ASSERT_EQ(pool.size(), poolBefore + kStartupEffects);
  for (int step = 0; step < kStartupEffects; ++step) {
    const Animations& effect = *pool[poolBefore + step];
    EXPECT_EQ(effect.effectKind, startupEffectKind(step)) << step;
    EXPECT_FALSE(effect.inUse) << step;
  }
  // The loop above takes its expected kinds from startupEffectKind itself and would agree with a
  // wrong table. These fixed values pin the table down, with the pairs 94 and 95, and 119 and 120,
  // on either side of a change of kind.
  EXPECT_EQ(startupEffectKind(0), EFF_FIREWORK);
  EXPECT_EQ(startupEffectKind(20), EFF_POP);
  EXPECT_EQ(startupEffectKind(80), EFF_BIRD_STARS);
  EXPECT_EQ(startupEffectKind(94), EFF_BIRD_1);
  EXPECT_EQ(startupEffectKind(95), EFF_BIRD_2);
  EXPECT_EQ(startupEffectKind(119), EFF_BIRD_6);
  EXPECT_EQ(startupEffectKind(120), EFF_SUPER_BOMB);

  frames(3);
  EXPECT_EQ(screen(), "MainScene");
}

TEST_F(LoadingSceneTest, AStartUpTextureThatCannotLoadIsAnAssetErrorNamingIt) {
  // Removed before the preloader starts, since SetUp has already written the picture.
  std::filesystem::remove(engine::files::resolve("gameWord.png").value());
  showPreloader();
  try {
    frames(30);
    // Reached only when 30 frames pass without an exception.
    ADD_FAILURE() << "the preloader waited on a missing texture";
  } catch (const engine::AssetError& e) {
    EXPECT_NE(e.file().find("gameWord.png"), std::string::npos) << e.file();
  }
}

}  // namespace
}  // namespace quintaro::testing
