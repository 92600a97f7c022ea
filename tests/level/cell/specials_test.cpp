/*
 * Sets off the cells that act by themselves: changer, rockets, bombs, vine, thunder, basket, house
 * and firecracker. The call changes type, score or visibility at once, and a timer or an armature
 * event finishes the action later, which for rockets, bombs, vine and thunder takes the cell off
 * the board. The test's reference keeps such a cell readable after it has lost its parent. An idle
 * that is already running is reused for the action where the kind has one, so the tests cover
 * starting with it, without it and with it taken away midway.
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

class CellSpecialTest : public CellTest {};

// The type and the plain-colour flag change inside doChange, while the picture and inGroup wait
// for the half second. A match made in between would meet a cell that already has its colour but
// is still changing.
TEST_F(CellSpecialTest, TheChangerTakesAColourOnceInHalfASecond) {
  ensureFree(EFF_COLOR_CHANGE, 1);
  engine::Ref<PopCell> changer = place('c', 1, 1);
  changer->isBusy = false;
  changer->doChange('4');
  Animations* swirl = effectOn(*changer, kTagOwnEffect);
  ASSERT_NE(swirl, nullptr);
  EXPECT_EQ(swirl->localZOrder(), 10);
  // The animation number is the colour's digit: '4' plays animation 4, and '6' plays 6 in the next
  // test.
  EXPECT_EQ(swirl->armature->currentIndex(), 4);
  EXPECT_EQ(changer->cellType, '4');
  EXPECT_TRUE(changer->isPlainColor && changer->changing);
  changer->doChange('2');  // a second change within the half second does nothing
  seconds(0.55f);
  EXPECT_EQ(changer->cellType, '4');
  EXPECT_EQ(changer->picture->spriteFrame(), engine::SpriteFrameCache::instance().frame("PopColor4.png"));
  EXPECT_TRUE(changer->inGroup);
  EXPECT_FALSE(changer->isBusy || changer->changing || changer->kindIdleShown);
  EXPECT_FALSE(swirl->inUse);
}

// 'Z' must be turned down before `changing` is set; otherwise the flag would block the '6' that
// follows. The idle's node stays in place both times, and the accepted colour plays on it.
TEST_F(CellSpecialTest, TheChangerTakesOverItsIdleAndIgnoresWhatIsNoColour) {
  ensureFree(EFF_COLOR_CHANGE, 1);
  engine::Ref<PopCell> changer = place('c', 1, 1);
  changer->doPopWait();
  Animations* idle = effectOn(*changer, kTagOwnEffect);
  ASSERT_NE(idle, nullptr);
  EXPECT_TRUE(changer->picture->isVisible());  // the swirl plays over the picture
  changer->doChange('Z');
  EXPECT_EQ(effectOn(*changer, kTagOwnEffect), idle);
  EXPECT_EQ(changer->cellType, 'c');
  EXPECT_FALSE(changer->changing);
  changer->doChange('6');  // and it can still take a colour
  EXPECT_EQ(changer->cellType, '6');
  EXPECT_EQ(idle->armature->currentIndex(), 6);
}

TEST_F(CellSpecialTest, ABusyChangerIsLeftAlone) {
  engine::Ref<PopCell> changer = place('c', 1, 1);
  changer->isBusy = true;
  changer->doChange('3');
  EXPECT_EQ(changer->cellType, 'c');
  EXPECT_EQ(effectOn(*changer, kTagOwnEffect), nullptr);
}

// The full cycle is 8, 7, a, 9 and back to 8. After the first turn the rocket is a '7', so four
// more turns collect "a987" and end at the same 90 degrees.
TEST_F(CellSpecialTest, RocketsTurnSevenAThenNineThenEight) {
  ensureFree(EFF_RADIAL, 1);
  engine::Ref<PopCell> rocket = place('8', 1, 1);
  rocket->radialTurn();
  EXPECT_EQ(rocket->cellType, '7');
  EXPECT_FLOAT_EQ(rocket->picture->rotation(), 90);
  std::string seen;
  for (int i = 0; i < 4; ++i) {
    rocket->radialTurn();
    seen += rocket->cellType;
  }
  EXPECT_EQ(seen, "a987");
  EXPECT_FLOAT_EQ(rocket->picture->rotation(), 90);

  // With its idle on, the idle spins and then points the new way.
  rocket->doRadialWait();
  Animations* idle = effectOn(*rocket, kTagRocketEffect);
  ASSERT_NE(idle, nullptr);
  EXPECT_FLOAT_EQ(idle->rotation(), 90);
  // This turn goes from '7' to 'a'. The idle plays the spin, animation 2, and within half a second
  // takes the new angle and returns to animation 0.
  rocket->radialTurn();
  EXPECT_EQ(idle->armature->currentIndex(), 2);
  seconds(0.5f);
  EXPECT_FLOAT_EQ(idle->rotation(), -90);
  EXPECT_EQ(idle->armature->currentIndex(), 0);

  engine::Ref<PopCell> plain = place('3', 2, 2);
  plain->radialTurn();
  EXPECT_EQ(plain->cellType, '3');
}

TEST_F(CellSpecialTest, ARocketFiresOnItsEventOrAtOnceWithoutItsIdle) {
  ensureFree(EFF_RADIAL, 1);
  engine::Ref<PopCell> bare = place('9', 1, 1);
  bare->isBusy = true;
  bare->radialAction();
  EXPECT_EQ(bare->parent(), nullptr);

  engine::Ref<PopCell> rocket = place('7', 1, 2);
  rocket->doRadialWait();
  rocket->isBusy = true;
  rocket->radialAction();
  Animations* fire = effectOn(*rocket, kTagRocketEffect);
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->armature->currentIndex(), 1);
  seconds(0.4f);
  EXPECT_NE(rocket->parent(), nullptr);
  seconds(0.15f);
  EXPECT_EQ(rocket->parent(), nullptr);
  EXPECT_FALSE(fire->inUse);
  EXPECT_EQ(board().score, 20);
}

// hideRadialWait takes away the very node whose event would clear the rocket. It must still go
// within 0.65 s, or it would stay in its slot for good.
TEST_F(CellSpecialTest, ARocketWhoseIdleWasTakenAwayStillFires) {
  ensureFree(EFF_RADIAL, 1);
  engine::Ref<PopCell> rocket = place('7', 1, 2);
  rocket->doRadialWait();
  rocket->radialAction();
  rocket->hideRadialWait();  // scrolled out of view as it fires
  seconds(0.65f);
  EXPECT_EQ(rocket->parent(), nullptr);
}

// The second doBomb must not score again, so the total stays at 10.
TEST_F(CellSpecialTest, TheBombGoesOffOnceAndGivesItsBlastBack) {
  takeAll(EFF_BOMB);
  size_t before = poolSize();
  engine::Ref<PopCell> bomb = place('K', 1, 1);
  bomb->doBomb();
  bomb->doBomb();
  EXPECT_EQ(board().score, 10);
  EXPECT_FALSE(bomb->picture->isVisible());
  // None was free: one is made, held and added to the pool.
  ASSERT_EQ(poolSize(), before + 1);
  Animations* blast = effectOn(*bomb, kTagOwnEffect);
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast, pool().effectPool().back().get());
  EXPECT_EQ(blast->localZOrder(), 111);
  EXPECT_TRUE(bomb->holdsEffect);
  // The new node is appended, so its index equals the old pool size: with 40 effects before, it is
  // number 40.
  EXPECT_EQ(bomb->effectIndex, static_cast<int>(before));
  seconds(1.05f);
  EXPECT_EQ(bomb->parent(), nullptr);
  EXPECT_FALSE(blast->inUse);
}

// Two calls score 10 apiece, unlike the plain bomb. This kind also makes no node when the pool is
// empty, yet the cell still goes half a second later.
TEST_F(CellSpecialTest, TheSuperBombHasNoGuardAndShowsNoBlastWhenNoneIsFree) {
  takeAll(EFF_SUPER_BOMB);
  size_t before = poolSize();
  engine::Ref<PopCell> bomb = place('!', 1, 1);
  bomb->doSuperBomb();
  bomb->doSuperBomb();
  EXPECT_EQ(board().score, 20);
  EXPECT_FALSE(bomb->bombHalo->isVisible());
  EXPECT_EQ(effectOn(*bomb, kTagOwnEffect), nullptr);
  EXPECT_EQ(poolSize(), before);
  seconds(0.55f);
  EXPECT_EQ(bomb->parent(), nullptr);
}

TEST_F(CellSpecialTest, VineAndThunderStrikeAlongTheRowAndLetTheBatGoFirst) {
  ensureFree(EFF_BAT, 2);
  float width = engine::Director::instance().visibleSize().width;
  engine::Ref<PopCell> vine = place('T', 1, 1, {"bat"});
  vine->doVine();
  EXPECT_FALSE(vine->hasBat);
  EXPECT_NE(effectOn(*vine, kTagBatEffect), nullptr);
  EXPECT_TRUE(vine->effectArmature->isVisible() && vine->mirrorArmature->isVisible());
  // The two armatures are mirror images: the negative scale flips the second to the other side.
  EXPECT_FLOAT_EQ(vine->effectArmature->scaleX(), 0.5f);
  EXPECT_FLOAT_EQ(vine->mirrorArmature->scaleX(), -0.5f);
  EXPECT_TRUE(vine->scorePopup->isVisible());

  engine::Ref<PopCell> thunder = place('u', 1, 3);
  thunder->doTunder();
  // The thunder is stretched to the screen: a width of 600 gives 2 and -2.
  EXPECT_FLOAT_EQ(thunder->effectArmature->scaleX(), width / 300);
  EXPECT_FLOAT_EQ(thunder->mirrorArmature->scaleX(), -width / 300);
  EXPECT_EQ(thunder->effectArmature->currentIndex(), 1);
  EXPECT_EQ(board().score, 20);
  // The checks at 0.95 s and 1.05 s enclose the one-second end that the vine and the thunder
  // share.
  seconds(0.95f);
  EXPECT_NE(vine->parent(), nullptr);
  seconds(0.1f);
  EXPECT_EQ(vine->parent(), nullptr);
  EXPECT_EQ(thunder->parent(), nullptr);
  EXPECT_EQ(taken(), 0u);
}

TEST_F(CellSpecialTest, BasketHouseAndFirecrackerActWithTheirIdleEffect) {
  ensureFree(EFF_PINECONE, 1);
  ensureFree(EFF_SPIRIT_HOUSE, 1);
  ensureFree(EFF_FIRECRACKER, 1);
  engine::Ref<PopCell> basket = place('P', 1, 1);
  basket->doPopWait();
  EXPECT_FALSE(basket->picture->isVisible());  // the idle stands in for the picture
  Animations* idle = effectOn(*basket, kTagOwnEffect);
  // The throw plays on the idle's own node with the colour's digit as animation number, and the
  // picture the idle had hidden comes back.
  basket->doPineconeByAction(true, '3');
  EXPECT_EQ(effectOn(*basket, kTagOwnEffect), idle);
  EXPECT_EQ(idle->armature->currentIndex(), 3);
  EXPECT_TRUE(basket->picture->isVisible());
  basket->doPineconeByAction(false, 'Z');  // a colour with no throw plays nothing new
  EXPECT_EQ(idle->armature->currentIndex(), 3);

  // The house has no idle yet, so the action fetches the effect itself and sets the shown flag,
  // which lets clearBubble give it back later.
  engine::Ref<PopCell> house = place('w', 1, 2);
  house->doSpiritHouse();
  ASSERT_NE(effectOn(*house, kTagOwnEffect), nullptr);
  EXPECT_TRUE(house->kindIdleShown);
  EXPECT_EQ(effectOn(*house, kTagOwnEffect)->armature->currentIndex(), 1);

  engine::Ref<PopCell> cracker = place('b', 1, 3);
  cracker->doBaoZhu();
  EXPECT_EQ(effectOn(*cracker, kTagOwnEffect)->effectKind, EFF_FIRECRACKER);
  // Each stays until it is cleared, which gives its effect back.
  for (PopCell* cell : {basket.get(), house.get(), cracker.get()}) cell->clearBubble();
  EXPECT_EQ(taken(), 0u);
}

}  // namespace
}  // namespace quintaro::testing
