#include "engine/render/frame_quad.h"

#include "engine/render/texture.h"

namespace engine {

FrameQuad::FrameQuad(const SpriteFrame& frame) : rotated_(frame.rotated) {
  const Size shown = shownSize(frame);
  const Size original = frame.originalSize.width > 0 ? frame.originalSize : shown;
  box_ = {{(original.width - shown.width) / 2 + frame.offset.x,
           (original.height - shown.height) / 2 + frame.offset.y},
          shown};
  const Size tex = frame.texture ? frame.texture->size() : Size{};
  if (tex.width > 0 && tex.height > 0) {
    texels_ = {{frame.rect.origin.x / tex.width, frame.rect.origin.y / tex.height},
               {frame.rect.size.width / tex.width, frame.rect.size.height / tex.height}};
  }
}

Size FrameQuad::shownSize(const SpriteFrame& frame) {
  // A rotated frame's rectangle is as stored: the picture's height across and its width down.
  return frame.rotated ? Size{frame.rect.size.height, frame.rect.size.width} : frame.rect.size;
}

Vec2 FrameQuad::uv(Vec2 f) const {
  if (rotated_) {
    // Turned a quarter anticlockwise: the picture's top edge runs down the stored left edge.
    return {texels_.minX() + (1 - f.y) * texels_.size.width,
            texels_.minY() + (1 - f.x) * texels_.size.height};
  }
  return {texels_.minX() + f.x * texels_.size.width, texels_.minY() + (1 - f.y) * texels_.size.height};
}

}  // namespace engine
