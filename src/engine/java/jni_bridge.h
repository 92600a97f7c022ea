#pragma once

#include <jni.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/java/bridge.h"

namespace engine::java {

/// The bridge over a running Java VM. Lookups are made once per class, name and signature and kept;
/// a missing class or method is logged the first time and answers `missing` from then on. A Java
/// exception, whether from a lookup or from the call, is logged and cleared. Any thread may call: one
/// that the VM does not know yet is attached to it, and detached when it ends. The VM must outlive the
/// bridge and the threads it attached.
class JniBridge final : public Bridge {
 public:
  explicit JniBridge(JavaVM* vm);
  ~JniBridge() override;

  using Bridge::callStatic;
  Result callStatic(std::string_view classPath, std::string_view name, std::string_view signature,
                    std::span<const Arg> args) override;

  /// The calling thread's JNI environment, attaching the thread when needed; null (logged) when the
  /// thread cannot be attached.
  JNIEnv* env();

 private:
  /// A parsed signature: one letter per argument and one for the result ('L' for a string).
  struct Method {
    jclass owner = nullptr;  // a global reference
    jmethodID id = nullptr;
    std::string arguments;
    char result = 'V';
  };

  const Method* lookup(JNIEnv* env, std::string_view classPath, std::string_view name,
                       std::string_view signature);

  JavaVM* vm_;
  std::mutex mutex_;
  /// By "class.name signature"; null for what is missing.
  std::map<std::string, std::unique_ptr<Method>, std::less<>> methods_;
};

}  // namespace engine::java
