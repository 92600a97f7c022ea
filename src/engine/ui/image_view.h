#pragma once

#include <string_view>

#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace engine {
class ShaderProgram;
class Sprite;
}  // namespace engine

namespace engine::ui {

/// A picture as a widget, so that it can take touches. It anchors at its centre, takes its
/// picture's size until given one of its own, and then stretches the picture over that size.
class ImageView : public Widget {
 public:
  ImageView();
  static Ref<ImageView> create(std::string_view name = {}, PictureSource source = PictureSource::File);

  void loadTexture(std::string_view name, PictureSource source = PictureSource::File);
  void setContentSize(Size size) override;
  const Sprite& picture() const { return *picture_; }
  /// Draws the picture with `program` (null: the standard shader), whatever picture it shows.
  void setShader(Ref<ShaderProgram> program);
  const ShaderProgram* shader() const;

 private:
  void fit();

  Ref<Sprite> picture_;
  bool ownSize_ = false;
};

}  // namespace engine::ui
