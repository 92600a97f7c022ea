#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/layer.h"

namespace engine {

/// A rectangle of one colour: the dimming behind popups and spotlights. Like every layer it has
/// the visible size unless given another, is placed by its bottom-left corner, and scales and turns
/// about its centre. Its colour and opacity are the node's own (the alpha given at creation becomes
/// the opacity), so fades and tints work on it as on a sprite.
class LayerColor : public Layer {
 public:
  static Ref<LayerColor> create(Color4B color);
  static Ref<LayerColor> create(Color4B color, Size size);

  BlendMode blend() const { return blend_; }
  void setBlend(BlendMode mode) { blend_ = mode; }

  void draw(RenderContext& context, const Affine& world) override;

 private:
  BlendMode blend_ = BlendMode::Normal;
};

}  // namespace engine
