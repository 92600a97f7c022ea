#include "engine/render/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "engine/assets/asset_error.h"
#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Glyphs are drawn this many pixels per point.
constexpr float kRasterScale = 2;
/// Side of one atlas page, in pixels.
constexpr int kPageSide = 1024;
/// Empty pixels around each glyph, so that filtering never bleeds a neighbour in.
constexpr int kPadding = 1;
constexpr float kFixed26_6 = 64;

FT_Library library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    FT_Init_FreeType(&l);
    return l;
  }();
  return lib;
}

/// Pages of rasterised glyphs packed in shelves, shared by every face. A page's texture is
/// rebuilt from its pixels when glyphs were added since it was last asked for; glyphs never move,
/// so laid-out labels stay right.
class GlyphAtlas {
 public:
  static GlyphAtlas& instance() {
    static GlyphAtlas atlas;
    return atlas;
  }

  /// Copies a coverage bitmap in; returns its page and top-left pixel, or false when it cannot fit.
  bool add(const FT_Bitmap& bitmap, int& page, int& x, int& y) {
    int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    if (w + 2 * kPadding > kPageSide || h + 2 * kPadding > kPageSide) return false;
    if (pages_.empty()) pages_.emplace_back();
    Page* p = &pages_.back();
    if (p->cursorX + w + 2 * kPadding > kPageSide) {
      p->shelfY += p->shelfHeight;
      p->cursorX = 0, p->shelfHeight = 0;
    }
    if (p->shelfY + h + 2 * kPadding > kPageSide) {
      pages_.emplace_back();
      p = &pages_.back();
    }
    page = static_cast<int>(pages_.size()) - 1;
    x = p->cursorX + kPadding;
    y = p->shelfY + kPadding;
    for (int row = 0; row < h; ++row) {
      const unsigned char* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
      for (int col = 0; col < w; ++col) {
        size_t at = (static_cast<size_t>(y + row) * kPageSide + static_cast<size_t>(x + col)) * 4;
        p->rgba[at + 3] = src[col];
      }
    }
    p->cursorX += w + 2 * kPadding;
    p->shelfHeight = std::max(p->shelfHeight, h + 2 * kPadding);
    p->dirty = true;
    return true;
  }

  const Texture* texture(int page) {
    if (page < 0 || static_cast<size_t>(page) >= pages_.size()) return nullptr;
    Page& p = pages_[static_cast<size_t>(page)];
    if (p.dirty || !p.texture) {
      p.texture = make<Texture>("glyph atlas " + std::to_string(page), kPageSide, kPageSide, p.rgba);
      p.dirty = false;
    }
    return p.texture.get();
  }

 private:
  struct Page {
    // White everywhere; the glyphs live in the alpha channel.
    std::vector<uint8_t> rgba = whitePage();
    int cursorX = 0, shelfY = 0, shelfHeight = 0;
    bool dirty = true;
    Ref<Texture> texture;
  };
  static std::vector<uint8_t> whitePage() {
    std::vector<uint8_t> px(static_cast<size_t>(kPageSide) * kPageSide * 4, 255);
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 0;
    return px;
  }
  std::vector<Page> pages_;
};

std::mutex cacheMutex;
std::unordered_map<std::string, Ref<FontFace>>& cache() {
  static std::unordered_map<std::string, Ref<FontFace>> faces;
  return faces;
}

}  // namespace

/// One face at one size: glyphs are rasterised on first use and kept.
class FontFace::Sized : public GlyphSource {
 public:
  Sized(FontFace& owner, float points) : owner_(owner), points_(points) {
    FT_Face face = select();
    lineHeight_ = static_cast<float>(face->size->metrics.height) / kFixed26_6 / kRasterScale;
    ascender_ = static_cast<float>(face->size->metrics.ascender) / kFixed26_6 / kRasterScale;
  }

  const Glyph* glyph(char32_t code) override {
    if (auto it = glyphs_.find(code); it != glyphs_.end()) return it->second ? &*it->second : nullptr;
    FT_Face face = select();
    FT_UInt index = FT_Get_Char_Index(face, code);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) {
      log::error("{}: the font has no character U+{:04X}; it is left out", owner_.path(),
                 static_cast<uint32_t>(code));
      glyphs_[code] = std::nullopt;
      return nullptr;
    }
    FT_GlyphSlot slot = face->glyph;
    return &*(glyphs_[code] = place(slot->bitmap, slot->bitmap_left, slot->bitmap_top, slot->advance.x));
  }

  const Glyph* outline(char32_t code, float width) override {
    const auto pixels = static_cast<uint32_t>(std::lround(width * kRasterScale));
    if (pixels == 0) return nullptr;
    const uint64_t key = (static_cast<uint64_t>(pixels) << 32) | code;
    if (auto it = outlines_.find(key); it != outlines_.end()) return it->second ? &*it->second : nullptr;
    std::optional<Glyph>& out = outlines_[key];
    FT_Face face = select();
    FT_UInt index = FT_Get_Char_Index(face, code);
    FT_Glyph shape = nullptr;
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
      return nullptr;
    }
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library(), &stroker) == 0) {
      // The stroke straddles the edge, so half of it shows outside the glyph drawn over it.
      FT_Stroker_Set(stroker, static_cast<FT_Fixed>(pixels) * static_cast<FT_Fixed>(kFixed26_6),
                     FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      if (FT_Glyph_Stroke(&shape, stroker, 1) == 0 &&
          FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(shape);
        out = place(bitmap->bitmap, bitmap->left, bitmap->top, face->glyph->advance.x);
      }
      FT_Stroker_Done(stroker);
    }
    FT_Done_Glyph(shape);
    return out ? &*out : nullptr;
  }

  float kerning(char32_t first, char32_t second) const override {
    FT_Face face = static_cast<FT_Face>(owner_.face_);
    if (!FT_HAS_KERNING(face)) return 0;
    select();
    FT_Vector delta{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, first), FT_Get_Char_Index(face, second), FT_KERNING_DEFAULT,
                   &delta);
    return static_cast<float>(delta.x) / kFixed26_6 / kRasterScale;
  }

  float lineHeight() const override { return lineHeight_; }
  const Texture* pageTexture(int page) const override { return GlyphAtlas::instance().texture(page); }

 private:
  /// Sizes share the face, so each use sets its own size first.
  FT_Face select() const {
    auto face = static_cast<FT_Face>(owner_.face_);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(points_ * kRasterScale)));
    return face;
  }

  /// A rendered coverage bitmap copied into the atlas, with its metrics in points.
  Glyph place(const FT_Bitmap& bitmap, FT_Int left, FT_Int top, FT_Pos advance) const {
    Glyph g;
    g.advance = static_cast<float>(advance) / kFixed26_6 / kRasterScale;
    int page = 0, x = 0, y = 0;
    if (bitmap.width > 0 && bitmap.rows > 0 && GlyphAtlas::instance().add(bitmap, page, x, y)) {
      float w = static_cast<float>(bitmap.width), h = static_cast<float>(bitmap.rows);
      g.size = {w / kRasterScale, h / kRasterScale};
      g.offset = {static_cast<float>(left) / kRasterScale,
                  ascender_ - static_cast<float>(top) / kRasterScale};
      g.page = page;
      constexpr auto side = static_cast<float>(kPageSide);
      g.uvTopLeft = {static_cast<float>(x) / side, static_cast<float>(y) / side};
      g.uvBottomRight = {(static_cast<float>(x) + w) / side, (static_cast<float>(y) + h) / side};
    }
    return g;
  }

  FontFace& owner_;
  float points_;
  float lineHeight_ = 0, ascender_ = 0;
  std::unordered_map<char32_t, std::optional<Glyph>> glyphs_;
  std::unordered_map<uint64_t, std::optional<Glyph>> outlines_;  // by outline width in pixels and code
};

FontFace::FontFace(std::string path, std::vector<uint8_t> bytes)
    : path_(std::move(path)), bytes_(std::move(bytes)) {
  FT_Face face = nullptr;
  if (!library() ||
      FT_New_Memory_Face(library(), bytes_.data(), static_cast<FT_Long>(bytes_.size()), 0, &face) != 0) {
    throw AssetError(path_, "not a font FreeType can read");
  }
  face_ = face;
}

FontFace::~FontFace() {
  sizes_.clear();
  FT_Done_Face(static_cast<FT_Face>(face_));
}

Ref<FontFace> FontFace::load(std::string_view path) {
  std::string key(path);
  std::lock_guard lock(cacheMutex);
  if (auto it = cache().find(key); it != cache().end()) return it->second;
  auto bytes = files::readBytes(path);
  if (!bytes) throw AssetError(key, "font file not found");
  auto face = make<FontFace>(key, std::move(*bytes));
  return cache().emplace(key, face).first->second;
}

void FontFace::clearCache() {
  std::lock_guard lock(cacheMutex);
  cache().clear();
}

Ref<GlyphSource> FontFace::atSize(float points) {
  if (points <= 0) points = 1;
  auto& sized = sizes_[points];
  if (!sized) sized = std::make_unique<Sized>(*this, points);
  // The handle owns this face, which owns its sizes.
  return Ref<GlyphSource>(shared_from_this(), sized.get());
}

}  // namespace engine
