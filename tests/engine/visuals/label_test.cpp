#include "engine/render/label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/asset_error.h"
#include "engine/base/log.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/font_face.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Two letters and a space, 20 points a line; "A" then "B" close up by 2.
constexpr std::string_view kFont = R"(font 1
# a small font for layout tests
picture test.png
line-height 20
baseline 16
glyph U+0041 0 0 10 16 1 2 12
glyph U+0042 10 0 10 16 0 2 12
glyph U+0020 0 0 0 0 0 0 6
kern U+0041 U+0042 -2
)";

Ref<Label> label(std::string_view text) {
  return Label::createWithSource(BitmapFont::parse(kFont, "fonts/test.fnt"), text);
}

TEST(LabelTest, LaysOutLinesWithKerningAlignmentAndSpacing) {
  auto l = label("AB\nA");
  l->setAlignment(TextAlign::Center);
  // The first line is 12 - 2 + 12 wide; the box takes the widest line and two line heights.
  EXPECT_EQ(l->contentSize(), (Size{22, 40}));
  EXPECT_EQ(l->anchor(), (Vec2{0.5f, 0.5f}));
  ASSERT_EQ(l->glyphs().size(), 3u);
  EXPECT_EQ(l->glyphs()[0].box, (Rect{{1, 22}, {10, 16}}));  // top line, y down 2 from its top
  EXPECT_EQ(l->glyphs()[1].box.origin, (Vec2{10, 22}));      // kerned in by 2
  EXPECT_EQ(l->glyphs()[2].box.origin, (Vec2{6, 2}));        // second line centred: (22 - 12) / 2 + 1

  l->setAlignment(TextAlign::Right);
  EXPECT_EQ(l->glyphs()[2].box.origin.x, 11);
  l->setLineSpacing(5);
  EXPECT_EQ(l->contentSize().height, 45);
  EXPECT_EQ(l->glyphs()[2].box.origin.y, 2);  // the box grew by the spacing, the bottom line stays
  EXPECT_EQ(l->glyphs()[0].box.origin.y, 27);
}

TEST(LabelTest, WrapsAtSpacesAndInsideLongWords) {
  auto l = label("AB AB");
  l->setWidth(30);
  EXPECT_EQ(l->lineCount(), 2u);
  EXPECT_EQ(l->contentSize(), (Size{30, 40}));
  l->setString("AAAA");
  EXPECT_EQ(l->lineCount(), 2u);
  l->setWidth(0);
  EXPECT_EQ(l->lineCount(), 1u);
  EXPECT_EQ(l->contentSize().width, 48);
}

TEST(LabelTest, BoxAlignsTheBlockVertically) {
  auto l = label("A");
  l->setBox({40, 100});
  l->setAlignment(TextAlign::Left, VerticalAlign::Bottom);
  EXPECT_EQ(l->glyphs()[0].box.origin.y, 2);
  l->setAlignment(TextAlign::Left, VerticalAlign::Center);
  EXPECT_EQ(l->glyphs()[0].box.origin.y, 42);
}

TEST(LabelTest, UnknownCharactersAndBrokenUtf8AreSkippedAndEachIsLoggedOnce) {
  std::vector<std::string> logged;
  log::setSink([&logged](log::Level level, std::string_view line) {
    if (level == log::Level::Error) logged.emplace_back(line);
  });
  auto l = label(
      "A\xE2\x88\x9E\xFF"
      "B");  // an infinity sign this font lacks, then a stray byte
  EXPECT_EQ(l->glyphs().size(), 2u);
  l->setString("\xE2\x88\x9E");
  log::setSink({});
  EXPECT_EQ(logged, (std::vector<std::string>{
                        "fonts/test.fnt: the font has no character U+221E; it is left out",
                        "fonts/test.fnt: the font has no character U+FFFD; it is left out",
                    }));
  EXPECT_EQ(decodeUtf8("\xE2\x88\x9E"), std::vector<char32_t>{0x221E});
  EXPECT_EQ(decodeUtf8("\xE2\x88"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));
}

TEST(LabelTest, MalformedFontNamesFileAndLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "empty"},
      {"glyph U+0041 0 0 1 1 0 0 1", "line 1"},
      {"font 1\npicture a.png\nline-height 20\nglyph A 0 0 1 1 0 0 1", "line 4"},
      {"font 1\npicture a.png\nline-height 20\nglyph U+0041 0 0 1 1 0 0", "line 4"},
      {"font 1\npicture a.png\nline-height x", "line 3"},
      {"font 1\nline-height 20", "picture"},
      {"font 1\npicture a.png\nsize 3", "unknown"},
  };
  for (auto [text, reason] : cases) {
    try {
      BitmapFont::parse(text, "fonts/bad.fnt");
      ADD_FAILURE() << "accepted: " << text;
    } catch (const AssetError& e) {
      EXPECT_EQ(e.file(), "fonts/bad.fnt");
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
  }
}

// The face the content bake copies to fonts/COCON.OTF, as the system installs it.
constexpr std::string_view kFace = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";

TEST(FontFaceTest, RasterisesGlyphsIntoTheSharedAtlas) {
  if (!std::filesystem::exists(kFace)) GTEST_SKIP() << "fonts-dosis is not installed";
  auto l = Label::createWithFontFile(kFace, "You can get it\n after 3 days", 28);
  EXPECT_EQ(l->lineCount(), 2u);
  EXPECT_NEAR(l->contentSize().height, 2 * l->source()->lineHeight(), 1e-3);
  EXPECT_GT(l->source()->lineHeight(), 28);
  ASSERT_EQ(l->glyphs().size(), 21u);  // spaces take room but draw nothing
  const Label::PlacedGlyph& y = l->glyphs()[0];
  EXPECT_GT(y.box.size.height, 10);
  // The picture of the first glyph is in the atlas: its pixels carry coverage.
  const Texture* page = l->source()->pageTexture(y.page);
  ASSERT_NE(page, nullptr);
  int x0 = static_cast<int>(y.uvTopLeft.x * static_cast<float>(page->width()));
  int x1 = static_cast<int>(y.uvBottomRight.x * static_cast<float>(page->width()));
  int y0 = static_cast<int>(y.uvTopLeft.y * static_cast<float>(page->height()));
  int y1 = static_cast<int>(y.uvBottomRight.y * static_cast<float>(page->height()));
  int covered = 0;
  for (int row = y0; row < y1; ++row) {
    for (int col = x0; col < x1; ++col) {
      covered += page->pixels()[(static_cast<size_t>(row) * static_cast<size_t>(page->width()) +
                                 static_cast<size_t>(col)) *
                                    4 +
                                3] > 128;
    }
  }
  EXPECT_GT(covered, 20);
  // The same face at the same size is shared.
  auto again = Label::createWithFontFile(kFace, "days", 28);
  EXPECT_EQ(again->source().get(), l->source().get());

  // An outline lies round each glyph, wider by its width on every side, and draws first.
  again->setOutline({74, 37, 18}, 2);
  ASSERT_EQ(again->outlineGlyphs().size(), 4u);
  Rect fill = again->glyphs()[0].box, ring = again->outlineGlyphs()[0].box;
  EXPECT_NEAR(fill.minX() - ring.minX(), 2, 0.6);
  EXPECT_NEAR(ring.maxY() - fill.maxY(), 2, 0.6);
  DrawList list;
  RenderContext context(list);
  again->draw(context, Affine::identity());
  EXPECT_EQ(list.vertices().size(), 8u * 4);
  EXPECT_EQ(list.drawCalls(), 1u);
  EXPECT_EQ(list.vertices()[0].color, (Color4B{74, 37, 18, 255}));
  auto bitmap = Label::createWithSource(BitmapFont::parse(kFont, "a.fnt"), "A");
  bitmap->setOutline({0, 0, 0}, 2);
  EXPECT_EQ(bitmap->outlineGlyphs().size(), 0u);  // a bitmap font's outline is in its picture
}

TEST(FontFaceTest, UnreadableFontNamesTheFile) {
  try {
    FontFace("fonts/COCON.OTF", std::vector<uint8_t>(64, 7));
    ADD_FAILURE();
  } catch (const AssetError& e) {
    EXPECT_EQ(e.file(), "fonts/COCON.OTF");
  }
}

}  // namespace
}  // namespace engine
