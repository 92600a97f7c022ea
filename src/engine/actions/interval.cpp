/*
 * Builds the timed actions that change a node's position, scale, rotation, opacity, visibility or
 * shown percentage. Where a run depends on its beginning, start() records that state, and
 * update(t) then turns progress into a value for the node. The relative actions remember in
 * applied_ how much they have already put on the node and add only the difference, while the
 * absolute ones blend from a recorded value and overwrite what is there. clone() passes on the
 * settings but not the state of a run, so a copy needs its own start() before it is updated.
 */
#include "engine/actions/interval.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/progressive.h"
#include "engine/base/log.h"

namespace engine {
namespace {

/// From `a` to `b`, landing on `b` itself at the end.
template <class T>
T mix(T a, T b, float t) {
  // The end value is returned as it is, because interpolating in floats could miss it by a
  // rounding error.
  return t >= 1 ? b : lerp(a, b, t);
}

class Delay final : public FiniteAction {
 public:
  using FiniteAction::FiniteAction;
  void update(float) override {}
  Ref<Action> clone() const override { return make<Delay>(duration_); }
};

// Adds its offset in slices. With a delta of (100, 0), a step at t = 0.25 adds 25 and the next at
// t = 0.75 adds 75 - 25 = 50, whatever other moves did in between.
class MoveBy final : public FiniteAction {
 public:
  MoveBy(float duration, Vec2 delta) : FiniteAction(duration), delta_(delta) {}
  void start(Node* target) override {
    FiniteAction::start(target);
    // Without this reset a second run would begin by subtracting the whole offset of the first.
    applied_ = {};
  }
  void update(float t) override {
    Vec2 now = t >= 1 ? delta_ : delta_ * t;
    target_->setPosition(target_->position() + (now - applied_));
    applied_ = now;
  }
  Ref<Action> clone() const override { return make<MoveBy>(duration_, delta_); }

 private:
  Vec2 delta_, applied_;
};

class MoveTo final : public FiniteAction {
 public:
  MoveTo(float duration, Vec2 to) : FiniteAction(duration), to_(to) {}
  void start(Node* target) override {
    FiniteAction::start(target);
    from_ = target->position();
  }
  // The position is set outright, so a move made by something else since the last step is
  // overwritten.
  void update(float t) override { target_->setPosition(mix(from_, to_, t)); }
  Ref<Action> clone() const override { return make<MoveTo>(duration_, to_); }

 private:
  Vec2 to_, from_;
};

class JumpTo final : public FiniteAction {
 public:
  // A count of zero or less becomes one hop.
  JumpTo(float duration, Vec2 to, float height, int count)
      : FiniteAction(duration), to_(to), height_(height), count_(std::max(count, 1)) {}
  void start(Node* target) override {
    FiniteAction::start(target);
    from_ = target->position();
  }
  void update(float t) override {
    // The fraction of the current hop. With 2 hops, t = 0.625 gives 1.25, which is a quarter of
    // the way into the second.
    float hop = std::fmod(t * static_cast<float>(count_), 1.0f);
    // hop * (1 - hop) peaks at 1/4, so the 4 makes the peak equal height_. With a height of 40,
    // hop 0.25 lifts by 40 * 4 * 0.25 * 0.75 = 30.
    float lift = t >= 1 ? 0 : height_ * 4 * hop * (1 - hop);  // a parabola peaking mid-hop
    target_->setPosition(mix(from_, to_, t) + Vec2{0, lift});
  }
  Ref<Action> clone() const override { return make<JumpTo>(duration_, to_, height_, count_); }

 private:
  Vec2 to_, from_;
  float height_;
  int count_;
};

// Multiplies the node's present scale by the ratio of the new factor to the one already applied.
// With factor 3, t = 0.5 multiplies by 2 / 1 and t = 1 by 3 / 2, which makes 3 in total and keeps
// scalings made by others.
class ScaleBy final : public FiniteAction {
 public:
  ScaleBy(float duration, float factor) : FiniteAction(duration), factor_(factor) {}
  void start(Node* target) override {
    FiniteAction::start(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
    applied_ = 1;
  }
  void update(float t) override {
    float now = mix(1.0f, factor_, t);
    // A negative factor crosses zero on its way: with -1, t = 0.5 applies 0, and dividing by that
    // in the next step would give no usable scale. The test looks at the previous step's factor,
    // as that is the divisor.
    if (std::abs(applied_) > kNearZero) {
      target_->setScale(target_->scaleX() * now / applied_, target_->scaleY() * now / applied_);
    } else {  // passing through zero: the ratio is lost, start over from the first scale
      target_->setScale(startX_ * now, startY_ * now);
    }
    applied_ = now;
  }
  Ref<Action> clone() const override { return make<ScaleBy>(duration_, factor_); }

 private:
  static constexpr float kNearZero = 1e-6f;
  // The first scale serves only the restart after zero, which drops what other scalings did since
  // start().
  float factor_, applied_ = 1, startX_ = 1, startY_ = 1;
};

class ScaleTo final : public FiniteAction {
 public:
  ScaleTo(float duration, float sx, float sy) : FiniteAction(duration), toX_(sx), toY_(sy) {}
  void start(Node* target) override {
    FiniteAction::start(target);
    fromX_ = target->scaleX();
    fromY_ = target->scaleY();
  }
  void update(float t) override { target_->setScale(mix(fromX_, toX_, t), mix(fromY_, toY_, t)); }
  Ref<Action> clone() const override { return make<ScaleTo>(duration_, toX_, toY_); }

 private:
  float toX_, toY_, fromX_ = 1, fromY_ = 1;
};

class RotateBy final : public FiniteAction {
 public:
  RotateBy(float duration, float degrees) : FiniteAction(duration), degrees_(degrees) {}
  void start(Node* target) override {
    FiniteAction::start(target);
    applied_ = 0;
  }
  void update(float t) override {
    // The total turn due by now; the node receives only the part beyond applied_, so turns running
    // together add up.
    float now = t >= 1 ? degrees_ : degrees_ * t;
    target_->setRotation(target_->rotation() + (now - applied_));
    applied_ = now;
  }
  Ref<Action> clone() const override { return make<RotateBy>(duration_, degrees_); }

 private:
  float degrees_, applied_ = 0;
};

class RotateTo final : public FiniteAction {
 public:
  RotateTo(float duration, float degrees) : FiniteAction(duration), to_(degrees) {}
  void start(Node* target) override {
    FiniteAction::start(target);
    // The angle is taken as the node reports it, without wrapping, so the turn covers the plain
    // numeric difference.
    from_ = target->rotation();
  }
  void update(float t) override { target_->setRotation(mix(from_, to_, t)); }
  Ref<Action> clone() const override { return make<RotateTo>(duration_, to_); }

 private:
  float to_, from_ = 0;
};

class FadeTo final : public FiniteAction {
 public:
  FadeTo(float duration, uint8_t opacity) : FiniteAction(duration), to_(opacity) {}
  void start(Node* target) override {
    FiniteAction::start(target);
    from_ = target->opacity();
  }
  void update(float t) override {
    // Blending is done in float so that fractions survive until the final rounding; a fade from 0
    // to 255 at t = 0.5 gives 127.5, stored as 128.
    float value = mix(static_cast<float>(from_), static_cast<float>(to_), t);
    // The clamp comes before the cast, since progress outside 0 to 1 could give a value that does
    // not fit in a byte.
    target_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
  }
  Ref<Action> clone() const override { return make<FadeTo>(duration_, to_); }

 private:
  uint8_t to_, from_ = 255;
};

class Blink final : public FiniteAction {
 public:
  Blink(float duration, int count) : FiniteAction(duration), count_(std::max(count, 1)) {}
  void start(Node* target) override {
    FiniteAction::start(target);
    // Kept for the end of the run, where it replaces whatever visibility was set during the
    // blinking.
    wasVisible_ = target->isVisible();
  }
  void update(float t) override {
    // With 2 blinks, t = 0.6 gives a phase of 0.2 and hides the node, while t = 0.8 gives 0.6 and
    // shows it.
    float phase = std::fmod(t * static_cast<float>(count_), 1.0f);
    target_->setVisible(t >= 1 ? wasVisible_ : phase >= 0.5f);
  }
  void stop() override {
    // A run cut short may be in a hidden half, so the visibility is put back here too. target_ is
    // used before the base class's stop() runs.
    if (target_) target_->setVisible(wasVisible_);
    FiniteAction::stop();
  }
  Ref<Action> clone() const override { return make<Blink>(duration_, count_); }

 private:
  int count_;
  bool wasVisible_ = true;
};

class ProgressFromTo final : public FiniteAction {
 public:
  ProgressFromTo(float duration, float from, float to, bool fromCurrent)
      : FiniteAction(duration), from_(from), to_(to), fromCurrent_(fromCurrent) {}
  void start(Node* target) override {
    FiniteAction::start(target);
    // The cast finds the Progressive side of the node, or gives null if it has none. That is
    // logged once per start, and update() then leaves the node alone.
    bar_ = dynamic_cast<Progressive*>(target);
    if (!bar_) {
      log::error("a progress action runs on node '{}', which shows no progress", target->name());
    } else if (fromCurrent_) {
      // The starting value goes into start_ and not from_, so that clone() still hands on the
      // configured settings.
      start_ = bar_->percentage();
    } else {
      start_ = from_;
    }
  }
  void update(float t) override {
    if (bar_) bar_->setPercentage(mix(start_, to_, t));
  }
  Ref<Action> clone() const override { return make<ProgressFromTo>(duration_, from_, to_, fromCurrent_); }

 private:
  float from_, to_, start_ = 0;
  bool fromCurrent_;
  // Points into the target node and does not own it; each start() looks it up again.
  Progressive* bar_ = nullptr;
};

}  // namespace

Ref<FiniteAction> delay(float duration) {
  return make<Delay>(duration);
}

Ref<FiniteAction> moveBy(float duration, Vec2 delta) {
  return make<MoveBy>(duration, delta);
}

Ref<FiniteAction> moveTo(float duration, Vec2 position) {
  return make<MoveTo>(duration, position);
}

Ref<FiniteAction> jumpTo(float duration, Vec2 position, float height, int count) {
  return make<JumpTo>(duration, position, height, count);
}

Ref<FiniteAction> scaleBy(float duration, float factor) {
  return make<ScaleBy>(duration, factor);
}

Ref<FiniteAction> scaleTo(float duration, float scale) {
  return make<ScaleTo>(duration, scale, scale);
}

Ref<FiniteAction> scaleTo(float duration, float scaleX, float scaleY) {
  return make<ScaleTo>(duration, scaleX, scaleY);
}

Ref<FiniteAction> rotateBy(float duration, float degrees) {
  return make<RotateBy>(duration, degrees);
}

Ref<FiniteAction> rotateTo(float duration, float degrees) {
  return make<RotateTo>(duration, degrees);
}

Ref<FiniteAction> fadeTo(float duration, uint8_t opacity) {
  return make<FadeTo>(duration, opacity);
}

// The fade begins at the node's present opacity, not at 0, so a node already at 255 shows no
// change.
Ref<FiniteAction> fadeIn(float duration) {
  return make<FadeTo>(duration, uint8_t{255});
}

Ref<FiniteAction> fadeOut(float duration) {
  return make<FadeTo>(duration, uint8_t{0});
}

Ref<FiniteAction> blink(float duration, int count) {
  return make<Blink>(duration, count);
}

Ref<FiniteAction> progressTo(float duration, float percent) {
  // The 0 is unused here: with the last argument true, start() reads the beginning from the bar.
  return make<ProgressFromTo>(duration, 0.0f, percent, true);
}

Ref<FiniteAction> progressFromTo(float duration, float fromPercent, float toPercent) {
  return make<ProgressFromTo>(duration, fromPercent, toPercent, false);
}

}  // namespace engine
