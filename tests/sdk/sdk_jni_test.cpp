/*
 * Runs SDKInterface and SDKUtil against real Java classes in an embedded VM. One test sends calls
 * out and compares the Java side's log, one swaps in a class whose methods do not fit, and one
 * lets Java threads send answers back. Answers are delivered while the director ticks, so a test
 * that waits for one has to keep running frames through framesUntil.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/java/jni_bridge.h"
#include "engine/scene/notifications.h"
#include "sdk/sdk_interface.h"
#include "sdk/sdk_jni_fixture.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

/// Forwards every call to another Java class, as if it were the SDK class.
class OtherClass final : public engine::java::Bridge {
 public:
  OtherClass(JavaVM* vm, std::string classPath) : bridge_(vm), classPath_(std::move(classPath)) {}
  using Bridge::callStatic;
  // Drops the class that was asked for and keeps the name and signature, so the lookup happens in
  // classPath_ instead. The using declaration above keeps the base's other overloads visible,
  // which this override would otherwise hide.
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
  // Each handler stores a text and its thread as a pair. Nothing is locked, because the handlers
  // are expected on the frame loop's thread, which the recorded ids then prove.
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
  // An empty text still leaves a trace, "data " with its trailing space, so an answer without
  // content can be told from no answer.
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
    answers.emplace_back("market");
    threads.push_back(std::this_thread::get_id());
  }
  std::vector<std::string> answers;
  std::vector<std::thread::id> threads;
};

TEST_F(SdkJniTest, EveryMethodIsFoundBySignatureAndGetsItsArguments) {
  EXPECT_TRUE(made) << "the core's load hook makes the application object";
  // The probes differ in their argument as well: the log below shows hasVideo passing 0 and
  // hasInters passing 1.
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
  // The name holds text outside ASCII, written as UTF-8 bytes; the same bytes in the log show that
  // it survives the way into Java and back.
  SDKInterface::payforMoney(0.99f, "13", "\xe6\x96\xb0\xe6\x89\x8b", "Props");
  SDKInterface::showVideo("restart");
  // The whole log is compared, so order counts and an extra call would fail too. The line about
  // the exit dialog comes from gameOut, since the fixture starts the VM headless.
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
  // The video asked for above is watched a second later: its answer is taken here, not in the next test.
  int videos = 0;
  // Observing this late misses nothing, because no frame has run since showVideo and the answer
  // waits for one.
  engine::NotificationCenter::instance().observe(this, std::string(kVideoCallback),
                                                 [&videos](std::string_view) { ++videos; });
  EXPECT_TRUE(framesUntil([&] { return videos == 1; }));
  // The observer refers to a local variable, so it must be gone before the test returns.
  engine::NotificationCenter::instance().removeAll(this);
}

TEST_F(SdkJniTest, AClassThatLacksMethodsGivesTheDefaults) {
  engine::java::install(std::make_unique<OtherClass>(vm, "com/pellorin/BareSdk"));
  EXPECT_FALSE(SDKInterface::hasVideo()) << "its hasVideo takes another argument";
  // The real class answers false to isUpDate in the test above, so the true here can only be the
  // default.
  EXPECT_TRUE(SDKInterface::isUpDate()) << "its isUpDate gives another type";
  EXPECT_FALSE(SDKInterface::hasInters());
  EXPECT_FALSE(SDKInterface::hasNative("exit"));
  // Calls without a result have nothing to compare; they only have to return and leave the VM
  // usable.
  SDKInterface::showBanner();
  SDKInterface::payforMoney(1.99f, "5", "", "");
  SDKInterface::showVideo("free");
  EXPECT_FALSE(SDKUtil::getInstance().hasVideo());
  // Nothing was left pending: the real class still answers.
  engine::java::install(std::make_unique<engine::java::JniBridge>(vm));
  // A failed method lookup raises a Java exception, and one left pending would spoil the next JNI
  // call. A true from the real class shows that it was cleared.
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
  // The callbacks are registered with a plain pointer, so the local Ref keeps the listener alive
  // until the test ends.
  sdk.setSwitchCallback(listener.get(), &Listener::switched);
  sdk.setRedemptionCallback(listener.get(), &Listener::redeemed);
  sdk.setHasAdCallback(listener.get(), &Listener::hasAd);

  // The SDK class itself answers these two, the video and the purchase; the calls on the probe
  // below push the other five.
  sdk.playVideo(listener.get(), &Listener::market, AD_RESTART);
  sdk.payforMoney(listener.get(), &Listener::bought, 0.99f, 13, "", "");
  const std::string chinese = "\xe4\xb8\xad\xe6\x96\x87";  // two Chinese characters, in UTF-8
  java().callStatic(kProbe, "sendSwitch", "(Ljava/lang/String;I)V", {chinese, 7});
  java().callStatic(kProbe, "sendData", "(Ljava/lang/String;)V", {std::string("CODE-")});
  java().callStatic(kProbe, "sendNullData", "()V");
  java().callStatic(kProbe, "sendHas", "(II)V", {1, 2});
  java().callStatic(kProbe, "sendMarket", "()V");
  // Six answers are the purchase, the switch, two data texts, the has-ad pair and the market call;
  // the video is counted apart, through its notification.
  ASSERT_TRUE(framesUntil([&] { return videos == 1 && listener->answers.size() == 6; }))
      << "videos " << videos << ", answers " << listener->answers.size();
  // Java threads give no fixed order, so the texts are sorted. This breaks the pairing with
  // threads by index, which does no harm because every id is compared with the same value.
  std::sort(listener->answers.begin(), listener->answers.end());
  // The switch key left as six bytes of UTF-8 and comes back as four, two for each character.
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
