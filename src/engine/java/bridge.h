#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// Calls into the Java side: static methods looked up by class, name and JNI signature. The desktop
/// host and the phone go through the JNI implementation; the driver and tests put a recorder in its
/// place.
namespace engine::java {

/// An argument of a static Java method. Text is UTF-8 and becomes a new Java string.
using Arg = std::variant<bool, int32_t, int64_t, float, double, std::string>;

/// What a call gave back. A method that is missing, or that threw, gives the caller's fallback.
class Result {
 public:
  struct Void {};
  using Value = std::variant<Void, bool, int32_t, int64_t, std::string>;

  static Result missing() { return {}; }
  static Result threw() {
    Result r;
    r.threw_ = true;
    return r;
  }
  static Result of(Value value) {
    Result r;
    r.value_ = std::move(value);
    return r;
  }

  /// The method was found, ran and returned.
  bool ok() const { return value_.has_value(); }
  /// The class or the method is not there (or the arguments do not fit its signature).
  bool isMissing() const { return !value_ && !threw_; }

  bool asBool(bool fallback) const { return get<bool>(fallback); }
  int32_t asInt(int32_t fallback) const { return get<int32_t>(fallback); }
  int64_t asLong(int64_t fallback) const { return get<int64_t>(fallback); }
  std::string asText(std::string_view fallback = {}) const { return get<std::string>(std::string(fallback)); }

 private:
  Result() = default;
  template <class T>
  T get(T fallback) const {
    const T* v = value_ ? std::get_if<T>(&*value_) : nullptr;
    return v ? *v : fallback;
  }

  std::optional<Value> value_;
  bool threw_ = false;
};

/// The static methods of the Java side.
class Bridge {
 public:
  virtual ~Bridge() = default;

  /// Calls the static method `name` with JNI `signature` ("(ILjava/lang/String;)Z") of the class at
  /// `classPath` ("com/example/Sdk"). Supported arguments: Z, I, J, F, D and Ljava/lang/String;; results:
  /// V, Z, I, J and Ljava/lang/String;. A null Java string comes back as empty text.
  virtual Result callStatic(std::string_view classPath, std::string_view name, std::string_view signature,
                            std::span<const Arg> args) = 0;

  Result callStatic(std::string_view classPath, std::string_view name, std::string_view signature,
                    std::initializer_list<Arg> args = {}) {
    return callStatic(classPath, name, signature, std::span<const Arg>(args.begin(), args.size()));
  }
};

/// The bridge the game calls. Until the host installs one, every method is missing.
Bridge& current();
/// Takes over `bridge` as the current one; null goes back to the bridge where every method is missing.
void install(std::unique_ptr<Bridge> bridge);

}  // namespace engine::java
