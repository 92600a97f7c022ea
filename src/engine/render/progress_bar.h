#pragma once

#include <string_view>

#include "engine/actions/progressive.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture shown in part, by a percentage. A radial bar uncovers it like a clock hand sweeping
/// from twelve o'clock about the midpoint, clockwise (or anticlockwise when reversed). A straight bar
/// uncovers a rectangle that grows from the midpoint: the change rate says how much each axis takes
/// part (midpoint (0, 0.5) and rate (1, 0) fill from the left). It anchors at its centre and takes
/// the picture's size. Progress actions drive it through `Progressive`.
class ProgressBar : public Node, public Progressive {
 public:
  enum class Type : uint8_t { Radial, Bar };

  ProgressBar();
  /// Over a picture file or a frame of a loaded sheet (as a sprite finds it).
  static Ref<ProgressBar> create(std::string_view picture, Type type = Type::Bar);
  static Ref<ProgressBar> createWithFrame(Ref<SpriteFrame> frame, Type type = Type::Bar);

  void setSpriteFrame(Ref<SpriteFrame> frame);
  const Ref<SpriteFrame>& spriteFrame() const { return frame_; }
  Type type() const { return type_; }
  void setType(Type type) { type_ = type; }
  /// Radial bars only: sweep anticlockwise.
  void setReverseDirection(bool on) { reverse_ = on; }
  bool reverseDirection() const { return reverse_; }
  /// In fractions of the picture: the radial centre, or where a straight bar grows from.
  void setMidpoint(Vec2 midpoint);
  Vec2 midpoint() const { return midpoint_; }
  /// Straight bars only: 1 on an axis grows along it with the percentage, 0 keeps it whole.
  void setBarChangeRate(Vec2 rate) { rate_ = rate; }
  Vec2 barChangeRate() const { return rate_; }

  /// Clamped to 0 to 100.
  void setPercentage(float percent) override;
  float percentage() const override { return percent_; }

  void draw(RenderContext& context, const Affine& world) override;

 private:
  void drawRadial(RenderContext& context, const Affine& world, Color4B color);
  void drawBar(RenderContext& context, const Affine& world, Color4B color);

  Ref<SpriteFrame> frame_;
  Type type_ = Type::Bar;
  bool reverse_ = false;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 rate_{1, 1};
  float percent_ = 0;
};

}  // namespace engine
