#pragma once

#include <string_view>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

/// How far the fixed borders of a nine-slice picture reach in from each edge, in picture points.
struct CapInsets {
  float left = 0, right = 0, top = 0, bottom = 0;
};

/// A picture cut in nine by its cap insets: the corners keep their size, the edges stretch along
/// their length and the middle both ways, so that one panel picture fits any content size. Until
/// given another size it has the picture's. When the size is smaller than the two caps, the caps
/// shrink in proportion. It anchors at its centre; pictures meant for it are packed untrimmed.
class NineSlice : public Node {
 public:
  NineSlice();
  /// From a picture file or a frame of a loaded sheet (as a sprite finds it).
  static Ref<NineSlice> create(std::string_view picture, CapInsets insets);
  static Ref<NineSlice> createWithFrame(Ref<SpriteFrame> frame, CapInsets insets);

  void setSpriteFrame(Ref<SpriteFrame> frame);
  const Ref<SpriteFrame>& spriteFrame() const { return frame_; }
  void setCapInsets(CapInsets insets) { insets_ = insets; }
  CapInsets capInsets() const { return insets_; }

  void draw(RenderContext& context, const Affine& world) override;

 private:
  Ref<SpriteFrame> frame_;
  CapInsets insets_;
};

}  // namespace engine
