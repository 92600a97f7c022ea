#include "engine/java/bridge.h"

namespace engine::java {
namespace {

/// Stands in while there is no Java side: every method is missing, so callers take their defaults.
class AbsentBridge final : public Bridge {
 public:
  using Bridge::callStatic;
  Result callStatic(std::string_view, std::string_view, std::string_view, std::span<const Arg>) override {
    return Result::missing();
  }
};

std::unique_ptr<Bridge>& installed() {
  static std::unique_ptr<Bridge> bridge = std::make_unique<AbsentBridge>();
  return bridge;
}

}  // namespace

Bridge& current() {
  return *installed();
}

void install(std::unique_ptr<Bridge> bridge) {
  installed() = bridge ? std::move(bridge) : std::make_unique<AbsentBridge>();
}

}  // namespace engine::java
