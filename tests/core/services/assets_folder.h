#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>  // NOLINT(modernize-deprecated-headers): mkdtemp is POSIX's, declared here

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/files.h"
#include "engine/base/log.h"

namespace quintaro::testing {

/// A fresh asset folder for each test, with the log's error lines collected.
class AssetsFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "core-assets-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    engine::files::setRoots({folder.string()});
    engine::log::setSink([this](engine::log::Level level, std::string_view line) {
      if (level == engine::log::Level::Error) errors += std::string(line) + "\n";
    });
  }
  void TearDown() override {
    engine::log::setSink({});
    engine::files::setRoots({});
    std::filesystem::remove_all(folder);
  }

  void write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((folder / path).parent_path());
    std::ofstream(folder / path) << text;
  }

  std::filesystem::path folder;
  std::string errors;
};

}  // namespace quintaro::testing
