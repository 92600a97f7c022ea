/*
 * Follows a cell's covers and creatures from the call that breaks, turns or frees them to the end
 * of the effect that shows it. Some state changes inside the call and some waits for the effect,
 * so the checks sit just before and just after each end. A web, egg or lock idle already on show
 * is taken over by the action, which is why those tests start the idle first. Pool counts show
 * that nodes come back, and cells lifted to the top of the screen show that the game state changes
 * without the effect.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/armature.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "level/cell/cell_test.h"

namespace quintaro::testing {
namespace {

class CellObstacleTest : public CellTest {
 protected:
  // Compares the sprite's frame with the one the shared cache gives for that name, so a test
  // checks the picture drawn and not just the cell's code.
  static bool shows(const engine::Ref<engine::Sprite>& sprite, const std::string& frame) {
    return sprite->spriteFrame() == engine::SpriteFrameCache::instance().frame(frame);
  }
  // A cell moved up to this height counts as off screen in the tests below.
  float visibleHeight() const { return engine::Director::instance().visibleSize().height; }
};

// The cloud's sprite is dropped inside the call while a separate armature plays the blowing off.
// The second call therefore meets a null sprite and has to do nothing.
TEST_F(CellObstacleTest, TheCloudBlowsOffOnceAndOnlyShowsItOnScreen) {
  engine::Ref<PopCell> cell = place('2', 1, 1, {"cloud"});
  cell->removeCloud();
  EXPECT_FALSE(cell->hasCloud);
  EXPECT_EQ(cell->cloudSprite, nullptr);
  EXPECT_TRUE(cell->cloudArmature->isVisible());
  EXPECT_TRUE(cell->cloudArmature->isPlaying());
  cell->removeCloud();  // nothing left to blow off

  engine::Ref<PopCell> above = place('2', 0, 0, {"cloud"});
  // Moved after placing, so the cell has its cloud but lies at the top edge. The cloud still goes;
  // just the animation is left out.
  above->setPositionY(visibleHeight());
  above->removeCloud();
  EXPECT_EQ(above->cloudSprite, nullptr);
  EXPECT_FALSE(above->cloudArmature->isVisible());
}

TEST_F(CellObstacleTest, TheWebBreaksAndItsEffectGoesBackHalfASecondLater) {
  ensureFree(EFF_WEB, 1);
  engine::Ref<PopCell> cell = place('2', 1, 1, {"nail"});
  cell->doNailWait();
  Animations* idle = effectOn(*cell, kTagWebEffect);
  ASSERT_NE(idle, nullptr);
  cell->removeNail();
  // The idle's own node plays the break.
  EXPECT_EQ(effectOn(*cell, kTagWebEffect), idle);
  EXPECT_FALSE(cell->hasNail);
  EXPECT_FALSE(cell->nailSprite->isVisible());
  // The flag stays set while the break plays, because the idle's node is still on the cell. It
  // clears together with the node after half a second.
  EXPECT_TRUE(cell->webIdleShown);
  seconds(0.55f);
  EXPECT_EQ(effectOn(*cell, kTagWebEffect), nullptr);
  EXPECT_FALSE(idle->inUse);
  EXPECT_FALSE(cell->webIdleShown);
}

// The break has two steps: the ice sprite is hidden after half a second, and hasIce drops after a
// full one. The waits of 0.55 s and 0.5 s land just past each, so in between the cell looks free
// but still counts as iced.
TEST_F(CellObstacleTest, IceBreaksOnceAndKeepsTheCellIcedForItsSecond) {
  ensureFree(EFF_ICE, 2);
  engine::Ref<PopCell> cell = place('2', 1, 1, {"ice"});
  cell->doIceWait();
  ASSERT_TRUE(cell->iceIdleShown);
  cell->removeIce();
  Animations* shards = effectOn(*cell, kTagIceEffect);
  ASSERT_NE(shards, nullptr);
  // Glint and shards use the same tag, so the z-order tells them apart: 200 for the idle, 20 for
  // the break.
  EXPECT_EQ(shards->localZOrder(), 20);
  EXPECT_FALSE(cell->iceIdleShown);
  size_t before = taken();
  cell->removeIce();
  EXPECT_EQ(taken(), before);  // a second break does nothing
  cell->doIceWait();           // nor does the shimmer while it breaks
  EXPECT_EQ(taken(), before);
  seconds(0.55f);
  EXPECT_FALSE(cell->iceSprite->isVisible());
  EXPECT_TRUE(cell->hasIce);
  seconds(0.5f);
  EXPECT_FALSE(cell->hasIce || cell->iceBreaking || cell->iceIdleShown);
  EXPECT_EQ(effectOn(*cell, kTagIceEffect), nullptr);
  EXPECT_EQ(taken(), 0u);
}

TEST_F(CellObstacleTest, TheShellLeavesTheColourTheMatchDidNotUse) {
  struct Case {
    char matched;
    char kept;
  };
  // '2' under a shell of '5': reached by blue ('5') it stays '2'; reached by any other colour, '5'.
  for (Case c : {Case{'5', '2'}, Case{'1', '5'}, Case{'2', '5'}, Case{'?', '5'}}) {
    engine::Ref<PopCell> cell = place('2', 1, 1, {"double5"});
    // Set by hand here; removeDouble compares it with the shell's colour to choose which of the
    // two colours stays.
    cell->matchedColor = c.matched;
    cell->inGroup = true;
    cell->removeDouble();
    EXPECT_EQ(cell->cellType, c.kept) << "reached by " << c.matched;
    EXPECT_TRUE(shows(cell->picture, std::string("PopColor") + c.kept + ".png"));
    EXPECT_FALSE(cell->isDouble || cell->inGroup);
    // '?' stands for no hidden colour, so after the break there is nothing left to switch to. The
    // cell stays on the board, and inGroup is cleared with it.
    EXPECT_EQ(cell->hiddenColor, '?');
    EXPECT_EQ(cell->matchedColor, c.matched);
    EXPECT_FALSE(cell->shellSprite->isVisible());
  }
}

// With comboCount at 2 the break is worth 30, and a second scoring would make it 60. The cell is a
// '3' under a shell of '1' reached by '3', which is not the shell's colour, so it ends as '1'.
TEST_F(CellObstacleTest, TheShellBreaksOnceScoresAndPops) {
  ensureFree(EFF_POP, 1);
  board().comboCount = 2;
  engine::Ref<PopCell> cell = place('3', 1, 1, {"double1", "cloud"});
  cell->matchedColor = '3';
  cell->removeDouble();
  cell->removeDouble();
  EXPECT_EQ(board().score, 30);
  EXPECT_EQ(cell->scorePopup->string(), "30");
  EXPECT_FALSE(cell->hasCloud);
  Animations* pop = effectOn(*cell, kTagShellEffect);
  ASSERT_NE(pop, nullptr);
  EXPECT_TRUE(cell->shellBreaking);
  seconds(1.05f);
  EXPECT_FALSE(cell->shellBreaking);
  EXPECT_FALSE(pop->inUse);
  EXPECT_NE(cell->parent(), nullptr);  // the cell stays in its slot
  EXPECT_EQ(cell->cellType, '1');
}

// A pop effect is free, so its absence comes from the cell's height. With no pop to wait for,
// shellBreaking is already false when the call returns, yet the colour and the score have changed.
TEST_F(CellObstacleTest, AShellOffScreenChangesAndScoresButShowsNoPop) {
  ensureFree(EFF_POP, 1);
  engine::Ref<PopCell> cell = place('2', 0, 0, {"double4"});
  cell->setPositionY(visibleHeight());
  cell->matchedColor = '2';
  cell->removeDouble();
  EXPECT_EQ(cell->cellType, '4');
  EXPECT_EQ(board().score, 10);
  EXPECT_EQ(effectOn(*cell, kTagShellEffect), nullptr);
  EXPECT_FALSE(cell->shellBreaking);
}

// The extra has no digit, so there is no second colour to turn to. With a coloured shell, being
// reached by its own '2' would have changed the cell.
TEST_F(CellObstacleTest, AShellOfNoColourLeavesTheCellItsOwn) {
  engine::Ref<PopCell> cell = place('2', 1, 1, {"double"});
  cell->matchedColor = '2';
  cell->removeDouble();
  EXPECT_EQ(cell->cellType, '2');
  EXPECT_TRUE(shows(cell->picture, "PopColor2.png"));
}

// The pop is not made anew when the pool has none: the cell's own burst armature plays and the
// pool keeps its size.
TEST_F(CellObstacleTest, WithNoPopFreeTheShellBreaksWithItsOwnBurst) {
  takeAll(EFF_POP);
  size_t before = poolSize();
  engine::Ref<PopCell> cell = place('2', 1, 1, {"double3"});
  cell->removeDouble();
  ASSERT_TRUE(cell->burstArmature);
  EXPECT_TRUE(cell->burstArmature->isVisible());
  EXPECT_EQ(poolSize(), before);
}

// The wobble's two-second end is still pending when the egg breaks, and the egg has left the board
// by the time it comes. That late end must neither disturb the cell nor leave an effect taken. The
// test's own reference keeps the egg readable after it has lost its parent.
TEST_F(CellObstacleTest, TheEggCracksAndGoesASecondLater) {
  ensureFree(EFF_EGG, 1);
  ensureFree(EFF_BAT, 1);
  engine::Ref<PopCell> egg = place('e', 1, 1, {"bat"});
  egg->doDanWait();
  Animations* wobble = effectOn(*egg, kTagEggEffect);
  ASSERT_NE(wobble, nullptr);
  egg->removeEgg();
  EXPECT_EQ(effectOn(*egg, kTagEggEffect), wobble);  // the wobbling egg itself breaks
  EXPECT_FALSE(egg->picture->isVisible());
  EXPECT_FALSE(egg->eggIdleShown || egg->hasBat);
  EXPECT_NE(effectOn(*egg, kTagBatEffect), nullptr);
  seconds(2.1f);  // past the wobble's own end
  EXPECT_EQ(egg->parent(), nullptr);
  EXPECT_EQ(taken(), 0u);
}

// The armature's animations are 3 for closed, 2 for opening, 0 for open and 1 for closing.
// lockClosed and the sprite change inside lockTurn, while the resting animation follows a second
// later.
TEST_F(CellObstacleTest, TheLockTogglesAndTwoTurnsBringItBack) {
  ensureFree(EFF_LOCK, 1);
  engine::Ref<PopCell> cell = place('2', 1, 1, {"lock"});
  cell->doLockWait();
  Animations* lock = effectOn(*cell, kTagLockEffect);
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->armature->currentIndex(), 3);
  cell->lockTurn();
  EXPECT_FALSE(cell->lockClosed);
  EXPECT_TRUE(shows(cell->lockSprite, "lockO.png"));
  EXPECT_EQ(lock->armature->currentIndex(), 2);
  seconds(1.05f);
  EXPECT_EQ(lock->armature->currentIndex(), 0);
  cell->lockTurn();
  EXPECT_TRUE(cell->lockClosed);
  EXPECT_EQ(lock->armature->currentIndex(), 1);
  // These turns come while the closing still plays, so several ends are pending at once. The lock
  // goes closed, open, closed, and whichever end comes last must leave animation 3, the one that
  // fits the final state.
  cell->lockTurn();
  cell->lockTurn();  // quickly there and back: it settles in the state it ends in
  seconds(1.05f);
  EXPECT_TRUE(cell->lockClosed);
  EXPECT_TRUE(shows(cell->lockSprite, "lockC.png"));
  EXPECT_EQ(lock->armature->currentIndex(), 3);
}

// An argument of 1 plays the bite over the visible picture, and 0 plays the idle in its place. Two
// effects are free, so the refused call in between is due to the running bite.
TEST_F(CellObstacleTest, TheSpiderBitesOnceAtATimeAndNotAboveTheScreen) {
  ensureFree(EFF_SPIDER, 2);
  engine::Ref<PopCell> spider = place('S', 1, 1);
  spider->doSpider(1);
  Animations* bite = effectOn(*spider, kTagSpiderEffect);
  ASSERT_NE(bite, nullptr);
  EXPECT_EQ(bite->armature->currentIndex(), 2);
  EXPECT_TRUE(spider->picture->isVisible());
  spider->doSpider(0);  // still biting: nothing
  EXPECT_EQ(taken(), 1u);
  seconds(0.55f);
  EXPECT_EQ(effectOn(*spider, kTagSpiderEffect), nullptr);
  EXPECT_FALSE(spider->holdsEffect);

  spider->doSpider(0);  // the idle stands in for the picture
  EXPECT_FALSE(spider->picture->isVisible());
  seconds(0.55f);
  EXPECT_TRUE(spider->picture->isVisible());

  engine::Ref<PopCell> high = place('S', 0, 0);
  // Adding the board's grid offset to this y gives the visible height, which puts the spider at
  // the top edge.
  high->setPositionY(visibleHeight() - board().gridOffset());
  high->doSpider(0);
  EXPECT_EQ(effectOn(*high, kTagSpiderEffect), nullptr);
}

TEST_F(CellObstacleTest, WithNoSpiderFreeOneIsMadeAndTheBiteStillEnds) {
  takeAll(EFF_SPIDER);
  size_t before = poolSize();
  engine::Ref<PopCell> spider = place('S', 1, 1);
  spider->doSpider(1);
  Animations* bite = effectOn(*spider, kTagSpiderEffect);
  ASSERT_NE(bite, nullptr);
  EXPECT_EQ(poolSize(), before + 1);
  // The new node joins the pool as well, so the bite's end can mark it free like a stocked one.
  EXPECT_EQ(bite->localZOrder(), 111);
  seconds(0.55f);
  EXPECT_FALSE(bite->inUse);
  EXPECT_TRUE(spider->picture->isVisible());
}

TEST_F(CellObstacleTest, ABatEscapesOverTheFarEdge) {
  ensureFree(EFF_BAT, 2);
  float width = engine::Director::instance().visibleSize().width;
  // A column on each side of the middle: the bat from column 1 leaves over the right edge, the one
  // from column 10 over the left.
  for (int col : {1, 10}) {
    engine::Ref<PopCell> cell = place('2', 2, col, {"bat"});
    cell->doBatEscape();
    Animations* bat = effectOn(*cell, kTagBatEffect);
    ASSERT_NE(bat, nullptr);
    EXPECT_FALSE(cell->batSprite->isVisible());
    EXPECT_EQ(cell->localZOrder(), 1000);
    EXPECT_EQ(bat->armature->currentIndex(), 4);
    seconds(0.95f);
    // The bat's x counts from the cell's left edge, while the cell's own position is its centre.
    // Taking off half a diameter brings the two together. It is read at 0.95 s because the node
    // goes back to the pool at one second.
    float screenX = cell->positionX() - bubbleDiameter() / 2 + bat->positionX();
    if (col < 6) {
      EXPECT_GT(screenX, width) << "from column " << col;
    } else {
      EXPECT_LT(screenX, 0) << "from column " << col;
    }
    seconds(0.1f);
    EXPECT_FALSE(bat->inUse);
    // The node will be used again, so the flight must not leave its scale behind for the next
    // user.
    EXPECT_FLOAT_EQ(bat->scale(), 1);
  }
}

// The flight replaces the idle without raising the number of taken effects. Two are free, so the
// refused doBatWait is due to batFlying, and endBatFly has to clear that flag before an idle can
// start again.
TEST_F(CellObstacleTest, ABatFlightTakesOverItsIdleAndEndsIt) {
  ensureFree(EFF_BAT, 2);
  engine::Ref<PopCell> cell = place('2', 2, 2, {"bat"});
  cell->doBatWait();
  ASSERT_TRUE(cell->batIdleShown);
  cell->doBatFly();
  EXPECT_TRUE(cell->batFlying);
  EXPECT_FALSE(cell->batIdleShown);
  Animations* flight = effectOn(*cell, kTagBatEffect);
  ASSERT_NE(flight, nullptr);
  EXPECT_EQ(flight->armature->currentIndex(), 3);
  EXPECT_EQ(taken(), 1u);
  cell->doBatWait();  // no idle while it flies
  EXPECT_EQ(taken(), 1u);
  cell->endBatFly();
  EXPECT_FALSE(cell->batFlying);
  EXPECT_TRUE(cell->batSprite->isVisible());
  EXPECT_EQ(taken(), 0u);
  cell->doBatWait();  // and the idle starts again at once
  EXPECT_TRUE(cell->batIdleShown);
}

}  // namespace
}  // namespace quintaro::testing
