#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/armature.h"
#include "engine/animation/layout.h"
#include "engine/assets/files.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "support/scene_test.h"
#include "support/scratch_folder.h"

namespace engine::testing {

/// A running scene plus a private asset folder that the tests write layout and rig files into;
/// the caches start empty.
class ContentTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    files::setRoots({root_.string()});
    layouts::clearCache();
    rigs::clearCache();
    armatures::clear();
    SpriteFrameCache::instance().clear();
  }
  void TearDown() override {
    SpriteFrameCache::instance().clear();
    SceneTest::TearDown();
  }

  /// Writes a sheet of 8x8 frames with those names and loads it with a picture made here, so that
  /// nothing needs decoding.
  void loadSheet(const std::string& path, const std::vector<std::string>& frameNames) {
    std::string entries;
    for (const std::string& name : frameNames) {
      entries += "<key>" + name +
                 "</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
                 "<key>width</key><integer>8</integer><key>height</key><integer>8</integer></dict>";
    }
    write(path,
          R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key><dict>)" +
              entries + "</dict></dict></plist>");
    auto texture = make<Texture>(path + ".png", 8, 8, std::vector<uint8_t>(std::size_t{8} * 8 * 4, 255));
    SpriteFrameCache::instance().addSpriteFrames(path, texture);
  }

  void write(const std::string& path, std::string_view text) {
    std::filesystem::path full = root_ / path;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full) << text;
  }

 private:
  testing_support::ScratchFolder root_{"anim"};
};

}  // namespace engine::testing
