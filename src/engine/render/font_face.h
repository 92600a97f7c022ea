#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/render/glyph_source.h"

namespace engine {

/// An OpenType (or TrueType) face read from a font file, from which labels take glyphs at any size.
/// Glyphs are rasterised when first shown, at twice their size in points so that they stay sharp on
/// dense screens, into atlas pages that every face and size shares. Faces are cached by path.
class FontFace : public std::enable_shared_from_this<FontFace> {
 public:
  /// The face at `path`, loaded once. A missing or unreadable font is an AssetError naming the file.
  static Ref<FontFace> load(std::string_view path);
  /// Forgets the cached faces (labels keep theirs).
  static void clearCache();

  FontFace(std::string path, std::vector<uint8_t> bytes);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  /// The face at `points` tall, shared by every label of that size; the handle keeps this face alive.
  Ref<GlyphSource> atSize(float points);
  const std::string& path() const { return path_; }

 private:
  class Sized;
  std::string path_;
  std::vector<uint8_t> bytes_;  // FreeType reads the face from this memory for its whole life
  void* face_ = nullptr;        // FT_Face, kept opaque so that FreeType stays out of this header
  std::map<float, std::unique_ptr<Sized>> sizes_;
};

}  // namespace engine
