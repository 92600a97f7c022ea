#pragma once

#include <string_view>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

class ShaderProgram;

/// A picture on screen. It anchors at its centre and takes the size of its frame. Its colour
/// tints the picture and its opacity fades it.
class Sprite : public Node {
 public:
  Sprite();
  /// From a picture file, or from a frame of a loaded sheet when no such file exists. A name that is
  /// neither is an asset error.
  static Ref<Sprite> create(std::string_view path);
  static Ref<Sprite> createWithFrameName(std::string_view frameName);
  static Ref<Sprite> createWithFrame(Ref<SpriteFrame> frame);
  /// A sprite with no picture: draws nothing until given one.
  static Ref<Sprite> createEmpty();

  void setTexture(std::string_view path);
  void setSpriteFrame(Ref<SpriteFrame> frame);
  void setSpriteFrame(std::string_view frameName);
  const Ref<SpriteFrame>& spriteFrame() const { return frame_; }

  bool flippedX() const { return flipX_; }
  bool flippedY() const { return flipY_; }
  void setFlippedX(bool on) { flipX_ = on; }
  void setFlippedY(bool on) { flipY_ = on; }

  BlendMode blend() const { return state_.blend; }
  void setBlend(BlendMode mode) { state_.blend = mode; }
  const ShaderProgram* shader() const { return state_.shader; }
  /// A custom fragment program; the sprite keeps it alive.
  void setShader(Ref<ShaderProgram> program);

  void draw(RenderContext& context, const Affine& world) override;

 protected:
  /// The quad's four corners in node space and their texture coordinates, as drawn.
  void buildQuad(const Affine& world, Vertex (&quad)[4]) const;

 private:
  Ref<SpriteFrame> frame_;
  Ref<ShaderProgram> program_;
  DrawState state_;
  bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
