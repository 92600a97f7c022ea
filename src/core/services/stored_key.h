#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/store/store.h"

/// Typed entries of the saved game. Each key is declared once, with its name, its type and the
/// default that most of its reads use; a read that needs another default passes it. All go through
/// `engine::Store::current()` on the frame-loop thread.
namespace quintaro {

/// `value + amount`, held at the ends of an int instead of wrapping round.
int saturatingAdd(int value, int amount);

template <class T>
struct StoredKey {
  std::string_view name;
  T fallback{};

  T get() const { return get(fallback); }
  T get(T otherDefault) const;
  void set(T value) const;
  /// Adds to a stored count. A save may hold a count near the end of an int; it stays there
  /// rather than turning negative.
  void add(int amount) const requires std::is_same_v<T, int> { set(saturatingAdd(get(), amount)); }
  bool exists() const { return engine::Store::current().find(name).has_value(); }
};

template <>
inline bool StoredKey<bool>::get(bool otherDefault) const {
  return engine::Store::current().getBool(name, otherDefault);
}
template <>
inline void StoredKey<bool>::set(bool value) const {
  engine::Store::current().setBool(name, value);
}
template <>
inline int StoredKey<int>::get(int otherDefault) const {
  return engine::Store::current().getInt(name, otherDefault);
}
template <>
inline void StoredKey<int>::set(int value) const {
  engine::Store::current().setInt(name, value);
}

using StoredInt = StoredKey<int>;
using StoredBool = StoredKey<bool>;

/// A family of keys numbered by a level, a map page or a slot: the name is the prefix, the decimal
/// number, then the suffix ("map_" 3 "_star" is "map_3_star").
template <class T>
struct StoredKeyFamily {
  std::string_view prefix;
  std::string_view suffix;
  T fallback{};

  std::string name(int number) const {
    std::string out(prefix);
    out += std::to_string(number);
    out += suffix;
    return out;
  }
  T get(int number) const { return get(number, fallback); }
  T get(int number, T otherDefault) const { return StoredKey<T>{name(number), fallback}.get(otherDefault); }
  void set(int number, T value) const { StoredKey<T>{name(number), fallback}.set(value); }
  void add(int number, int amount) const requires std::is_same_v<T, int> {
    StoredKey<T>{name(number), fallback}.add(amount);
  }
};

using StoredIntFamily = StoredKeyFamily<int>;
using StoredBoolFamily = StoredKeyFamily<bool>;

/// A moment of the wall clock, kept as 8 bytes of data: a signed count of seconds since the epoch
/// in the device's byte order. It has no default: a key that was never written holds no moment.
struct StoredMoment {
  std::string_view name;

  /// Nothing when the key holds fewer than 8 bytes.
  std::optional<int64_t> get() const;
  void set(int64_t seconds) const;
};

}  // namespace quintaro
