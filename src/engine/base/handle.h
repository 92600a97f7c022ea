#pragma once

#include <memory>

/// Ownership in the engine: nodes and most engine objects are shared. Code keeps a strong handle
/// (`Ref`) to what it owns and a weak one (`Weak`) to what it only observes; nobody counts by hand.
namespace engine {

template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
using Weak = std::weak_ptr<T>;

template <class T, class... Args>
Ref<T> make(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

/// A strong handle to an object already owned by a handle, typed as the object's own class.
template <class T>
Ref<T> refOf(T* object) {
  return object ? std::static_pointer_cast<T>(object->shared_from_this()) : nullptr;
}

template <class T>
Weak<T> weakOf(T* object) {
  return refOf(object);
}

}  // namespace engine
