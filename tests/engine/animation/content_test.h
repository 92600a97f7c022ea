#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/animation/armature.h"
#include "engine/animation/layout.h"
#include "engine/assets/files.h"
#include "support/scene_test.h"

namespace engine::testing {

/// A running scene plus a private asset folder that the tests write layout and rig files into;
/// the caches start empty.
class ContentTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    root_ = std::filesystem::temp_directory_path() /
            ("anim_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    files::setRoots({root_.string()});
    layouts::clearCache();
    rigs::clearCache();
    armatures::clear();
  }
  void TearDown() override {
    std::filesystem::remove_all(root_);
    SceneTest::TearDown();
  }

  void write(const std::string& path, std::string_view text) {
    std::filesystem::path full = root_ / path;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full) << text;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace engine::testing
