/*
 * Does the saturating sum for stored counts and the byte copying for stored moments.
 */
#include "core/services/stored_key.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace quintaro {

int saturatingAdd(int value, int amount) {
  // Two ints cannot overflow in 64 bits: 2147483647 + 1 is clamped back to 2147483647.
  int64_t sum = int64_t{value} + amount;
  return static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<int64_t> StoredMoment::get() const {
  engine::Store::Bytes bytes = engine::Store::current().getBytes(name);
  // Longer data passes too; only its first 8 bytes are read.
  if (bytes.size() < sizeof(int64_t)) return std::nullopt;
  int64_t seconds = 0;
  std::memcpy(&seconds, bytes.data(), sizeof seconds);
  return seconds;
}

void StoredMoment::set(int64_t seconds) const {
  engine::Store::Bytes bytes(sizeof seconds);
  std::memcpy(bytes.data(), &seconds, sizeof seconds);
  engine::Store::current().setBytes(name, std::move(bytes));
}

}  // namespace quintaro
