/*
 * Lays text out into glyph boxes and draws them as textured quads. Setters that affect the layout
 * store their value and run relayout(), which has breakLines() cut the decoded characters into
 * lines and then places each glyph in node space. Drawing reuses those boxes and rebuilds only
 * vertices, colours and page textures. Lines are index ranges into the decoded characters, not the
 * UTF-8 bytes, so new text needs new lines.
 */
#include "engine/render/label.h"

#include "engine/render/bitmap_font.h"
#include "engine/render/font_face.h"
#include "engine/render/vertex_color.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isBreakable(char32_t c) {
  return c == ' ' || c == '\t';
}

}  // namespace

std::vector<char32_t> decodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto byte = static_cast<unsigned char>(text[i]);
    int extra = byte < 0x80           ? 0
                : (byte >> 5) == 0x6  ? 1
                : (byte >> 4) == 0xE  ? 2
                : (byte >> 3) == 0x1E ? 3
                                      : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. E2 82 AC
    // gives 0x2, then 0x82, then 0x20AC.
    char32_t code = extra == 0 ? byte : byte & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      code = (code << 6) | (next & 0x3F);
    }
    if (!ok) {
      // Only the lead byte is given up, and decoding resumes at the next one: E2 82 41 yields two
      // replacements and then 'A'.
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    out.push_back(code);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

Label::Label() {
  setAnchor({0.5f, 0.5f});
}

Ref<Label> Label::createWithBitmapFont(std::string_view fontPath, std::string_view text, TextAlign align,
                                       float width) {
  auto label = make<Label>();
  // The fields are set directly and setString() comes last, so the layout runs once, with the
  // source already in place.
  label->source_ = BitmapFont::load(fontPath);
  label->align_ = align;
  label->box_ = {width, 0};
  label->setString(text);
  return label;
}

Ref<Label> Label::createWithFontFile(std::string_view fontPath, std::string_view text, float size, Size box,
                                     TextAlign align, VerticalAlign vertical) {
  auto label = make<Label>();
  label->source_ = FontFace::load(fontPath)->atSize(size);
  label->align_ = align;
  label->vertical_ = vertical;
  label->box_ = box;
  label->setString(text);
  return label;
}

Ref<Label> Label::createWithSource(Ref<GlyphSource> source, std::string_view text) {
  auto label = make<Label>();
  label->source_ = std::move(source);
  label->setString(text);
  return label;
}

void Label::setString(std::string_view text) {
  // A new label's text already equals an empty argument, yet it must be laid out once to get its
  // one-line height; the test on codes_ lets that through.
  if (text == text_ && !codes_.empty()) return;
  text_ = std::string(text);
  codes_ = decodeUtf8(text_);
  relayout();
}

void Label::setAlignment(TextAlign horizontal, VerticalAlign vertical) {
  align_ = horizontal;
  vertical_ = vertical;
  relayout();
}

void Label::setBox(Size box) {
  box_ = box;
  relayout();
}

void Label::setLineSpacing(float points) {
  lineSpacing_ = points;
  relayout();
}

void Label::setOutline(Color3B color, float width) {
  outlineColor_ = color;
  outlineWidth_ = std::max(width, 0.0f);
  relayout();
}

// Fills lines_ greedily, and with at least one line even for empty text. With 10-point characters,
// no kerning and a width of 50, "aaa bbb" would reach 60 at the second b, so the first line ends
// at the space with width 30 and the second starts at the first b.
void Label::breakLines() {
  lines_.clear();
  const float wrap = box_.width;
  size_t begin = 0;
  float pen = 0;
  size_t lastSpace = SIZE_MAX;
  float widthAtSpace = 0;
  for (size_t i = 0; i < codes_.size(); ++i) {
    char32_t c = codes_[i];
    if (c == '\n') {
      lines_.push_back({begin, i, pen});
      begin = i + 1, pen = 0, lastSpace = SIZE_MAX;
      continue;
    }
    const Glyph* g = source_->glyph(c);
    float step = (g ? g->advance : 0) + (i > begin ? source_->kerning(codes_[i - 1], c) : 0);
    // Spaces never trigger a wrap, so they may hang over the edge. The test i > begin keeps a lone
    // character wider than the box from leaving an empty line before it.
    if (wrap > 0 && !isBreakable(c) && i > begin && pen + step > wrap) {
      if (lastSpace != SIZE_MAX) {
        // Break at the last space: it is dropped, and the word after it starts the next line.
        lines_.push_back({begin, lastSpace, widthAtSpace});
        begin = lastSpace + 1;
      } else {
        lines_.push_back({begin, i, pen});
        begin = i;
      }
      lastSpace = SIZE_MAX;
      pen = 0;
      // The characters carried over are measured anew: pen still held the old line's width, and
      // the first character of a line takes no kerning.
      for (size_t k = begin; k <= i; ++k) {
        const Glyph* kg = source_->glyph(codes_[k]);
        pen += (kg ? kg->advance : 0) + (k > begin ? source_->kerning(codes_[k - 1], codes_[k]) : 0);
      }
      continue;
    }
    // The width is noted before the space's own advance is added, so a dropped space does not
    // shift centred or right-aligned lines.
    if (isBreakable(c)) lastSpace = i, widthAtSpace = pen;
    pen += step;
  }
  lines_.push_back({begin, codes_.size(), pen});
}

void Label::relayout() {
  placed_.clear();
  outlines_.clear();
  if (!source_) return;
  breakLines();
  lineCount_ = lines_.size();
  const float lineHeight = source_->lineHeight();
  float widest = 0;
  for (const Line& line : lines_) widest = std::max(widest, line.width);
  // breakLines() ends by adding the last line, so lineCount_ is at least 1 and the unsigned
  // subtraction cannot wrap round.
  const float textHeight =
      static_cast<float>(lineCount_) * lineHeight + static_cast<float>(lineCount_ - 1) * lineSpacing_;
  Size size{box_.width > 0 ? box_.width : widest, box_.height > 0 ? box_.height : textHeight};
  setContentSize(size);

  // Node space has y up, so lines start at `top` and step down. In a height of 100, text 40 tall
  // starts at 100, 70 or 40 for top, centre or bottom.
  float top = size.height;
  if (vertical_ == VerticalAlign::Center) top = (size.height + textHeight) / 2;
  if (vertical_ == VerticalAlign::Bottom) top = textHeight;
  // Starting from the content box, the bounds grow with glyphs that overhang it, so culling does
  // not cut them off.
  inkBounds_ = {{}, size};
  auto place = [this](const Glyph& glyph, float penX, float lineTop, std::vector<PlacedGlyph>& into) {
    if (glyph.size.width <= 0 || glyph.size.height <= 0) return;
    PlacedGlyph p;
    p.box = {{penX + glyph.offset.x, lineTop - glyph.offset.y - glyph.size.height}, glyph.size};
    p.uvTopLeft = glyph.uvTopLeft;
    p.uvBottomRight = glyph.uvBottomRight;
    p.page = glyph.page;
    inkBounds_ = inkBounds_.united(p.box);
    into.push_back(p);
  };
  for (const Line& line : lines_) {
    float pen = 0;
    if (align_ == TextAlign::Center) pen = (size.width - line.width) / 2;
    if (align_ == TextAlign::Right) pen = size.width - line.width;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Glyph* g = source_->glyph(codes_[i]);
      if (!g) continue;
      if (i > line.begin) pen += source_->kerning(codes_[i - 1], codes_[i]);
      if (outlineWidth_ > 0) {
        if (const Glyph* o = source_->outline(codes_[i], outlineWidth_)) place(*o, pen, top, outlines_);
      }
      place(*g, pen, top, placed_);
      pen += g->advance;
    }
    top -= lineHeight + lineSpacing_;
  }
}

void Label::draw(RenderContext& context, const Affine& world) {
  if (placed_.empty() || displayedOpacity() == 0) return;
  if (context.culled(world.applyRect(inkBounds_))) return;
  // Outlines first, so that the text lies over them; both come from the same pages.
  drawGlyphs(context, world, outlines_, premultiplied(outlineColor_, displayedOpacity()));
  drawGlyphs(context, world, placed_, premultiplied(displayedColor(), displayedOpacity()));
}

void Label::drawGlyphs(RenderContext& context, const Affine& world, const std::vector<PlacedGlyph>& glyphs,
                       Color4B color) {
  DrawState state;
  state.blend = blend_;
  for (const PlacedGlyph& p : glyphs) {
    state.texture = source_->pageTexture(p.page);
    const Rect& b = p.box;
    // Picture rows run down while y runs up, so the lower corners take uvBottomRight.y.
    const Vertex quad[4] = {
        {world.apply({b.minX(), b.minY()}), {p.uvTopLeft.x, p.uvBottomRight.y}, color},
        {world.apply({b.maxX(), b.minY()}), {p.uvBottomRight.x, p.uvBottomRight.y}, color},
        {world.apply({b.minX(), b.maxY()}), {p.uvTopLeft.x, p.uvTopLeft.y}, color},
        {world.apply({b.maxX(), b.maxY()}), {p.uvBottomRight.x, p.uvTopLeft.y}, color},
    };
    context.list.addQuad(state, quad);
  }
}

}  // namespace engine
