/*
 * Draws a sprite frame as up to nine quads. cuts() splits each axis into three spans, as positions
 * in node space and matching fractions of the picture; draw() combines the spans of both axes and
 * gets texture coordinates from FrameQuad. Assigning a frame resets the content size to the
 * picture's, so a custom size has to be set afterwards.
 */
#include "engine/render/nine_slice.h"

#include "engine/render/frame_quad.h"
#include "engine/render/sprite.h"
#include "engine/render/vertex_color.h"

namespace engine {
namespace {

/// Splits a length into its two caps and the stretched middle: returns the three cut points
/// in node space and in fractions of the picture.
void cuts(float length, float picture, float low, float high, float (&at)[4], float (&fraction)[4]) {
  float caps = low + high;
  // With caps of 20 and 30, a length of 100 is cut at 0, 20, 70, 100; a length of 25 halves the
  // caps and is cut at 0, 10, 10, 25. The fractions do not shrink, so each cap's picture is
  // squeezed, not cropped.
  float shrink = caps > length && caps > 0 ? length / caps : 1;
  at[0] = 0, at[1] = low * shrink, at[2] = length - high * shrink, at[3] = length;
  fraction[0] = 0, fraction[1] = picture > 0 ? low / picture : 0;
  fraction[2] = picture > 0 ? 1 - high / picture : 1, fraction[3] = 1;
}

}  // namespace

Ref<NineSlice> NineSlice::create(std::string_view picture, CapInsets insets) {
  return createWithFrame(Sprite::create(picture)->spriteFrame(), insets);
}

NineSlice::NineSlice() {
  setAnchor({0.5f, 0.5f});
}

Ref<NineSlice> NineSlice::createWithFrame(Ref<SpriteFrame> frame, CapInsets insets) {
  auto slice = make<NineSlice>();
  slice->insets_ = insets;
  slice->setSpriteFrame(std::move(frame));
  return slice;
}

void NineSlice::setSpriteFrame(Ref<SpriteFrame> frame) {
  frame_ = std::move(frame);
  if (frame_) setContentSize(FrameQuad::shownSize(*frame_));
}

void NineSlice::draw(RenderContext& context, const Affine& world) {
  if (!frame_ || displayedOpacity() == 0) return;
  const Size size = contentSize();
  if (context.culled(world.applyRect({{}, size}))) return;
  const FrameQuad picture(*frame_);
  const Size pictureSize = FrameQuad::shownSize(*frame_);
  float xs[4], us[4], ys[4], vs[4];
  cuts(size.width, pictureSize.width, insets_.left, insets_.right, xs, us);
  cuts(size.height, pictureSize.height, insets_.bottom, insets_.top, ys, vs);
  const Color4B color = premultiplied(displayedColor(), displayedOpacity());
  DrawState state;
  state.texture = frame_->texture.get();
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Empty spans are skipped, such as the middle when the caps fill the length.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      Vertex quad[4];
      for (int k = 0; k < 4; ++k) {
        // Bit 0 of k picks the right edge and bit 1 the upper one.
        int i = col + (k & 1), j = row + (k >> 1);
        quad[k] = {world.apply({xs[i], ys[j]}), picture.uv({us[i], vs[j]}), color};
      }
      context.list.addQuad(state, quad);
    }
  }
}

}  // namespace engine
