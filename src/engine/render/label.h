#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/glyph_source.h"
#include "engine/scene/node.h"

namespace engine {

enum class TextAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Center, Bottom };

/// A text on screen, in a bitmap font (".fnt") or an OpenType face at a size. It anchors at its
/// centre and takes the size of its text, or of the box it is given: lines break at "\n" and, with
/// a width, between words (inside a word when one is wider than the box). Lines align left, centred
/// or right within the box, and the block top, centre or bottom within its height. The layout is
/// redone when the text or the box changes, so `contentSize` is right at once. All glyphs of a page
/// draw as one batch, tinted by the node's colour.
class Label : public Node {
 public:
  /// A glyph as laid out: its box in node space and where it lies on its page.
  struct PlacedGlyph {
    Rect box;
    Vec2 uvTopLeft, uvBottomRight;
    int page = 0;
  };

  Label();

  /// A label in the bitmap font at `fontPath`; `width` 0 means no wrapping.
  static Ref<Label> createWithBitmapFont(std::string_view fontPath, std::string_view text,
                                         TextAlign align = TextAlign::Left, float width = 0);
  /// A label in the OpenType face at `fontPath`, `size` points tall; `box` zero fits the text.
  static Ref<Label> createWithFontFile(std::string_view fontPath, std::string_view text, float size,
                                       Size box = {}, TextAlign align = TextAlign::Left,
                                       VerticalAlign vertical = VerticalAlign::Top);
  /// A label over any glyph source (tests, tools).
  static Ref<Label> createWithSource(Ref<GlyphSource> source, std::string_view text);

  /// The text, UTF-8.
  void setString(std::string_view text);
  const std::string& string() const { return text_; }
  void setAlignment(TextAlign horizontal, VerticalAlign vertical = VerticalAlign::Top);
  TextAlign alignment() const { return align_; }
  /// Wraps at `width` points (0: no wrapping) and keeps the height of the text.
  void setWidth(float width) { setBox({width, box_.height}); }
  /// A box of that size (either side 0 fits the text on that axis).
  void setBox(Size box);
  Size box() const { return box_; }
  /// Extra space between lines, in points (negative brings them closer).
  void setLineSpacing(float points);
  float lineSpacing() const { return lineSpacing_; }

  /// Draws an outline of `width` points in `color` round every glyph, under the text; width 0 turns
  /// it off. Only OpenType labels have outlines (a bitmap font's are in its picture).
  void setOutline(Color3B color, float width);
  float outlineWidth() const { return outlineWidth_; }

  BlendMode blend() const { return blend_; }
  void setBlend(BlendMode mode) { blend_ = mode; }

  size_t lineCount() const { return lineCount_; }
  const std::vector<PlacedGlyph>& glyphs() const { return placed_; }
  const std::vector<PlacedGlyph>& outlineGlyphs() const { return outlines_; }
  const Ref<GlyphSource>& source() const { return source_; }

  void draw(RenderContext& context, const Affine& world) override;

 private:
  struct Line {
    size_t begin, end;  // into codes_
    float width;
  };
  void relayout();
  void drawGlyphs(RenderContext& context, const Affine& world, const std::vector<PlacedGlyph>& glyphs,
                  Color4B color);
  void breakLines();

  Ref<GlyphSource> source_;
  std::string text_;
  std::vector<char32_t> codes_;
  std::vector<Line> lines_;
  std::vector<PlacedGlyph> placed_;
  std::vector<PlacedGlyph> outlines_;
  size_t lineCount_ = 0;
  Rect inkBounds_;  // node space, the union of all glyph boxes and the content box
  Size box_;
  float lineSpacing_ = 0;
  Color3B outlineColor_;
  float outlineWidth_ = 0;
  TextAlign align_ = TextAlign::Left;
  VerticalAlign vertical_ = VerticalAlign::Top;
  BlendMode blend_ = BlendMode::Normal;
};

/// The characters of a UTF-8 text; a malformed byte becomes U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace engine
