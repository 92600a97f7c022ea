#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

/// A panel: a box that holds other widgets, with an optional solid background colour or a
/// background picture stretched over its box. When it clips, what its children draw outside its
/// box is cut away and touches outside its box do not reach them. It anchors at its corner.
class Layout : public Widget {
 public:
  static Ref<Layout> create() { return make<Layout>(); }

  /// A solid background; `opacity` is the background's own, on top of the node's opacity.
  void setBackgroundColor(Color3B color, uint8_t opacity = 255);
  void clearBackgroundColor() { background_.reset(); }
  void setBackgroundImage(std::string_view name, PictureSource source = PictureSource::File);
  void clearBackgroundImage();

  bool isClippingEnabled() const { return clipping_; }
  void setClippingEnabled(bool on) { clipping_ = on; }

  void setContentSize(Size size) override;
  void visit(RenderContext& context, const Inherited& parent) override;
  void draw(RenderContext& context, const Affine& world) override;

 protected:
  bool clipsTouches() const override { return clipping_; }

 private:
  struct Background {
    Color3B color;
    uint8_t opacity;
  };
  void fitBackgroundImage();

  std::optional<Background> background_;
  Ref<Sprite> backgroundImage_;
  bool clipping_ = false;
};

/// Adds the quad of `box` (in the space that `world` maps to world space) in a solid colour,
/// premultiplied.
void addSolidQuad(RenderContext& context, const Affine& world, const Rect& box, Color4B color);

}  // namespace engine::ui
