// The load hook of the core library, which the Java side loads: the VM that loads it takes the
// game's Java calls, and the native entry makes the application object.

#include <jni.h>

#include "core/app/native_entry.h"
#include "engine/java/bridge.h"
#include "engine/java/jni_bridge.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  engine::java::install(std::make_unique<engine::java::JniBridge>(vm));
  quintaro::nativeEntry();
  return JNI_VERSION_1_6;
}
