#pragma once

namespace engine {

/// A node that shows a percentage (progress bars, loading bars), so that progress actions can drive it.
class Progressive {
 public:
  virtual ~Progressive() = default;
  /// 0 to 100.
  virtual float percentage() const = 0;
  virtual void setPercentage(float percent) = 0;
};

}  // namespace engine
