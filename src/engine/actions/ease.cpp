/*
 * Changes the pacing of a timed action by bending its progress before passing it on. The factories
 * at the bottom go through wrap(), which pairs the action with a curve function in an Eased. That
 * wrapper has the same duration, forwards start and stop to the action inside, and sends curve(t)
 * in place of t at each update.
 */
#include "engine/actions/ease.h"

#include <cmath>
#include <utility>

#include "engine/base/geometry.h"

namespace engine::ease {
namespace {

using Curve = float (*)(float t, float rate);

float sineInCurve(float t, float) {
  return 1 - std::cos(t * kPi / 2);
}

float sineOutCurve(float t, float) {
  return std::sin(t * kPi / 2);
}

float sineInOutCurve(float t, float) {
  return (1 - std::cos(t * kPi)) / 2;
}

// With rate 2, halfway through the time gives 0.5^2 = 0.25 of the progress; rate 1 leaves progress
// unchanged.
float rateInCurve(float t, float rate) {
  return std::pow(t, rate);
}

float rateOutCurve(float t, float rate) {
  return std::pow(t, 1 / rate);
}

class Eased final : public FiniteAction {
 public:
  Eased(Ref<FiniteAction> action, Curve curve, float rate)
      : FiniteAction(action->duration()), action_(std::move(action)), curve_(curve), rate_(rate) {}

  void start(Node* target) override {
    FiniteAction::start(target);
    action_->start(target);
  }
  // The end bypasses the curve, since float cosines and powers may miss 1 slightly and the inner
  // action would then skip its exact landing.
  void update(float t) override { action_->update(t >= 1 ? 1 : curve_(t, rate_)); }
  void stop() override {
    // The inner action is stopped only while it has a target.
    if (action_->target()) action_->stop();
    FiniteAction::stop();
  }
  Ref<Action> clone() const override {
    return make<Eased>(std::static_pointer_cast<FiniteAction>(action_->clone()), curve_, rate_);
  }

 private:
  Ref<FiniteAction> action_;
  Curve curve_;
  float rate_;
};

Ref<FiniteAction> wrap(Ref<FiniteAction> action, Curve curve, float rate = 1) {
  return action ? make<Eased>(std::move(action), curve, rate) : nullptr;
}

}  // namespace

Ref<FiniteAction> sineIn(Ref<FiniteAction> action) {
  return wrap(std::move(action), sineInCurve);
}

Ref<FiniteAction> sineOut(Ref<FiniteAction> action) {
  return wrap(std::move(action), sineOutCurve);
}

Ref<FiniteAction> sineInOut(Ref<FiniteAction> action) {
  return wrap(std::move(action), sineInOutCurve);
}

Ref<FiniteAction> in(Ref<FiniteAction> action, float rate) {
  return wrap(std::move(action), rateInCurve, rate);
}

Ref<FiniteAction> out(Ref<FiniteAction> action, float rate) {
  return wrap(std::move(action), rateOutCurve, rate);
}

}  // namespace engine::ease
