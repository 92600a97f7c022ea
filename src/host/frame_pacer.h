#pragma once

#include <chrono>

namespace host {

/// Holds the frame loop to its rate by sleeping out what is left of each frame, whether or not the
/// swap waits for vertical sync: on a 60 Hz display the swap has already used the frame up, on a
/// faster one or without sync the pacer sleeps. A loop that falls a frame behind starts afresh
/// rather than racing to catch up.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(double framesPerSecond);

  /// Changes the rate to one frame every `seconds`.
  void setPeriod(double seconds);

  /// Seconds since the last call (or since construction).
  float step();
  /// Sleeps until the next frame is due.
  void waitForNextFrame();
  /// Forgets the past, after time in which no frames ran.
  void restart();

 private:
  Clock::duration period_;
  Clock::time_point due_;
  Clock::time_point last_;
};

}  // namespace host
