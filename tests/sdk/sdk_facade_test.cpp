/*
 * Drives the SDK wrapper with a recorder in Java's place, so a test reads back as text what would
 * have crossed the bridge. Tests set store keys such as CURR_LEVEL, call the SDKUtil singleton and
 * compare the recorded calls. Replies travel the other way: the functions in answers stand for
 * Java, and a frame is run before their effects are checked. The bridge, store, log sink and
 * SDKUtil are shared by the whole process, so the fixture puts them back around each test.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/assets/temp_assets.h"
#include "engine/base/log.h"
#include "engine/java/bridge.h"
#include "engine/scene/notifications.h"
#include "engine/store/store.h"
#include "engine/ui/layout.h"
#include "sdk/answers.h"
#include "sdk/sdk_util.h"
#include "support/java_recorder.h"
#include "support/scene_test.h"

namespace quintaro {
namespace {

/// A popup that asks for videos and purchases and counts what reaches it.
class Asker : public engine::Node {
 public:
  // Pairs are kept as (goodsId, ok) in order of arrival, so {13, 1} means that goods 13 were
  // reported with a successful answer.
  bool bought(int goodsId, int ok) {
    purchases.emplace_back(goodsId, ok);
    return true;
  }
  void market() { ++markets; }
  std::vector<std::pair<int, int>> purchases;
  int markets = 0;
};

class SdkFacadeTest : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    assets.writeSolidPng("loading_video.png", 4, 4, 255, 255, 255);
    // The recorder writes into javaCalls, a member of this fixture, so TearDown has to uninstall
    // it before the fixture is destroyed.
    engine::java::install(std::make_unique<engine::testing::JavaRecorder>(javaCalls));
    // Installing null still leaves a usable store: the tests write to store() straight after this.
    engine::Store::install(nullptr);
    engine::NotificationCenter::instance().observe(this, std::string(kVideoCallback),
                                                   [this](std::string_view) { ++videos; });
    engine::log::setSink([this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    // The singleton outlives each test, so a flag raised by an earlier test would still be up
    // here.
    sdk.adInFlight = false;
  }
  // The sink and the observer both capture this fixture, so they go first. The bridge and the
  // store go only after the last frame, so late answers still find this test's own ones.
  void TearDown() override {
    engine::log::setSink({});
    engine::NotificationCenter::instance().removeAll(this);
    // Answers still pending belong to this test alone.
    frames(1);
    engine::java::install(nullptr);
    engine::Store::install(nullptr);
    SceneTest::TearDown();
  }
  engine::Store& store() { return engine::Store::current(); }
  // Hands over the calls and leaves the list empty, so each comparison covers only what was sent
  // since the one before.
  std::vector<std::string> taken() { return std::exchange(javaCalls, {}); }
  // The scene holds the popup as well as the returned Ref. That is why popup().get() can be passed
  // on directly, and why a test that wants the popup gone must both remove it from its parent and
  // drop its own Ref.
  engine::Ref<Asker> popup() {
    auto asker = engine::make<Asker>();
    scene->addChild(asker);
    return asker;
  }

  engine::testing::TempAssets assets;
  SDKUtil& sdk = SDKUtil::getInstance();
  std::vector<std::string> javaCalls;
  int videos = 0;
  std::vector<std::string> lines;
};

// Shows which keys stop which request. An empty expected list means that the call must not reach
// Java at all.
TEST_F(SdkFacadeTest, AdvertisementsPassTheirGatesInOrder) {
  using Call = void (*)(SDKUtil&);
  struct Case {
    const char* what;
    std::map<std::string, engine::Store::Value> keys;
    Call call;
    std::vector<std::string> expected;
  };
  // Lambdas without captures convert to the plain function pointer Call, which is why the SDK is
  // handed in as an argument.
  const Call banner = [](SDKUtil& s) { s.addBannerEvent(AD_EXIT); };
  const Call hide = [](SDKUtil& s) { s.hideBanner(BANNER_BOTTOM); };
  const Call inters = [](SDKUtil& s) { s.addInterstitialEvent(AD_GIFT); };
  const Call native = [](SDKUtil& s) { s.addNativeEvent(AD_PAUSE, "pause"); };
  const Call hideNative = [](SDKUtil& s) { s.hideNative(AD_SUCCESS); };
  const Call hideMain = [](SDKUtil& s) { s.hideNative(AD_MAIN); };
  // A key that is left out takes its default: the first row sets no ishavead and the banner still
  // shows. Hiding a banner ignores ishavead but stops on removeAd or FirstBuySuperSell, and hiding
  // the AD_MAIN native passes even at level 0.
  const Case cases[] = {
      {"banner", {{"CURR_LEVEL", 6}, {"banner_control", 1}}, banner, {"showBanner()"}},
      {"banner below level 6", {{"CURR_LEVEL", 5}, {"banner_control", 1}}, banner, {}},
      {"banner without control", {{"CURR_LEVEL", 6}}, banner, {}},
      {"banner with ads off", {{"CURR_LEVEL", 6}, {"banner_control", 1}, {"ishavead", false}}, banner, {}},
      {"hide", {{"CURR_LEVEL", 6}, {"banner_control", 1}, {"ishavead", false}}, hide, {"hideBanner()"}},
      {"hide without control", {{"CURR_LEVEL", 6}}, hide, {}},
      {"hide below level 6", {{"CURR_LEVEL", 5}, {"banner_control", 1}}, hide, {}},
      {"hide with removeAd", {{"CURR_LEVEL", 6}, {"banner_control", 1}, {"removeAd", true}}, hide, {}},
      {"hide after the super sale",
       {{"CURR_LEVEL", 6}, {"banner_control", 1}, {"FirstBuySuperSell", true}},
       hide,
       {}},
      {"interstitial", {{"CURR_LEVEL", 6}}, inters, {"showInterstitial(gift)"}},
      {"interstitial below level 6", {{"CURR_LEVEL", 5}}, inters, {}},
      {"interstitial with ads off", {{"CURR_LEVEL", 30}, {"ishavead", false}}, inters, {}},
      {"native", {{"CURR_LEVEL", 6}}, native, {"showNative(6, pause)"}},
      {"native below level 6", {{"CURR_LEVEL", 5}}, native, {}},
      {"native with ads off", {{"CURR_LEVEL", 6}, {"ishavead", false}}, native, {}},
      {"hide native", {{"CURR_LEVEL", 6}}, hideNative, {"closeAd(4)"}},
      {"hide native below level 6", {{"CURR_LEVEL", 5}}, hideNative, {}},
      {"hide the main native below level 6", {{"CURR_LEVEL", 0}}, hideMain, {"closeAd(4)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a new store for each row, keys would leak: the ishavead=false of "interstitial with
    // ads off" would also silence the "native" row that follows it.
    engine::Store::install(nullptr);
    for (const auto& [key, value] : c.keys) store().set(key, value);
    c.call(sdk);
    EXPECT_EQ(taken(), c.expected);
  }
}

// The flag follows the request and not the call to Java: at level 5 nothing is shown, as the table
// above proves, yet adInFlight goes up. With ishavead false it stays down.
TEST_F(SdkFacadeTest, AnInterstitialIsInFlightWhileAdvertisementsAreOnEvenBelowLevelSix) {
  store().setInt("CURR_LEVEL", 5);
  sdk.addInterstitialEvent(AD_FAILED);
  EXPECT_TRUE(sdk.adInFlight);
  // Lowered by hand, so that the last check sees whether the second request raises it again.
  sdk.adInFlight = false;
  store().setBool("ishavead", false);
  sdk.addInterstitialEvent(AD_FAILED);
  EXPECT_FALSE(sdk.adInFlight);
}

TEST_F(SdkFacadeTest, NativeReadinessWaitsForLevelSix) {
  store().setInt("CURR_LEVEL", 5);
  EXPECT_FALSE(sdk.hasNative(AD_SHOP));
  // The empty list shows that the false came from the level gate, without Java being asked.
  EXPECT_TRUE(taken().empty());
  store().setInt("CURR_LEVEL", 6);
  EXPECT_TRUE(sdk.hasNative(AD_SHOP));
  EXPECT_EQ(taken(), std::vector<std::string>{"hasNative(shop)"});
}

TEST_F(SdkFacadeTest, EveryPlacementSendsItsText) {
  // Indexed by the enum's value, so the order must match VorelAdType: a placement added in the
  // middle of the enum needs its text at the same position here.
  const char* names[] = {"switchin", "pay",    "splash",  "exit",     "home",   "main",       "pause",
                         "success",  "failed", "gift",    "minigame", "relive", "restart",    "free",
                         "live",     "task",   "setting", "shop",     "step",   "doublecoin", "skillenergy"};
  // Interstitials are held back below level 6, so without this only the videos would be recorded.
  store().setInt("CURR_LEVEL", 6);
  for (int placement = AD_SWITCHIN; placement <= AD_SKILLENERGY; ++placement) {
    sdk.addInterstitialEvent(static_cast<VorelAdType>(placement));
    sdk.playVideo(popup().get(), &Asker::market, static_cast<VorelAdType>(placement));
    const std::string name = names[placement];
    EXPECT_EQ(taken(), (std::vector<std::string>{"showInterstitial(" + name + ")",
                                                 "showExcitationVideo(" + name + ")"}));
  }
}

// Pins the arguments the wrapper fills in itself: addUserEvent appends 1, 0, 0, and FireNewEvent
// leaves the last text empty. Numbers, negative ones included, arrive as plain decimal text.
TEST_F(SdkFacadeTest, AnalyticsSendTheirTexts) {
  struct Case {
    std::function<void()> call;
    const char* expected;
  };
  const Case cases[] = {
      {[&] { sdk.addUserEvent("event", "interstitial_background_request"); },
       "UMUserAgent(event, interstitial_background_request, 1, 0, 0)"},
      {[&] { sdk.startLevel(12); }, "UMStartLevel(12)"},
      {[&] { sdk.finishLevel(-3); }, "UMFinishLevel(-3)"},
      {[&] { sdk.failLevel(400); }, "UMFailLevel(400)"},
      {[&] { sdk.FirebaselogEvent("login", "a", "", "c"); }, "FirebaselogEvent(login, a, , c)"},
      {[&] { sdk.FireNewEvent("level_start", "level", 7); }, "FirebaselogEvent(level_start, level, 7, )"},
      {[&] { sdk.FireShopEvent("shop", 1, -2, 30); }, "FirebaselogEvent(shop, 1, -2, 30)"},
      {[&] { sdk.FireEarnCurrency("video_diamonds", 5); },
       "FirebaselogEvent(earn_virtual_currency, video_diamonds, 5, )"},
      {[&] { sdk.FireSpendCurrency("bomb", "coin", 300); },
       "FirebaselogEvent(spend_virtual_currency, bomb, coin, 300)"},
      {[&] { sdk.setLifeTime(60000); }, "Vitality(60000)"},
      {[&] { sdk.hasSignIn(0); }, "SignIn(0)"},
      {[&] { sdk.closeAd(2); }, "closeAd(2)"},
      {[&] { sdk.FacebookShare(3); }, "FacebookShare(3)"},
      {[&] { sdk.gameOut(); }, "GameOut()"},
  };
  for (const Case& c : cases) {
    c.call();
    EXPECT_EQ(taken(), std::vector<std::string>{c.expected});
  }
}

TEST_F(SdkFacadeTest, AVideoAnswerRemovesTheOverlayAndOnlyAWatchedOnePosts) {
  auto asker = popup();
  sdk.playVideo(asker.get(), &Asker::market, AD_RESTART);
  // A weak reference lets the test see the first overlay being destroyed; a Ref would keep it
  // alive.
  engine::Weak<engine::ui::Layout> first = engine::weakOf(sdk.waitingOverlay());
  ASSERT_TRUE(sdk.waitingOverlay());
  EXPECT_TRUE(sdk.adInFlight);
  sdk.playVideo(asker.get(), &Asker::market, AD_RESTART, true);
  frames(1);
  EXPECT_TRUE(first.expired()) << "a second request replaces the overlay";
  ASSERT_TRUE(sdk.waitingOverlay());
  // The overlay hangs on the scene and not on the popup that asked for the video.
  EXPECT_EQ(sdk.waitingOverlay()->parent(), scene.get());

  // An unwatched video takes the overlay away and logs "fail" once, but posts no notification.
  answers::video(0);
  frames(1);
  EXPECT_FALSE(sdk.waitingOverlay());
  EXPECT_EQ(videos, 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "fail"), 1);
  // Answers are not matched to requests: the overlay is already gone, and a watched answer still
  // posts.
  answers::video(1);
  frames(1);
  EXPECT_EQ(videos, 1);
  EXPECT_EQ(asker->markets, 0) << "the video's end does not run the callback";
  // The callback given to playVideo survives both video answers and runs only on this separate
  // one.
  answers::market();
  frames(1);
  EXPECT_EQ(asker->markets, 1);
}

TEST_F(SdkFacadeTest, TheOverlaySwallowsTouchesForFiveSecondsAtMost) {
  sdk.playVideo(popup().get(), &Asker::market, AD_LIVE);
  ASSERT_TRUE(sdk.waitingOverlay());
  EXPECT_TRUE(sdk.waitingOverlay()->isTouchEnabled());
  // 4.9 and then 0.2 seconds bracket the limit: the overlay is there at 4.9 and gone at 5.1.
  seconds(4.9f);
  EXPECT_TRUE(sdk.waitingOverlay());
  seconds(0.2f);
  EXPECT_FALSE(sdk.waitingOverlay());
}

TEST_F(SdkFacadeTest, AnOverlayWhoseSceneWentIsForgotten) {
  sdk.playVideo(popup().get(), &Asker::market, AD_LIVE);
  // The director and the fixture both hold the scene, so both must let go before it and its
  // overlay can be destroyed.
  engine::Director::instance().replaceScene(engine::Scene::create());
  scene.reset();
  frames(2);
  EXPECT_FALSE(sdk.waitingOverlay());
  // An answer that comes after the overlay's death still posts, so it must not reach for the old
  // node.
  answers::video(1);
  frames(1);
  EXPECT_EQ(videos, 1);
}

TEST_F(SdkFacadeTest, APurchaseAnswerRunsItsOwnCallbackOncePerRequest) {
  auto shop = popup();
  auto other = popup();
  sdk.payforMoney(shop.get(), &Asker::bought, 0.99f, 13, "Newcomer pack", "Props");
  EXPECT_EQ(taken(), std::vector<std::string>{"buyGoods(0.99, 13, Newcomer pack, Props)"});
  // Another popup's video request does not take the purchase's answer.
  sdk.playVideo(other.get(), &Asker::market, AD_FREE);
  // Sent twice for one request: the first answer uses the callback up, so the list below holds a
  // single {13, 1}.
  answers::purchase(1, 13);
  answers::purchase(1, 13);
  frames(1);
  EXPECT_EQ(shop->purchases, (std::vector<std::pair<int, int>>{{13, 1}}));
  EXPECT_TRUE(other->purchases.empty());
  EXPECT_TRUE(store().getBool("ishavead", true)) << "goods 13 leave advertisements on";
  EXPECT_FALSE(sdk.waitingOverlay());

  sdk.payforMoney(shop.get(), &Asker::bought, 1.99f, 5, "", "");
  // A refusal does not use the request up: the yes for goods 5 further down still reaches the same
  // callback, without a new payforMoney.
  answers::purchase(0, 5);
  frames(1);
  EXPECT_EQ(shop->purchases.size(), 1u) << "a failed purchase grants nothing";
  EXPECT_TRUE(store().getBool("ishavead", true)) << "advertisements stay on";
  answers::purchase(1, 5);
  frames(1);
  EXPECT_EQ(shop->purchases.back(), std::make_pair(5, 1));
  // Goods 5 turn advertisements off, while goods 13 above left them on.
  EXPECT_FALSE(store().getBool("ishavead", true));
}

TEST_F(SdkFacadeTest, APurchaseForAClosedPopupRunsNothingButStillTurnsAdvertisementsOff) {
  auto shop = popup();
  sdk.payforMoney(shop.get(), &Asker::bought, 4.99f, 16, "", "");
  // With the parent's hold and the test's Ref both gone the popup is destroyed, so its callback
  // has nobody to run on. The ishavead flag is changed independently of that callback.
  shop->removeFromParent();
  shop.reset();
  answers::purchase(1, 16);
  frames(1);
  EXPECT_FALSE(store().getBool("ishavead", true));
}

TEST_F(SdkFacadeTest, WithoutTheStoreAPurchaseSucceedsBeforeItReturns) {
  // With this key false no Java call is made and the callback runs inside payforMoney, which is
  // why no frame is run before the checks.
  store().setBool("isbubutton", false);
  auto shop = popup();
  sdk.payforMoney(shop.get(), &Asker::bought, 0.99f, 4, "", "");
  EXPECT_EQ(shop->purchases, (std::vector<std::pair<int, int>>{{4, 1}}));
  EXPECT_FALSE(sdk.waitingOverlay());
  EXPECT_TRUE(sdk.adInFlight);
  EXPECT_TRUE(taken().empty());
  EXPECT_TRUE(store().getBool("ishavead", true)) << "advertisements stay on";
}

}  // namespace
}  // namespace quintaro
