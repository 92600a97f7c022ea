#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/handle.h"
#include "engine/render/glyph_source.h"

namespace engine {

/// A font of pre-drawn characters on one picture, read from a ".fnt" file (docs/formats/font.md).
/// Fonts are cached by path and live as long as a label or the cache holds them.
class BitmapFont : public GlyphSource {
 public:
  /// The font at `path`, loaded once (with its picture) and then shared. A missing or malformed
  /// file, or a missing picture, is an AssetError naming the file.
  static Ref<BitmapFont> load(std::string_view path);
  /// Reads a font's text. `file` names it in errors; the picture is not loaded.
  static Ref<BitmapFont> parse(std::string_view text, const std::string& file);
  /// Forgets every cached font (labels keep theirs).
  static void clearCache();

  const Glyph* glyph(char32_t code) override;
  float kerning(char32_t first, char32_t second) const override;
  float lineHeight() const override { return lineHeight_; }
  const Texture* pageTexture(int page) const override;

  const std::string& file() const { return file_; }
  /// The picture's path as written in the file, relative to the font's folder.
  const std::string& pictureName() const { return picture_; }
  /// Distance from a line's top to its baseline.
  float baseline() const { return baseline_; }
  /// Gives the font its picture and works out each glyph's texture coordinates from its size.
  void setPage(Ref<Texture> texture);

 private:
  struct Entry {
    Glyph glyph;
    Rect pixels;  // in the picture, origin top left
  };
  static uint64_t pairKey(char32_t first, char32_t second) {
    return (static_cast<uint64_t>(first) << 32) | second;
  }

  std::string file_;
  std::string picture_;
  float lineHeight_ = 0;
  float baseline_ = 0;
  std::unordered_map<char32_t, Entry> glyphs_;
  std::unordered_map<uint64_t, float> kerning_;
  std::unordered_set<char32_t> missing_;  // asked for and absent, logged once each
  Ref<Texture> page_;
};

}  // namespace engine
