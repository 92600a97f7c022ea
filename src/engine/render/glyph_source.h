#pragma once

#include <cstdint>

#include "engine/base/geometry.h"

namespace engine {

class Texture;

/// One character's picture in a font page, in design points at the font's own size. `offset` places
/// the picture's top-left corner from the pen: x to the right, y down from the top of the line.
struct Glyph {
  Vec2 offset;
  Size size;
  float advance = 0;
  /// Texture coordinates of the picture's top-left and bottom-right corners.
  Vec2 uvTopLeft, uvBottomRight;
  int page = 0;
};

/// Where a label finds its characters: a bitmap font, or an OpenType face rasterised at one size.
/// A label lays out text with it and draws every glyph from the page textures it names.
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  /// The glyph of a character, or null when the font has none (the label skips it).
  virtual const Glyph* glyph(char32_t code) = 0;
  /// The glyph's outline, `width` points wide about its edge, placed like the glyph; null when this
  /// source cannot draw outlines (bitmap fonts carry theirs in the picture).
  virtual const Glyph* outline(char32_t /*code*/, float /*width*/) { return nullptr; }
  /// Extra advance between two neighbours (usually negative), in points.
  virtual float kerning(char32_t first, char32_t second) const = 0;
  /// Distance from one line's top to the next one's.
  virtual float lineHeight() const = 0;
  /// The texture of a page as it is now (an atlas that grows replaces its texture).
  virtual const Texture* pageTexture(int page) const = 0;
};

}  // namespace engine
