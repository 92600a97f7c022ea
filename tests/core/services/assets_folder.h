/*
 * Points the engine's file lookup at a scratch folder and gathers the log's error lines in a
 * string, so that a test can write its own assets, load them and check what was logged.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "support/scratch_folder.h"

namespace quintaro::testing {

/// A fresh asset folder for each test, with the log's error lines collected.
class AssetsFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::files::setRoots({folder.string()});
    engine::log::setSink([this](engine::log::Level level, std::string_view line) {
      if (level == engine::log::Level::Error) errors += std::string(line) + "\n";
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it must be gone before the fixture is.
    engine::log::setSink({});
    engine::files::setRoots({});
  }

  void write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((folder / path).parent_path());
    std::ofstream(folder / path) << text;
  }

  testing_support::ScratchFolder folder{"core-assets"};
  std::string errors;
};

}  // namespace quintaro::testing
