#pragma once

#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;

/// A fading trail behind a moving node: every frame that the node has moved at least the minimum
/// segment, its position is added to the trail, and each point fades out over the fade time. The
/// trail is a band `stroke` points wide, tinted by the node's colour, with the picture's width laid
/// along the trail (tail to head) and its height across it. It lives in its parent's space, so
/// moving the streak node draws the trail and the node itself shows nothing else.
class MotionStreak : public Node {
 public:
  MotionStreak(float fadeSeconds, float minSegment, float stroke, Color3B color, Ref<Texture> texture);
  /// With the picture file `texturePath` (an AssetError names it when it is missing).
  static Ref<MotionStreak> create(float fadeSeconds, float minSegment, float stroke, Color3B color,
                                  std::string_view texturePath);

  /// Forgets the trail so far.
  void reset();
  size_t pointCount() const { return points_.size(); }
  float stroke() const { return stroke_; }
  BlendMode blend() const { return blend_; }
  void setBlend(BlendMode mode) { blend_ = mode; }

  void update(float dt) override;
  void draw(RenderContext& context, const Affine& world) override;

 private:
  struct Point {
    Vec2 position;  // parent space
    float age = 0;  // seconds
  };
  void addPoint(Vec2 at);

  float fade_, minSegment_, stroke_;
  Ref<Texture> texture_;
  BlendMode blend_ = BlendMode::Normal;
  std::vector<Point> points_;  // oldest first
  size_t capacity_;
  std::vector<Vertex> vertices_;  // scratch for drawing, kept for its capacity
  std::vector<uint16_t> indices_;
};

}  // namespace engine
