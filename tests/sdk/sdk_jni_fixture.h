#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/app/native_entry.h"
#include "engine/base/log.h"
#include "engine/java/embedded_jvm.h"
#include "engine/java/jni_bridge.h"
#include "engine/java/jni_text.h"
#include "engine/scene/director.h"
#include "sdk/sdk_interface.h"

namespace quintaro {

inline constexpr const char* kProbe = "com/pellorin/SdkProbe";

/// The test program's one VM, with JNI's checks on, running our SDK class, which loads the core.
inline JavaVM* testVm() {
  static const engine::java::EmbeddedJvm::Started started = [] {
    engine::java::EmbeddedJvm::Options options{.classPath = QUINTARO_SDK_CLASS_PATH};
    options.options.emplace_back("-Xcheck:jni");
    options.options.emplace_back(std::string("-Dquintaro.core=") + QUINTARO_CORE_LIBRARY);
    options.options.emplace_back("-Dquintaro.verbose=true");
    // The exit dialog is not for tests.
    options.options.emplace_back("-Djava.awt.headless=true");
    return engine::java::EmbeddedJvm::start(options);
  }();
  return started.jvm ? started.jvm->vm() : nullptr;
}

/// The core in the one VM with our SDK class answering; every line logged is kept, and none may warn.
class SdkJniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::setVerbose(true);
    engine::log::setSink([this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    vm = testVm();
    ASSERT_TRUE(vm);
    // Loading the SDK class loads the core, whose hook runs the native entry.
    JNIEnv* env = nullptr;
    ASSERT_EQ(vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6), JNI_OK);
    jclass sdk = env->FindClass(std::string(SDKJavaClassName).c_str());
    ASSERT_TRUE(sdk) << engine::java::takeException(env);
    ASSERT_TRUE(env->GetStaticMethodID(sdk, "hasVideo", "(I)Z"));
    env->DeleteLocalRef(sdk);
    made = quintaro::takeApplication() != nullptr;
    engine::java::install(std::make_unique<engine::java::JniBridge>(vm));
    java().callStatic(kProbe, "capture", "()V");
    engine::Director::instance().reset();
  }
  void TearDown() override {
    engine::Director::instance().reset();
    engine::java::install(nullptr);
    engine::log::setSink({});
    engine::log::setVerbose(false);
    for (const auto& line : lines) EXPECT_EQ(line.find("WARNING"), std::string::npos) << line;
  }
  static engine::java::Bridge& java() { return engine::java::current(); }
  /// What the SDK class logged since the last call, one call a line.
  std::string javaLog() { return java().callStatic(kProbe, "taken", "()Ljava/lang/String;").asText(); }
  /// Runs frames, as the frame loop does, until `done` or three seconds have passed.
  template <class Done>
  bool framesUntil(Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Director::instance().tick(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  JavaVM* vm = nullptr;
  bool made = false;
  std::vector<std::string> lines;
};

}  // namespace quintaro
