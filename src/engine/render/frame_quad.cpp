#include "engine/render/frame_quad.h"

#include "engine/render/texture.h"

namespace engine {

FrameQuad::FrameQuad(const SpriteFrame& frame) : rotated_(frame.rotated) {
  Size original = frame.originalSize.width > 0 ? frame.originalSize : frame.rect.size;
  box_ = {{(original.width - frame.rect.size.width) / 2 + frame.offset.x,
           (original.height - frame.rect.size.height) / 2 + frame.offset.y},
          frame.rect.size};
  Size tex = frame.texture ? frame.texture->size() : Size{};
  if (tex.width > 0 && tex.height > 0) {
    // A rotated frame occupies the picture's height across and its width down.
    Size stored = rotated_ ? Size{frame.rect.size.height, frame.rect.size.width} : frame.rect.size;
    texels_ = {{frame.rect.origin.x / tex.width, frame.rect.origin.y / tex.height},
               {stored.width / tex.width, stored.height / tex.height}};
  }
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
