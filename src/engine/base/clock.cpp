/*
 * Reads the time from an installed source, or from the system clock when there is none; seconds
 * and local time derive from the same microseconds.
 */
#include "engine/base/clock.h"

#include <chrono>

namespace engine::clock {
namespace {

std::function<int64_t()>& source() {
  static std::function<int64_t()> s;
  return s;
}

}  // namespace

int64_t nowMicros() {
  if (source()) return source()();
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t nowSeconds() {
  // Drops the fraction: 1'999'999 microseconds is second 1.
  return nowMicros() / 1'000'000;
}

std::tm localTime(int64_t micros) {
  auto seconds = static_cast<std::time_t>(micros / 1'000'000);
  std::tm out{};
  localtime_r(&seconds, &out);
  return out;
}

std::tm localTime() {
  return localTime(nowMicros());
}

void setSource(std::function<int64_t()> micros) {
  source() = std::move(micros);
}

}  // namespace engine::clock
