/*
 * Clears cells placed on a running level, either with clearBubble or with the silent noVoiceClear,
 * then steps the clock and checks what the player sees and what the board keeps. The usual path is
 * that place() fills a slot and hangs the cell on the grid node, the removal changes score and
 * looks, and some time later the cell leaves its parent. Effects come from a shared pool, so tests
 * first free or occupy nodes of a kind, and afterwards ask taken() whether anything was kept. The
 * second fixture plays a water level, where a removal also reacts to emptied top-row columns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/achievement_system.h"
#include "engine/animation/armature.h"
#include "engine/animation/skeleton.h"
#include "engine/render/label.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "level/cell/cell_test.h"

namespace quintaro::testing {
namespace {

class CellClearingTest : public CellTest {
 protected:
  // The progress lives in a singleton and may not start at zero, so callers compare it with a
  // value they read beforehand.
  static int redTask() {
    return AchievementSystem::getInstance()->getTaskInformation(TASK_CLEAR_BUBBLES).progress;
  }
  /// Puts a cell just above the top of the screen, where nothing of it is seen.
  void moveOffScreen(PopCell& cell) {
    // A cell's y is measured inside the grid node, so the grid's offset comes off the screen
    // height. The centre then lies on the top edge, half a bubble higher than the last position
    // isOutScreen() accepts.
    cell.setPositionY(engine::Director::instance().visibleSize().height - board().gridOffset());
  }
};

TEST_F(CellClearingTest, EachClearedCellScoresTenPerComboStepPlusTen) {
  for (int combo : {0, 3, 4}) {
    board().comboCount = combo;
    // Starting each pass from 100 keeps the passes apart: combos 0, 3 and 4 must end at 110, 140
    // and 150.
    board().score = 100;
    engine::Ref<PopCell> cell = place('2', 1, 1);
    cell->clearBubble();
    cell->clearBubble();  // a second call does nothing
    int points = 10 * combo + 10;
    EXPECT_EQ(board().score, 100 + points) << "combo " << combo;
    EXPECT_EQ(board().scoreLabel->string(), std::to_string(100 + points));
    EXPECT_TRUE(cell->scorePopup->isVisible());
    EXPECT_EQ(cell->scorePopup->string(), std::to_string(points));
  }
  // The silent removal scores the same way.
  board().comboCount = 1;
  engine::Ref<PopCell> quiet = place('3', 2, 2);
  quiet->noVoiceClear();
  quiet->noVoiceClear();
  // The score was not reset after the loop: combo 4 left 150, and combo 1 adds 10 * 1 + 10 = 20
  // once, which makes 170.
  EXPECT_EQ(board().score, 100 + 50 + 20);
}

// The label is read twice, at 0.5 s on its way up and at 0.95 s when it has finished. By then it
// is hidden, 10 points above its start, and its scale has gone from 0.3 to 0.5.
TEST_F(CellClearingTest, ThePointsFloatUpShrinkAndHide) {
  engine::Ref<PopCell> cell = place('2', 1, 1);
  engine::Vec2 start = cell->scorePopup->position();
  cell->clearBubble();
  seconds(0.5f);
  EXPECT_GT(cell->scorePopup->positionY(), start.y);
  EXPECT_FLOAT_EQ(cell->scorePopup->scale(), 0.3f);
  seconds(0.45f);
  EXPECT_TRUE(cell->scorePopup->isVisible() == false);
  EXPECT_NEAR(cell->scorePopup->positionY(), start.y + 10, 0.01);
  EXPECT_FLOAT_EQ(cell->scorePopup->scale(), 0.5f);
}

TEST_F(CellClearingTest, APlainPopTakesAPooledEffectAndGivesItBackAsTheCellGoes) {
  // Without a free pop the bubble would just vanish, as the test after this one shows, and there
  // would be no effect to look at.
  ensureFree(EFF_POP, 1);
  engine::Ref<PopCell> cell = place('4', 1, 3);
  cell->clearBubble();
  frames(1);
  EXPECT_GT(cell->picture->scale(), 1.0f);  // the bubble swells before it pops
  seconds(0.1f);
  Animations* pop = effectOn(*cell, kTagOwnEffect);
  ASSERT_NE(pop, nullptr);
  EXPECT_TRUE(pop->inUse);
  EXPECT_EQ(pop->effectKind, EFF_POP);
  EXPECT_TRUE(pop->popParticles->isVisible());
  EXPECT_FALSE(cell->picture->isVisible());
  EXPECT_TRUE(cell->holdsEffect);
  // The cell remembers its effect by its place in the pool's list, so that index has to lead to
  // the very node that hangs on the cell.
  EXPECT_EQ(pool().effectPool()[static_cast<size_t>(cell->effectIndex)].get(), pop);
  EXPECT_TRUE(everyTakenEffectShown());
  seconds(2.0f);
  // The local reference keeps the cell alive once the grid has dropped it, so its parent can still
  // be asked for. The effect outlives the cell because it belongs to the pool.
  EXPECT_EQ(cell->parent(), nullptr);
  EXPECT_FALSE(pop->inUse);
  EXPECT_EQ(pop->parent(), nullptr);
  EXPECT_EQ(board().cellAt(1, 3), nullptr);
}

TEST_F(CellClearingTest, WithNoPopFreeThePlainBubbleVanishesAndTheSilentOneGoesAtOnce) {
  takeAll(EFF_POP);
  // Read after the pool has been used up, so a pop made later to meet the shortage would show as a
  // larger count.
  size_t before = poolSize();
  engine::Ref<PopCell> loud = place('1', 1, 1);
  engine::Ref<PopCell> quiet = place('1', 1, 2);
  loud->clearBubble();
  quiet->noVoiceClear();
  seconds(0.15f);
  EXPECT_FALSE(loud->isVisible());
  // The loud bubble is hidden at this point but still a child of the grid, and it leaves within
  // the next two seconds. The silent one has already gone.
  EXPECT_NE(loud->parent(), nullptr);
  EXPECT_EQ(quiet->parent(), nullptr);
  seconds(2.0f);
  EXPECT_EQ(loud->parent(), nullptr);
  EXPECT_EQ(poolSize(), before);  // no pop is made for a removal
}

TEST_F(CellClearingTest, EachKindLeavesInItsOwnTimeAndNothingItTookStaysTaken) {
  ensureFree(EFF_POP, 2);
  ensureFree(EFF_TRANSPARENT_POP, 1);
  struct Case {
    char code;
    // Zero means that the cell has left its parent by the time clearBubble returns, with no frame
    // in between.
    float leavesAfter;  // seconds
  };
  const std::vector<Case> cases{{'5', 2.1f}, {'A', 1.0f}, {'N', 1.0f}, {'Z', 1.0f}, {'s', 1.0f},
                                {'P', 0},    {'w', 0},    {'b', 0},    {'c', 0},    {'S', 0},
                                {'K', 0},    {'7', 0},    {'T', 0},    {'e', 0},    {'R', 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("code ") + c.code);
    engine::Ref<PopCell> cell = place(c.code, 2, 5);
    // Idle loops are started first so that the removal has to end them too. For 'c' the loop holds
    // a pooled effect, which would still be counted by taken() below if it were not given back.
    if (c.code == 'P' || c.code == 'c') cell->doPopWait();
    if (c.code == '7') cell->doRadialWait();
    cell->clearBubble();
    if (c.leavesAfter == 0) {
      EXPECT_EQ(cell->parent(), nullptr);
    } else {
      // The leaving time is pinned to a window of a tenth of a second: a '5' must still be there
      // at 2.05 s and be gone by 2.15 s.
      seconds(c.leavesAfter - 0.05f);
      EXPECT_NE(cell->parent(), nullptr);
      EXPECT_TRUE(everyTakenEffectShown());
      seconds(0.1f);
      EXPECT_EQ(cell->parent(), nullptr);
    }
    EXPECT_EQ(taken(), 0u);
  }
}

TEST_F(CellClearingTest, TheRainbowBallBurstsAndSwells) {
  engine::Ref<PopCell> rainbow = place('Z', 1, 1);
  rainbow->clearBubble();
  EXPECT_FALSE(rainbow->picture->isVisible());
  EXPECT_FALSE(rainbow->rainbowHalo->isVisible());
  EXPECT_TRUE(rainbow->burstArmature->isVisible());
  EXPECT_TRUE(rainbow->burstArmature->isPlaying());
  seconds(0.5f);
  EXPECT_GT(rainbow->scale(), 1.1f);
}

/// The turning halo behind a prop ball: the sprite drawn under its picture.
engine::Sprite* haloOf(const PopCell& cell) {
  for (const engine::Ref<engine::Node>& child : cell.children()) {
    // The halo is found by its drawing order, one step below the picture, so one search serves the
    // different kinds of ball. The first child at that depth decides: if it is not a sprite the
    // result is null.
    if (child->localZOrder() == cell.picture->localZOrder() - 1)
      return dynamic_cast<engine::Sprite*>(child.get());
  }
  return nullptr;
}

TEST_F(CellClearingTest, APropBallsHaloGlowsRoundItAndGoesWithIt) {
  float d = bubbleDiameter();
  engine::Ref<PopCell> rainbow = place('Z', 1, 1);
  engine::Ref<PopCell> bomb = place('!', 1, 3);
  engine::Ref<PopCell> vine = place('t', 1, 5);
  std::vector<engine::Ref<PopCell>> balls{rainbow, bomb, vine};
  seconds(1.0f);  // the halos breathe between 0.6 and 0.7
  for (const engine::Ref<PopCell>& ball : balls) {
    engine::Sprite* halo = haloOf(*ball);
    ASSERT_NE(halo, nullptr) << ball->cellType;
    // The halo's width on the cell is its own width times its scale, so the bounds hold whatever
    // size the art has.
    float across = halo->contentSize().width * halo->scale();
    EXPECT_GT(across, 1.25f * d) << ball->cellType;  // a ring shows round a ball of one bubble
    EXPECT_LT(across, 1.6f * d) << ball->cellType;
  }
  rainbow->noVoiceClear();
  bomb->noVoiceClear();
  // The vine ball goes by opening its vines and not by a removal call, which is why its halo is
  // expected to behave differently below.
  vine->doVine();
  seconds(0.15f);
  EXPECT_FALSE(haloOf(*rainbow)->isVisible());
  EXPECT_FALSE(haloOf(*bomb)->isVisible());
  // The vine ball's glow stays round it while its vines open, and leaves with it.
  EXPECT_TRUE(haloOf(*vine)->isVisible());
  seconds(1.0f);
  EXPECT_EQ(vine->parent(), nullptr);
}

TEST_F(CellClearingTest, CaughtBirdsAndClearBubblesFallBackOnParticlesWhenNoEffectIsFree) {
  // Both kinds have to be used up, or the bird or the clear bubble could still find a pooled
  // effect and would not need particles of its own.
  takeAll(EFF_POP);
  takeAll(EFF_TRANSPARENT_POP);
  engine::Ref<PopCell> bird = place('C', 1, 1);
  engine::Ref<PopCell> glass = place('N', 1, 2);
  bird->clearBubble();
  glass->clearBubble();
  ASSERT_TRUE(bird->burstParticles && bird->featherParticles);
  EXPECT_EQ(bird->burstParticles->parent(), bird.get());
  EXPECT_FALSE(bird->birdSpine->isVisible());
  ASSERT_TRUE(glass->burstParticles);
  EXPECT_FALSE(glass->picture->isVisible());
}

// Four cells are removed and the count rises by one. The green light is given by colour '1'
// together with clearBubble: another colour, a bird and a silent removal of a '1' leave the count
// alone.
TEST_F(CellClearingTest, OnlyRedBubblesClearedWithTheirSoundCountForTheDailyTask) {
  int before = redTask();
  place('1', 1, 1)->clearBubble();
  EXPECT_EQ(redTask(), before + 1);
  place('2', 1, 2)->clearBubble();
  place('A', 1, 3)->clearBubble();
  place('1', 1, 4)->noVoiceClear();
  EXPECT_EQ(redTask(), before + 1);
}

TEST_F(CellClearingTest, OffScreenCellsScoreNothingAndGo) {
  engine::Ref<PopCell> above = place('1', 0, 0, {"lock"});
  // The cell is moved before it is cleared, because the removal decides by where the cell stands
  // at that moment whether it scores and counts.
  moveOffScreen(*above);
  above->doLockWait();
  int before = redTask();
  above->clearBubble();
  EXPECT_EQ(board().score, 0);
  EXPECT_EQ(redTask(), before);
  EXPECT_FALSE(above->isVisible());
  EXPECT_EQ(taken(), 0u);  // nothing it showed stays taken while it is hidden
  // Though hidden at once, the cell stays on the grid for about a second: still there at 0.95 s,
  // gone by 1.05 s.
  seconds(0.95f);
  EXPECT_NE(above->parent(), nullptr);
  seconds(0.1f);
  EXPECT_EQ(above->parent(), nullptr);

  // Below the bottom, silently: at once, with a line in the log.
  engine::Ref<PopCell> below = place('2', 0, 1);
  // The centre stands half a bubble above the bottom edge, so the bubble just touches it. That
  // already counts as out of the screen, whereas touching the top edge does not.
  below->setPositionY(bubbleDiameter() / 2 - board().gridOffset());
  below->noVoiceClear();
  EXPECT_EQ(below->parent(), nullptr);
  EXPECT_TRUE(wasLogged("out of screen!!"));
  EXPECT_EQ(board().score, 0);
}

TEST_F(CellClearingTest, ClearingTakesTheCoversWithIt) {
  ensureFree(EFF_BAT, 2);
  ensureFree(EFF_SPIRIT, 1);
  ensureFree(EFF_ICE, 1);
  ensureFree(EFF_LOCK, 1);
  for (bool loud : {true, false}) {
    SCOPED_TRACE(loud ? "clearBubble" : "noVoiceClear");
    engine::Ref<PopCell> cell =
        place('3', 2, 2, {"cloud", "ice", "spirit", "lock", "double2", "bat", "nail"});
    // The three idle loops are started so that the removal has running effects to take down, not
    // just still covers.
    cell->doIceWait();
    cell->doSpiritWait();
    cell->doLockWait();
    loud ? cell->clearBubble() : cell->noVoiceClear();
    EXPECT_FALSE(cell->hasCloud || cell->hasBat || cell->hasNail);
    EXPECT_EQ(cell->hasIce, !loud);  // the silent removal only hides the ice
    EXPECT_EQ(cell->cloudSprite, nullptr);
    EXPECT_FALSE(cell->iceSprite->isVisible());
    EXPECT_FALSE(cell->shellSprite->isVisible());
    // The spirit's sprite is taken off the cell but the field still points to it, unlike the
    // cloud's field, which is null after the removal.
    EXPECT_EQ(cell->spiritSprite->parent(), nullptr);
    EXPECT_FALSE(cell->iceIdleShown || cell->spiritIdleShown || cell->lockIdleShown);
    EXPECT_EQ(effectOn(*cell, kTagIceEffect), nullptr);
    EXPECT_EQ(effectOn(*cell, kTagSpiritEffect), nullptr);
    EXPECT_EQ(effectOn(*cell, kTagLockEffect), nullptr);
    // The bat flies off and the web breaks as the bubble goes.
    ASSERT_NE(effectOn(*cell, kTagBatEffect), nullptr);
    EXPECT_NE(effectOn(*cell, kTagWebEffect), nullptr);
    seconds(2.2f);
    EXPECT_EQ(cell->parent(), nullptr);
    EXPECT_EQ(taken(), 0u);
  }
}

// No clearing method is called here. Leaving the parent must by itself return the three effects
// (ice, lock and colour change) and reset the flags that say they are shown.
TEST_F(CellClearingTest, ACellTakenAwayByAnyoneGivesBackWhatItShows) {
  ensureFree(EFF_ICE, 1);
  ensureFree(EFF_LOCK, 1);
  ensureFree(EFF_COLOR_CHANGE, 1);
  engine::Ref<PopCell> cell = place('c', 3, 3, {"ice", "lock"});
  cell->doIceWait();
  cell->doLockWait();
  cell->doPopWait();
  EXPECT_EQ(taken(), 3u);
  cell->removeFromParent();
  EXPECT_EQ(taken(), 0u);
  EXPECT_FALSE(cell->iceIdleShown || cell->lockIdleShown || cell->kindIdleShown);
}

// The water goal: drops fly from the top-row columns that a removal leaves empty, on a water
// level with its HUD.
class WaterTest : public CellClearingTest {
 protected:
  // SetUp() plays whatever this returns. The top row is full, so a column is empty only after a
  // test has emptied it.
  LevelSpec level() const override {
    LevelSpec plan;
    plan.rows = {"111111111111", "22222222222"};
    plan.gameType = 2;
    return plan;
  }

  /// The game screen's layer, which the grid node hangs on and the drops fly over.
  engine::Node& screenLayer() const { return *bubbleNode->parent(); }
  /// Drops now flying to the goal.
  size_t dropsInFlight() const {
    size_t n = 0;
    // Drops have no list of their own to ask, so they are told from the layer's other children by
    // their drawing order.
    for (const auto& child : screenLayer().children()) n += child->localZOrder() == 50000;
    return n;
  }
  // The column must hold a cell, since the pointer is followed unchecked. Nothing is counted yet:
  // the tests clear another cell afterwards to have the top row looked at.
  void empty(int col) { board().emptySlot(*board().cellAt(0, col)); }
};

TEST_F(WaterTest, EmptiedColumnsSendADropEachAFifthOfASecondApart) {
  empty(2);
  empty(5);
  empty(9);
  engine::Ref<PopCell> cell = place('2', 3, 3);
  cell->clearBubble();
  // The goal counts the drops as they are sent, not as they arrive: it stands at 3 while three are
  // still in flight.
  EXPECT_EQ(board().goalCount, 3);
  EXPECT_EQ(dropsInFlight(), 3u);
  for (int c : {2, 5, 9}) {
    EXPECT_TRUE(board().waterTaken[static_cast<size_t>(c)]);
    EXPECT_TRUE(board().waterDrops[static_cast<size_t>(c)]->isVisible());
  }
  // The first drop sets off at once, the second 0.2 s later, the third 0.4 s later.
  std::vector<engine::Ref<engine::Node>> drops;
  // Holding references lets the positions be read later even if a drop has left the layer by then.
  // The checks take the children's order as the order of departure.
  for (const auto& child : screenLayer().children()) {
    if (child->localZOrder() == 50000) drops.push_back(child);
  }
  std::vector<engine::Vec2> starts;
  starts.reserve(drops.size());
  for (const auto& d : drops) starts.push_back(d->position());
  seconds(0.1f);
  EXPECT_NE(drops[0]->position(), starts[0]);
  EXPECT_EQ(drops[1]->position(), starts[1]);
  // This brings the clock to 0.3 s, past the second drop's start at 0.2 s and short of the third's
  // at 0.4 s.
  seconds(0.2f);
  EXPECT_NE(drops[1]->position(), starts[1]);
  EXPECT_EQ(drops[2]->position(), starts[2]);
  seconds(2.0f);
  EXPECT_EQ(dropsInFlight(), 0u);

  // A second removal counts nothing again.
  place('2', 3, 4)->noVoiceClear();
  // The three columns are still empty, but they are marked in waterTaken and so are not counted
  // twice.
  EXPECT_EQ(board().goalCount, 3);
}

TEST_F(WaterTest, PastSixDropsAnEmptiedColumnShowsItsMarkerAndSendsNothing) {
  // With six already counted, the column is still marked and its marker shown, but the goal stays
  // at 6 and no drop flies.
  board().goalCount = 6;
  empty(0);
  place('2', 3, 3)->clearBubble();
  EXPECT_EQ(board().goalCount, 6);
  EXPECT_TRUE(board().waterTaken[0]);
  EXPECT_TRUE(board().waterDrops[0]->isVisible());
  EXPECT_EQ(dropsInFlight(), 0u);
}

TEST_F(WaterTest, RefillingACountedColumnTakesItsDropBack) {
  empty(4);
  engine::Ref<PopCell> first = place('2', 3, 3);
  first->clearBubble();
  ASSERT_EQ(board().goalCount, 1);
  place('3', 0, 4);
  // The next removal looks at the top row again, finds column 4 filled, and must take back both
  // the count and the mark.
  place('2', 3, 4)->clearBubble();
  EXPECT_EQ(board().goalCount, 0);
  EXPECT_FALSE(board().waterTaken[4]);
  EXPECT_FALSE(board().waterDrops[4]->isVisible());
}

TEST_F(WaterTest, OnBirdLevelsTheTopRowIsNotWatched) {
  // The level was built as a water level, so this also shows that the type is read when a cell is
  // removed.
  board().gameType = 1;
  empty(4);
  place('2', 3, 3)->clearBubble();
  EXPECT_EQ(board().goalCount, 0);
  EXPECT_FALSE(board().waterTaken[4]);
}

}  // namespace
}  // namespace quintaro::testing
