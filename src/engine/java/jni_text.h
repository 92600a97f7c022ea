#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// Text across JNI. Java's own byte conversions are used both ways, because JNI's "UTF" functions
/// speak a modified UTF-8 that differs for characters outside the basic plane and for NUL.
namespace engine::java {

/// A new local Java string from UTF-8 text, or null (with the exception logged and cleared).
jstring newString(JNIEnv* env, std::string_view utf8);

/// The bytes of `text` in `charset` ("UTF-8", "GB2312"). A null string, or one that cannot be
/// converted, is empty text.
std::string textOf(JNIEnv* env, jstring text, const char* charset = "UTF-8");

/// Clears a pending Java exception and gives its description, or empty when there was none.
std::string takeException(JNIEnv* env);

}  // namespace engine::java
