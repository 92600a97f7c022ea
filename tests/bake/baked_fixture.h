#pragma once

#include <string>
#include <vector>

#include "engine/animation/armature.h"
#include "engine/animation/layout.h"
#include "engine/assets/files.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/particle_config.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "support/scene_test.h"

namespace engine::testing {

/// A running scene that reads from the baked asset folder in place of the usual roots, and leaves
/// every cache it may have filled empty again, so that one test's loads never stand in for another's.
class BakedTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    savedRoots_ = files::roots();
    files::setRoots({QUINTARO_ASSETS_DIR});
  }
  // Users of a cache go before what they hold: armatures and layouts before their rigs and frames,
  // frames and fonts before their textures.
  void TearDown() override {
    armatures::clear();
    rigs::clearCache();
    layouts::clearCache();
    ParticleConfig::clearCache();
    BitmapFont::clearCache();
    SpriteFrameCache::instance().clear();
    TextureCache::instance().clear();
    files::setRoots(savedRoots_);
    SceneTest::TearDown();
  }

  /// Adds an armature as the game does, by its base path: the sheet and picture `base` + "0.plist"
  /// and "0.png", and the rig `base` + ".ExportJson".
  static void addArmature(const std::string& base) {
    armatures::addFile(base + "0.png", base + "0.plist", base + ".ExportJson");
  }

 private:
  std::vector<std::string> savedRoots_;
};

}  // namespace engine::testing
