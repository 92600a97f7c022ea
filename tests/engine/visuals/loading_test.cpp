/*
 * Loads bitmap fonts and particle configs from temporary asset files, together with the pictures
 * they name, and checks which file an error blames when a part is absent or broken. Each test
 * writes its own files first and then loads by path. Fonts, configs and textures are cached beyond
 * a single test, so the fixture empties all three caches afterwards.
 */
#include <gtest/gtest.h>

#include "engine/assets/asset_error.h"
#include "engine/assets/temp_assets.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/label.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

constexpr std::string_view kFont = R"(font 1
picture digits.png
line-height 20
glyph U+0031 0 0 10 16 0 2 12
glyph U+0032 10 0 10 16 0 2 12
)";

constexpr std::string_view kParticles = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>texture</key><string>%s</string>
  <key>maxParticles</key><integer>10</integer>
  <key>life</key><real>1</real>
</dict></plist>)";

std::string particles(std::string_view texture) {
  std::string text(kParticles);
  // Fills the one "%s" in the template; without that marker find() gives npos and replace() throws
  // std::out_of_range.
  return text.replace(text.find("%s"), 2, texture);
}

/// The file an asset error names, or "" when loading succeeded.
template <class Load>
std::string failingFile(Load load) {
  // Only AssetError is turned into a file name; another exception type escapes and fails the
  // calling test.
  try {
    load();
  } catch (const AssetError& e) {
    return e.file();
  }
  return "";
}

class VisualAssetsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    BitmapFont::clearCache();
    ParticleConfig::clearCache();
    TextureCache::instance().clear();
  }
  testing::TempAssets assets;
};

TEST_F(VisualAssetsTest, FontsAndParticlesLoadWithThePicturesBesideThem) {
  assets.write("fonts/digits.fnt", kFont);
  // The font says just "digits.png"; the picture is found in the font's own directory.
  assets.writeSolidPng("fonts/digits.png", 20, 16, 255, 255, 255);
  auto label = Label::createWithBitmapFont("fonts/digits.fnt", "12");
  EXPECT_EQ(BitmapFont::load("fonts/digits.fnt").get(), label->source().get());  // cached
  ASSERT_EQ(label->glyphs().size(), 2u);
  // The glyph "2" starts at pixel 10 of a picture 20 wide, hence 0.5.
  EXPECT_FLOAT_EQ(label->glyphs()[1].uvTopLeft.x, 0.5f);
  DrawList list;
  RenderContext context(list);
  label->draw(context, Affine::identity());
  ASSERT_EQ(list.drawCalls(), 1u);
  EXPECT_EQ(list.commands()[0].state.texture, label->source()->pageTexture(0));

  assets.write("Plists/fire.plist", particles("fire.png"));
  assets.writeSolidPng("Plists/fire.png", 8, 8, 255, 200, 0);
  auto system = ParticleSystem::create("Plists/fire.plist");
  EXPECT_EQ(system->config().maxParticles, 10);
}

TEST_F(VisualAssetsTest, AMissingPartNamesTheFileThatNeedsIt) {
  // The picture this font names is not written in this test, and the error must name the font that
  // asks for it, not the absent picture.
  assets.write("fonts/nopicture.fnt", kFont);
  assets.write("Plists/nopicture.plist", particles("spark.png"));
  assets.write("Plists/broken.plist", "<plist><dict><key>texture</key>");
  EXPECT_EQ(failingFile([] { BitmapFont::load("fonts/absent.fnt"); }), "fonts/absent.fnt");
  EXPECT_EQ(failingFile([] { BitmapFont::load("fonts/nopicture.fnt"); }), "fonts/nopicture.fnt");
  EXPECT_EQ(failingFile([] { ParticleSystem::create("Plists/absent.plist"); }), "Plists/absent.plist");
  EXPECT_EQ(failingFile([] { ParticleSystem::create("Plists/nopicture.plist"); }), "Plists/nopicture.plist");
  EXPECT_EQ(failingFile([] { ParticleSystem::create("Plists/broken.plist"); }), "Plists/broken.plist");
}

}  // namespace
}  // namespace engine
