/*
 * Checks that long idles run only for cells in view, and that the figure-eight movement ends where
 * its random radius says.
 */
#include "engine/actions/actions.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "level/rules/rules_test.h"

namespace quintaro::testing {
namespace {

using IdleTest = RulesTest;

TEST_F(IdleTest, AfterAScrollTheCellsInViewShowTheirLongIdlesAndTheOthersNot) {
  playReady({"C00001120000"}, "", {{0, 5, "spirit"}, {0, 6, "nail"}});
  PopCell& spirit = *at(0, 5);
  PopCell& web = *at(0, 6);
  board().setWaitAnimation();
  EXPECT_TRUE(spirit.spiritIdleShown);
  EXPECT_TRUE(web.webIdleShown);

  // A running scroll would move the node away from the position set next. `setWaitAnimation()`
  // then judges the cells by that position, and the web's still sprite has to return when its idle
  // ends.
  board().bubbleNode->stopAllActions();
  board().bubbleNode->setPositionY(200);  // the top row above the screen
  board().setWaitAnimation();
  EXPECT_FALSE(spirit.spiritIdleShown);
  EXPECT_FALSE(web.webIdleShown);
  EXPECT_TRUE(web.nailSprite->isVisible());
}

TEST_F(IdleTest, TheFigureEightEndsBelowItsPointAtFullSize) {
  playReady({"C"});
  // Seeding twice with the same number makes `bezier8Moving()` draw the very radius read here, so
  // the end point can be computed as 100 - r.
  engine::random::seed(7);
  const float r = engine::random::real(30, 80);
  engine::random::seed(7);
  engine::Ref<engine::Node> spirit = engine::Node::create();
  board().addChild(spirit);
  spirit->setScale(0.5f);
  spirit->runAction(board().bezier8Moving({100, 100}));
  seconds(0.7f);
  EXPECT_NEAR(spirit->positionX(), 100, 0.01);
  EXPECT_NEAR(spirit->positionY(), 100 - r, 0.01);
  EXPECT_FLOAT_EQ(spirit->scale(), 1);
}

}  // namespace
}  // namespace quintaro::testing
