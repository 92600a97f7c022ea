/*
 * Runs the waiting effects that stand in for or play over a cell's sprites while nothing else
 * happens to it. A test first stocks or empties the effect pool, then places a cell and starts the
 * idle, because what is free at that moment decides whether a node is reused, made or not shown.
 * The result is read from the effect node under its tag, the cell's shown flag and the visibility
 * of the sprite behind it, which have to agree. Simulated time then runs past an idle's end, or
 * shows that it has none.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/armature.h"
#include "engine/render/sprite.h"
#include "level/cell/cell_test.h"

namespace quintaro::testing {
namespace {

class CellIdleTest : public CellTest {};

// Two ice effects are free, so a count that stays at one after the second doIceWait comes from the
// cell refusing a second glint and not from an empty pool. The two waits add up to 2.05 s, just
// past the two-second end.
TEST_F(CellIdleTest, TheIceGlintsForTwoSecondsOnceAtATime) {
  ensureFree(EFF_ICE, 2);
  engine::Ref<PopCell> cell = place('2', 1, 1, {"ice"});
  cell->doIceWait();
  Animations* glint = effectOn(*cell, kTagIceEffect);
  ASSERT_NE(glint, nullptr);
  EXPECT_EQ(glint->localZOrder(), 200);
  // The effect is a child of the cell, so half a diameter both ways is the cell's centre in its
  // own coordinates.
  EXPECT_EQ(glint->position(), (engine::Vec2{bubbleDiameter() / 2, bubbleDiameter() / 2}));
  EXPECT_TRUE(cell->iceIdleShown);
  EXPECT_FALSE(cell->iceSprite->isVisible());
  seconds(1.0f);
  cell->doIceWait();  // a later tick adds no second one
  EXPECT_EQ(taken(), 1u);
  seconds(1.05f);
  EXPECT_FALSE(glint->inUse);
  EXPECT_EQ(glint->parent(), nullptr);
  EXPECT_TRUE(cell->iceSprite->isVisible());
  EXPECT_FALSE(cell->iceIdleShown);

  // Setting the flag by hand stands for a break in progress. The idle has ended and effects are
  // free, so the flag is what keeps doIceWait from taking one.
  cell->iceBreaking = true;
  cell->doIceWait();
  EXPECT_EQ(taken(), 0u);
}

TEST_F(CellIdleTest, IdlesThatMakeNoNodeShowNothingWhenNoneIsFree) {
  takeAll(EFF_ICE);
  takeAll(EFF_EGG);
  takeAll(EFF_BAT);
  // Read after the kinds are emptied, so that any growth would have to come from the idle calls
  // below.
  size_t before = poolSize();
  engine::Ref<PopCell> iced = place('2', 1, 1, {"ice", "bat"});
  engine::Ref<PopCell> egg = place('e', 1, 2);
  iced->doIceWait();
  iced->doBatWait();
  egg->doDanWait();
  EXPECT_EQ(poolSize(), before);
  EXPECT_FALSE(iced->iceIdleShown || iced->batIdleShown || egg->eggIdleShown);
  EXPECT_TRUE(iced->iceSprite->isVisible() && iced->batSprite->isVisible() && egg->picture->isVisible());
  seconds(2.1f);  // the ice's and the egg's ends find nothing to give back
  EXPECT_TRUE(iced->iceSprite->isVisible() && egg->picture->isVisible());
}

TEST_F(CellIdleTest, TheEggWobblesInPlaceOfItsPictureForTwoSeconds) {
  ensureFree(EFF_EGG, 1);
  engine::Ref<PopCell> egg = place('e', 1, 1);
  egg->doDanWait();
  ASSERT_NE(effectOn(*egg, kTagEggEffect), nullptr);
  EXPECT_FALSE(egg->picture->isVisible());
  egg->doDanWait();
  EXPECT_EQ(taken(), 1u);
  seconds(2.05f);
  EXPECT_EQ(effectOn(*egg, kTagEggEffect), nullptr);
  EXPECT_TRUE(egg->picture->isVisible());
  EXPECT_EQ(taken(), 0u);
}

// This idle has no two-second timer: the armature's own event ends it at 1.6 s. The checks sit on
// both sides of that moment, at 1.5 s and at 1.7 s.
TEST_F(CellIdleTest, TheBatIdleEndsWithItsArmaturesEvent) {
  ensureFree(EFF_BAT, 1);
  engine::Ref<PopCell> cell = place('2', 1, 1, {"bat"});
  cell->doBatWait();
  Animations* bat = effectOn(*cell, kTagBatEffect);
  ASSERT_NE(bat, nullptr);
  EXPECT_EQ(bat->localZOrder(), 1000);
  EXPECT_FLOAT_EQ(bat->scale(), 1);
  EXPECT_FALSE(cell->batSprite->isVisible());
  seconds(1.5f);
  EXPECT_TRUE(cell->batIdleShown);
  seconds(0.2f);  // each idle loop sends its event at 1.6 s
  EXPECT_FALSE(cell->batIdleShown);
  EXPECT_FALSE(bat->inUse);
  EXPECT_TRUE(cell->batSprite->isVisible());
}

// Unlike the ice, egg and bat idles, this one adds a node to the pool when none is free. It plays
// animation 3 for a closed lock and 0 for an open one, and runs on until clearBubble gives the
// node back.
TEST_F(CellIdleTest, TheLockIdlePlaysItsStateAndStaysUntilTheCellIsCleared) {
  takeAll(EFF_LOCK);
  size_t before = poolSize();
  engine::Ref<PopCell> shut = place('2', 1, 1, {"lock"});
  engine::Ref<PopCell> open = place('3', 1, 2, {"lock_open"});
  shut->doLockWait();
  open->doLockWait();
  // None was free: each gets a new one.
  EXPECT_EQ(poolSize(), before + 2);
  Animations* shutIdle = effectOn(*shut, kTagLockEffect);
  ASSERT_NE(shutIdle, nullptr);
  EXPECT_EQ(shutIdle->localZOrder(), 1000);
  EXPECT_EQ(shutIdle->armature->currentIndex(), 3);
  EXPECT_EQ(effectOn(*open, kTagLockEffect)->armature->currentIndex(), 0);
  EXPECT_FALSE(shut->lockSprite->isVisible());
  seconds(5);
  EXPECT_EQ(effectOn(*shut, kTagLockEffect), shutIdle);
  shut->clearBubble();
  EXPECT_FALSE(shutIdle->inUse);
  EXPECT_FALSE(shut->lockIdleShown);
}

TEST_F(CellIdleTest, TheScrollIdlesComeAndGoOnDemand) {
  ensureFree(EFF_SPIRIT, 1);
  ensureFree(EFF_WEB, 1);
  ensureFree(EFF_RADIAL, 1);
  ensureFree(EFF_COLOR_CHANGE, 1);
  ensureFree(EFF_PINECONE, 1);
  ensureFree(EFF_SPIRIT_HOUSE, 1);
  ensureFree(EFF_FIRECRACKER, 1);
  // One row per idle, with member pointers for the calls and the flag, so the same steps run on
  // all of them. The last four rows share doPopWait, the own-effect tag and kindIdleShown; there
  // the cell's code decides which effect kind appears.
  struct Case {
    const char* name;
    char code;
    std::vector<std::string> extras;
    int tag;
    GAME_EFF_TYPE kind;
    void (PopCell::*show)();
    void (PopCell::*hide)();
    std::function<engine::Node*(PopCell&)> hidden;  // null: nothing is hidden
    bool PopCell::*shown;
  };
  // The declared return type turns the sprite pointer into the engine::Node* that `hidden`
  // returns.
  auto picture = [](PopCell& c) -> engine::Node* { return c.picture.get(); };
  const std::vector<Case> cases{
      {"spirit",
       '2',
       {"spirit"},
       kTagSpiritEffect,
       EFF_SPIRIT,
       &PopCell::doSpiritWait,
       &PopCell::hideSpiritWait,
       [](PopCell& c) -> engine::Node* { return c.spiritSprite.get(); },
       &PopCell::spiritIdleShown},
      {"web",
       '2',
       {"nail"},
       kTagWebEffect,
       EFF_WEB,
       &PopCell::doNailWait,
       &PopCell::hideNailWait,
       [](PopCell& c) -> engine::Node* { return c.nailSprite.get(); },
       &PopCell::webIdleShown},
      {"rocket",
       '9',
       {},
       kTagRocketEffect,
       EFF_RADIAL,
       &PopCell::doRadialWait,
       &PopCell::hideRadialWait,
       picture,
       &PopCell::radialIdleShown},
      {"changer",
       'c',
       {},
       kTagOwnEffect,
       EFF_COLOR_CHANGE,
       &PopCell::doPopWait,
       &PopCell::hidePopWait,
       nullptr,
       &PopCell::kindIdleShown},
      {"basket",
       'P',
       {},
       kTagOwnEffect,
       EFF_PINECONE,
       &PopCell::doPopWait,
       &PopCell::hidePopWait,
       picture,
       &PopCell::kindIdleShown},
      {"house",
       'w',
       {},
       kTagOwnEffect,
       EFF_SPIRIT_HOUSE,
       &PopCell::doPopWait,
       &PopCell::hidePopWait,
       picture,
       &PopCell::kindIdleShown},
      {"firecracker",
       'b',
       {},
       kTagOwnEffect,
       EFF_FIRECRACKER,
       &PopCell::doPopWait,
       &PopCell::hidePopWait,
       picture,
       &PopCell::kindIdleShown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Ref<PopCell> cell = place(c.code, 2, 2, c.extras);
    (cell.get()->*c.show)();
    (cell.get()->*c.show)();
    Animations* idle = effectOn(*cell, c.tag);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->effectKind, c.kind);
    EXPECT_EQ(taken(), 1u);
    EXPECT_TRUE(cell.get()->*c.shown);
    // Calling an empty std::function throws, so the changer's null entry has to be tested first.
    if (c.hidden) {
      EXPECT_FALSE(c.hidden(*cell)->isVisible());
    }
    // This bites for the changer alone: its `hidden` is empty, so the picture itself must still be
    // visible. For the other rows the right side is true and the check passes.
    EXPECT_TRUE(cell->picture->isVisible() || c.hidden);
    // Three seconds is longer than the ice and egg idles last, so a timed end of that length would
    // show up here.
    seconds(3);  // they have no end of their own
    EXPECT_EQ(effectOn(*cell, c.tag), idle);
    (cell.get()->*c.hide)();
    (cell.get()->*c.hide)();
    EXPECT_FALSE(idle->inUse);
    EXPECT_EQ(idle->parent(), nullptr);
    EXPECT_FALSE(cell.get()->*c.shown);
    if (c.hidden) {
      EXPECT_TRUE(c.hidden(*cell)->isVisible());
    }
    // The next case places its cell at the same row and column, so this one leaves its parent
    // first.
    cell->removeFromParent();
  }
}

// With no rocket effect free a new node is made, and it must still take the rocket's direction:
// -90 degrees for code 'a'.
TEST_F(CellIdleTest, TheRocketIdlePointsWhereTheRocketPoints) {
  takeAll(EFF_RADIAL);
  size_t before = poolSize();
  engine::Ref<PopCell> rocket = place('a', 1, 1);
  rocket->doRadialWait();
  Animations* idle = effectOn(*rocket, kTagRocketEffect);
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(poolSize(), before + 1);
  EXPECT_EQ(idle->localZOrder(), 111);
  EXPECT_FLOAT_EQ(idle->rotation(), -90);
}

// The effect is hung on the cell by hand, so spiritIdleShown is still false when doSpiritWait
// runs. What stops the second one is the node already under the tag; a second effect is free, and
// the flag must stay false because the cell did not start this one.
TEST_F(CellIdleTest, ASpiritThatAlreadyShowsItsEffectGetsNoSecond) {
  ensureFree(EFF_SPIRIT, 2);
  engine::Ref<PopCell> carrier = place('4', 1, 1, {"spirit"});
  engine::Ref<Animations> flying = pool().getAnAnimations(EFF_SPIRIT);
  carrier->addChild(flying, 100, kTagSpiritEffect);
  carrier->doSpiritWait();
  EXPECT_FALSE(carrier->spiritIdleShown);
  EXPECT_EQ(taken(), 1u);

  // A cell without the cover still gets the idle, hiding nothing.
  engine::Ref<PopCell> bare = place('4', 1, 2);
  bare->doSpiritWait();
  EXPECT_TRUE(bare->spiritIdleShown);
  EXPECT_TRUE(bare->picture->isVisible());
  bare->hideSpiritWait();
  EXPECT_FALSE(bare->spiritIdleShown);
}

}  // namespace
}  // namespace quintaro::testing
