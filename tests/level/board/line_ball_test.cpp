/*
 * Checks the dotted aim line by itself, without a board: its dot pictures, the flow of the dots
 * and the clipping windows laid along the aimed path. The fixture loads the sprite sheet, and
 * shown() creates a line and adds it to the scene. getLineFunction then computes the bounces,
 * stores them in bouncePoints and places the two windows in segments, which stay hidden until that
 * call.
 */
#include "level/board/line_ball.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "bake/baked_fixture.h"
#include "engine/render/clipping_node.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"

namespace quintaro {
namespace {

/// A line on an 800 x 1280 screen, its sheet loaded from the baked assets.
class LineBallTest : public engine::testing::BakedTest {
 protected:
  // The sheet has to be in the frame cache before a line is created, since the dots take their
  // pictures from it by name.
  void SetUp() override {
    BakedTest::SetUp();
    engine::SpriteFrameCache::instance().addSpriteFrames("LineBall.plist", "LineBall.png");
  }

  engine::Ref<LineBall> shown(char code) {
    engine::Ref<LineBall> line = LineBall::createWithType(code);
    scene->addChild(line);
    return line;
  }

  static const engine::Node& container(const engine::ClippingNode& window) {
    return *window.children().front();
  }
  // A cast to a reference throws when the first dot is no sprite, so the test fails there instead
  // of reading a null pointer.
  static const engine::Sprite& firstDot(const engine::ClippingNode& window) {
    return dynamic_cast<const engine::Sprite&>(*container(window).children().front());
  }
};

// Digits have a picture of their own, while the letters tried here share the special one.
TEST_F(LineBallTest, DotsTakeTheBallsColourOrTheSpecialPicture) {
  struct Case {
    char code;
    const char* frame;
  };
  for (Case c : {Case{'1', "LineBall1.png"}, Case{'6', "LineBall6.png"}, Case{'K', "LineBallSpecial.png"},
                 Case{'Z', "LineBallSpecial.png"}, Case{'t', "LineBallSpecial.png"}}) {
    engine::Ref<LineBall> line = shown(c.code);
    for (const auto& window : line->segments) {
      EXPECT_EQ(firstDot(*window).spriteFrame()->name, c.frame) << c.code;
      EXPECT_FALSE(window->isVisible());
      // 1.5 screens of dots about 50 points apart.
      EXPECT_EQ(container(*window).children().size(), 38u);
    }
    // One and a half times the 1280 points of the screen's height, shared by 38 dots: one every
    // 50.53 points.
    EXPECT_FLOAT_EQ(line->segLength, 1920);
  }
}

TEST_F(LineBallTest, DotsFlowOutwardByOneSpacingEachHalfSecond) {
  engine::Ref<LineBall> line = shown('2');
  const engine::Node& dots = container(*line->segments[0]);
  const engine::Node& second = *dots.children()[1];
  float spacing = 1920.0f / 38;
  EXPECT_FLOAT_EQ(second.positionY(), spacing);
  seconds(0.25f);
  // Halfway through the cycle the dot has gone half a spacing, from 50.53 to 75.79.
  EXPECT_NEAR(second.positionY(), spacing * 1.5f, 1);
  seconds(0.25f);
  // Back home at the end of each cycle, so the flow never drifts.
  EXPECT_NEAR(second.positionY(), spacing, 1);
}

TEST_F(LineBallTest, WindowsLieAlongTheFirstTwoPiecesOfTheBouncedPath) {
  engine::Ref<LineBall> line = shown('3');
  // Up and to the right at slope 2: the first bounce on the right wall line.
  board::AimPath path = line->getLineFunction(2, 1280, false);
  ASSERT_GE(line->bouncePoints.size(), 3u);
  EXPECT_EQ(line->bouncePoints, path.bouncePoints);
  EXPECT_EQ(line->bouncePoints[0], (engine::Vec2{400, 270}));
  EXPECT_FLOAT_EQ(line->bouncePoints[1].x, 800 - 800.0f / 24);
  // Rotation is counted from the vertical, so slope 2 turns the window by atan(1/2), about 26.57
  // degrees. The bounce mirrors the path, hence the opposite sign for the second window.
  auto clockwise = static_cast<float>(std::atan(0.5) * 180 / std::numbers::pi);
  EXPECT_TRUE(line->segments[0]->isVisible());
  EXPECT_EQ(line->segments[0]->position(), line->bouncePoints[0]);
  EXPECT_NEAR(line->segments[0]->rotation(), clockwise, 1e-3);
  EXPECT_TRUE(line->segments[1]->isVisible());
  EXPECT_EQ(line->segments[1]->position(), line->bouncePoints[1]);
  EXPECT_NEAR(line->segments[1]->rotation(), -clockwise, 1e-3);
  // The dots start 50 points behind the window's origin, so the second dot, at 50.53 in its
  // container, rests just inside the window.
  EXPECT_EQ(container(*line->segments[0]).position(), (engine::Vec2{0, -50}));

  line->hideLineNode();
  EXPECT_FALSE(line->segments[0]->isVisible());
  EXPECT_FALSE(line->segments[1]->isVisible());
}

TEST_F(LineBallTest, AStraightUpAimShowsItsDotsAndNothingOfAnEarlierPath) {
  engine::Ref<LineBall> line = shown('4');
  // Slope -1 meets the left wall, so the second window shows. Without that the check that it is
  // hidden again would prove nothing.
  line->getLineFunction(-1, 1280, false);
  ASSERT_TRUE(line->segments[1]->isVisible());

  // A vertical line has no finite slope, so the flag tells of it and the 0 is not read as a level
  // aim. With no wall met, the launcher is the only point of the path.
  line->getLineFunction(0, 1280, true);
  EXPECT_EQ(line->bouncePoints, (std::vector<engine::Vec2>{{400, 270}}));
  EXPECT_TRUE(line->segments[0]->isVisible());
  EXPECT_FLOAT_EQ(line->segments[0]->rotation(), 0);
  EXPECT_EQ(line->segments[0]->position(), (engine::Vec2{400, 270}));
  EXPECT_FALSE(line->segments[1]->isVisible());
}

}  // namespace
}  // namespace quintaro
