/*
 * Gives the tests of the level's screens a running scene and helpers to write asset files, tap the
 * screen and count Java calls. SetUp gives the engine's shared services test data and TearDown
 * clears them again, since they outlive a single test. Derived fixtures run this SetUp first and
 * then write their own files, which are found before the baked ones. Taps go through the input
 * dispatcher, and their effects are read back from the shared services or from the recorded calls.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "engine/animation/armature.h"
#include "engine/animation/layout.h"
#include "engine/assets/files.h"
#include "engine/input/dispatcher.h"
#include "engine/java/bridge.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/store/store.h"
#include "sdk/sdk_util.h"
#include "support/java_recorder.h"
#include "support/scene_test.h"
#include "support/scratch_folder.h"

namespace quintaro::testing {

/// A running scene on the baked assets, with a private folder searched before them for files a
/// test writes itself; an empty save, a recorded Java side and fresh hand-over fields.
class LevelScreenTest : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::files::setRoots({root_.string(), QUINTARO_ASSETS_DIR});
    // Layouts and sprite frames are cached for the whole process; without these clears a test
    // could get the art an earlier one loaded instead of the file it writes itself.
    engine::layouts::clearCache();
    engine::SpriteFrameCache::instance().clear();
    engine::Store::install(engine::Store::open("").store);
    engine::input::Dispatcher::instance().reset();
    engine::java::install(std::make_unique<engine::testing::JavaRecorder>(javaCalls));
    CommonTool::getInstance()->preLevelPropSelected = {};
    AnimationPool::getInstance().videoStartBonus = false;
    SDKUtil::getInstance().videoRequester = 0;
  }
  void TearDown() override {
    engine::TextureCache::instance().clear();
    engine::TextureCache::instance().setCompletion(engine::TextureCache::Completion::AsDecoded);
    engine::Director::instance().reset();
    // The recorder fills this fixture's call list, so it is taken out of the bridge while that
    // list still exists.
    engine::java::install(nullptr);
    engine::input::Dispatcher::instance().reset();
    engine::Store::install(nullptr);
    engine::SpriteFrameCache::instance().clear();
    SceneTest::TearDown();
  }

  void write(const std::string& path, std::string_view text) {
    std::filesystem::path full = root_ / path;
    std::filesystem::create_directories(full.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // test goes on.
    std::ofstream(full) << text;
  }

  /// A white picture of `width` x `height` pixels in the private folder.
  void writePicture(const std::string& path, int width, int height) {
    std::filesystem::path full = root_ / path;
    std::filesystem::create_directories(full.parent_path());
    std::vector<uint8_t> rgba(static_cast<size_t>(width * height * 4), 255);
    // The surface borrows the pixel buffer and does not copy it, so the vector must live until the
    // surface is freed. A 200 x 80 picture takes 64,000 bytes in rows of 800.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(surface, full.string().c_str());
    SDL_FreeSurface(surface);
  }

  void tap(engine::Vec2 at) {
    engine::input::Dispatcher::instance().touchDown(at);
    engine::input::Dispatcher::instance().touchUp(at);
  }

  /// The recorded Java calls whose text starts with `prefix`.
  size_t callsStartingWith(std::string_view prefix) const {
    size_t n = 0;
    for (const std::string& call : javaCalls) n += call.starts_with(prefix) ? 1 : 0;
    return n;
  }

  std::vector<std::string> javaCalls;

 private:
  testing_support::ScratchFolder root_{"level-screen"};
};

}  // namespace quintaro::testing
