/*
 * Keeps a list of past positions and draws it as a textured band of triangles that fades with age.
 * update() ages the points, drops the expired ones and may add the node's position; draw()
 * rebuilds the vertices and indices from that list. Points are stored in the parent's space, so
 * moving the node does not drag along the trail already laid.
 */
#include "engine/render/motion_streak.h"

#include <cmath>

#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/render/vertex_color.h"

namespace engine {
namespace {

/// Room for a point every frame at up to this many frames a second over the whole fade.
constexpr float kFramesPerSecondRoom = 120;
// With the head added, a full list makes 2049 pairs or 4098 vertices, which 16-bit indices can
// address.
constexpr size_t kMaxPoints = 2048;

}  // namespace

// The lower limit on fade_ keeps draw() from dividing by zero. A fade of 0.5 seconds gives
// ceil(60) + 2 = 62 points; fade_ must stay declared before capacity_, which is computed from it.
MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float stroke, Color3B color,
                           Ref<Texture> texture)
    : fade_(std::max(fadeSeconds, 1e-3f)),
      minSegment_(minSegment),
      stroke_(stroke),
      texture_(std::move(texture)),
      capacity_(std::min(kMaxPoints, static_cast<size_t>(std::ceil(fade_ * kFramesPerSecondRoom)) + 2)) {
  setColor(color);
  points_.reserve(capacity_);
  // The head is drawn too, so the band may have one pair of vertices more than the points.
  vertices_.reserve(2 * (capacity_ + 1));
  indices_.reserve(6 * capacity_);
  scheduleUpdate();
}

Ref<MotionStreak> MotionStreak::create(float fadeSeconds, float minSegment, float stroke, Color3B color,
                                       std::string_view texturePath) {
  return make<MotionStreak>(fadeSeconds, minSegment, stroke, color,
                            TextureCache::instance().get(texturePath));
}

void MotionStreak::reset() {
  points_.clear();
}

void MotionStreak::addPoint(Vec2 at) {
  // A full list gives up its oldest point, even one not yet faded, so it stays within the reserved
  // room.
  if (points_.size() == capacity_) points_.erase(points_.begin());
  points_.push_back({at, 0});
}

void MotionStreak::update(float dt) {
  size_t expired = 0;
  for (Point& p : points_) {
    p.age += dt;
    if (p.age >= fade_) ++expired;
  }
  // Points are oldest first, so the expired ones lead.
  points_.erase(points_.begin(), points_.begin() + static_cast<ptrdiff_t>(expired));
  Vec2 head = position();
  // This comes after the ageing, so a new point starts at age 0. An empty list takes a point
  // wherever the node stands, which later movement is measured against.
  if (points_.empty() || points_.back().position.distance(head) >= minSegment_) addPoint(head);
}

void MotionStreak::draw(RenderContext& context, const Affine& world) {
  if (points_.empty() || displayedOpacity() == 0) return;
  // The trail is in the parent's space; `world` includes the node's own placement.
  const Affine parentWorld = world * localTransform().inverse();
  const Vec2 head = position();
  // The node's current position counts as an extra point of age 0, closing the gap that
  // minSegment_ leaves, unless the newest point is already there.
  const bool headApart = !(points_.back().position == head);
  const size_t count = points_.size() + (headApart ? 1 : 0);
  if (count < 2) return;
  auto at = [&](size_t i) { return i < points_.size() ? points_[i].position : head; };
  auto age = [&](size_t i) { return i < points_.size() ? points_[i].age : 0.0f; };

  const Color3B tint = displayedColor();
  const auto opacity = static_cast<float>(displayedOpacity());
  const float half = stroke_ / 2;
  vertices_.clear();
  indices_.clear();
  Rect bounds{parentWorld.apply(at(0)), {}};
  for (size_t i = 0; i < count; ++i) {
    // The direction at a point runs between its two neighbours; an end point stands in for the
    // neighbour it lacks.
    Vec2 before = at(i > 0 ? i - 1 : i), after = at(i + 1 < count ? i + 1 : i);
    Vec2 along = (after - before).normalized();
    Vec2 side = Vec2{-along.y, along.x} * half;
    float u = static_cast<float>(i) / static_cast<float>(count - 1);
    // With a fade of 2 seconds, an age of 0.5 and an opacity of 255, alpha is 0.75 * 255, rounded
    // to 191.
    auto alpha = static_cast<uint8_t>(std::lround(std::clamp(1 - age(i) / fade_, 0.0f, 1.0f) * opacity));
    Color4B color = premultiplied(tint, alpha);
    Vec2 left = parentWorld.apply(at(i) + side), right = parentWorld.apply(at(i) - side);
    bounds = bounds.united({left, {}}).united({right, {}});
    vertices_.push_back({left, {u, 0}, color});
    vertices_.push_back({right, {u, 1}, color});
    if (i > 0) {
      // Each pair after the first is joined to the one before: pair 1 adds the triangles 0 1 2 and
      // 2 1 3.
      auto base = static_cast<uint16_t>(2 * (i - 1));
      indices_.insert(indices_.end(), {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                                       static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 1),
                                       static_cast<uint16_t>(base + 3)});
    }
  }
  if (context.culled(bounds)) return;
  DrawState state;
  state.texture = texture_.get();
  state.blend = blend_;
  context.list.addTriangles(state, vertices_, indices_);
}

}  // namespace engine
