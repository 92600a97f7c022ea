/*
 * Moves a node along cubic Bézier curves or through a list of points. The relative Bézier adds to
 * the node's position only what changed since its last step, the absolute one starts from the
 * position found at start(), and the spline depends on its points alone. At progress 1 they set or
 * complete the exact end without evaluating the curve.
 */
#include "engine/actions/path.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vec2 cubicBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

class BezierBy final : public FiniteAction {
 public:
  BezierBy(float duration, const BezierConfig& curve) : FiniteAction(duration), curve_(curve) {}
  void start(Node* target) override {
    FiniteAction::start(target);
    applied_ = {};
  }
  void update(float t) override {
    // The curve begins at the zero offset, so its points are relative to the place where the run
    // started.
    Vec2 now = t >= 1 ? curve_.end : cubicBezier({}, curve_.control1, curve_.control2, curve_.end, t);
    target_->setPosition(target_->position() + (now - applied_));
    applied_ = now;
  }
  Ref<Action> clone() const override { return make<BezierBy>(duration_, curve_); }

 private:
  BezierConfig curve_;
  Vec2 applied_;
};

class BezierTo final : public FiniteAction {
 public:
  BezierTo(float duration, const BezierConfig& curve) : FiniteAction(duration), curve_(curve) {}
  void start(Node* target) override {
    FiniteAction::start(target);
    from_ = target->position();
  }
  void update(float t) override {
    target_->setPosition(t >= 1 ? curve_.end
                                : cubicBezier(from_, curve_.control1, curve_.control2, curve_.end, t));
  }
  Ref<Action> clone() const override { return make<BezierTo>(duration_, curve_); }

 private:
  BezierConfig curve_;
  Vec2 from_;
};

// The node's own position is never read: the first update puts it on the curve, even if it stood
// elsewhere.
class CardinalSplineTo final : public FiniteAction {
 public:
  CardinalSplineTo(float duration, std::vector<Vec2> points, float tension)
      : FiniteAction(duration), points_(std::move(points)), tension_(tension) {}
  void update(float t) override {
    // back() and the clamp in point() both need at least one point.
    if (points_.empty()) return;
    target_->setPosition(t >= 1 ? points_.back() : pointAt(t));
  }
  Ref<Action> clone() const override { return make<CardinalSplineTo>(duration_, points_, tension_); }

 private:
  // Takes a signed index because tangent() asks for one before the first and one past the last;
  // both are answered with the nearest end point.
  Vec2 point(ptrdiff_t i) const {
    return points_[static_cast<size_t>(std::clamp<ptrdiff_t>(i, 0, std::ssize(points_) - 1))];
  }
  Vec2 tangent(ptrdiff_t i) const { return (point(i + 1) - point(i - 1)) * ((1 - tension_) / 2); }

  /// A cubic Hermite piece between two neighbouring points.
  Vec2 pointAt(float t) const {
    ptrdiff_t pieces = std::ssize(points_) - 1;
    // A single point leaves no piece to interpolate, so the node is placed on it.
    if (pieces < 1) return points_.front();
    // The whole part of u picks the piece and the rest is the way through it. Five points make 4
    // pieces, so t = 0.6 gives u = 2.4: piece 2, 0.4 of the way.
    float u = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(pieces);
    // At t = 1, u equals the number of pieces; the cap keeps that in the last piece, with s = 1.
    ptrdiff_t i = std::min(static_cast<ptrdiff_t>(u), pieces - 1);
    float s = u - static_cast<float>(i), s2 = s * s, s3 = s2 * s;
    return point(i) * (2 * s3 - 3 * s2 + 1) + tangent(i) * (s3 - 2 * s2 + s) +
           point(i + 1) * (-2 * s3 + 3 * s2) + tangent(i + 1) * (s3 - s2);
  }

  std::vector<Vec2> points_;
  float tension_;
};

}  // namespace

Ref<FiniteAction> bezierBy(float duration, const BezierConfig& curve) {
  return make<BezierBy>(duration, curve);
}

Ref<FiniteAction> bezierTo(float duration, const BezierConfig& curve) {
  return make<BezierTo>(duration, curve);
}

Ref<FiniteAction> cardinalSplineTo(float duration, std::vector<Vec2> points, float tension) {
  return make<CardinalSplineTo>(duration, std::move(points), tension);
}

}  // namespace engine
