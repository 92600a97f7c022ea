#pragma once

#include <string>

namespace quintaro {

/// A time left as the counters show it: "mm:ss" under an hour, "hh:mm:ss" from an hour on. Time
/// that has run out shows as "00:00".
std::string countdownText(int seconds);

/// A time left under an hour, always as "mm:ss" (minutes go past 59 when it is longer).
std::string minutesText(int seconds);

}  // namespace quintaro
