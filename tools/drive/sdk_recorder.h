#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "engine/java/bridge.h"

namespace drive {

/// The driver's Java side: records every call the game makes, with its arguments, and answers the
/// readiness questions from what the script has made ready (at first, everything but an update).
/// Video and purchase answers come only when the script gives them.
class SdkRecorder final : public engine::java::Bridge {
 public:
  using Bridge::callStatic;
  engine::java::Result callStatic(std::string_view classPath, std::string_view name,
                                  std::string_view signature,
                                  std::span<const engine::java::Arg> args) override;

  /// `sdk` (the calls since last asked), `sdk ready 0|1`, `sdk video RESULT`, `sdk buy RESULT GOODS`.
  /// The answers reach the game at the next frame, as the Java side's do.
  Answer command(const std::vector<std::string>& words);

 private:
  Answer calls_ = Answer::array();
  bool adsReady_ = true;
  bool updateReady_ = false;
};

}  // namespace drive
