// The native methods of the Java SDK class, exported from the core under JNI's names. They run on
// whatever Java thread answers, so each only copies its arguments (Java text as GB2312 bytes) and
// hands the answer to the frame-loop thread.

#include <jni.h>

#include "engine/java/jni_text.h"
#include "sdk/answers.h"

namespace {

constexpr const char* kJavaTextCharset = "GB2312";

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_pellorin_PellorinSdk_VideoCallBack(JNIEnv*, jclass, jint result, jint) {
  quintaro::answers::video(result);
}

JNIEXPORT void JNICALL Java_com_pellorin_PellorinSdk_BuyCallBack(JNIEnv*, jclass, jint result, jint goodsId) {
  quintaro::answers::purchase(result, goodsId);
}

JNIEXPORT void JNICALL Java_com_pellorin_PellorinSdk_HasCallBack(JNIEnv*, jclass, jint first, jint second) {
  quintaro::answers::hasAd(first, second);
}

JNIEXPORT void JNICALL Java_com_pellorin_PellorinSdk_gotoMarketCallBack(JNIEnv*, jclass) {
  quintaro::answers::market();
}

JNIEXPORT void JNICALL Java_com_pellorin_PellorinSdk_isOpenCallBack(JNIEnv* env, jclass, jstring key,
                                                                    jint value) {
  quintaro::answers::isOpen(engine::java::textOf(env, key, kJavaTextCharset), value);
}

JNIEXPORT void JNICALL Java_com_pellorin_PellorinSdk_DataCallback(JNIEnv* env, jclass, jstring text) {
  quintaro::answers::data(engine::java::textOf(env, text, kJavaTextCharset));
}

}  // extern "C"
