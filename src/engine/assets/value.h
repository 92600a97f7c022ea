#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A loosely typed value as stored in property lists: nothing, a truth value, an integer, a real,
/// text, raw bytes, a list or a dictionary. Reading a value as the wrong kind gives the default
/// (numbers convert between integer and real), so a table with a missing or odd entry reads as
/// empty rather than failing.
class Value {
 public:
  using Bytes = std::vector<uint8_t>;
  using Array = std::vector<Value>;
  using Map = std::map<std::string, Value, std::less<>>;
  enum class Type : uint8_t { Null, Bool, Integer, Real, String, Bytes, Array, Map };

  Value() = default;
  Value(bool b) : data_(b) {}
  Value(int i) : data_(int64_t{i}) {}
  Value(int64_t i) : data_(i) {}
  Value(double d) : data_(d) {}
  Value(std::string s) : data_(std::move(s)) {}
  Value(const char* s) : data_(std::string(s)) {}
  Value(Bytes b) : data_(std::move(b)) {}
  Value(Array a) : data_(std::move(a)) {}
  Value(Map m) : data_(std::move(m)) {}

  Type type() const { return static_cast<Type>(data_.index()); }
  bool isNull() const { return type() == Type::Null; }
  bool isNumber() const { return type() == Type::Integer || type() == Type::Real; }
  bool isString() const { return type() == Type::String; }
  bool isArray() const { return type() == Type::Array; }
  bool isMap() const { return type() == Type::Map; }

  bool asBool(bool fallback = false) const;
  int64_t asInt64(int64_t fallback = 0) const;
  int asInt(int fallback = 0) const { return static_cast<int>(asInt64(fallback)); }
  double asDouble(double fallback = 0) const;
  float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
  /// Text, or an empty string for any other kind.
  const std::string& asString() const;
  const Bytes& asBytes() const;
  const Array& asArray() const;
  const Map& asMap() const;

  /// The entry under `key` of a dictionary; a null value when absent or not a dictionary.
  const Value& operator[](std::string_view key) const;
  /// The element at `index` of a list; a null value when out of range or not a list.
  const Value& operator[](size_t index) const;
  bool contains(std::string_view key) const;
  /// Elements of a list or entries of a dictionary; 0 otherwise.
  size_t size() const;

  /// Mutable access for building values; turns this value into the wanted kind when it is not.
  Array& array();
  Map& map();

  bool operator==(const Value&) const = default;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Bytes, Array, Map> data_;
};

}  // namespace engine
