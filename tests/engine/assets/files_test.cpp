/*
 * Fills temporary folders with small files, makes them the asset roots and checks which file a
 * relative name leads to. Names that lead nowhere give an empty result instead of an exception.
 */
#include "engine/assets/files.h"

#include <gtest/gtest.h>

#include "engine/assets/temp_assets.h"

namespace engine {
namespace {

TEST(Files, SearchPathsComeBeforeTheRootsInOrder) {
  testing::TempAssets first;
  testing::TempAssets second;
  files::setRoots({first.path(""), second.path("")});
  first.write("a.txt", "first root");
  second.write("b.txt", "second root");
  second.write("Sounds/a.txt", "second root, sounds");
  first.write("Sounds/c.txt", "first root, sounds");

  EXPECT_EQ(files::readText("a.txt"), "first root");
  EXPECT_EQ(files::readText("b.txt"), "second root");
  files::addSearchPath("Sounds");
  files::addSearchPath("Sounds");  // once is enough
  // The search path is tried under every root before the bare roots, so Sounds/a.txt in the second
  // root beats a.txt in the first.
  EXPECT_EQ(files::readText("a.txt"), "second root, sounds");
  EXPECT_EQ(files::readText("c.txt"), "first root, sounds");
  EXPECT_EQ(files::readText("Sounds/c.txt"), "first root, sounds");

  EXPECT_EQ(files::resolve(first.path("a.txt")), first.path("a.txt"));  // absolute, as it stands
  EXPECT_FALSE(files::resolve("missing.txt"));
  EXPECT_FALSE(files::readBytes("missing.txt"));
  EXPECT_FALSE(files::exists("Sounds"));  // a folder is no file
  EXPECT_FALSE(files::exists(""));
}

// Detours through "." and ".." are folded away before the result is returned, so the same file is
// not known under two paths.
TEST(Files, OneFileHasOneFullPathHoweverItIsNamed) {
  testing::TempAssets assets;
  files::setRoots({assets.path("")});
  assets.write("Cells.png", "cells");
  assets.write("Animations/bird/skeleton.atlas", "atlas");
  ASSERT_TRUE(files::resolve("Cells.png"));
  EXPECT_EQ(files::resolve("Animations/bird/../../Cells.png"), files::resolve("Cells.png"));
  EXPECT_EQ(files::resolve("./Cells.png"), files::resolve("Cells.png"));
  EXPECT_FALSE(files::resolve("Animations/../../Cells.png"));  // above the root
}

TEST(Files, ReadsBytesWhole) {
  testing::TempAssets assets;
  // The length is given because the text starts with a zero byte, where a plain C string would
  // end.
  assets.write("bin/data", std::string("\0\1\2\xff", 4));
  EXPECT_EQ(files::readBytes("bin/data"), (std::vector<uint8_t>{0, 1, 2, 255}));
}

// A directory can be put straight in front of a file name. With no slash in the path the result is
// empty, which keeps the name relative.
TEST(Files, DirectoryOfKeepsTheSlash) {
  EXPECT_EQ(files::directoryOf("a/b/c.png"), "a/b/");
  EXPECT_EQ(files::directoryOf("c.png"), "");
  EXPECT_EQ(files::directoryOf("/c.png"), "/");
}

}  // namespace
}  // namespace engine
