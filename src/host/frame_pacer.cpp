/*
 * Keeps two separate readings of the steady clock: last_ measures how long the game's frame took,
 * while due_ is a deadline that moves on by whole periods, so a late wake-up shortens the next
 * sleep instead of shifting the schedule.
 */
#include "host/frame_pacer.h"

#include <thread>

namespace host {

FramePacer::FramePacer(double framesPerSecond)
    : period_(
          std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / framesPerSecond))) {
  restart();
}

void FramePacer::setPeriod(double seconds) {
  period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

float FramePacer::step() {
  Clock::time_point now = Clock::now();
  float seconds = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  return seconds;
}

void FramePacer::waitForNextFrame() {
  due_ += period_;
  Clock::time_point now = Clock::now();
  // With a 20 ms period, being 5 ms late keeps the schedule; being more than 20 ms late drops the
  // backlog and returns without sleeping.
  if (now > due_ + period_) {
    due_ = now;
    return;
  }
  std::this_thread::sleep_until(due_);
}

void FramePacer::restart() {
  due_ = last_ = Clock::now();
}

}  // namespace host
