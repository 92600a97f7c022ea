/*
 * Draws part of a picture as one quad or as a fan of triangles, according to a percentage. Both
 * shapes are worked out in the unit square, with (0, 0) at the bottom left, and `FrameQuad` turns
 * those points into vertices. The setters only store state and `draw` rebuilds the geometry each
 * time, so they may be called in any order. `draw` handles the empty, hidden and off-screen cases
 * before choosing `drawBar` or `drawRadial`.
 */
#include "engine/render/progress_bar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/render/frame_quad.h"
#include "engine/render/sprite.h"
#include "engine/render/vertex_color.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * kPi;
/// Angles closer than this to the sweep's end count as past it, so that a corner is not listed twice.
constexpr float kAngleEpsilon = 1e-5f;

/// Where a ray from `from` (inside the unit square) in direction `dir` leaves the square.
Vec2 exitPoint(Vec2 from, Vec2 dir) {
  // Each edge that the ray heads for gives a distance, and the nearest one wins; a zero component
  // is skipped, which avoids dividing by it. From (0.5, 0.5) along (1, 2) the distances are 0.5
  // and 0.25, so the ray leaves at (0.75, 1).
  float t = 1e9f;
  if (dir.x > 0) t = std::min(t, (1 - from.x) / dir.x);
  if (dir.x < 0) t = std::min(t, -from.x / dir.x);
  if (dir.y > 0) t = std::min(t, (1 - from.y) / dir.y);
  if (dir.y < 0) t = std::min(t, -from.y / dir.y);
  return from + dir * t;
}

}  // namespace

ProgressBar::ProgressBar() {
  setAnchor({0.5f, 0.5f});
}

Ref<ProgressBar> ProgressBar::create(std::string_view picture, Type type) {
  // A temporary sprite does the lookup, so files and frame names resolve, and fail, as they do for
  // `Sprite`.
  return createWithFrame(Sprite::create(picture)->spriteFrame(), type);
}

Ref<ProgressBar> ProgressBar::createWithFrame(Ref<SpriteFrame> frame, Type type) {
  auto bar = make<ProgressBar>();
  bar->type_ = type;
  bar->setSpriteFrame(std::move(frame));
  return bar;
}

void ProgressBar::setSpriteFrame(Ref<SpriteFrame> frame) {
  frame_ = std::move(frame);
  // A null frame keeps the previous content size; `draw` then shows nothing.
  if (frame_)
    setContentSize(frame_->originalSize.width > 0 ? frame_->originalSize : FrameQuad::shownSize(*frame_));
}

void ProgressBar::setMidpoint(Vec2 midpoint) {
  // `exitPoint` relies on the midpoint lying inside the square, edges included.
  midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressBar::setPercentage(float percent) {
  percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void ProgressBar::draw(RenderContext& context, const Affine& world) {
  if (!frame_ || percent_ <= 0 || displayedOpacity() == 0) return;
  // The test uses the whole picture's rectangle, not just the part uncovered.
  if (context.culled(world.applyRect({{}, contentSize()}))) return;
  const Color4B color = premultiplied(displayedColor(), displayedOpacity());
  if (type_ == Type::Radial) {
    drawRadial(context, world, color);
  } else {
    drawBar(context, world, color);
  }
}

void ProgressBar::drawBar(RenderContext& context, const Affine& world, Color4B color) {
  const float alpha = percent_ / 100;
  Vec2 low, high;
  // The part that shows is split about the midpoint in proportion. With midpoint 0.5, rate 1 and
  // 50 percent, `shown` is 0.5 and the range is 0.25 to 0.75; with rate 0 it is 0 to 1 at any
  // percentage.
  for (auto [m, r, lo, hi] : {std::tuple{midpoint_.x, rate_.x, &low.x, &high.x},
                              std::tuple{midpoint_.y, rate_.y, &low.y, &high.y}}) {
    float shown = (1 - r) + r * alpha;  // the fraction of this axis that shows
    *lo = m * (1 - shown);
    *hi = *lo + shown;
  }
  // Rates are not clamped, so the range can turn inside out: rate 2 at 25 percent gives `shown` =
  // -0.5, and nothing is drawn.
  if (high.x <= low.x || high.y <= low.y) return;
  const FrameQuad picture(*frame_);
  const Vertex quad[4] = {picture.vertex(world, low, color), picture.vertex(world, {high.x, low.y}, color),
                          picture.vertex(world, {low.x, high.y}, color), picture.vertex(world, high, color)};
  DrawState state;
  state.texture = frame_->texture.get();
  context.list.addQuad(state, quad);
}

void ProgressBar::drawRadial(RenderContext& context, const Affine& world, Color4B color) {
  const float sweep = kFullTurn * percent_ / 100;
  const float side = reverse_ ? -1.0f : 1.0f;
  // Clockwise from twelve o'clock (mirrored when reversed); angles are measured the same way.
  auto direction = [side](float angle) { return Vec2{side * std::sin(angle), std::cos(angle)}; };
  auto angleOf = [&](Vec2 p) {
    // `atan2` takes x first here, so that angles start at twelve o'clock and match `direction`;
    // negative results are moved into the range up to a full turn.
    float a = std::atan2(side * (p.x - midpoint_.x), p.y - midpoint_.y);
    return a < 0 ? a + kFullTurn : a;
  };

  // The fan: the centre, where the sweep starts, the corners it passes in order, where it ends.
  std::array<Vec2, 7> points;
  size_t count = 0;
  points[count++] = midpoint_;
  points[count++] = exitPoint(midpoint_, direction(0));
  std::array<std::pair<float, Vec2>, 4> corners{};
  size_t cornerCount = 0;
  for (Vec2 c : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    // A corner that is the midpoint itself has no direction from the centre.
    if (c == midpoint_) continue;
    float a = angleOf(c);
    if (a > kAngleEpsilon && a < sweep - kAngleEpsilon) corners[cornerCount++] = {a, c};
  }
  // At most four, so a plain insertion keeps them in sweep order.
  for (size_t i = 1; i < cornerCount; ++i) {
    for (size_t k = i; k > 0 && corners[k].first < corners[k - 1].first; --k)
      std::swap(corners[k], corners[k - 1]);
  }
  for (size_t i = 0; i < cornerCount; ++i) points[count++] = corners[i].second;
  // With a central midpoint and 25 percent, the points are (0.5, 0.5), (0.5, 1), (1, 1) and (1,
  // 0.5), which make two triangles.
  points[count++] = exitPoint(midpoint_, direction(sweep));

  const FrameQuad picture(*frame_);
  std::array<Vertex, 7> vertices;
  // Seven points at most make five triangles round the centre, hence 15 indices.
  std::array<uint16_t, 15> indices{};
  for (size_t i = 0; i < count; ++i) vertices[i] = picture.vertex(world, points[i], color);
  size_t indexCount = 0;
  for (size_t i = 1; i + 1 < count; ++i) {
    indices[indexCount++] = 0;
    indices[indexCount++] = static_cast<uint16_t>(i);
    indices[indexCount++] = static_cast<uint16_t>(i + 1);
  }
  DrawState state;
  state.texture = frame_->texture.get();
  context.list.addTriangles(state, std::span(vertices.data(), count), std::span(indices.data(), indexCount));
}

}  // namespace engine
