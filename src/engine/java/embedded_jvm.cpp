/*
 * Starts a Java VM inside this process and passes what it prints to the log. `start` joins the
 * caller's options with the class path and a print hook, then hands back either the owner of the
 * running VM or a sentence built from the JNI error code. Destroying that owner shuts the VM down.
 */
#include "engine/java/embedded_jvm.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "engine/base/log.h"

namespace engine::java {
namespace {

/// Collects what the VM prints, which arrives in pieces, into lines for the log.
jint JNICALL printToLog(FILE*, const char* format, va_list args) {
  static std::mutex mutex;
  static std::string pending;
  va_list measure;
  // Formatting uses up an argument list, so the measuring pass works on a copy and leaves `args`
  // fresh for the second pass.
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length <= 0) return length;
  std::string piece(static_cast<size_t>(length) + 1, '\0');
  std::vsnprintf(piece.data(), piece.size(), format, args);
  piece.pop_back();
  std::lock_guard lock(mutex);
  pending += piece;
  // Logs whole lines only: after the pieces "Hel" and "lo\nWo" the log gets "Hello", and "Wo"
  // waits for its newline.
  for (size_t end = 0; (end = pending.find('\n')) != std::string::npos;) {
    log::detail("java: {}", pending.substr(0, end));
    pending.erase(0, end + 1);
  }
  return length;
}

std::string reason(jint code) {
  switch (code) {
    case JNI_EEXIST:
      return "one has already been started in this process";
    case JNI_ENOMEM:
      return "not enough memory";
    case JNI_EINVAL:
      return "an option was not accepted";
    case JNI_EVERSION:
      return "this JVM does not speak JNI 1.6";
    default:
      return "JNI error " + std::to_string(code);
  }
}

}  // namespace

EmbeddedJvm::Started EmbeddedJvm::start(const Options& options) {
  std::vector<std::string> strings = options.options;
  strings.push_back("-Djava.class.path=" + options.classPath);
  std::vector<JavaVMOption> vmOptions;
  vmOptions.reserve(strings.size() + 1);
  // The options point into `strings`, so that vector must not grow or change until
  // JNI_CreateJavaVM has returned.
  for (auto& s : strings) vmOptions.push_back({s.data(), nullptr});
  std::string hook = "vfprintf";
  vmOptions.push_back({hook.data(), reinterpret_cast<void*>(&printToLog)});

  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_6;
  args.nOptions = static_cast<jint>(vmOptions.size());
  args.options = vmOptions.data();
  args.ignoreUnrecognized = JNI_FALSE;

  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  const jint code = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
  if (code != JNI_OK) return {nullptr, "Cannot start the Java VM: " + reason(code) + "."};
  return {std::unique_ptr<EmbeddedJvm>(new EmbeddedJvm(vm)), {}};
}

EmbeddedJvm::~EmbeddedJvm() {
  // Blocks until no other non-daemon thread is left in the VM.
  vm_->DestroyJavaVM();
}

}  // namespace engine::java
