/*
 * Calls static methods of a Java probe class through `JniBridge` and checks values, text, missing
 * methods, exceptions and threads. One VM, started on first use, serves the whole program, while
 * each test of the fixture gets its own bridge and log list. State kept in the probe's static
 * fields therefore lasts from one test to the next.
 */
#include "engine/java/jni_bridge.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/log.h"
#include "engine/java/embedded_jvm.h"
#include "engine/java/jni_text.h"

namespace engine::java {
namespace {

constexpr const char* kProbe = "BridgeProbe";

/// The one VM of the test program, with JNI's own checks on, so that a misuse of JNI is reported.
JavaVM* testVm() {
  // A function-local static starts the VM once and keeps it for the rest of the process. A failed
  // start is kept as well, so each later caller reports the same error instead of trying again.
  static const EmbeddedJvm::Started started = [] {
    EmbeddedJvm::Options options{.classPath = QUINTARO_JAVA_TEST_CLASSES};
    options.options.emplace_back("-Xcheck:jni");
    return EmbeddedJvm::start(options);
  }();
  EXPECT_TRUE(started.jvm) << started.error;
  return started.jvm ? started.jvm->vm() : nullptr;
}

class JniBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JavaVM* vm = testVm();
    // A fatal failure in `SetUp` keeps the test body from running with no bridge.
    ASSERT_TRUE(vm);
    bridge = std::make_unique<JniBridge>(vm);
    log::setVerbose(true);
    log::setSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    // The sink points at this fixture, so it is dropped before the fixture goes away.
    log::setSink({});
    log::setVerbose(false);
    for (const auto& line : lines) {
      EXPECT_EQ(line.find("WARNING"), std::string::npos) << line;
    }
  }
  // Counts lines that contain the text, not how often it occurs within a line.
  int logged(std::string_view part) const {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
  }

  std::unique_ptr<JniBridge> bridge;
  std::vector<std::string> lines;
};

TEST_F(JniBridgeTest, CallsTheMethodOfItsSignatureWithArgumentsInAndOut) {
  // The two `add` methods differ only in their signatures, so the sums show that the signature
  // picks the overload.
  EXPECT_EQ(bridge->callStatic(kProbe, "add", "(II)I", {2, 3}).asInt(0), 5);
  EXPECT_EQ(bridge->callStatic(kProbe, "add", "(III)I", {2, 3, 4}).asInt(0), 9);
  // Neither 2^40 nor its double fits in 32 bits, so a long cut down to an int on the way would
  // show.
  EXPECT_EQ(bridge->callStatic(kProbe, "twice", "(J)J", {int64_t{1} << 40}).asLong(0), int64_t{1} << 41);
  EXPECT_EQ(bridge->callStatic(kProbe, "twice", "(J)J", {7}).asLong(0), 14) << "an int widens to a long";
  // The fallback is the opposite of the expected answer, so a failed call cannot pass for a right
  // one. The fallbacks 0 and -1 nearby serve the same end.
  EXPECT_FALSE(bridge->callStatic(kProbe, "not", "(Z)Z", {true}).asBool(true));
  EXPECT_EQ(bridge
                ->callStatic(kProbe, "describe", "(Ljava/lang/String;IJZFD)Ljava/lang/String;",
                             {std::string("s"), -1, int64_t{2}, true, 0.5f, 0.25})
                .asText(),
            "s|-1|2|true|0.5|0.25");

  // The count is compared with its earlier value, not with a fixed number, since the probe's state
  // outlives a test.
  const Result before = bridge->callStatic(kProbe, "pings", "()I");
  const Result ping = bridge->callStatic(kProbe, "ping", "()V");
  EXPECT_TRUE(ping.ok());
  EXPECT_EQ(bridge->callStatic(kProbe, "pings", "()I").asInt(-1), before.asInt(-1) + 1);

  bridge->callStatic(kProbe, "remember", "(Ljava/lang/String;)V", {std::string("placement")});
  EXPECT_EQ(bridge->callStatic(kProbe, "remembered", "()Ljava/lang/String;").asText(), "placement");

  const Result none = bridge->callStatic(kProbe, "nothing", "()Ljava/lang/String;");
  EXPECT_TRUE(none.ok()) << "a null string is a result, not a failure";
  // The fallback is for calls that failed. This one succeeded, so its null reads as empty text.
  EXPECT_EQ(none.asText("fallback"), "");
}

TEST_F(JniBridgeTest, TextKeepsEveryCharacterBothWays) {
  // The last two texts are where JNI's modified UTF-8 departs from the standard form: it writes
  // characters outside the basic plane as two surrogates, and a NUL as two bytes.
  const std::string texts[] = {
      "",
      "plain",
      "\xe4\xb8\xad\xe6\x96\x87",                  // two Chinese characters
      "\xf0\x9f\x98\x80 outside the basic plane",  // an emoji
      std::string("nul\0inside", 10),
  };
  for (const std::string& text : texts) {
    EXPECT_EQ(
        bridge->callStatic(kProbe, "echo", "(Ljava/lang/String;)Ljava/lang/String;", {text}).asText("x"),
        text);
  }

  JNIEnv* env = bridge->env();
  ASSERT_TRUE(env);
  jstring chinese = newString(env, "\xe4\xb8\xad\xe6\x96\x87");
  EXPECT_EQ(textOf(env, chinese, "GB2312"), "\xd6\xd0\xce\xc4");
  // Native code that is not called from Java has no frame whose return would free local
  // references, so this one is released by hand.
  env->DeleteLocalRef(chinese);
  EXPECT_EQ(textOf(env, nullptr, "GB2312"), "");
}

TEST_F(JniBridgeTest, WhatIsMissingGivesTheFallbackAndIsLoggedOnce) {
  struct Case {
    const char* what;
    const char* cls;
    const char* name;
    const char* signature;
  };
  const Case cases[] = {
      {"no such class", "com/example/Absent", "hasVideo", "(I)Z"},
      {"no such method", kProbe, "hasVideo", "(I)Z"},
      {"another signature", kProbe, "add", "(Ljava/lang/String;)Z"},
      {"a type the bridge does not carry", kProbe, "take", "([B)Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first two cases share a method name, so lines left from one would be counted for the
    // other.
    lines.clear();
    // The second round must give the same answer without adding a line.
    for (int i = 0; i < 2; ++i) {
      const Result r = bridge->callStatic(c.cls, c.name, c.signature, {std::string("x")});
      EXPECT_TRUE(r.isMissing());
      EXPECT_TRUE(r.asBool(true));
    }
    EXPECT_EQ(logged(c.name), 1);
  }
  // Arguments that do not fit the signature are refused before anything is called.
  EXPECT_TRUE(bridge->callStatic(kProbe, "add", "(II)I", {2}).isMissing());
  // The count is right but the second argument is text where the signature wants an int.
  EXPECT_TRUE(bridge->callStatic(kProbe, "add", "(II)I", {2, std::string("3")}).isMissing());
  // Nothing is left pending: the next call works.
  EXPECT_EQ(bridge->callStatic(kProbe, "add", "(II)I", {1, 1}).asInt(0), 2);
}

TEST_F(JniBridgeTest, AJavaExceptionIsLoggedAndCleared) {
  const Result r = bridge->callStatic(kProbe, "fail", "(Ljava/lang/String;)Z", {std::string("no network")});
  EXPECT_FALSE(r.ok());
  // A method that threw does exist, so its result is neither ok nor missing, though the fallback
  // still applies.
  EXPECT_FALSE(r.isMissing());
  EXPECT_TRUE(r.asBool(true));
  EXPECT_EQ(logged("IllegalStateException: no network"), 1);
  // JNI forbids most calls while an exception is pending, so a working call shows that it was
  // cleared.
  EXPECT_EQ(bridge->callStatic(kProbe, "add", "(II)I", {1, 2}).asInt(0), 3);
}

TEST_F(JniBridgeTest, AnotherThreadIsAttachedToCall) {
  int sum = 0;
  // The bridge was made on the test's thread, and a `JNIEnv` is valid only on its own thread.
  // Joining before `sum` is read makes the result visible here.
  std::thread([&] { sum = bridge->callStatic(kProbe, "add", "(II)I", {20, 22}).asInt(0); }).join();
  EXPECT_EQ(sum, 42);
}

// Uses the fixture because its `SetUp` makes sure that a first VM is already running.
TEST_F(JniBridgeTest, ASecondVmCannotStartAndSaysSoInOneLine) {
  const auto second = EmbeddedJvm::start({});
  EXPECT_FALSE(second.jvm);
  EXPECT_EQ(second.error, "Cannot start the Java VM: one has already been started in this process.");
}

// A plain test without the fixture: it goes through `current()`, not through a bridge made here.
// The fallback comes back, and a void call reports itself missing.
TEST(JavaBridge, WithoutAJavaSideEveryMethodIsMissing) {
  EXPECT_TRUE(current().callStatic("com/example/Sdk", "isUpDate", "()Z").asBool(true));
  EXPECT_TRUE(current().callStatic("com/example/Sdk", "showBanner", "()V").isMissing());
}

}  // namespace
}  // namespace engine::java
