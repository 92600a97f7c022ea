#pragma once

#include <functional>

#include "engine/base/handle.h"

namespace engine {
class Node;
}

namespace quintaro {

/// A timer on the frame loop that belongs to no scene, so that it goes on across scene changes. It
/// counts the director's unpaused time, so it stands still in the background. It is stopped when the
/// ticker is destroyed.
class FrameTicker {
 public:
  /// Calls `fn` every `interval` seconds: first at the end of `delay`, or after one interval when
  /// there is no delay.
  FrameTicker(float interval, float delay, std::function<void()> fn);
  ~FrameTicker();
  FrameTicker(const FrameTicker&) = delete;
  FrameTicker& operator=(const FrameTicker&) = delete;

 private:
  /// Held outside every tree and entered by hand, which lets the director step its timers.
  engine::Ref<engine::Node> node_;
};

}  // namespace quintaro
