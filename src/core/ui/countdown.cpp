/*
 * Formats seconds as clock text, with negative input counted as zero.
 */
#include "core/ui/countdown.h"

#include <fmt/format.h>

#include <algorithm>

namespace quintaro {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

}  // namespace

std::string countdownText(int seconds) {
  seconds = std::max(seconds, 0);
  // The hour itself takes the long form: 3599 gives "59:59", 3600 gives "01:00:00".
  if (seconds < kSecondsPerHour) return minutesText(seconds);
  return fmt::format("{:02}:{:02}:{:02}", seconds / kSecondsPerHour,
                     seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

// 3725 seconds give "62:05", as hours are not split off.
std::string minutesText(int seconds) {
  seconds = std::max(seconds, 0);
  return fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

}  // namespace quintaro
