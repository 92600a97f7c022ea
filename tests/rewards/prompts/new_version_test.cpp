/*
 * Runs the title screen and checks when the update prompt appears, what its two buttons do and
 * what is reported to Java. Setup arms SDKUtil's updatePromptPending; a title that shows the
 * prompt clears it, so a second title in the same run stays quiet. Each test builds a title, lets
 * time pass and looks for the prompt among the title's children, while reports are counted by
 * prefix in javaCalls. The second test swaps in a bridge that denies any update, and there the
 * flag has to survive.
 */
#include "core/rewards/prompts/new_version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/screens/main_scene.h"
#include "core/ui/loading_layers.h"
#include "engine/input/dispatcher.h"
#include "engine/java/bridge.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "level/support/level_test.h"
#include "sdk/sdk_util.h"
#include "support/java_recorder.h"

namespace quintaro::testing {
namespace {

/// A Java side that has no update to offer, and records the rest.
class NoUpdate final : public engine::java::Bridge {
 public:
  explicit NoUpdate(std::vector<std::string>& calls) : recorder_(calls) {}
  using Bridge::callStatic;
  // Answers the update query before the recorder sees it, so that call leaves no trace in
  // javaCalls; other calls are recorded and answered as usual.
  engine::java::Result callStatic(std::string_view classPath, std::string_view name,
                                  std::string_view signature,
                                  std::span<const engine::java::Arg> args) override {
    if (name == "isUpDate") return engine::java::Result::of(false);
    return recorder_.callStatic(classPath, name, signature, args);
  }

 private:
  engine::testing::JavaRecorder recorder_;
};

/// The title screen on the baked assets, in a run that has not shown the update prompt yet.
class UpdatePrompt : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    SDKUtil::getInstance().updatePromptPending = true;
  }

  MainScene& showTitle() {
    engine::Ref<engine::Scene> scene = MainScene::createScene();
    engine::Director::instance().replaceScene(scene);
    frames(1);
    // The title has to be the scene's first child, or the cast gives null and the return below has
    // nothing to refer to.
    title = std::dynamic_pointer_cast<MainScene>(scene->children().front());
    return *title;
  }
  // The pointer is borrowed from the title's children and must not be used once the prompt has
  // closed.
  NewVersion* prompt() const {
    for (const auto& child : title->children()) {
      if (auto* found = dynamic_cast<NewVersion*>(child.get())) return found;
    }
    return nullptr;
  }
  void tap(const engine::Node& node) {
    engine::Vec2 at = node.toWorld({node.contentSize().width / 2, node.contentSize().height / 2});
    engine::input::Dispatcher::instance().touchDown(at);
    frames(1);
    engine::input::Dispatcher::instance().touchUp(at);
    frames(1);
  }
  size_t calls(std::string_view prefix) const {
    return static_cast<size_t>(
        std::count_if(javaCalls.begin(), javaCalls.end(),
                      [prefix](const std::string& c) { return c.starts_with(prefix); }));
  }

  engine::Ref<MainScene> title;
};

TEST_F(UpdatePrompt, TheTitleShowsItOnceARunAndUpdateReportsEachTapWithoutClosingIt) {
  showTitle();
  seconds(1.9f);
  EXPECT_EQ(prompt(), nullptr);
  EXPECT_FALSE(title->playButton().isTouchEnabled());
  // Together with the 1.9 s above this makes 2.2 s, just past the two-second delay.
  seconds(0.3f);
  NewVersion* shown = prompt();
  ASSERT_NE(shown, nullptr) << "two seconds after the music starts";
  EXPECT_EQ(shown->localZOrder(), 100);
  EXPECT_TRUE(title->playButton().isTouchEnabled());
  EXPECT_FALSE(SDKUtil::getInstance().updatePromptPending);
  EXPECT_EQ(calls("UMUserAgent(event, update_show"), 1u);

  seconds(0.7f);
  for (int taps = 1; taps <= 3; ++taps) {
    tap(*shown->updateButton);
    EXPECT_EQ(calls("UMUserAgent(event, update_click"), static_cast<size_t>(taps));
    EXPECT_EQ(calls("UMUserAgent(onEvent, click_5star"), static_cast<size_t>(taps));
    // Each update is reported right before its five stars.
    auto click = std::find_if(javaCalls.rbegin(), javaCalls.rend(), [](const std::string& c) {
      return c.starts_with("UMUserAgent(event, update_click");
    });
    // In this newest-first search rbegin is the latest call, so std::prev gives the call made
    // right after the click. With update_click then click_5star at the end of the list, click is
    // rbegin + 1 and its prev is rbegin. A click that came last would have no later call to look
    // at, hence this check.
    ASSERT_NE(click, javaCalls.rbegin());
    EXPECT_TRUE(std::prev(click)->starts_with("UMUserAgent(onEvent, click_5star"));
  }
  ASSERT_EQ(prompt(), shown) << "update leaves it open";

  tap(*shown->closeButton);
  EXPECT_EQ(prompt(), nullptr);
  tap(title->playButton());
  EXPECT_TRUE(std::any_of(title->children().begin(), title->children().end(), [](const auto& child) {
    return dynamic_cast<LoadingLayers*>(child.get());
  })) << "play answers once the prompt is gone";

  showTitle();
  seconds(2.5f);
  EXPECT_EQ(prompt(), nullptr) << "once a run, however often the title is built";
  EXPECT_EQ(calls("UMUserAgent(event, update_show"), 1u);
}

TEST_F(UpdatePrompt, WithoutAnUpdateNothingShowsAndTheRunMayStillShowItLater) {
  // Has to be installed before the title is built, so that the title's query gets the refusal.
  engine::java::install(std::make_unique<NoUpdate>(javaCalls));
  showTitle();
  seconds(2.5f);
  EXPECT_EQ(prompt(), nullptr);
  EXPECT_TRUE(SDKUtil::getInstance().updatePromptPending);
  EXPECT_EQ(calls("UMUserAgent(event, update_show"), 0u);
}

}  // namespace
}  // namespace quintaro::testing
