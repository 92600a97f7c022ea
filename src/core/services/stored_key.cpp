#include "core/services/stored_key.h"

#include <cstring>

namespace quintaro {

std::optional<int64_t> StoredMoment::get() const {
  engine::Store::Bytes bytes = engine::Store::current().getBytes(name);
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
