#include "core/rewards/prompts/rate_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/entry/start_layer.h"
#include "core/services/global_schedule.h"
#include "engine/input/dispatcher.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "map/map_screen_test.h"

namespace quintaro::testing {
namespace {

/// The rating prompt on the world map, as the chain after a win opens it, worked with real touches.
class RatePrompt : public MapScreenTest {
 protected:
  static engine::Store& store() { return engine::Store::current(); }

  /// Back on the map after the first win of `level`, once the chain has run, with the free gift,
  /// the pet offer and the first spin behind the player.
  void winFirst(int level) {
    store().setBool("libao_maoxian_haveget", true);
    store().setBool("EstelSaleLayer_show", false);
    store().setBool("firstSpin", false);
    GlobalSchedule::reset();
    store().setInt("CURR_LEVEL", level);
    store().setInt("LEVEL_" + std::to_string(level) + "_STAR", 3);
    enterMap(LEVEL_TYPE_FIRST_WIN, level, 3);
    seconds(3.6f);
  }
  /// The prompt on a map entered after a replay, with `highest` levels won.
  RateLayer& openOnMap(int highest) {
    sdk_keys::kHighestLevel.set(highest);
    enterMap(LEVEL_TYPE_REPLAY_WIN, highest);
    // Until the replayed level's stars have landed.
    for (int waited = 0; blocked() && waited < 100; ++waited) seconds(0.1f);
    map->addChild(RateLayer::create(), RateLayer::kZ);
    frames(1);
    return *prompt();
  }
  RateLayer* prompt() const {
    for (const auto& child : map->children()) {
      if (auto* found = dynamic_cast<RateLayer*>(child.get())) return found;
    }
    return nullptr;
  }
  StartLayer* startLayer() const {
    for (const auto& child : map->children()) {
      if (auto* found = dynamic_cast<StartLayer*>(child.get())) return found;
    }
    return nullptr;
  }

  static std::string lit(const RateLayer& rate) {
    std::string shown;
    for (const auto& star : rate.starNodes) {
      shown += star->spriteFrame()->texture->path() == "CSBs/pinxing/x2.png" ? '*' : '.';
    }
    return shown;
  }
  static bool handShown(const RateLayer& rate) {
    return rate.child("stepmain_1")->childByName("grade_hand") != nullptr;
  }
  engine::Vec2 star(const RateLayer& rate, int index) const { return onScreen(*rate.starNodes[index]); }

  void down(engine::Vec2 at) {
    engine::input::Dispatcher::instance().touchDown(at);
    frames(1);
  }
  void move(engine::Vec2 to) {
    engine::input::Dispatcher::instance().touchMove(to);
    frames(1);
  }
  /// Lights stars 1 to `count` with a tap and submits.
  void rate(RateLayer& shown, int count) {
    tapAt(star(shown, count - 1));
    tapNode(*shown.submitButton);
  }
  size_t calls(std::string_view prefix) const {
    return static_cast<size_t>(
        std::count_if(javaCalls.begin(), javaCalls.end(),
                      [prefix](const std::string& c) { return c.starts_with(prefix); }));
  }
};

constexpr std::string_view kFiveStars = "UMUserAgent(onEvent, click_5star";

TEST_F(RatePrompt, TheChainOpensItAfterANinthLevelAndFiveStarsAreReportedAndKept) {
  store().setInt("rateTimes", 4);
  winFirst(19);
  RateLayer* shown = prompt();
  ASSERT_NE(shown, nullptr) << "the chain's rating step";
  EXPECT_EQ(shown->localZOrder(), 10000);
  EXPECT_EQ(shown->tag(), engine::kNoTag);
  EXPECT_EQ(store().getInt("rateTimes", -1), 0);
  EXPECT_EQ(startLayer(), nullptr);
  EXPECT_FALSE(shown->submitButton->isVisible());

  // Star 3 lights the first three and ends the hand's demonstration; sliding on lights all five.
  seconds(0.6f);
  ASSERT_TRUE(handShown(*shown));
  down(star(*shown, 2));
  EXPECT_FALSE(handShown(*shown));
  EXPECT_EQ(shown->chosenStars, 2);
  EXPECT_EQ(lit(*shown), "***..");
  move(star(*shown, 4));
  EXPECT_EQ(shown->chosenStars, 4);
  EXPECT_EQ(lit(*shown), "*****");
  EXPECT_FALSE(shown->submitButton->isVisible()) << "shown once the finger is lifted";
  lift(star(*shown, 4));
  EXPECT_TRUE(shown->submitButton->isVisible());
  seconds(2);
  EXPECT_EQ(lit(*shown), "*****") << "the demonstration is over";

  engine::Weak<engine::Node> weak = shown->shared_from_this();
  tapNode(*shown->submitButton);
  EXPECT_EQ(calls(kFiveStars), 1u);
  EXPECT_TRUE(store().getBool("hasRate", false));
  EXPECT_FALSE(shown->submitButton->isTouchEnabled());
  seconds(0.3f);
  EXPECT_FALSE(weak.expired()) << "closing";
  EXPECT_EQ(startLayer(), nullptr);
  seconds(0.15f);
  EXPECT_TRUE(weak.expired());
  ASSERT_NE(startLayer(), nullptr);
  EXPECT_EQ(startLayer()->level, 20);
  EXPECT_EQ(startLayer()->localZOrder(), 10000);
  EXPECT_EQ(startLayer()->tag(), engine::kNoTag);
  EXPECT_EQ(calls(kFiveStars), 1u);

  winFirst(29);
  EXPECT_EQ(prompt(), nullptr) << "a player who rated is not asked again";
  EXPECT_NE(startLayer(), nullptr);
}

TEST_F(RatePrompt, FourStarsOrFewerAreNotReportedAndTheMapAsksAgainAfterTheNextNinthLevel) {
  for (int stars = 1; stars <= 4; ++stars) {
    SCOPED_TRACE(stars);
    winFirst(9 + 10 * stars);
    RateLayer* shown = prompt();
    ASSERT_NE(shown, nullptr);
    rate(*shown, stars);
    EXPECT_EQ(shown->chosenStars, stars - 1);
    seconds(0.5f);
    EXPECT_EQ(prompt(), nullptr);
    ASSERT_NE(startLayer(), nullptr) << "the next level's popup opens all the same";
    EXPECT_EQ(startLayer()->level, 10 + 10 * stars);
  }
  EXPECT_EQ(calls(kFiveStars), 0u);
  EXPECT_FALSE(store().getBool("hasRate", false));
}

TEST_F(RatePrompt, UntilAStarIsTouchedTheHandLightsThemInTurnAndSubmitTakesWhatItShows) {
  RateLayer& shown = openOnMap(12);
  EXPECT_EQ(shown.chosenStars, 0);
  EXPECT_EQ(lit(shown), ".....");
  seconds(0.4f);
  EXPECT_FALSE(handShown(shown)) << "the hand comes half a second in";
  // It steps along the stars every 0.2 s, lets go of them all, and starts again at the first.
  struct Step {
    float wait;
    const char* lit;
  };
  for (const Step& step : {Step{0.35f, "**..."}, Step{0.2f, "***.."}, Step{0.2f, "****."},
                           Step{0.2f, "*****"}, Step{0.1f, "....."}, Step{0.35f, "*...."}}) {
    seconds(step.wait);
    EXPECT_EQ(lit(shown), step.lit);
    EXPECT_TRUE(handShown(shown));
  }
  // A touch that misses the stars leaves the hand going, and shows the submit button.
  seconds(0.2f);
  ASSERT_EQ(lit(shown), "**...");
  tapAt({400, 100});
  EXPECT_TRUE(handShown(shown));
  EXPECT_TRUE(shown.submitButton->isVisible());
  tapNode(*shown.submitButton);
  EXPECT_EQ(shown.chosenStars, 1) << "the two stars the hand had lit";
  EXPECT_EQ(calls(kFiveStars), 0u);
  seconds(0.5f);
  ASSERT_NE(startLayer(), nullptr);
  EXPECT_EQ(startLayer()->level, 13);
}

TEST_F(RatePrompt, AfterTheLastLevelItClosesWithoutAPreLevelPopup) {
  RateLayer& shown = openOnMap(400);
  rate(shown, 5);
  EXPECT_EQ(calls(kFiveStars), 1u);
  seconds(0.5f);
  EXPECT_EQ(prompt(), nullptr);
  EXPECT_EQ(startLayer(), nullptr);
}

}  // namespace
}  // namespace quintaro::testing
