/*
 * Keeps an action's target and clock: start binds and rewinds, and step turns elapsed time into
 * progress for update.
 */
#include "engine/actions/action.h"

#include <algorithm>

namespace engine {

void Action::start(Node* target) {
  target_ = target;
}

void Action::stop() {
  target_ = nullptr;
}

FiniteAction::FiniteAction(float duration) : duration_(std::max(duration, 0.0f)) {}

void FiniteAction::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
  stepped_ = false;
}

void FiniteAction::step(float dt) {
  stepped_ = true;
  elapsed_ += dt;
  // A zero duration never reaches the division and goes straight to 1.
  update(duration_ > 0 && !timeReached(elapsed_, duration_)
             ? std::clamp(static_cast<float>(elapsed_ / duration_), 0.0f, 1.0f)
             : 1.0f);
}

}  // namespace engine
