#pragma once

#include <limits>

#include "engine/base/handle.h"
#include "engine/scene/node.h"

namespace engine {

/// Steps of 1/60 s do not add up exactly in floating point; times this close count as reached.
inline constexpr float kTimeEpsilon = 1e-5f;

/// Something a node does over time. A node owns the actions it runs; an action only points back at
/// its target while it runs. An action object runs on one node at a time: `clone` it to run the same
/// thing elsewhere.
class Action {
 public:
  virtual ~Action() = default;

  /// Binds the action to `target` and rewinds it.
  virtual void start(Node* target);
  /// Advances by `dt` seconds.
  virtual void step(float dt) = 0;
  /// Called once when the action ends or is stopped; the target pointer is cleared.
  virtual void stop();
  virtual bool done() const = 0;
  virtual Ref<Action> clone() const = 0;

  Node* target() const { return target_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Node* target_ = nullptr;

 private:
  int tag_ = kNoTag;
};

/// True when `seconds` of a part lasting `duration` have run, give or take the epsilon.
inline bool timeReached(double seconds, double duration) {
  return seconds + kTimeEpsilon >= duration;
}

/// An action with a duration. `update` receives progress from 0 to 1; time past the end is kept in
/// `overshoot()` so that a sequence or repeat hands it on and does not drift. A one-second action
/// started in one frame ends exactly sixty 1/60 s steps later; one of no duration ends at its first step.
///
/// Between `start` and `stop`, whoever drives the action (its own `step`, a composite or an easing)
/// calls `update(1)` exactly once, last; an action of no duration acts then. `update` may run a
/// callback that stops this action: a composite checks `target()` after each part.
class FiniteAction : public Action {
 public:
  explicit FiniteAction(float duration);

  void start(Node* target) override;
  void step(float dt) override;
  bool done() const override { return stepped_ && timeReached(elapsed_, duration_); }

  /// Sets progress directly: 0 is the start, 1 the end.
  virtual void update(float t) = 0;

  float duration() const { return duration_; }
  float elapsed() const { return static_cast<float>(elapsed_); }
  /// Seconds stepped past the end.
  float overshoot() const { return elapsed_ > duration_ ? static_cast<float>(elapsed_ - duration_) : 0; }

 protected:
  float duration_;
  double elapsed_ = 0;  // a double, so that long chains of 1/60 s steps add up exactly enough
  bool stepped_ = false;
};

}  // namespace engine
