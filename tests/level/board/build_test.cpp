/*
 * Builds levels from short row plans and checks the board that comes out: cells in their slots,
 * level flags, ball queue, pooled effects, pet, opening curtain and the updates made each frame. A
 * test fills a LevelSpec, sets what the level reads at its start, calls play (or playRows, which
 * also waits until the player may aim) and inspects what board() returns. A test that plays
 * several levels fetches board() again after each play. Booster and pet choices live in the
 * CommonTool singleton, so they are set before play and put back at the end of the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/ui/loading_layers.h"
#include "engine/animation/skeleton.h"
#include "engine/render/clipping_node.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "level/board/board_fixture.h"
#include "level/screen/game_scene.h"

namespace quintaro::testing {
namespace {

using BuildTest = BoardTest;

// Twelve cells fill the 800 points of an even row, which gives 66.67 points a cell.
constexpr float kDiameter = 800.0f / 12;

// Counts the effects of one kind in the shared pool. The signed result of count_if is cast so that
// it compares with unsigned numbers without a sign mismatch.
size_t pooled(GAME_EFF_TYPE kind) {
  const auto& pool = AnimationPool::getInstance().effectPool();
  return static_cast<size_t>(std::count_if(
      pool.begin(), pool.end(), [kind](const auto& effect) { return effect->effectKind == kind; }));
}

TEST_F(BuildTest, RowsBecomeCellsInTheirSlots) {
  LevelSpec plan;
  // Row 1 is odd and has no twelfth slot: its last code is left out.
  plan.rows = {"1203", "222222222222", "3"};
  // The first two extras cover the '3' at (2, 0) and the '3' at (0, 3). The last one names (0, 2),
  // where the plan has '0', so there is no cell to cover.
  plan.extras = {{2, 0, "ice"}, {0, 3, "nail"}, {0, 2, "ice"}};
  play(plan);
  BubbleClear& b = board();
  BubbleNode& grid = *b.bubbleNode;
  expectGrid({"1203", "22222222222", "3"});
  EXPECT_EQ(grid.rowsPlusOne, 4);
  for (board::Slot s : {board::Slot{0, 0}, board::Slot{0, 3}, board::Slot{1, 10}, board::Slot{2, 0}}) {
    PopCell& cell = *grid.at(s);
    EXPECT_EQ(cell.row, s.row);
    EXPECT_EQ(cell.col, s.col);
    // The tag packs the slot into one number: (1, 10) gives 100110. Columns stay below 100, so two
    // slots never share a tag.
    EXPECT_EQ(cell.tag(), 100000 + 100 * s.row + s.col);
    EXPECT_EQ(cell.parent(), &grid);
    EXPECT_EQ(cell.position(), b.getPositionWithBubbleNode(s.row, s.col));
    // The content size is that of the unscaled picture; only its product with the scale gives the
    // width on the screen.
    EXPECT_NEAR(cell.contentSize().width * cell.scale(), kDiameter, 1e-3);
  }
  // Covered cells sit over their neighbours; an extra on an empty slot does nothing.
  EXPECT_EQ(grid.at(2, 0)->localZOrder(), 2);
  EXPECT_EQ(grid.at(0, 3)->localZOrder(), 2);
  EXPECT_EQ(grid.at(0, 0)->localZOrder(), 1);
  EXPECT_EQ(grid.at(0, 2), nullptr);
  EXPECT_TRUE(grid.levelHasIce);
  EXPECT_TRUE(grid.levelHasNail);
  EXPECT_FALSE(grid.levelHasBirds);
  // Column 11 of an even row has its centre at 766.67, under the limit of 783.33. Odd rows are
  // shifted by half a cell, so a twelfth cell there would be centred at 800 and fail this check.
  for (const auto& child : grid.children()) {
    EXPECT_LT(child->positionX(), 800 - kDiameter / 4) << "a cell hangs off the screen";
  }
  // The height is the y of the centre of the last row: row 0 hangs at 1195 - 33.33 = 1161.67, and
  // two rows of 57.74 lower give 1046.20.
  float lowest = 1280 - 85 - static_cast<float>(kDiameter / 2.0 * std::sqrt(3.0) * 2 + kDiameter / 2.0);
  EXPECT_NEAR(grid.contentSize().height, lowest, 1e-3);
  EXPECT_FLOAT_EQ(grid.contentSize().width, 800);
}

// Each case names the one flag its level must raise. Flags are pointers to members, so a single
// loop can read them all from any grid.
TEST_F(BuildTest, TheGridTellsWhichSpecialsItsLevelHolds) {
  struct Case {
    std::string row;
    std::vector<LevelSpec::Extra> extras;
    bool BubbleNode::*flag;
  };
  const std::vector<Case> cases{
      {"S1", {}, &BubbleNode::levelHasSpider},
      {"1", {{0, 0, "spirit"}}, &BubbleNode::levelHasSpirit},
      {"1", {{0, 0, "nail"}}, &BubbleNode::levelHasNail},
      {"1", {{0, 0, "ice"}}, &BubbleNode::levelHasIce},
      {"K1", {}, &BubbleNode::levelHasBomb},
      {"1C", {}, &BubbleNode::levelHasBirds},
      {"N1", {}, &BubbleNode::levelHasTransparent},
      {"c1", {}, &BubbleNode::levelHasColorChanger},
      {"P1", {}, &BubbleNode::levelHasPinecone},
      {"w1", {}, &BubbleNode::levelHasSpiritHouse},
      {"b1", {}, &BubbleNode::levelHasFirecracker},
      {"e1", {}, &BubbleNode::levelHasEgg},
      {"8", {}, &BubbleNode::levelHasRadial},
      {"a", {}, &BubbleNode::levelHasRadial},
      {"1", {{0, 0, "bat"}}, &BubbleNode::levelHasBat},
  };
  const std::vector<bool BubbleNode::*> flags{
      &BubbleNode::levelHasSpider,      &BubbleNode::levelHasSpirit,       &BubbleNode::levelHasNail,
      &BubbleNode::levelHasIce,         &BubbleNode::levelHasBomb,         &BubbleNode::levelHasBirds,
      &BubbleNode::levelHasTransparent, &BubbleNode::levelHasColorChanger, &BubbleNode::levelHasPinecone,
      &BubbleNode::levelHasSpiritHouse, &BubbleNode::levelHasFirecracker,  &BubbleNode::levelHasEgg,
      &BubbleNode::levelHasRadial,      &BubbleNode::levelHasBat,
  };
  for (const Case& c : cases) {
    LevelSpec plan;
    plan.rows = {c.row};
    // An extra on an empty slot says nothing of the level.
    plan.extras = c.extras;
    // These levels have one row, so (3, 3) holds no bubble. If the extra counted all the same,
    // levelHasBat would be raised in the cases that expect another flag.
    plan.extras.push_back({3, 3, "bat"});
    play(plan);
    const BubbleNode& grid = *board().bubbleNode;
    // The right side is true for the flag of the case and false for the other thirteen, so a flag
    // raised by mistake fails as surely as a missing one.
    for (bool BubbleNode::*flag : flags) EXPECT_EQ(grid.*flag, flag == c.flag) << c.row;
  }
}

TEST_F(BuildTest, TheBoardAndItsGridSitOnTheGameScreen) {
  playRows({"111111111111"});
  BubbleClear& b = board();
  // This strong reference keeps the screen alive, so it has to be dropped before the check at the
  // end that the board goes with its screen.
  engine::Ref<GameScene> screen = AnimationPool::getInstance().liveGameScene.lock();
  ASSERT_TRUE(screen);
  EXPECT_EQ(b.bubbleNode->parent(), screen.get());
  EXPECT_EQ(b.bubbleNode->localZOrder(), 9999);
  EXPECT_EQ(b.bubbleNode->position(), (engine::Vec2{0, 0}));
  EXPECT_EQ(b.aimClip->parent(), &b);
  EXPECT_EQ(b.aimClip->localZOrder(), 8000);
  EXPECT_FALSE(b.aimClip->isVisible());
  EXPECT_EQ(b.aimLine->parent(), b.aimClip.get());
  EXPECT_FALSE(b.aimLine->isVisible());
  EXPECT_EQ(b.aimLine->ballCode, b.currentBall->cellType);

  for (PopCell* marker : {b.aimMarker.get(), b.landingMarker.get()}) {
    EXPECT_EQ(marker->cellType, 'M');
    EXPECT_EQ(marker->parent(), b.bubbleNode.get());
  }
  EXPECT_FALSE(b.aimMarker->isVisible());

  EXPECT_EQ(b.currentBall->cellType, '2');
  EXPECT_EQ(b.currentBall->tag(), 200000);
  EXPECT_EQ(b.currentBall->localZOrder(), 999);
  EXPECT_EQ(b.currentBall->position(), (engine::Vec2{400, 270}));
  EXPECT_EQ(b.nextBall->localZOrder(), 998);
  EXPECT_EQ(b.nextBall->position(), (engine::Vec2{600, 220}));
  EXPECT_EQ(b.thirdBall, nullptr);
  EXPECT_EQ(*b.shooter->currentAnimation(0), "daiji");
  EXPECT_EQ(b.shooter->position(), (engine::Vec2{350, 220}));
  EXPECT_FALSE(b.fountainSpine->isVisible());
  EXPECT_FALSE(b.petSpine->isVisible());

  // The registry lets go of the board with its screen.
  screen.reset();
  // The weak reference is taken while the board still lives. Once the scene is replaced, b refers
  // to a destroyed object and must not be used.
  engine::Weak<BubbleClear> weak = engine::weakOf(&b);
  engine::Director::instance().replaceScene(engine::Scene::create());
  frames(2);
  EXPECT_TRUE(weak.expired());
  EXPECT_TRUE(AnimationPool::getInstance().liveBoard.expired());
}

TEST_F(BuildTest, PreLevelBoostersFillTheQueue) {
  struct Case {
    bool threeBalls, littleBomb, colourBall;
    char current, next;
  };
  // Boosters go ahead of the scripted balls, the bomb before the colour ball: with both, K and Z
  // push '2' out of the first two places. The three-ball booster adds no ball of its own but shows
  // one more of the queue, here the '4' of "2345".
  for (Case c : {Case{false, true, true, 'K', 'Z'}, Case{false, true, false, 'K', '2'},
                 Case{false, false, true, 'Z', '2'}, Case{true, false, false, '2', '3'}}) {
    CommonTool::getInstance()->preLevelPropSelected = {c.threeBalls, c.littleBomb, false, c.colourBall};
    // The calls of the previous round would otherwise still be found by the search below and hide
    // a booster that reported nothing.
    javaCalls.clear();
    LevelSpec plan;
    plan.rows = {"111111111111"};
    plan.scriptedBalls = "2345";
    play(plan);
    BubbleClear& b = board();
    EXPECT_EQ(b.currentBall->cellType, c.current);
    EXPECT_EQ(b.nextBall->cellType, c.next);
    auto called = [this](const char* event) {
      return std::any_of(javaCalls.begin(), javaCalls.end(),
                         [event](const std::string& call) { return call.find(event) != std::string::npos; });
    };
    // Comparing with the flag checks both directions: the event is sent when the booster was
    // chosen and stays out when it was not.
    EXPECT_EQ(called("littleBombUse"), c.littleBomb);
    EXPECT_EQ(called("colorledBallUse1"), c.colourBall);
    EXPECT_EQ(called("thirdBallUse"), c.threeBalls);
    if (c.threeBalls) {
      ASSERT_TRUE(b.thirdBall);
      EXPECT_EQ(b.thirdBall->cellType, '4');
      EXPECT_EQ(b.thirdBall->localZOrder(), 997);
      EXPECT_EQ(b.thirdBall->position(), (engine::Vec2{600, 180}));
    } else {
      EXPECT_EQ(b.thirdBall, nullptr);
    }
  }
  // The singleton outlives the test, so a choice left here would change the ball queue of a later
  // level.
  CommonTool::getInstance()->preLevelPropSelected = {};
}

// The pool is shared between levels. The first play may find effects already there, so its counts
// are checked as lower bounds, and the second play must leave exactly the same counts.
TEST_F(BuildTest, TheEffectsALevelNeedsAreMadeOnce) {
  LevelSpec plan;
  plan.rows = {"1w1111111111"};
  play(plan);
  size_t flying = pooled(EFF_SPIRIT_FLY);
  size_t houses = pooled(EFF_SPIRIT_HOUSE);
  EXPECT_GE(flying, 40u);
  EXPECT_GE(houses, 5u);
  EXPECT_TRUE(board().bubbleNode->levelHasSpiritHouse);
  CommonTool::getInstance()->selectedPet = 3;
  play(plan);
  EXPECT_EQ(pooled(EFF_SPIRIT_FLY), flying);
  EXPECT_EQ(pooled(EFF_SPIRIT_HOUSE), houses);
  CommonTool::getInstance()->selectedPet = 0;
}

TEST_F(BuildTest, EachPetStandsInItsPlaceAndFidgetsWhenIdle) {
  // Set before any board is built. The pet is expected to be visible in all three cases, pet 0
  // included, while TheBoardAndItsGridSitOnTheGameScreen, which does not set this, expects it
  // hidden.
  engine::Store::current().setBool("Pet2UnLock", true);
  struct Case {
    int pet;
    engine::Vec2 position;
    const char* fidget;
  };
  for (Case c :
       {Case{0, {150, 150}, "dongyixia"}, Case{2, {150, 150}, "tiao"}, Case{3, {150, 250}, "dongyixia"}}) {
    CommonTool::getInstance()->selectedPet = c.pet;
    LevelSpec plan;
    plan.rows = {"111111111111"};
    play(plan);
    BubbleClear& b = board();
    EXPECT_TRUE(b.petSpine->isVisible());
    EXPECT_EQ(b.petSpine->position(), c.position);
    EXPECT_EQ(b.petSpine->localZOrder(), 3);
    EXPECT_EQ(*b.petSpine->currentAnimation(0), "pingchang");
    seconds(5.1f);
    // The fidget plays on track 2, apart from the idle animation on track 0. The pointer is null
    // when nothing plays there, hence the check before it is read.
    const std::string* fidget = b.petSpine->currentAnimation(2);
    ASSERT_NE(fidget, nullptr) << c.pet;
    EXPECT_EQ(*fidget, c.fidget);
  }
  CommonTool::getInstance()->selectedPet = 0;
}

TEST_F(BuildTest, TheOpeningCurtainGoesAfterASecondAndTheBarsSlideIn) {
  LevelSpec plan;
  plan.rows = {"111111111111"};
  play(plan);
  BubbleClear& b = board();
  engine::Ref<GameScene> screen = AnimationPool::getInstance().liveGameScene.lock();
  // Looks through the children anew at each call, so the same lambda tells whether the curtain is
  // still up at different moments.
  auto curtains = [&screen] {
    return std::count_if(screen->children().begin(), screen->children().end(), [](const auto& child) {
      auto* curtain = dynamic_cast<LoadingLayers*>(child.get());
      return curtain && curtain->loadingType() == LOADING_ENTER && child->localZOrder() == 20000;
    });
  };
  EXPECT_EQ(curtains(), 1);
  // The checks at 0.9 and 1.1 seconds enclose the second at which the curtain goes.
  seconds(0.9f);
  EXPECT_EQ(curtains(), 1);
  seconds(0.2f);
  EXPECT_EQ(curtains(), 0);
  seconds(0.5f);
  ASSERT_TRUE(b.topBar && b.bottomBar && b.stepsButton);
  // The centre lies half the bar's height inside the screen, so the bar's outer edge meets the
  // screen's edge once the slide is over, 1.6 seconds in.
  EXPECT_NEAR(b.topBar->positionY(), 1280 - b.topBar->contentSize().height / 2, 0.5f);
  EXPECT_NEAR(b.bottomBar->positionY(), b.bottomBar->contentSize().height / 2, 0.5f);
  seconds(0.6f);
  EXPECT_EQ(b.stepsButton->opacity(), 255);
}

TEST_F(BuildTest, EachFrameShowsTheGoalAndTurnsTheFlaresAtTheirCells) {
  playRows({"111111111111"});
  BubbleClear& b = board();
  // The counts are written straight into the board; the label changes only with the next frame.
  b.goalCount = 3;
  b.goalTotal = 7;
  frames(1);
  EXPECT_EQ(b.goalLabel->string(), "3/7");

  struct Case {
    engine::Vec2 leader;
    float rotation;
  };
  // Rotation is measured clockwise from straight up. From (400, 600) to (500, 700) is 100 right
  // and 100 up, so 45; the mirrored leader gives 315 rather than -45, and one straight below gives
  // -180.
  engine::Vec2 from{400, 600};
  for (Case c : {Case{{500, 700}, 45}, Case{{300, 700}, 315}, Case{{400, 900}, 0}, Case{{400, 300}, -180},
                 Case{{500, 600}, 90}}) {
    auto leader = engine::Node::create();
    leader->setPosition(c.leader);
    b.bubbleNode->addChild(leader, 0, 424242);
    auto carrier = engine::Node::create();
    carrier->setPosition(from);
    // Carrier and leader are paired by tag: the carrier's is the leader's plus 1000. A changed
    // offset would leave the carrier without a cell to turn to.
    b.bubbleNode->addChild(carrier, 0, 424242 + 1000);
    b.fuseSprites = {carrier};
    frames(1);
    EXPECT_NEAR(carrier->rotation(), c.rotation, 1e-3) << c.leader.x << ", " << c.leader.y;
    leader->removeFromParent();
    // A carrier whose cell has gone keeps its turn.
    frames(1);
    EXPECT_NEAR(carrier->rotation(), c.rotation, 1e-3);
    carrier->removeFromParent();
  }
  // The last carrier has left the grid but is still listed, so the list is emptied too.
  b.fuseSprites.clear();
}

}  // namespace
}  // namespace quintaro::testing
