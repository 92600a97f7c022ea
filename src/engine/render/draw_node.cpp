/*
 * Records shapes as coloured triangles in the node's own space and submits them all as one
 * untextured batch. The shape methods append through `vertex`, which also grows the bounds, and
 * `triangle`; outlines and rings share `closedBand`. Indices are 16 bits wide, so each shape
 * checks the room left before adding vertices and is skipped if it does not fit. `draw` applies
 * transform, tint and opacity to a scratch copy, leaving the recorded shapes unchanged.
 */
#include "engine/render/draw_node.h"

#include <cmath>
#include <limits>

#include "engine/render/vertex_color.h"

namespace engine {
namespace {

// One step is 15 degrees on a dot and, with 8 steps over a half circle, 22.5 degrees on a cap.
constexpr int kDotSegments = 24;
constexpr int kCapSegments = 8;
/// A sharp corner's border stops at this many half-widths from the corner.
constexpr float kMiterLimit = 4;
// At most 65535 vertices, so the highest index is 65534 and the casts to `uint16_t` lose nothing.
constexpr size_t kMaxVertices = std::numeric_limits<uint16_t>::max();

// A quarter turn counterclockwise: (1, 0) becomes (0, 1).
Vec2 perpendicular(Vec2 v) {
  return {-v.y, v.x};
}

Vec2 onCircle(Vec2 center, float radius, float radians) {
  return {center.x + radius * std::cos(radians), center.y + radius * std::sin(radians)};
}

}  // namespace

uint16_t DrawNode::vertex(Vec2 p, Color4F c) {
  Rect point{p, {}};
  // The first point replaces the bounds, as uniting with the empty default would pull in the
  // origin. The test must therefore run before the `push_back`.
  bounds_ = vertices_.empty() ? point : bounds_.united(point);
  vertices_.push_back({p, c});
  return static_cast<uint16_t>(vertices_.size() - 1);
}

void DrawNode::triangle(uint16_t a, uint16_t b, uint16_t c) {
  indices_.insert(indices_.end(), {a, b, c});
}

// Expects vertices from `base` on in pairs, outer then inner. The modulo closes the band: with
// base 0 and 4 pairs, the last step joins 6 and 7 to 0 and 1.
void DrawNode::closedBand(uint16_t base, size_t pairs) {
  for (size_t i = 0; i < pairs; ++i) {
    auto outer = static_cast<uint16_t>(base + 2 * i), inner = static_cast<uint16_t>(outer + 1);
    auto nextOuter = static_cast<uint16_t>(base + 2 * ((i + 1) % pairs));
    triangle(outer, inner, nextOuter);
    triangle(nextOuter, inner, static_cast<uint16_t>(nextOuter + 1));
  }
}

void DrawNode::clear() {
  vertices_.clear();
  indices_.clear();
  bounds_ = {};
}

void DrawNode::drawSolidCircle(Vec2 center, float radius, int segments, Color4F color) {
  // Raised to 3 before the cast to `size_t`, which would turn a negative count into a huge one.
  segments = std::max(segments, 3);
  if (vertices_.size() + static_cast<size_t>(segments) + 1 > kMaxVertices) return;
  uint16_t mid = vertex(center, color);
  uint16_t first = 0, previous = 0;
  for (int i = 0; i < segments; ++i) {
    uint16_t v = vertex(
        onCircle(center, radius, 2 * kPi * static_cast<float>(i) / static_cast<float>(segments)), color);
    if (i == 0) {
      first = v;
    } else {
      triangle(mid, previous, v);
    }
    previous = v;
  }
  // The loop makes one triangle fewer than there are segments; this one closes the fan.
  triangle(mid, previous, first);
}

void DrawNode::drawDot(Vec2 center, float radius, Color4F color) {
  drawSolidCircle(center, radius, kDotSegments, color);
}

void DrawNode::thickLine(Vec2 from, Vec2 to, float halfWidth, Color4F color) {
  if (vertices_.size() + 4 > kMaxVertices) return;
  // `n` reaches from the centre line to one edge. For (0, 0) to (10, 0) with half width 2 it is
  // (0, 2), so the corners lie at y -2 and 2.
  Vec2 n = perpendicular((to - from).normalized()) * halfWidth;
  uint16_t a = vertex(from - n, color), b = vertex(to - n, color), c = vertex(from + n, color),
           d = vertex(to + n, color);
  triangle(a, b, c);
  triangle(c, b, d);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color) {
  thickLine(from, to, radius, color);
  // Half discs on both ends, facing away from the segment.
  Vec2 dir = (to - from).normalized();
  float along = std::atan2(dir.y, dir.x);
  // Each cap sweeps half a turn counterclockwise. For a segment pointing right, the one at `to`
  // runs from -90 to 90 degrees and the one at `from` from 90 to 270.
  for (auto [end, start] : {std::pair{to, along - kPi / 2}, std::pair{from, along + kPi / 2}}) {
    if (vertices_.size() + kCapSegments + 2 > kMaxVertices) return;
    uint16_t mid = vertex(end, color);
    uint16_t previous = vertex(onCircle(end, radius, start), color);
    for (int i = 1; i <= kCapSegments; ++i) {
      uint16_t v = vertex(onCircle(end, radius, start + kPi * static_cast<float>(i) / kCapSegments), color);
      triangle(mid, previous, v);
      previous = v;
    }
  }
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4F color) {
  thickLine(from, to, lineWidth_ / 2, color);
}

void DrawNode::closedOutline(std::span<const Vec2> points, float width, Color4F color) {
  const size_t n = points.size();
  if (n < 2 || width <= 0 || vertices_.size() + 2 * n > kMaxVertices) return;
  const float half = width / 2;
  auto base = static_cast<uint16_t>(vertices_.size());
  for (size_t i = 0; i < n; ++i) {
    // Adding `n` before subtracting 1 keeps the unsigned index from wrapping at the first point.
    Vec2 p = points[i], prev = points[(i + n - 1) % n], next = points[(i + 1) % n];
    Vec2 n0 = perpendicular((p - prev).normalized()), n1 = perpendicular((next - p).normalized());
    Vec2 miter = (n0 + n1).normalized();
    float cosine = miter.dot(n0);
    // Dividing by the cosine keeps both edges at full width round the corner: at a right angle it
    // is about 0.707, so a half width of 1 reaches out 1.41. At a cosine of 0.25 or less the
    // length stays at 4 half-widths.
    float length = cosine > 1 / kMiterLimit ? half / cosine : half * kMiterLimit;
    // A zero miter gives no direction, so the normal of the incoming edge is used at plain half
    // width.
    if (miter == Vec2{}) miter = n0, length = half;
    // Which side comes first depends on the winding of the points; `closedBand` only needs the
    // order to be the same at each point.
    vertex(p + miter * length, color);
    vertex(p - miter * length, color);
  }
  closedBand(base, n);
}

void DrawNode::drawPolygon(std::span<const Vec2> points, Color4F fill, float borderWidth, Color4F border) {
  if (points.size() < 3) return;
  if (fill.a > 0 && vertices_.size() + points.size() <= kMaxVertices) {
    auto base = static_cast<uint16_t>(vertices_.size());
    for (Vec2 p : points) vertex(p, fill);
    // A fan from the first point, which suits convex polygons: five points give (0, 1, 2), (0, 2,
    // 3) and (0, 3, 4).
    for (size_t i = 1; i + 1 < points.size(); ++i) {
      triangle(base, static_cast<uint16_t>(base + i), static_cast<uint16_t>(base + i + 1));
    }
  }
  // Added after the fill, so the border is drawn over it.
  if (borderWidth > 0 && border.a > 0) closedOutline(points, borderWidth, border);
}

void DrawNode::drawRect(Vec2 from, Vec2 to, Color4F color) {
  const Vec2 corners[4] = {from, {to.x, from.y}, to, {from.x, to.y}};
  closedOutline(corners, lineWidth_, color);
}

void DrawNode::drawSolidRect(Vec2 from, Vec2 to, Color4F color) {
  const Vec2 corners[4] = {from, {to.x, from.y}, to, {from.x, to.y}};
  drawSolidPolygon(corners, color);
}

// The line is centred on the radius: radius 10 with line width 2 covers 9 to 11.
void DrawNode::drawCircle(Vec2 center, float radius, int segments, Color4F color) {
  drawRing(center, radius - lineWidth_ / 2, radius + lineWidth_ / 2, segments, color);
}

void DrawNode::drawRing(Vec2 center, float innerRadius, float outerRadius, int segments, Color4F color) {
  segments = std::max(segments, 3);
  const auto count = static_cast<size_t>(segments);
  if (vertices_.size() + 2 * count > kMaxVertices) return;
  auto base = static_cast<uint16_t>(vertices_.size());
  for (size_t i = 0; i < count; ++i) {
    float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
    vertex(onCircle(center, outerRadius, angle), color);
    // A line wider than the circle's diameter makes the inner radius negative; held at 0, the ring
    // becomes a full disc.
    vertex(onCircle(center, std::max(innerRadius, 0.0f), angle), color);
  }
  closedBand(base, count);
}

void DrawNode::draw(RenderContext& context, const Affine& world) {
  if (indices_.empty() || displayedOpacity() == 0) return;
  if (context.culled(world.applyRect(bounds_))) return;
  const Color3B tint = displayedColor();
  const float opacity = static_cast<float>(displayedOpacity()) / 255;
  // The scratch buffer keeps its capacity between frames.
  scratch_.resize(vertices_.size());
  for (size_t i = 0; i < vertices_.size(); ++i) {
    const ShapeVertex& v = vertices_[i];
    Color4F c{v.color.r * static_cast<float>(tint.r) / 255, v.color.g * static_cast<float>(tint.g) / 255,
              v.color.b * static_cast<float>(tint.b) / 255, v.color.a * opacity};
    // Premultiplying comes last, because it must use the alpha already reduced by the opacity.
    scratch_[i] = {world.apply(v.position), {}, premultiplied(c)};
  }
  DrawState state;
  state.blend = blend_;
  // The indices count from this node's first vertex; the list adds its own offset.
  context.list.addTriangles(state, scratch_, indices_);
}

}  // namespace engine
