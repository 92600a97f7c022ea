#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/handle.h"
#include "engine/scene/node.h"

namespace quintaro {

/// A member function of `T` taking and giving `Signature`, named so that `T` is taken from the object
/// alone and a null member may be passed.
template <class T, class Signature>
using Member = std::type_identity_t<Signature T::*>;

/// A member function of a screen or popup, kept with a weak handle to its object: it runs only while
/// the object lives, so an answer that comes after a popup has closed calls nothing.
template <class Signature>
class TargetCallback;

template <class R, class... Args>
class TargetCallback<R(Args...)> {
 public:
  TargetCallback() = default;
  /// Nothing is kept when either is null.
  template <class T>
  requires std::is_base_of_v<engine::Node, T> TargetCallback(T* target, R (T::*member)(Args...)) {
    if (!target || !member) return;
    target_ = engine::weakOf(target);
    call_ = [target, member](Args... args) { return (target->*member)(args...); };
  }

  /// Whether there is a callback whose object still lives.
  bool live() const { return call_ && !target_.expired(); }

  /// Runs the callback while its object lives; false when nothing ran.
  bool run(Args... args) const {
    const engine::Ref<engine::Node> alive = target_.lock();
    if (!alive || !call_) return false;
    call_(args...);
    return true;
  }

  void reset() { *this = TargetCallback(); }

 private:
  engine::Weak<engine::Node> target_;
  std::function<R(Args...)> call_;
};

}  // namespace quintaro
