/*
 * Reads the variant leniently: a value of the wrong kind yields the caller's fallback or a shared
 * empty constant, not an exception. Lookups by key and index build on the same readers, so they
 * can be chained through entries that are absent. Only `array` and `map` change a value,
 * converting it first when it is of another kind.
 */
#include "engine/assets/value.h"

namespace engine {
namespace {

// Handed out by reference when a read misses, so these have to live outside the functions that
// return them.
const Value kNull;
const std::string kNoText;
const Value::Bytes kNoBytes;
const Value::Array kNoArray;
const Value::Map kNoMap;

}  // namespace

bool Value::asBool(bool fallback) const {
  switch (type()) {
    case Type::Bool:
      return std::get<bool>(data_);
    case Type::Integer:
      return std::get<int64_t>(data_) != 0;
    case Type::Real:
      return std::get<double>(data_) != 0;
    default:
      return fallback;
  }
}

int64_t Value::asInt64(int64_t fallback) const {
  switch (type()) {
    case Type::Integer:
      return std::get<int64_t>(data_);
    case Type::Real:
      // The fraction is cut off toward zero: 2.9 gives 2 and -2.9 gives -2.
      return static_cast<int64_t>(std::get<double>(data_));
    case Type::Bool:
      return std::get<bool>(data_) ? 1 : 0;
    default:
      return fallback;
  }
}

double Value::asDouble(double fallback) const {
  switch (type()) {
    case Type::Integer:
      return static_cast<double>(std::get<int64_t>(data_));
    case Type::Real:
      return std::get<double>(data_);
    case Type::Bool:
      return std::get<bool>(data_) ? 1 : 0;
    default:
      return fallback;
  }
}

const std::string& Value::asString() const {
  const auto* s = std::get_if<std::string>(&data_);
  return s ? *s : kNoText;
}

const Value::Bytes& Value::asBytes() const {
  const auto* b = std::get_if<Bytes>(&data_);
  return b ? *b : kNoBytes;
}

const Value::Array& Value::asArray() const {
  const auto* a = std::get_if<Array>(&data_);
  return a ? *a : kNoArray;
}

const Value::Map& Value::asMap() const {
  const auto* m = std::get_if<Map>(&data_);
  return m ? *m : kNoMap;
}

const Value& Value::operator[](std::string_view key) const {
  const Map& m = asMap();
  // The map's `std::less<>` ordering lets the view be compared directly, without building a
  // `std::string` for each lookup.
  auto it = m.find(key);
  // `v["a"]["b"]` without an "a" gives `kNull` first; that is no dictionary, so the second lookup
  // searches `kNoMap` and gives `kNull` again.
  return it == m.end() ? kNull : it->second;
}

const Value& Value::operator[](size_t index) const {
  const Array& a = asArray();
  return index < a.size() ? a[index] : kNull;
}

bool Value::contains(std::string_view key) const {
  return asMap().contains(key);
}

size_t Value::size() const {
  if (isArray()) return asArray().size();
  if (isMap()) return asMap().size();
  return 0;
}

Value::Array& Value::array() {
  // Content of another kind is discarded here, while an existing list is kept, so repeated calls
  // can go on appending.
  if (!isArray()) data_ = Array{};
  return std::get<Array>(data_);
}

Value::Map& Value::map() {
  if (!isMap()) data_ = Map{};
  return std::get<Map>(data_);
}

}  // namespace engine
