#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/app/native_entry.h"
#include "engine/base/log.h"
#include "engine/java/embedded_jvm.h"
#include "engine/java/jni_bridge.h"
#include "engine/java/jni_text.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "sdk/sdk_interface.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

using namespace std::chrono_literals;

constexpr const char* kProbe = "com/pellorin/SdkProbe";

/// The test program's one VM, with JNI's checks on, running our SDK class, which loads the core.
JavaVM* testVm() {
  static const engine::java::EmbeddedJvm::Started started = [] {
    engine::java::EmbeddedJvm::Options options{.classPath = QUINTARO_SDK_CLASS_PATH};
    options.options.push_back("-Xcheck:jni");
    options.options.push_back(std::string("-Dquintaro.core=") + QUINTARO_CORE_LIBRARY);
    options.options.push_back("-Dquintaro.verbose=true");
    // The exit dialog is not for tests.
    options.options.push_back("-Djava.awt.headless=true");
    return engine::java::EmbeddedJvm::start(options);
  }();
  return started.jvm ? started.jvm->vm() : nullptr;
}

/// Forwards every call to another Java class, as if it were the SDK class.
class OtherClass final : public engine::java::Bridge {
 public:
  OtherClass(JavaVM* vm, std::string classPath) : bridge_(vm), classPath_(std::move(classPath)) {}
  using Bridge::callStatic;
  engine::java::Result callStatic(std::string_view, std::string_view name, std::string_view signature,
                                  std::span<const engine::java::Arg> args) override {
    return bridge_.callStatic(classPath_, name, signature, args);
  }

 private:
  engine::java::JniBridge bridge_;
  std::string classPath_;
};

/// Keeps where each answer reached it.
class Listener : public engine::Node {
 public:
  bool bought(int goodsId, int ok) {
    answers.push_back(fmt::format("bought {} {}", goodsId, ok));
    threads.push_back(std::this_thread::get_id());
    return true;
  }
  bool switched(const std::string& key, int value) {
    answers.push_back(fmt::format("switch {} {}", key, value));
    threads.push_back(std::this_thread::get_id());
    return true;
  }
  void redeemed(const std::string& text) {
    answers.push_back("data " + text);
    threads.push_back(std::this_thread::get_id());
  }
  bool hasAd(int first, int second) {
    answers.push_back(fmt::format("has {} {}", first, second));
    threads.push_back(std::this_thread::get_id());
    return true;
  }
  void market() {
    answers.push_back("market");
    threads.push_back(std::this_thread::get_id());
  }
  std::vector<std::string> answers;
  std::vector<std::thread::id> threads;
};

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
    const auto end = std::chrono::steady_clock::now() + 3s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Director::instance().tick(1.0f / 60);
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }

  JavaVM* vm = nullptr;
  bool made = false;
  std::vector<std::string> lines;
};

TEST_F(SdkJniTest, EveryMethodIsFoundBySignatureAndGetsItsArguments) {
  EXPECT_TRUE(made) << "the core's load hook makes the application object";
  EXPECT_TRUE(SDKInterface::hasVideo());
  EXPECT_FALSE(SDKInterface::hasInters());
  EXPECT_FALSE(SDKInterface::hasNative("shop"));
  EXPECT_FALSE(SDKInterface::isUpDate());
  SDKInterface::showInters("gift");
  SDKInterface::showBanner();
  SDKInterface::hideBanner();
  SDKInterface::showNative(6, "pause");
  SDKInterface::startLevel("12");
  SDKInterface::finishLevel("12");
  SDKInterface::failLevel("13");
  SDKInterface::umUserEvent("event", "interstitial_background_request", 1, 0.0, 0);
  SDKInterface::hasSignIn(0);
  SDKInterface::setLifeTime(1800000);
  SDKInterface::closeAd(4);
  SDKInterface::firebaselogEvent("level_start", "level", "7", "");
  SDKInterface::FacebookShare(2);
  SDKInterface::gameOut();
  SDKInterface::payforMoney(0.99f, "13", "\xe6\x96\xb0\xe6\x89\x8b", "Props");
  SDKInterface::showVideo("restart");
  EXPECT_EQ(javaLog(),
            "PellorinSdk.hasVideo(0)\n"
            "PellorinSdk.hasInters(1)\n"
            "PellorinSdk.hasNative(shop)\n"
            "PellorinSdk.isUpDate()\n"
            "PellorinSdk.showInterstitial(gift)\n"
            "PellorinSdk.showBanner()\n"
            "PellorinSdk.hideBanner()\n"
            "PellorinSdk.showNative(6, pause)\n"
            "PellorinSdk.UMStartLevel(12)\n"
            "PellorinSdk.UMFinishLevel(12)\n"
            "PellorinSdk.UMFailLevel(13)\n"
            "PellorinSdk.UMUserAgent(event, interstitial_background_request, 1, 0.0, 0)\n"
            "PellorinSdk.SignIn(0)\n"
            "PellorinSdk.Vitality(1800000)\n"
            "PellorinSdk.closeAd(4)\n"
            "PellorinSdk.FirebaselogEvent(level_start, level, 7, )\n"
            "PellorinSdk.FacebookShare(2)\n"
            "PellorinSdk.GameOut()\n"
            "PellorinSdk: no display for the exit dialog; the game stays\n"
            "PellorinSdk.buyGoods(0.99, 13, \xe6\x96\xb0\xe6\x89\x8b, Props)\n"
            "PellorinSdk.showExcitationVideo(restart)\n");
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("missing") != std::string::npos; }),
            0);
}

TEST_F(SdkJniTest, AClassThatLacksMethodsGivesTheDefaults) {
  engine::java::install(std::make_unique<OtherClass>(vm, "com/pellorin/BareSdk"));
  EXPECT_FALSE(SDKInterface::hasVideo()) << "its hasVideo takes another argument";
  EXPECT_TRUE(SDKInterface::isUpDate()) << "its isUpDate gives another type";
  EXPECT_FALSE(SDKInterface::hasInters());
  EXPECT_FALSE(SDKInterface::hasNative("exit"));
  SDKInterface::showBanner();
  SDKInterface::payforMoney(1.99f, "5", "", "");
  SDKInterface::showVideo("free");
  EXPECT_FALSE(SDKUtil::getInstance().hasVideo());
  // Nothing was left pending: the real class still answers.
  engine::java::install(std::make_unique<engine::java::JniBridge>(vm));
  EXPECT_TRUE(SDKInterface::hasVideo());
}

TEST_F(SdkJniTest, AnswersFromJavaThreadsReachTheFrameLoopThread) {
  auto listener = engine::make<Listener>();
  SDKUtil& sdk = SDKUtil::getInstance();
  int videos = 0;
  std::thread::id videoThread;
  engine::NotificationCenter::instance().observe(this, std::string(kVideoCallback), [&](std::string_view) {
    ++videos;
    videoThread = std::this_thread::get_id();
  });
  sdk.setSwitchCallback(listener.get(), &Listener::switched);
  sdk.setRedemptionCallback(listener.get(), &Listener::redeemed);
  sdk.setHasAdCallback(listener.get(), &Listener::hasAd);

  sdk.playVideo(listener.get(), &Listener::market, AD_RESTART);
  sdk.payforMoney(listener.get(), &Listener::bought, 0.99f, 13, "", "");
  const std::string chinese = "\xe4\xb8\xad\xe6\x96\x87";  // two Chinese characters, in UTF-8
  java().callStatic(kProbe, "sendSwitch", "(Ljava/lang/String;I)V", {chinese, 7});
  java().callStatic(kProbe, "sendData", "(Ljava/lang/String;)V", {std::string("CODE-")});
  java().callStatic(kProbe, "sendNullData", "()V");
  java().callStatic(kProbe, "sendHas", "(II)V", {1, 2});
  java().callStatic(kProbe, "sendMarket", "()V");
  ASSERT_TRUE(framesUntil([&] { return videos == 1 && listener->answers.size() == 6; }))
      << "videos " << videos << ", answers " << listener->answers.size();
  std::sort(listener->answers.begin(), listener->answers.end());
  EXPECT_EQ(listener->answers, (std::vector<std::string>{"bought 13 1", "data ", "data CODE-", "has 1 2",
                                                         "market", "switch \xd6\xd0\xce\xc4 7"}))
      << "Java text arrives as GB2312, and a null string as empty text";
  EXPECT_EQ(videoThread, std::this_thread::get_id());
  for (auto thread : listener->threads) EXPECT_EQ(thread, std::this_thread::get_id());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "here here here"), 1);
  engine::NotificationCenter::instance().removeAll(this);
}

}  // namespace
}  // namespace quintaro
