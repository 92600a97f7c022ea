#pragma once

#include <jni.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine::java {

/// A Java VM started inside this process, for the desktop host (where it runs the Java side of the
/// game) and for tests. A process can start one, once. What the VM prints goes to the log, as detail.
class EmbeddedJvm {
 public:
  /// Small and quick to start: interpreted, one collector thread, 16 MB of heap, and signals left to
  /// the host.
  static constexpr std::array kLeanOptions{"-Xint", "-Xrs", "-XX:+UseSerialGC", "-Xmx16m"};

  struct Options {
    /// Folders and jars, separated by ':'.
    std::string classPath;
    std::vector<std::string> options{kLeanOptions.begin(), kLeanOptions.end()};
  };

  /// The VM, or null with `error` set to one sentence saying why none could start.
  struct Started {
    std::unique_ptr<EmbeddedJvm> jvm;
    std::string error;
  };
  static Started start(const Options& options);

  ~EmbeddedJvm();
  EmbeddedJvm(const EmbeddedJvm&) = delete;
  EmbeddedJvm& operator=(const EmbeddedJvm&) = delete;

  JavaVM* vm() const { return vm_; }

 private:
  explicit EmbeddedJvm(JavaVM* vm) : vm_(vm) {}
  JavaVM* vm_;
};

}  // namespace engine::java
