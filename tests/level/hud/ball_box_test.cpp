/*
 * Plays the ball swap of a level through simulated touches and reads the outcome back from the
 * board. The fixture starts a level with scripted balls, waits until it is ready and gives the
 * screen points of the two places that take a tap, the steps button and the next ball's box. The
 * balls are compared as a short string before and after a tap. Twelve frames are run where a swap
 * has to end, because the board takes neither a shot nor a second swap until then.
 */
#include <gtest/gtest.h>

#include "core/services/common_tool.h"
#include "engine/input/dispatcher.h"
#include "engine/render/clipping_node.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/board/line_ball.h"
#include "level/cell/pop_cell.h"
#include "level/support/level_test.h"

namespace quintaro::testing {
namespace {

class BallBoxTest : public LevelTest {
 protected:
  // Slot 0 decides whether a third ball is dealt, so it is written before play(). The scripted
  // balls come out in order: the level opens as "12-" or "123".
  void playReady(bool threeBalls) {
    CommonTool::getInstance()->preLevelPropSelected[0] = threeBalls;
    LevelSpec plan;
    plan.rows = {"445566"};
    plan.scriptedBalls = "123";
    play(plan);
    ASSERT_TRUE(untilReady());
  }
  static engine::Vec2 centreOf(const engine::Node& node) {
    return node.toWorld({node.contentSize().width / 2, node.contentSize().height / 2});
  }
  engine::Vec2 stepsButton() const { return centreOf(*board().stepsButton); }
  engine::Vec2 box() const { return centreOf(*board().nextBallBox); }
  void tap(engine::Vec2 at) {
    engine::input::Dispatcher::instance().touchDown(at);
    engine::input::Dispatcher::instance().touchUp(at);
  }
  /// The codes of the shooter's ball, the next and the third ('-' for none).
  std::string balls() const {
    // An empty place still yields a character, so the string keeps its three positions.
    auto code = [](const engine::Ref<PopCell>& ball) { return ball ? ball->cellType : '-'; };
    return {code(board().currentBall), code(board().nextBall), code(board().thirdBall)};
  }
};

TEST_F(BallBoxTest, ATapSwapsTheTwoBallsAndTheAimFollowsTheNewOne) {
  playReady(false);
  engine::Vec2 launcher = board().currentBall->position();
  engine::Vec2 waiting = board().nextBall->position();
  ASSERT_EQ(balls(), "12-");
  tap(stepsButton());
  EXPECT_EQ(balls(), "21-");
  EXPECT_FALSE(board().canShoot) << "until the jump ends";
  // No frame has run since the first tap, so that swap is still under way.
  tap(box());
  EXPECT_EQ(balls(), "21-") << "no swap during a swap";
  frames(12);
  EXPECT_TRUE(board().canShoot);
  EXPECT_TRUE(board().swapAllowed);
  EXPECT_EQ(board().currentBall->position(), launcher);
  EXPECT_EQ(board().nextBall->position(), waiting);
  // Tag and aim go with the place, not with the ball: whichever ball reaches the launcher has to
  // take them over.
  EXPECT_EQ(board().currentBall->tag(), 200000);
  EXPECT_EQ(board().aimLine->ballCode, '2');
  EXPECT_EQ(board().aimLine->parent(), static_cast<engine::Node*>(board().aimClip.get()));

  tap(box());
  frames(12);
  EXPECT_EQ(balls(), "12-") << "the box swaps too";
}

TEST_F(BallBoxTest, TheThreeBallBoxRotatesAllThreeWhileMoreThanTwoShotsAreLeft) {
  playReady(true);
  ASSERT_EQ(balls(), "123");
  tap(stepsButton());
  frames(12);
  // Each ball moves up one place and the shooter goes to the back.
  EXPECT_EQ(balls(), "231");
  EXPECT_EQ(board().currentBall->localZOrder(), 999);
  EXPECT_EQ(board().thirdBall->localZOrder(), 997);

  board().stepsLeft = 2;
  tap(stepsButton());
  frames(12);
  EXPECT_EQ(balls(), "321") << "with two shots only the shooter and the next trade";
}

TEST_F(BallBoxTest, NoSwapWithOneShotLeftDuringAShotOrForATouchDraggedAway) {
  playReady(false);
  // The codes change as soon as a swap starts, so no frames are needed to see that none did.
  board().stepsLeft = 1;
  tap(stepsButton());
  EXPECT_EQ(balls(), "12-") << "the next ball would never be shot";

  board().stepsLeft = 5;
  shootAngle(0);
  // Read after the shot has left, so the comparison does not depend on what shooting did to the
  // balls.
  std::string flying = balls();
  tap(box());
  EXPECT_EQ(balls(), flying) << "not while the shot is under way";
  settleAndCheck();
  std::string ready = balls();

  auto& input = engine::input::Dispatcher::instance();
  input.touchDown(stepsButton());
  input.touchMove({100, 900});
  input.touchUp({100, 900});
  frames(12);
  EXPECT_EQ(balls(), ready) << "a touch dragged off the button is no tap";
}

}  // namespace
}  // namespace quintaro::testing
