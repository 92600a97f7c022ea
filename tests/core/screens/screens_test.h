/*
 * Gives the screen tests a controlled world: an empty save, recorded Java calls, a settable clock
 * and tiny assets. SetUp installs these into process-wide services and TearDown takes them out
 * again, so no state should be expected to last between tests. Derived fixtures call this SetUp
 * first and then add their own files.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/services/life_clock.h"
#include "core/services/life_system.h"
#include "core/support/effect_assets.h"
#include "engine/assets/files.h"
#include "engine/base/clock.h"
#include "engine/input/dispatcher.h"
#include "engine/java/bridge.h"
#include "engine/render/texture_cache.h"
#include "engine/store/store.h"
#include "sdk/sdk_util.h"
#include "support/java_recorder.h"

namespace quintaro::testing {

/// The start-up screens on small stand-ins for their assets, an empty save, a recorded Java side
/// and a wall clock that the test sets, in local time.
class ScreensTest : public EffectAssetsTest {
 protected:
  void SetUp() override {
    EffectAssetsTest::SetUp();
    engine::Store::install(engine::Store::open("").store);
    engine::input::Dispatcher::instance().reset();
    // The recorder reports into javaCalls, so TearDown has to uninstall it before that member is
    // destroyed.
    engine::java::install(std::make_unique<engine::testing::JavaRecorder>(javaCalls));
    setLocal(2026, 6, 15);
    // The clock reads micros_ at each call, so setLocal and advanceDays take effect at once. The
    // lambda captures this fixture and must not outlive it.
    engine::clock::setSource([this] { return micros_; });
    // The LifeSystem instance outlives a test; assigning through the base resets its LifeClock
    // part only.
    static_cast<LifeClock&>(*LifeSystem::getInstance()) = LifeClock{};
    // The recorded Java side reports an update; its prompt has its own tests, so here it is taken
    // as shown earlier in the run.
    SDKUtil::getInstance().updatePromptPending = false;

    // writePicture finds the asset folder through this sheet, so it has to be loaded before the
    // first picture is written.
    loadSheet("ui/ui.plist", {"ui/button.png"});
    write("CSBs/Guochangyindao.csb", R"({"length": 20, "root": {"size": [800, 1280], "children": [
      {"name": "Panel_1", "type": "panel", "size": [800, 1280], "children": [
        {"name": "jinglin"}, {"name": "huojian"}, {"name": "bianfu"}]}]}})");
    write("CSBs/loadingLayer.csb", R"({"length": 80, "root": {"name": "trees"}})");
    write("CSBs/loadingLayer_men.csb", R"({"length": 87, "root": {"name": "doors"}})");
    write("CSBs/MainScene.csb", R"({"length": 610, "root": {"size": [800, 1280], "children": [
      {"name": "Panel_1", "type": "panel", "size": [800, 1280], "children": [
        {"name": "MainBG_1"},
        {"name": "Button_1", "type": "button", "normal": "ui/button.png", "size": [200, 100],
         "position": [400, 300]}]}]}})");
  }
  void TearDown() override {
    engine::TextureCache::instance().clear();
    engine::TextureCache::instance().setCompletion(engine::TextureCache::Completion::AsDecoded);
    engine::java::install(nullptr);
    engine::clock::setSource({});
    engine::input::Dispatcher::instance().reset();
    engine::Store::install(nullptr);
    EffectAssetsTest::TearDown();
  }

  // Takes the month from 1 to 12 and sets noon. With noon, adding whole days of 24 hours stays on
  // the intended date even if daylight saving shifts the hour. The -1 lets mktime work out whether
  // daylight saving applies.
  void setLocal(int year, int month, int day) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    micros_ = static_cast<int64_t>(std::mktime(&local)) * 1'000'000;
  }
  // Widened before multiplying, since a single day is 86,400,000,000 microseconds and overflows 32
  // bits.
  void advanceDays(int days) { micros_ += int64_t{days} * 86'400 * 1'000'000; }
  int64_t nowSeconds() const { return micros_ / 1'000'000; }

  /// A white picture of 4 x 4 pixels in the asset folder.
  void writePicture(const std::string& path) {
    std::filesystem::path full = engine::files::resolve("ui/ui.plist").value();
    // Going up twice drops the file name and the ui folder, which leaves the asset folder.
    full = full.parent_path().parent_path() / path;
    std::filesystem::create_directories(full.parent_path());
    std::vector<uint8_t> rgba(std::size_t{4} * 4 * 4, 255);
    // The surface uses the pixels in rgba without copying them, so it is freed before the vector
    // goes. The pitch of 16 is 4 pixels of 4 bytes.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), 4, 4, 32, 16, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(surface, full.string().c_str());
    SDL_FreeSurface(surface);
  }

  // Press and release come without a frame between them.
  void tap(engine::Vec2 at) {
    engine::input::Dispatcher::instance().touchDown(at);
    engine::input::Dispatcher::instance().touchUp(at);
  }
  void releaseKey(engine::input::Key key) {
    engine::input::Dispatcher::instance().keyPressed(key);
    engine::input::Dispatcher::instance().keyReleased(key);
  }

  std::vector<std::string> javaCalls;

 private:
  int64_t micros_ = 0;
};

}  // namespace quintaro::testing
