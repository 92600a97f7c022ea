/*
 * Converts text between UTF-8 and Java strings and turns pending Java exceptions into text. Both
 * conversions go through byte arrays and the methods of java.lang.String, and both finish by
 * checking for an exception through `takeException`. The local references they use on the way are
 * deleted before returning, so repeated calls do not fill the caller's frame.
 */
#include "engine/java/jni_text.h"

#include "engine/base/log.h"

namespace engine::java {
namespace {

/// Logs a pending exception once it is cleared; true when there was one.
bool logException(JNIEnv* env, std::string_view during) {
  const std::string what = takeException(env);
  if (what.empty()) return false;
  log::error("Java exception while {}: {}", during, what);
  return true;
}

}  // namespace

std::string takeException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return {};
  jthrowable thrown = env->ExceptionOccurred();
  // Must come before the lookups below, since JNI does not allow them while an exception is
  // pending. `thrown` keeps the exception reachable.
  env->ExceptionClear();
  // Callers take empty text to mean that nothing was thrown, so an exception that cannot be
  // described still needs some words.
  std::string what = "(no description)";
  jclass object = env->FindClass("java/lang/Object");
  jmethodID toString = object ? env->GetMethodID(object, "toString", "()Ljava/lang/String;") : nullptr;
  if (toString) {
    auto* description = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    if (!env->ExceptionCheck() && description) {
      // Read directly and not with `textOf`, which reports its own failures through this function
      // and could recurse.
      const char* chars = env->GetStringUTFChars(description, nullptr);
      if (chars) {
        what = chars;
        env->ReleaseStringUTFChars(description, chars);
      }
    }
    env->DeleteLocalRef(description);
  }
  // Describing the exception may throw in turn; that one is not worth more than the first.
  env->ExceptionClear();
  env->DeleteLocalRef(object);
  env->DeleteLocalRef(thrown);
  return what;
}

jstring newString(JNIEnv* env, std::string_view utf8) {
  const auto size = static_cast<jsize>(utf8.size());
  jbyteArray bytes = env->NewByteArray(size);
  if (!bytes) {
    logException(env, "making a Java string");
    return nullptr;
  }
  env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(utf8.data()));
  jclass stringClass = env->FindClass("java/lang/String");
  // Each step runs only if the one before it succeeded. The first failure skips the rest and
  // leaves its exception for the single check below.
  jmethodID make = stringClass ? env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V") : nullptr;
  jstring charset = make ? env->NewStringUTF("UTF-8") : nullptr;
  jstring result =
      charset ? static_cast<jstring>(env->NewObject(stringClass, make, bytes, charset)) : nullptr;
  if (logException(env, "making a Java string")) result = nullptr;
  env->DeleteLocalRef(charset);
  env->DeleteLocalRef(stringClass);
  env->DeleteLocalRef(bytes);
  return result;
}

std::string textOf(JNIEnv* env, jstring text, const char* charset) {
  if (!text) return {};
  jclass stringClass = env->FindClass("java/lang/String");
  jmethodID getBytes =
      stringClass ? env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B") : nullptr;
  jstring charsetName = getBytes ? env->NewStringUTF(charset) : nullptr;
  auto* bytes =
      charsetName ? static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charsetName)) : nullptr;
  std::string result;
  // An unknown charset name makes getBytes throw, which is logged here and gives empty text.
  if (!logException(env, "reading a Java string") && bytes) {
    result.resize(static_cast<size_t>(env->GetArrayLength(bytes)));
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()),
                            reinterpret_cast<jbyte*>(result.data()));
  }
  // Some of these may be null after a failure; DeleteLocalRef accepts null.
  env->DeleteLocalRef(bytes);
  env->DeleteLocalRef(charsetName);
  env->DeleteLocalRef(stringClass);
  return result;
}

}  // namespace engine::java
