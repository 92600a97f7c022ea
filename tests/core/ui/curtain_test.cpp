/*
 * Builds the curtain that covers a change of screen and checks its layout, its tip and its hold on
 * input. createWithType makes it from a type and a chapter; a leaving one shows a tip and blocks
 * the screen until its scene is gone, an entering one does neither. The input tests put it into a
 * screen with counting buttons and send taps and back keys through the dispatcher.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/services/animation_pool.h"
#include "core/support/ui_test.h"
#include "core/ui/back_key.h"
#include "core/ui/button.h"
#include "core/ui/loading_layers.h"
#include "engine/animation/layout.h"
#include "engine/base/random.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"

namespace quintaro::testing {
namespace {

using CurtainTest = UiTest;

TEST_F(CurtainTest, TreesForTheFirstChapterAndDoorsForTheRestAndOnlyAClosingOneShowsItsTip) {
  struct Case {
    LoadingType type;
    int chapter;
    const char* layout;
    bool tipShown;
  };
  for (Case c : {Case{LOADING_LEAVE, 0, "CSBs/loadingLayer.csb", true},
                 Case{LOADING_ENTER, 0, "CSBs/loadingLayer.csb", false},
                 Case{LOADING_LEAVE, 1, "CSBs/loadingLayer_men.csb", true},
                 Case{LOADING_ENTER, 9, "CSBs/loadingLayer_men.csb", false}}) {
    auto curtain = LoadingLayers::createWithType(c.type, c.chapter);
    EXPECT_EQ(curtain->curtain().file(), c.layout) << c.chapter;
    EXPECT_EQ(curtain->tipPanel().isVisible(), c.tipShown) << c.chapter;
  }
}

TEST_F(CurtainTest, ExactlyTheTipItRecordsIsVisible) {
  std::set<int> seen;
  // Twelve seeds give each of the three tips a chance to come up; the set at the end proves that
  // none was left out.
  for (uint32_t seed = 0; seed < 12; ++seed) {
    engine::random::seed(seed);
    auto curtain = LoadingLayers::createWithType(LOADING_LEAVE, 2);
    int tip = AnimationPool::getInstance().loadingTipIndex;
    seen.insert(tip);
    auto holder = curtain->tipPanel().findByName("Panel_1");
    int index = 0;
    // The order of the names is the order of the recorded tip numbers: 0 is jinglin, 1 huojian, 2
    // bianfu.
    for (const char* name : {"jinglin", "huojian", "bianfu"}) {
      EXPECT_EQ(holder->findByName(name)->isVisible(), index++ == tip) << name;
    }
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(CurtainTest, TheTipPanelShrinksOnlyOnScreensWiderThanTheDesign) {
  struct Case {
    engine::Size frame;
    float scale;
    engine::Vec2 position;
  };
  // On 800 x 1600 the 320 of extra height are halved to lift the panel by 160. At scale 0.875 its
  // width of 800 shrinks to 700, and x = 50 centres it.
  for (Case c :
       {Case{{800, 1280}, 1, {0, 0}}, Case{{800, 1600}, 1, {0, 160}}, Case{{1080, 1440}, 0.875f, {50, 0}}}) {
    engine::Director::instance().setFrameSize(c.frame);
    auto curtain = LoadingLayers::createWithType(LOADING_LEAVE, 0);
    EXPECT_FLOAT_EQ(curtain->tipPanel().scale(), c.scale) << c.frame.width;
    EXPECT_NEAR(curtain->tipPanel().positionX(), c.position.x, 1e-3) << c.frame.width;
    EXPECT_NEAR(curtain->tipPanel().positionY(), c.position.y, 1e-3) << c.frame.width;
  }
}

/// A screen with a button under the curtain, a bar drawn above it (as the in-level bar is) and a
/// back key, each counting what it does.
class ClosingCurtainTest : public CurtainTest {
 protected:
  void SetUp() override {
    CurtainTest::SetUp();
    write("CSBs/screen.csb", buttonsLayout(button("Button_play", 400, 640)));
    write("CSBs/bar.csb", buttonsLayout(button("Button_shop", 400, 200)));
  }

  engine::Ref<engine::Node> buildScreen(engine::Node& parent) {
    auto screen = engine::layouts::createNode("CSBs/screen.csb");
    auto bar = engine::layouts::createNode("CSBs/bar.csb");
    parent.addChild(screen);
    // Above the 20000 at which the tests add the curtain, and beside the screen rather than in it,
    // so the curtain cannot stop the bar's touches just by being drawn on top.
    parent.addChild(bar, 30000);
    onButton(*screen->childAs<engine::ui::Button>("Button_play"), [this] { ++plays; });
    onButton(*bar->childAs<engine::ui::Button>("Button_shop"), [this] { ++shops; });
    onBackKey(*screen, [this] { ++backs; });
    return screen;
  }

  int plays = 0, shops = 0, backs = 0;
};

TEST_F(ClosingCurtainTest, SwallowsTouchesAndTheBackKeyUntilItsSceneGoes) {
  engine::Ref<engine::Node> screen = buildScreen(*scene);
  tap(400, 640);
  tap(400, 200);
  backKey();
  // Everything works once without a curtain, so the counts that stay at 1 below are the curtain's
  // doing.
  ASSERT_EQ(plays + shops + backs, 3);

  // Play is pressed: the start is paid for and the curtain closes over the screen.
  screen->addChild(LoadingLayers::createWithType(LOADING_LEAVE, 0), 20000);
  frames(1);
  tap(400, 640);
  tap(400, 200);
  backKey();
  // The hold has to last, not just meet the first touch.
  frames(30);
  tap(400, 640);
  backKey();
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(shops, 1);
  EXPECT_EQ(backs, 1);

  // The next screen works as soon as the curtain has gone with its scene.
  auto next = engine::Scene::create();
  buildScreen(*next);
  engine::Director::instance().replaceScene(next);
  frames(1);
  tap(400, 640);
  tap(400, 200);
  backKey();
  EXPECT_EQ(plays, 2);
  EXPECT_EQ(shops, 2);
  EXPECT_EQ(backs, 2);
}

TEST_F(ClosingCurtainTest, AnOpeningCurtainTakesNothing) {
  engine::Ref<engine::Node> screen = buildScreen(*scene);
  // Placed at the same order as a closing curtain, it still lets the tap and the back key through
  // to the screen.
  screen->addChild(LoadingLayers::createWithType(LOADING_ENTER, 3), 20000);
  frames(1);
  tap(400, 640);
  backKey();
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace quintaro::testing
