/*
 * Checks the driver's sdk commands against the facade the game calls, with an app of one empty
 * scene in place of the game. The tests call the facade directly and send commands through the
 * driver, so both ends of the exchange are in view. An answer given by command reaches its
 * listener when a later wait runs a frame.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/scene/scene.h"
#include "sdk/sdk_util.h"

namespace {

using drive::Answer;

/// A game of one empty scene; the test itself plays the screens that call the facade.
class EmptyApp : public engine::Application {
 public:
  engine::SurfaceAttributes surfaceAttributes() const override { return {}; }
  bool didFinishLaunching() override {
    engine::Director::instance().replaceScene(engine::Scene::create());
    return true;
  }
  void didEnterBackground() override {}
  void willEnterForeground() override {}
};

class SdkCommandsTest : public ::testing::Test {
 protected:
  SdkCommandsTest() : driver(drive::Options{}, std::make_unique<EmptyApp>()) {}
  Answer run(const std::string& line) { return driver.run(line); }

  drive::Driver driver;
  quintaro::SDKUtil& sdk = quintaro::SDKUtil::getInstance();
};

TEST_F(SdkCommandsTest, RecordsTheCallsSinceLastAskedAndAnswersWhatIsReady) {
  EXPECT_EQ(run("sdk")["calls"], Answer::array());
  EXPECT_TRUE(sdk.hasVideo());
  EXPECT_FALSE(sdk.isUpDate()) << "at first everything is ready but an update";
  sdk.FireNewEvent("level_start", "level", 7);
  sdk.addUserEvent("event", "play_show");
  // Queries are recorded beside events, in call order, and the integer 7 comes back as the text
  // "7".
  EXPECT_EQ(run("sdk")["calls"], Answer::parse(R"([["hasVideo", 0], ["isUpDate"],
      ["FirebaselogEvent", "level_start", "level", "7", ""], ["UMUserAgent", "event", "play_show", 1, 0.0, 0]])"));
  // The ask before this one emptied the record.
  EXPECT_EQ(run("sdk")["calls"], Answer::array());

  EXPECT_EQ(run("sdk ready 0")["ok"], true);
  EXPECT_FALSE(sdk.hasVideo());
  EXPECT_FALSE(sdk.hasInters());
  EXPECT_EQ(run("sdk ready 1")["ok"], true);
  EXPECT_TRUE(sdk.isUpDate());
}

TEST_F(SdkCommandsTest, AnswersReachTheGameAtTheNextFrame) {
  int videos = 0;
  engine::NotificationCenter::instance().observe(this, std::string(quintaro::kVideoCallback),
                                                 [&](std::string_view) { ++videos; });
  // Two video answers go in, but just one callback is expected after the wait.
  EXPECT_EQ(run("sdk video 0")["ok"], true);
  EXPECT_EQ(run("sdk video 1")["ok"], true);
  EXPECT_EQ(videos, 0);
  run("wait 0.02");
  EXPECT_EQ(videos, 1);
  // The observer holds a reference to the local counter, so it has to go before the test returns.
  engine::NotificationCenter::instance().removeAll(this);

  EXPECT_EQ(run("sdk buy 1 5")["ok"], true);
  run("wait 0.02");
  EXPECT_EQ(run("get ishavead")["value"], false);

  // In turn: a value out of range, a missing argument, a missing second argument, a word for a
  // number and an unknown subcommand.
  for (const char* wrong : {"sdk ready 2", "sdk video", "sdk buy 1", "sdk buy one 5", "sdk refund"}) {
    Answer answer = run(wrong);
    EXPECT_EQ(answer["ok"], false) << wrong;
    EXPECT_TRUE(answer["error"].is_string()) << wrong;
  }
}

}  // namespace
