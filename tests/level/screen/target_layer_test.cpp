/*
 * Runs the goal popup through its two ways of closing: by itself after a set time, or early
 * through a tap on its video button. Each way must end in exactly one callback and the popup's
 * removal, even when a tap and the timed close overlap. Time is counted in frames, 60 to the
 * second, so the tests can stop one frame before an event and then step onto it. The remaining
 * tests check which layout is picked and how the popup fits screens of other shapes.
 */
#include "level/popups/target_layer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/layout.h"
#include "engine/render/draw_list.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "level/screen/screen_test.h"

namespace quintaro::testing {
namespace {

class TargetLayerTest : public LevelScreenTest {
 protected:
  void SetUp() override {
    LevelScreenTest::SetUp();
    // Stand-ins: the popup's roads do not depend on the art.
    write("CSBs/tagetBirdLayer.csb", R"({"length": 40, "root": {"name": "birds", "size": [800, 1280]}})");
    write("CSBs/targetWaterLayer.csb", R"({"length": 40, "root": {"name": "water", "size": [800, 1280]}})");
    writePicture("target_add3.png", 200, 80);
  }

  /// Opens the goal popup of `level` on the running scene; the callback counts its calls.
  TargetLayer& open(int level, int gameType = 1) {
    popup = TargetLayer::createWithType(gameType, level);
    popup->setCallBack([this] { ++calledBack; });
    scene->addChild(popup, 99999);
    return *popup;
  }
  bool shown() const { return popup->parent() != nullptr; }

  // Keeps the popup alive after it leaves the scene, so that shown() can still ask for its parent.
  engine::Ref<TargetLayer> popup;
  int calledBack = 0;
};

TEST_F(TargetLayerTest, WithoutATapThePopupCallsBackOnceAfterItsTimeAndGoes) {
  struct Case {
    int level;
    // At 60 frames a second, 1.8 s and the fade make 2.0 s or 120 frames; 3.5 s and the fade make
    // 3.7 s or 222 frames.
    int frames;  // 1.8 s or 3.5 s, then the 0.2 s fade
    bool button;
  };
  for (Case c : {Case{20, 120, false}, Case{21, 222, true}}) {
    calledBack = 0;
    open(c.level);
    EXPECT_EQ(popup->videoButton() != nullptr, c.button) << c.level;
    // Stopping one frame short pins the callback to its exact frame: neither early nor late
    // passes.
    frames(c.frames - 1);
    EXPECT_EQ(calledBack, 0) << c.level;
    EXPECT_TRUE(shown());
    frames(1);
    EXPECT_EQ(calledBack, 1) << c.level;
    EXPECT_FALSE(shown());
    frames(60);
    EXPECT_EQ(calledBack, 1) << c.level;
  }
}

TEST_F(TargetLayerTest, TheVideoButtonGrowsInAndATapClosesEarlyOnceAsksForTheVideoAndEndsTheTimedRoad) {
  open(21);
  engine::ui::Button& button = *popup->videoButton();
  // 11 frames are 0.18 s, still inside the wait; 13 more make 24 frames, or 0.4 s.
  frames(11);
  EXPECT_FLOAT_EQ(button.scale(), 0) << "waits 0.2 s";
  frames(13);
  EXPECT_FLOAT_EQ(button.scale(), 1) << "grown by 0.4 s";
  frames(36);  // 1 s

  tap({400, 360});
  EXPECT_FALSE(button.isVisible());
  EXPECT_EQ(SDKUtil::getInstance().videoRequester, VIDEO_REQ_THREE_STEPS);
  EXPECT_EQ(callsStartingWith("showExcitationVideo(step)"), 1u);
  EXPECT_EQ(callsStartingWith("UMUserAgent(event, game_target_Ads_3_click"), 1u);
  tap({400, 360});
  EXPECT_EQ(callsStartingWith("showExcitationVideo"), 1u) << "the second road is closed";

  // 113 and 1 make 114 frames, which is 1.9 s. The tap came at 1 s, so the popup goes at 2.9 s,
  // and the 120 frames after that run on to 4.9 s.
  frames(113);  // 1.9 s after the tap, less a frame
  EXPECT_EQ(calledBack, 0);
  frames(1);
  EXPECT_EQ(calledBack, 1);
  EXPECT_FALSE(shown());
  frames(120);  // past the timed close at 3.7 s
  EXPECT_EQ(calledBack, 1);
}

TEST_F(TargetLayerTest, ATapDuringTheTimedFadeStillTakesTheVideoRoad) {
  open(21);
  frames(215);  // 3.58 s: fading
  tap({400, 360});
  // 215 and 60 frames make 4.58 s, well past the timed close. With the 54 below, 114 frames have
  // passed since the tap, the same 1.9 s as after an early tap.
  frames(60);
  EXPECT_EQ(calledBack, 0) << "the timed close at 3.7 s finds the goal closed";
  EXPECT_TRUE(shown());
  frames(54);
  EXPECT_EQ(calledBack, 1);
}

TEST_F(TargetLayerTest, TheGoalPicksItsLayoutAndWideScreensShrinkItTopAligned) {
  struct Case {
    int gameType;
    const char* layout;
  };
  for (Case c : {Case{2, "water"}, Case{1, "birds"}, Case{0, "birds"}}) {
    open(5, c.gameType);
    EXPECT_EQ(popup->layout().name(), c.layout) << c.gameType;
    popup->removeFromParent();
  }

  engine::Director::instance().setFrameSize({800, 1067});
  open(5);
  // The design is 800 x 1280, a ratio of 0.625. Here 800 / 1067 is about 0.7498, so the scale is
  // about 0.8752. The layout is then about 1120 high, and its lower edge must lie about 53 below
  // the screen for the tops to meet.
  float scale = 1 - (800.0f / 1067 - 0.625f);
  EXPECT_NEAR(popup->layout().scale(), scale, 1e-4);
  EXPECT_NEAR(popup->layout().positionY() + 1280 * scale, 1067, 1e-2) << "its top at the top";
}

/// The goal popup as baked, on screens of other shapes than the design's.
class GoalShadeTest : public LevelScreenTest {};

TEST_F(GoalShadeTest, OnTallAndWideScreensThePopupDimsTheWholeWindowEvenly) {
  for (engine::Size screen : {engine::Size{800, 1600}, engine::Size{800, 1067}}) {
    engine::Director::instance().setFrameSize(screen);
    auto popup = TargetLayer::createWithType(2, 5);
    scene->addChild(popup, 99999);
    frames(30);
    // A solid shade that stops short of an edge leaves a strip of the level undimmed.
    const engine::DrawList& list = engine::Director::instance().drawList();
    for (const engine::DrawList::Command& command : list.commands()) {
      // Only untextured triangles can be the solid shade; pictures and other commands are passed
      // over.
      if (command.type != engine::DrawList::CommandType::Triangles || command.state.texture) continue;
      // The box starts inside out, so the first visible vertices set its edges.
      float left = screen.width, bottom = screen.height, right = 0, top = 0;
      bool seen = false;
      for (uint32_t i = command.first; i < command.first + command.count; ++i) {
        const engine::Vertex& v = list.vertices()[list.indices()[i]];
        if (v.color.a == 0) continue;
        seen = true;
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        bottom = std::min(bottom, v.position.y);
        top = std::max(top, v.position.y);
      }
      // A command with nothing but transparent vertices dims nothing, and its box is still inside
      // out, so it must not reach the check.
      if (!seen) continue;
      EXPECT_TRUE(left <= 0 && bottom <= 0 && right >= screen.width && top >= screen.height)
          << screen.width << "x" << screen.height << ": a shade over " << left << ".." << right << " by "
          << bottom << ".." << top;
    }
    popup->removeFromParent();
  }
}

}  // namespace
}  // namespace quintaro::testing
