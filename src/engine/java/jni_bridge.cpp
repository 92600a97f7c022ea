/*
 * Carries calls from the engine to static Java methods through JNI. `callStatic` gets the thread's
 * environment, finds the method in a cache shared by all threads, converts the arguments, makes
 * the call and turns the result or the exception into a `Result`. The signature is parsed into
 * letters once, at lookup, and those letters later steer both the argument checks and the choice
 * of JNI call. The Java references made for one call live in a local frame that is popped before
 * returning.
 */
#include "engine/java/jni_bridge.h"

#include <optional>

#include "engine/base/log.h"
#include "engine/java/jni_text.h"

namespace engine::java {
namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";
/// Room for the strings made for the arguments and the class reference of one call.
constexpr jint kLocalsPerCall = 4;

/// Reads one type of a signature at `at`, moving past it: its letter, or 0 when the bridge does not
/// carry that type.
char nextType(std::string_view signature, size_t& at) {
  if (at >= signature.size()) return 0;
  const char letter = signature[at];
  if (letter == 'L') {
    if (signature.substr(at, kStringType.size()) != kStringType) return 0;
    at += kStringType.size();
    return 'L';
  }
  ++at;
  return std::string_view("ZIJFDV").find(letter) == std::string_view::npos ? '\0' : letter;
}

/// The argument and result letters of a signature, or nothing when a type is not carried.
std::optional<std::pair<std::string, char>> parseSignature(std::string_view signature) {
  if (signature.empty() || signature.front() != '(') return std::nullopt;
  size_t at = 1;
  std::string arguments;
  while (at < signature.size() && signature[at] != ')') {
    const char type = nextType(signature, at);
    if (type == 0 || type == 'V') return std::nullopt;
    arguments += type;
  }
  if (at >= signature.size()) return std::nullopt;
  ++at;
  const char result = nextType(signature, at);
  // F and D are refused as results because `Result::Value` has no alternative for them. The last
  // test refuses text after the result type, as in "()VI".
  if (result == 0 || result == 'F' || result == 'D' || at != signature.size()) return std::nullopt;
  return std::pair{arguments, result};
}

/// Fills `out` for one argument of type `letter`; false when the argument does not fit. An int may be
/// passed for a long and a float for a double.
bool toJava(JNIEnv* env, char letter, const Arg& arg, jvalue& out) {
  if (letter == 'Z' && std::holds_alternative<bool>(arg)) {
    out.z = std::get<bool>(arg) ? JNI_TRUE : JNI_FALSE;
  } else if ((letter == 'I' || letter == 'J') && std::holds_alternative<int32_t>(arg)) {
    if (letter == 'I') {
      out.i = std::get<int32_t>(arg);
    } else {
      out.j = std::get<int32_t>(arg);
    }
  } else if (letter == 'J' && std::holds_alternative<int64_t>(arg)) {
    out.j = std::get<int64_t>(arg);
  } else if ((letter == 'F' || letter == 'D') && std::holds_alternative<float>(arg)) {
    if (letter == 'F') {
      out.f = std::get<float>(arg);
    } else {
      out.d = std::get<float>(arg);
    }
  } else if (letter == 'D' && std::holds_alternative<double>(arg)) {
    out.d = std::get<double>(arg);
  } else if (letter == 'L' && std::holds_alternative<std::string>(arg)) {
    out.l = newString(env, std::get<std::string>(arg));
    return out.l != nullptr;
  } else {
    return false;
  }
  return true;
}

/// Detaches, when the thread ends, a thread that the bridge attached.
struct Attachment {
  // Stays null on a thread that was already attached when the bridge met it, so such a thread is
  // not detached here.
  JavaVM* vm = nullptr;
  ~Attachment() {
    if (vm) vm->DetachCurrentThread();
  }
};
thread_local Attachment attachment;

}  // namespace

JniBridge::JniBridge(JavaVM* vm) : vm_(vm) {}

JniBridge::~JniBridge() {
  // The global references can only be released through an environment, so the destroying thread
  // may itself get attached here.
  JNIEnv* e = env();
  for (auto& [key, method] : methods_) {
    if (method && e) e->DeleteGlobalRef(method->owner);
  }
}

JNIEnv* JniBridge::env() {
  JNIEnv* e = nullptr;
  // An environment belongs to one thread, so it is asked for on each call and not stored in the
  // bridge.
  const jint state = vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
  if (state == JNI_OK) return e;
  // A daemon thread never holds up the VM's shutdown.
  if (state == JNI_EDETACHED &&
      vm_->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&e), nullptr) == JNI_OK) {
    attachment.vm = vm_;
    return e;
  }
  log::error("This thread cannot reach the Java VM (JNI error {})", state);
  return nullptr;
}

const JniBridge::Method* JniBridge::lookup(JNIEnv* env, std::string_view classPath, std::string_view name,
                                           std::string_view signature) {
  std::string key;
  key.append(classPath).append(".").append(name).append(" ").append(signature);
  std::lock_guard lock(mutex_);
  if (auto it = methods_.find(key); it != methods_.end()) return it->second.get();

  // The empty entry goes in before anything can fail. Every early return below leaves it null, and
  // the next lookup of the same key finds that null without searching or logging again.
  auto& slot = methods_[key];
  const auto parsed = parseSignature(signature);
  if (!parsed) {
    log::error("The Java bridge cannot call {}: it does not carry the types of its signature", key);
    return nullptr;
  }
  jclass owner = env->FindClass(std::string(classPath).c_str());
  jmethodID id =
      owner ? env->GetStaticMethodID(owner, std::string(name).c_str(), std::string(signature).c_str())
            : nullptr;
  // A failed lookup leaves an exception pending, and it has to be cleared before further JNI work
  // on this thread.
  const std::string thrown = takeException(env);
  if (!id) {
    log::info("Java method missing: {} ({})", key, thrown.empty() ? "not found" : thrown);
    env->DeleteLocalRef(owner);
    return nullptr;
  }
  slot = std::make_unique<Method>();
  // A local reference is good only on this thread and until its frame ends. The global one serves
  // later calls from any thread and keeps the class loaded, which the method id depends on.
  slot->owner = static_cast<jclass>(env->NewGlobalRef(owner));
  env->DeleteLocalRef(owner);
  slot->id = id;
  slot->arguments = parsed->first;
  slot->result = parsed->second;
  // The pointer is used after the lock is released. That holds because entries are not removed or
  // replaced while the bridge lives.
  return slot.get();
}

Result JniBridge::callStatic(std::string_view classPath, std::string_view name, std::string_view signature,
                             std::span<const Arg> args) {
  JNIEnv* e = env();
  if (!e) return Result::missing();
  const Method* method = lookup(e, classPath, name, signature);
  if (!method) return Result::missing();
  // The JNI calls below take a bare array and read as many values as the signature names, so a
  // short list would be read past its end.
  if (method->arguments.size() != args.size()) {
    log::error("Java method {}.{} {} takes {} arguments, not {}", classPath, name, signature,
               method->arguments.size(), args.size());
    return Result::missing();
  }
  // With two string arguments the frame has room for 2 + 4 = 6 references. Reading a string result
  // fills it: the two arguments, the returned string, and the class, charset name and byte array
  // that `textOf` holds.
  if (e->PushLocalFrame(static_cast<jint>(args.size()) + kLocalsPerCall) != JNI_OK) {
    log::error("Java method {}.{}: {}", classPath, name, takeException(e));
    return Result::missing();
  }

  std::vector<jvalue> values(args.size());
  for (size_t i = 0; i < args.size(); ++i) {
    if (!toJava(e, method->arguments[i], args[i], values[i])) {
      takeException(e);
      e->PopLocalFrame(nullptr);
      log::error("Java method {}.{} {}: argument {} does not fit", classPath, name, signature, i + 1);
      return Result::missing();
    }
  }

  std::optional<Result::Value> value;
  switch (method->result) {
    case 'V':
      e->CallStaticVoidMethodA(method->owner, method->id, values.data());
      value = Result::Void{};
      break;
    case 'Z':
      value = e->CallStaticBooleanMethodA(method->owner, method->id, values.data()) == JNI_TRUE;
      break;
    case 'I':
      value = static_cast<int32_t>(e->CallStaticIntMethodA(method->owner, method->id, values.data()));
      break;
    case 'J':
      value = static_cast<int64_t>(e->CallStaticLongMethodA(method->owner, method->id, values.data()));
      break;
    case 'L': {
      auto* text = static_cast<jstring>(e->CallStaticObjectMethodA(method->owner, method->id, values.data()));
      // `textOf` makes JNI calls of its own, which are not allowed while an exception is pending.
      if (!e->ExceptionCheck()) value = textOf(e, text);
      break;
    }
  }
  const std::string thrown = takeException(e);
  // Frees the references of this call together. A string result has been copied into `value` by
  // now, so nothing needs to outlive the frame.
  e->PopLocalFrame(nullptr);
  if (!thrown.empty()) {
    log::error("Java method {}.{} threw {}", classPath, name, thrown);
    return Result::threw();
  }
  return Result::of(std::move(*value));
}

}  // namespace engine::java
