#pragma once

#include "engine/base/affine.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_frame.h"

namespace engine {

/// Where a sprite frame's picture lies in a node whose content box is the frame's original size,
/// and the texture coordinates of any point of it. Points are fractions of the picture's box,
/// x to the right and y up, so that trimmed and rotated frames read like plain ones.
class FrameQuad {
 public:
  explicit FrameQuad(const SpriteFrame& frame);
  /// The size of the picture as shown (trimmed, and turned upright when stored rotated).
  static Size shownSize(const SpriteFrame& frame);

  /// The picture's box in node space (smaller than the content box when margins were trimmed).
  const Rect& box() const { return box_; }
  Vec2 uv(Vec2 fraction) const;
  Vec2 point(Vec2 fraction) const {
    return {box_.minX() + fraction.x * box_.size.width, box_.minY() + fraction.y * box_.size.height};
  }
  Vertex vertex(const Affine& world, Vec2 fraction, Color4B color) const {
    return {world.apply(point(fraction)), uv(fraction), color};
  }

 private:
  Rect box_;
  Rect texels_;  // the frame's rectangle in texture coordinates
  bool rotated_;
};

}  // namespace engine
