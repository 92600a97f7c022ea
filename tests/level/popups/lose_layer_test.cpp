/*
 * Puts the lose popup on a level's screen and follows its buttons: one goes back to the map, the
 * other asks for a video and then starts the level again or, with no life left, leads to the lives
 * shop. lose() plays the level and adds the popup, so the lives a test needs are set before it is
 * called. The outcome is read from the curtain, the recorded Java calls, the routes taken and the
 * shared services.
 */
#include "level/popups/lose_layer.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/life_system.h"
#include "core/shop/lives/life_layer.h"
#include "core/ui/loading_layers.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/popups/level_popup_test.h"
#include "level/screen/game_loading_scene.h"
#include "sdk/sdk_util.h"

namespace quintaro::testing {
namespace {

class LoseTest : public LevelPopupTest {
 protected:
  // Returns a reference, so the check inside is an EXPECT: a fatal ASSERT works only in functions
  // returning void. The screen holds the popup after the local handle has gone.
  DefeltLayer& lose() {
    sdk_keys::kHighestLevel.set(3);
    play({.rows = {"112233"}, .level = 12});
    EXPECT_TRUE(untilReady()) << "the goal popup has gone";
    auto popup = DefeltLayer::create();
    screen().addChild(popup, DefeltLayer::kZ, DefeltLayer::kTag);
    frames(1);
    return *popup;
  }
  // Takes the node to search because the popup carries the curtain itself here, not the screen.
  LoadingLayers* curtainOn(const engine::Node& node) const {
    for (const auto& child : node.children()) {
      if (auto* curtain = dynamic_cast<LoadingLayers*>(child.get())) return curtain;
    }
    return nullptr;
  }
};

TEST_F(LoseTest, CloseAndRetryWaitASecondThenLeaveBehindTheCurtain) {
  DefeltLayer& popup = lose();
  EXPECT_EQ(popup.level, 12);
  EXPECT_EQ(calls("UMFailLevel(12)"), 1u);
  tapNode(*popup.button("Button_4"));
  seconds(0.5f);
  EXPECT_EQ(curtainOn(popup), nullptr) << "no touch in the first second";
  seconds(0.5f);
  tapNode(*popup.button("Button_4"));
  LoadingLayers* curtain = curtainOn(popup);
  ASSERT_NE(curtain, nullptr);
  EXPECT_EQ(curtain->chapter(), 0);
  EXPECT_EQ(curtain->localZOrder(), 20000);
  EXPECT_EQ(calls("UMUserAgent(event, game_retry_refresh"), 1u);
  seconds(1.1f);
  EXPECT_EQ(calls("UMUserAgent(event, fail_retry"), 1u);
  EXPECT_EQ(calls("UMUserAgent(event, fail_close"), 0u);
  EXPECT_EQ(routesTaken, std::vector<std::string>{"map 4 12 0"}) << "back to the map, to try the level again";
}

TEST_F(LoseTest, TheVideoRetryStartsTheLevelAgainWithoutItsPropsForFiveLives) {
  struct Case {
    int lives;
    int left;
  };
  bool first = true;
  // The price is five lives but never more than there are: 30 leaves 25, and 3 leaves 0, not -2.
  for (Case c : {Case{3, 0}, Case{30, 25}}) {
    // The exchange yields true on the first pass only, so the first case uses the game the fixture
    // has started and the next one stops it and starts a new one.
    if (!std::exchange(first, false)) {
      stop();
      start("video retry");
    }
    javaCalls.clear();
    LifeSystem::getInstance()->normalRegen = true;
    // addLife takes a difference, so the wanted number less the present one sets the count
    // exactly: with 5 held and 3 wanted it adds -2.
    LifeSystem::getInstance()->addLife(c.lives - LifeSystem::getInstance()->getLife());
    DefeltLayer& popup = lose();
    CommonTool::getInstance()->preLevelPropSelected = {true, false, true, true};
    tapNode(*popup.button("Button_5"));
    EXPECT_FALSE(popup.button("Button_5")->isVisible()) << "offered once";
    EXPECT_FLOAT_EQ(popup.button("Button_4")->position().x, 400);
    EXPECT_EQ(SDKUtil::getInstance().videoRequester, VIDEO_REQ_RETRY);
    EXPECT_EQ(calls("showExcitationVideo(restart"), 1u);
    engine::NotificationCenter::instance().post(kVideoCallback);
    // The second callback must change nothing: were it to count, 30 lives would end at 20 and the
    // success would be reported twice.
    engine::NotificationCenter::instance().post(kVideoCallback);
    EXPECT_NE(curtainOn(popup), nullptr);
    seconds(1.05f);
    EXPECT_EQ(CommonTool::getInstance()->preLevelPropSelected, (std::array<bool, 4>{}));
    EXPECT_EQ(LifeSystem::getInstance()->getLife(), c.left) << c.lives;
    EXPECT_TRUE(AnimationPool::getInstance().videoStartBonus);
    EXPECT_EQ(calls("UMUserAgent(event, game_retry_ads_5_success"), 1u) << "once";
  }
}

TEST_F(LoseTest, WithNoLifeAndNoUnlimitedPeriodNoVideoIsAskedFor) {
  LifeSystem::getInstance()->addLife(-LifeSystem::getInstance()->getLife());
  LifeSystem::getInstance()->normalRegen = true;
  DefeltLayer& popup = lose();
  tapNode(*popup.button("Button_5"));
  EXPECT_FALSE(popup.button("Button_5")->isVisible());
  EXPECT_EQ(calls("showExcitationVideo"), 0u);
  // The shop is not there at the moment of the tap; it opens within the 0.4 seconds that follow.
  EXPECT_EQ(shown<LifeLayer>(), nullptr);
  seconds(0.4f);
  auto* livesShop = shown<LifeLayer>();
  ASSERT_NE(livesShop, nullptr) << "the lives shop opens instead";
  EXPECT_EQ(livesShop->localZOrder(), LifeLayer::kOnGameScreenZ);
}

}  // namespace
}  // namespace quintaro::testing
