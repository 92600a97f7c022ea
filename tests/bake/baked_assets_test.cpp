// Every sheet and bitmap font the bake made loads through the game's own loaders, picture and all.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bake/baked_fixture.h"
#include "engine/assets/asset_error.h"
#include "engine/assets/plist.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/sprite_frame_cache.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The baked files with that extension, relative to the asset root, in a fixed order.
std::vector<std::string> baked(const std::string& extension) {
  std::vector<std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(QUINTARO_ASSETS_DIR)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) {
      out.push_back(fs::relative(entry.path(), QUINTARO_ASSETS_DIR).generic_string());
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

using BakedAssetsTest = testing::BakedTest;

TEST_F(BakedAssetsTest, EveryBitmapFontLoadsWithItsPicture) {
  std::vector<std::string> fonts = baked(".fnt");
  ASSERT_FALSE(fonts.empty()) << "no font is baked into " << QUINTARO_ASSETS_DIR;
  for (const std::string& path : fonts) {
    SCOPED_TRACE(path);
    try {
      Ref<BitmapFont> font = BitmapFont::load(path);
      EXPECT_GT(font->lineHeight(), 0);
      EXPECT_NE(font->glyph(U'0'), nullptr) << "every font of ours sets numbers";
    } catch (const AssetError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

TEST_F(BakedAssetsTest, EverySheetLoadsWithItsTextureAndFindsItsFrames) {
  int sheets = 0;
  for (const std::string& path : baked(".plist")) {
    SCOPED_TRACE(path);
    Value listed = plist::read(path);
    if (!listed.contains("frames")) continue;  // a table or a particle file, not a sheet
    ++sheets;
    try {
      SpriteFrameCache::instance().addSpriteFrames(path);
    } catch (const AssetError& error) {
      ADD_FAILURE() << error.what();
      continue;
    }
    for (const auto& [name, frame] : listed["frames"].asMap()) {
      EXPECT_NE(SpriteFrameCache::instance().frame(name), nullptr) << name;
    }
  }
  EXPECT_GT(sheets, 0) << "no sheet is baked into " << QUINTARO_ASSETS_DIR;
}

}  // namespace
}  // namespace engine
