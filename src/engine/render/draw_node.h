#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

/// Shapes drawn in flat colours: dots, discs, circles, thick segments, rectangles and polygons,
/// filled and outlined. Shapes are kept in node space until `clear`, and drawn as one untextured
/// batch, faded by the node's opacity (clipping stencils and the spotlight use them too). Line
/// widths are in points; colours carry their own alpha.
class DrawNode : public Node {
 public:
  static Ref<DrawNode> create() { return make<DrawNode>(); }

  /// The width of `drawLine`, `drawRect`, `drawCircle` and `drawPolygon` outlines without their own.
  void setLineWidth(float points) { lineWidth_ = points; }
  float lineWidth() const { return lineWidth_; }

  void drawDot(Vec2 center, float radius, Color4F color);
  /// A segment `radius` thick on each side, with round ends.
  void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
  void drawLine(Vec2 from, Vec2 to, Color4F color);
  /// A convex or star-shaped polygon, filled from its first point, with an optional border.
  void drawPolygon(std::span<const Vec2> points, Color4F fill, float borderWidth, Color4F border);
  void drawSolidPolygon(std::span<const Vec2> points, Color4F fill) { drawPolygon(points, fill, 0, {}); }
  /// The outline of a rectangle between two corners.
  void drawRect(Vec2 from, Vec2 to, Color4F color);
  void drawSolidRect(Vec2 from, Vec2 to, Color4F color);
  /// A circle outline; `segments` straight pieces approximate it.
  void drawCircle(Vec2 center, float radius, int segments, Color4F color);
  void drawSolidCircle(Vec2 center, float radius, int segments, Color4F color);
  /// A ring between two radii.
  void drawRing(Vec2 center, float innerRadius, float outerRadius, int segments, Color4F color);
  void clear();

  BlendMode blend() const { return blend_; }
  void setBlend(BlendMode mode) { blend_ = mode; }

  /// The triangles so far, in node space (colours straight, not premultiplied).
  struct ShapeVertex {
    Vec2 position;
    Color4F color;
  };
  const std::vector<ShapeVertex>& vertices() const { return vertices_; }
  const std::vector<uint16_t>& indices() const { return indices_; }

  void draw(RenderContext& context, const Affine& world) override;

 private:
  uint16_t vertex(Vec2 p, Color4F c);
  void triangle(uint16_t a, uint16_t b, uint16_t c);
  /// Joins `pairs` outer/inner vertex pairs from `base` into a closed band.
  void closedBand(uint16_t base, size_t pairs);
  void thickLine(Vec2 from, Vec2 to, float halfWidth, Color4F color);
  void closedOutline(std::span<const Vec2> points, float width, Color4F color);

  std::vector<ShapeVertex> vertices_;
  std::vector<uint16_t> indices_;
  std::vector<Vertex> scratch_;  // this frame's world-space copy, kept for its capacity
  Rect bounds_;
  float lineWidth_ = 1;
  BlendMode blend_ = BlendMode::Normal;
};

}  // namespace engine
