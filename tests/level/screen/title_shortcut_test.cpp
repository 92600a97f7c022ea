/*
 * Follows the title's play button from the tap to the running level for a player who has won
 * nothing yet. The tap takes the lives at once, while the change of screen waits for the curtain,
 * so the test reads the lives first and then steps the frames through title, loading and game
 * scene.
 */
#include <gtest/gtest.h>

#include "core/screens/main_scene.h"
#include "core/services/life_keys.h"
#include "engine/input/dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/shown.h"
#include "engine/ui/widget.h"
#include "level/screen/game_loading_scene.h"
#include "level/support/level_test.h"
#include "sdk/sdk_keys.h"
#include "sdk/sdk_util.h"

namespace quintaro::testing {
namespace {

class TitleShortcutTest : public LevelTest {
 protected:
  std::string screen() const { return engine::showing(*engine::Director::instance().runningScene()).screen; }
};

TEST_F(TitleShortcutTest, BeforeAnyWinPlayTakesFiveLivesAndOpensLevelOneBehindTheCurtain) {
  LevelSpec plan;
  plan.rows = {"112233"};
  play(plan);  // the tables of level 1
  // Twelve lives less the five that a play costs leave the 7 checked after the tap.
  keys::kLife.set(12);
  sdk_keys::kHighestLevel.set(0);
  // The update prompt, which would cover the title, was shown earlier in the run.
  SDKUtil::getInstance().updatePromptPending = false;

  engine::Ref<engine::Scene> title = MainScene::createScene();
  engine::Director::instance().replaceScene(title);
  seconds(2.5f);
  auto& main = dynamic_cast<MainScene&>(*title->children().front());
  engine::ui::Widget& button = main.playButton();
  // The centre is worked out in the button's own coordinates and turned into world ones, which the
  // dispatcher takes.
  engine::Vec2 centre = button.toWorld({button.contentSize().width / 2, button.contentSize().height / 2});
  engine::input::Dispatcher::instance().touchDown(centre);
  engine::input::Dispatcher::instance().touchUp(centre);
  EXPECT_EQ(keys::kLife.get(), 7);

  // 59 frames end just short of the one-second curtain and 61 just past it.
  frames(59);
  EXPECT_EQ(screen(), "MainScene") << "the curtain closes for a second";
  frames(2);
  ASSERT_EQ(screen(), "GameLoadingScene");
  auto& loading =
      dynamic_cast<GameLoadingScene&>(*engine::Director::instance().runningScene()->children().front());
  EXPECT_EQ(loading.level, 1);
  seconds(1);
  EXPECT_EQ(screen(), "GameScene");
}

}  // namespace
}  // namespace quintaro::testing
