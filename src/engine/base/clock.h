#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

/// The wall clock. Everything that reads the time of day goes through here, so that a test or the
/// driver can set it.
namespace engine::clock {

/// Microseconds since the Unix epoch.
int64_t nowMicros();
int64_t nowSeconds();

/// The local calendar time at `micros` (or now).
std::tm localTime(int64_t micros);
std::tm localTime();

/// Replaces the clock; an empty function restores the system clock.
void setSource(std::function<int64_t()> micros);

}  // namespace engine::clock
