/*
 * Combines actions into sequences, parallel groups and repeats, which drive their parts through
 * update rather than step. The finite ones share Composite, which turns elapsed time or outside
 * progress into seconds for advance; RepeatForever keeps its own phase. A part is started, updated
 * to 1 and then stopped. After that last update the composite checks its own target, because a
 * part's callback may have stopped the whole action.
 */
#include "engine/actions/composite.h"

#include <algorithm>

namespace engine {
namespace {

using Parts = std::vector<Ref<FiniteAction>>;

// A deep copy: an action object runs on one node at a time, so a cloned composite needs parts of
// its own.
Parts cloneAll(const Parts& parts) {
  Parts copies;
  copies.reserve(parts.size());
  for (const Ref<FiniteAction>& p : parts)
    copies.push_back(std::static_pointer_cast<FiniteAction>(p->clone()));
  return copies;
}

Ref<FiniteAction> cloneOf(const FiniteAction& action) {
  return std::static_pointer_cast<FiniteAction>(action.clone());
}

// The clamp matters when a run ends within the epsilon: the next run then begins a hair below zero
// and must still report 0.
float fraction(double seconds, double duration) {
  return std::clamp(static_cast<float>(seconds / duration), 0.0f, 1.0f);
}

// A part has a target only while it runs, so parts that have ended or never begun are left alone.
void stopIfRunning(FiniteAction& part) {
  if (part.target()) part.stop();
}

/// Steps its parts from its own elapsed time, kept as a double: a fraction in a float would lose
/// the epsilon over a few minutes of repeats.
class Composite : public FiniteAction {
 public:
  using FiniteAction::FiniteAction;
  void step(float dt) override {
    stepped_ = true;
    elapsed_ += dt;
    advance(elapsed_, done());
  }
  void update(float t) override { advance(static_cast<double>(t) * duration_, t >= 1); }

 protected:
  /// Brings the parts to `now` seconds from the start; `end` finishes them all.
  virtual void advance(double now, bool end) = 0;
};

class Sequence final : public Composite {
 public:
  explicit Sequence(Parts parts) : Composite(0), parts_(std::move(parts)) {
    std::erase(parts_, nullptr);
    double at = 0;
    for (const Ref<FiniteAction>& p : parts_) {
      // Parts of 0.2, 0.3 and 0.1 s begin at 0, 0.2 and 0.5, and the sequence lasts 0.6.
      starts_.push_back(at);
      at += p->duration();
    }
    duration_ = static_cast<float>(at);
  }

  void start(Node* target) override {
    FiniteAction::start(target);
    index_ = 0;
    if (!parts_.empty()) parts_.front()->start(target);
  }

  void advance(double now, bool end) override {
    // One long step can pass several parts: with parts of 0.2 and 0.3 s and now at 0.35, the first
    // gets update(1), then the second is started and set to 0.15 / 0.3 = 0.5.
    while (index_ < parts_.size()) {
      FiniteAction& part = *parts_[index_];
      // Later parts start only when their turn comes, so each begins from the state the earlier
      // ones left on the target.
      if (!part.target()) part.start(target_);
      double local = now - starts_[index_];
      if (!end && !timeReached(local, part.duration())) {
        part.update(fraction(local, part.duration()));
        return;
      }
      part.update(1);
      if (!target_) return;  // the part stopped the sequence
      part.stop();
      ++index_;
    }
  }

  void stop() override {
    if (index_ < parts_.size()) stopIfRunning(*parts_[index_]);
    FiniteAction::stop();
  }

  Ref<Action> clone() const override { return make<Sequence>(cloneAll(parts_)); }

 private:
  Parts parts_;
  std::vector<double> starts_;  // when each part begins, in seconds from the start
  // The part now running; equals parts_.size() once all have ended, which leaves stop() no part to
  // stop.
  size_t index_ = 0;
};

// Runs its parts side by side and lasts as long as the longest: parts of 0.2 and 0.5 s give 0.5.
class Spawn final : public Composite {
 public:
  explicit Spawn(Parts parts) : Composite(0), parts_(std::move(parts)) {
    std::erase(parts_, nullptr);
    for (const Ref<FiniteAction>& p : parts_) duration_ = std::max(duration_, p->duration());
    finished_.resize(parts_.size());
  }

  void start(Node* target) override {
    FiniteAction::start(target);
    std::fill(finished_.begin(), finished_.end(), false);
    for (const Ref<FiniteAction>& p : parts_) p->start(target);
  }

  void advance(double now, bool end) override {
    for (size_t i = 0; i < parts_.size(); ++i) {
      // A part that ended early must not get update(1) again while the longer ones go on.
      if (finished_[i]) continue;
      FiniteAction& part = *parts_[i];
      bool finishing = end || timeReached(now, part.duration());
      part.update(finishing ? 1 : fraction(now, part.duration()));
      if (!target_) return;  // the part stopped the spawn
      if (finishing) {
        finished_[i] = true;
        part.stop();
      }
    }
  }

  void stop() override {
    for (const Ref<FiniteAction>& p : parts_) stopIfRunning(*p);
    FiniteAction::stop();
  }

  Ref<Action> clone() const override { return make<Spawn>(cloneAll(parts_)); }

 private:
  Parts parts_;
  std::vector<bool> finished_;
};

class Repeat final : public Composite {
 public:
  // The action must not be null, as its duration is read here; repeat() checks for that. A
  // negative count becomes zero runs.
  Repeat(Ref<FiniteAction> action, int times)
      : Composite(action->duration() * static_cast<float>(std::max(times, 0))),
        action_(std::move(action)),
        times_(std::max(times, 0)) {}

  void start(Node* target) override {
    FiniteAction::start(target);
    runs_ = 0;
    if (times_ > 0) action_->start(target);
  }

  void advance(double now, bool end) override {
    double each = action_->duration();
    while (runs_ < times_) {
      // With a 0.5 s action and now at 1.2, two runs are completed and the third is set to 0.2 /
      // 0.5 = 0.4.
      double local = now - each * runs_;
      if (!end && !timeReached(local, each)) {
        action_->update(fraction(local, each));
        return;
      }
      action_->update(1);
      if (!target_) return;
      action_->stop();
      // The action is rewound only if another run follows; after the last one it stays stopped.
      if (++runs_ < times_) action_->start(target_);
    }
  }

  void stop() override {
    stopIfRunning(*action_);
    FiniteAction::stop();
  }

  Ref<Action> clone() const override { return make<Repeat>(cloneOf(*action_), times_); }

 private:
  Ref<FiniteAction> action_;
  int times_;
  int runs_ = 0;
};

class RepeatForever final : public Action {
 public:
  explicit RepeatForever(Ref<FiniteAction> action) : action_(std::move(action)) {}

  void start(Node* target) override {
    Action::start(target);
    phase_ = 0;
    action_->start(target);
  }

  void step(float dt) override {
    double each = action_->duration();
    phase_ += dt;
    // A run that ends within the epsilon leaves phase_ a hair below zero: that debt comes off the
    // next step, so the runs keep to their durations.
    while (timeReached(phase_, each)) {
      // Time past a run's end carries over: with a 1 s action and phase_ at 2.25, two runs end and
      // the third is set to 0.25.
      action_->update(1);
      if (!target_) return;
      action_->stop();
      action_->start(target_);
      if (each <= kTimeEpsilon) {  // an instant runs once a frame, not endlessly
        phase_ = 0;
        return;
      }
      phase_ -= each;
    }
    action_->update(fraction(phase_, each));
  }

  // Ends only when it is stopped from outside or by a callback of its own action.
  bool done() const override { return false; }

  void stop() override {
    stopIfRunning(*action_);
    Action::stop();
  }

  Ref<Action> clone() const override { return make<RepeatForever>(cloneOf(*action_)); }

 private:
  Ref<FiniteAction> action_;
  double phase_ = 0;  // seconds into the current run
};

}  // namespace

// Null parts are dropped, and an empty list gives an action of no duration that is done after its
// first step.
Ref<FiniteAction> sequence(std::vector<Ref<FiniteAction>> parts) {
  return make<Sequence>(std::move(parts));
}

Ref<FiniteAction> spawn(std::vector<Ref<FiniteAction>> parts) {
  return make<Spawn>(std::move(parts));
}

Ref<FiniteAction> repeat(Ref<FiniteAction> action, int times) {
  // A null action gives null, which sequence and spawn accept as a part and leave out.
  return action ? make<Repeat>(std::move(action), times) : nullptr;
}

Ref<Action> repeatForever(Ref<FiniteAction> action) {
  return action ? make<RepeatForever>(std::move(action)) : nullptr;
}

}  // namespace engine
