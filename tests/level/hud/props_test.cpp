/*
 * Plays the props of a running level through taps and checks that the loaded ball, the stored
 * count, the label beside it and the rest of the HUD agree after each step. playWith writes the
 * stored counts before the level is played and waits until the player can aim; a test then taps,
 * shoots or posts a notification and reads the board's fields. expectPropMode is the shared check
 * of what the HUD swaps while a prop is loaded. The last test plays its own level, because it
 * needs one prop still locked.
 */
#include "level/hud/props.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/services/animation_pool.h"
#include "core/services/stored_key.h"
#include "core/shop/gifts/gifts_layer.h"
#include "core/ui/layout_child.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "level/board/board_fixture.h"
#include "level/popups/shop/buy_prop_layer.h"
#include "level/screen/game_scene.h"

namespace quintaro::testing {
namespace {

// The tests set and read the counts in the store itself, apart from the labels, so a label that
// lags behind its count shows up as a failure.
const StoredInt kBombs{"PROP_BOMB", 0};
const StoredInt kColours{"PROP_COLOR", 0};

class PropsTest : public BoardTest {
 protected:
  /// A level with every prop's tutorial seen and `bombs` bombs in store.
  void playWith(int bombs, int levelNumber = 20) {
    // Has to come before play: a prop whose guide is pending shows its lock in place of its
    // button, as the last test here checks, and the taps would then have no visible button to hit.
    for (const PropKind& kind : kProps) kind.guidePending.set(false);
    kBombs.set(bombs);
    LevelSpec plan;
    // The row is all '1' and the scripted balls are all '2', so an ordinary ball finds no match on
    // this board.
    plan.rows = {"111111111111"};
    plan.scriptedBalls = "2222222222";
    plan.gameType = 2;
    plan.level = levelNumber;
    play(plan);
    ASSERT_TRUE(untilReady());
  }
  /// The HUD shows the prop mode: the cancel button in place of the bar, the steps and the box.
  void expectPropMode(bool on) {
    BubbleClear& b = board();
    // What appears with the mode is compared by EQ and what gives way to it by NE: with `on` true
    // the cancel button must be visible and each slot hidden, with `on` false the reverse.
    EXPECT_EQ(b.cancelPropButton->isVisible(), on);
    for (auto* part : {b.colorSlot.get(), b.bombSlot.get(), b.vineSlot.get()})
      EXPECT_NE(part->isVisible(), on);
    EXPECT_NE(b.stepsButton->isVisible(), on);
    EXPECT_NE(b.nextBallBox->isVisible(), on);
    EXPECT_NE(b.nextBall->isVisible(), on);
  }
};

TEST_F(PropsTest, ABombLoadedAndCancelledByTouchesCostsNothingAndTheBallComesBack) {
  playWith(2);
  BubbleClear& b = board();
  EXPECT_EQ(b.bombCountLabel->string(), "2");
  // Held by Ref so that the checks after the cancel compare identity: this very ball must come
  // back, not a new one of the same code.
  engine::Ref<PopCell> ball = b.currentBall;

  tapNode(*b.bombButton);
  // Index 1 is the bomb and index 0 the colour ball, which useColor arms in a later test.
  ASSERT_TRUE(b.propArmed[1]);
  engine::Ref<PopCell> bomb = b.currentBall;
  EXPECT_EQ(bomb->cellType, '!');
  EXPECT_EQ(bomb->tag(), 200000);
  EXPECT_EQ(bomb->position(), (engine::Vec2{400, 270}));
  // The ordinary ball is set aside and hidden, not dropped, which is what lets a cancel restore
  // it.
  EXPECT_EQ(b.savedBall, ball);
  EXPECT_FALSE(ball->isVisible());
  EXPECT_EQ(b.aimLine->ballCode, '!');
  // The prop is paid for when it is loaded, not when it is shot: 2 becomes 1 here, and the cancel
  // below brings it back to 2.
  EXPECT_EQ(kBombs.get(), 1);
  EXPECT_EQ(b.bombCountLabel->string(), "1");
  expectPropMode(true);
  EXPECT_EQ(b.playRecord.shotsFired, 0) << "the tap on the button aimed nothing";

  tapNode(*b.cancelPropButton);
  EXPECT_FALSE(b.propArmed[1]);
  EXPECT_EQ(kBombs.get(), 2);
  EXPECT_EQ(b.bombCountLabel->string(), "2");
  EXPECT_EQ(b.currentBall, ball);
  EXPECT_TRUE(ball->isVisible());
  // The test's own Ref keeps the bomb alive, so its missing parent can still be read once the
  // board has let go of it.
  EXPECT_EQ(bomb->parent(), nullptr);
  EXPECT_EQ(b.aimLine->ballCode, ball->cellType);
  expectPropMode(false);
  settleAndCheck();
}

TEST_F(PropsTest, AShotPropCostsNoShotAndTheSetAsideBallReturnsToTheShooter) {
  playWith(1);
  BubbleClear& b = board();
  engine::Ref<PopCell> ball = b.currentBall;
  engine::Ref<PopCell> next = b.nextBall;
  // Read before the tap, so the later comparison covers both the loading and the shot.
  int steps = b.stepsLeft;
  tapNode(*b.bombButton);
  EXPECT_EQ(b.bombCountLabel->string(), "+") << "none left";
  shootAt(aimPoint(0));
  settleAndCheck();
  EXPECT_EQ(b.stepsLeft, steps);
  EXPECT_EQ(b.currentBall, ball);
  EXPECT_TRUE(ball->isVisible());
  // The queue has not moved on: an ordinary shot would have brought the next ball to the shooter.
  EXPECT_EQ(b.nextBall, next);
  EXPECT_EQ(kBombs.get(), 0) << "nothing is given back for a shot prop";
  EXPECT_EQ(b.bombCountLabel->string(), "+");
  expectPropMode(false);
  EXPECT_EQ(b.aimLine->ballCode, ball->cellType);
}

TEST_F(PropsTest, OnItsTutorialLevelThePropIsFreeAndCountsUnderTheInfinitySign) {
  // Nothing is in store, which on level 20 would bring up a pack offer; on level 12 the bomb loads
  // all the same, and the count stays 0 through both the load and the cancel.
  playWith(0, 12);
  BubbleClear& b = board();
  EXPECT_FALSE(b.bombCountLabel->isVisible());
  bool infinity = false;
  // The sign is recognised by its place: a sprite among the button's children at the exact
  // position of the hidden count label.
  for (const auto& child : b.bombButton->children()) {
    auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
    infinity = infinity || (sprite && sprite->position() == b.bombCountLabel->position());
  }
  EXPECT_TRUE(infinity);
  tapNode(*b.bombButton);
  ASSERT_TRUE(b.propArmed[1]);
  EXPECT_EQ(kBombs.get(), 0);
  tapNode(*b.cancelPropButton);
  EXPECT_EQ(kBombs.get(), 0) << "cancelling gives nothing back";
  EXPECT_FALSE(b.propArmed[1]);
}

TEST_F(PropsTest, AnEmptyPropOffersTheTwoPacksInTurnWithItsOwnPurchaseHiddenUnderThem) {
  playWith(0);
  BubbleClear& b = board();
  EXPECT_EQ(b.bombCountLabel->string(), "+");
  engine::Ref<PopCell> ball = b.currentBall;
  engine::Ref<GameScene> screen = AnimationPool::getInstance().liveGameScene.lock();
  for (GIFT_TYPE pack : {GIFT_LEVEL_PASS, GIFT_LUXURY}) {
    // The stored counter goes up by one with each tap on the empty prop, so 1 goes with the level
    // pass and 2 with the luxury pack.
    const int tapNumber = pack == GIFT_LEVEL_PASS ? 1 : 2;
    tapNode(*b.bombButton);
    EXPECT_EQ(kGiftTimes.get(), tapNumber);
    GiftsLayer* offer = nullptr;
    for (const auto& child : screen->children()) {
      if (auto* gifts = dynamic_cast<GiftsLayer*>(child.get())) offer = gifts;
    }
    ASSERT_NE(offer, nullptr) << tapNumber;
    EXPECT_EQ(offer->giftType, pack) << "the level's offers alternate between two packs";
    EXPECT_EQ(offer->gameLevel, 20);
    EXPECT_EQ(offer->localZOrder(), GiftsLayer::kLevelZ);
    auto* purchase = dynamic_cast<BuyPropLayer*>(screen->childByTag(BuyPropLayer::kHiddenTag).get());
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(purchase->kind, BUY_PROP_BOMB);
    EXPECT_EQ(purchase->localZOrder(), BuyPropLayer::kZ);
    EXPECT_FALSE(purchase->isVisible());

    // Closing the pack shows the bomb's purchase, which is closed in turn.
    seconds(1);
    tapNode(*layoutChild<engine::ui::Button>(offer->layout(), "guanbi", offer->child("Panel_1").get()));
    frames(2);
    EXPECT_TRUE(purchase->isVisible());
    seconds(0.6f);
    tapNode(*purchase->closeButton);
    seconds(0.6f);
    // The second round looks its purchase up by the same tag, so the first one must be gone by
    // then.
    EXPECT_EQ(screen->childByTag(BuyPropLayer::kHiddenTag), nullptr);
  }
  EXPECT_FALSE(b.propArmed[1]);
  EXPECT_EQ(b.currentBall, ball);
  expectPropMode(false);
}

TEST_F(PropsTest, TapsWaitForTheTurnAndTheGoalAndTheCancelForTheTurn) {
  playWith(3);
  BubbleClear& b = board();
  struct Case {
    bool canShoot, turnRunning;
  };
  // Each case breaks one condition and keeps the other: first shooting is barred with no turn
  // running, then a turn runs although shooting is allowed. Either alone must refuse the tap and
  // leave the 3 bombs untouched.
  for (Case c : {Case{false, false}, Case{true, true}}) {
    b.canShoot = c.canShoot;
    b.turnRunning = c.turnRunning;
    tapNode(*b.bombButton);
    EXPECT_FALSE(b.propArmed[1]) << c.canShoot << c.turnRunning;
    EXPECT_EQ(kBombs.get(), 3);
  }
  b.canShoot = true;
  b.turnRunning = false;
  tapNode(*b.bombButton);
  ASSERT_TRUE(b.propArmed[1]);
  b.turnRunning = true;
  tapNode(*b.cancelPropButton);
  EXPECT_TRUE(b.propArmed[1]) << "no cancel while a shot is resolved";
  b.turnRunning = false;
  // The turn flag is cleared first, so the won level is the only reason left for the refusal.
  b.levelWon = true;
  tapNode(*b.cancelPropButton);
  EXPECT_TRUE(b.propArmed[1]) << "nor once the level is won";
}

TEST_F(PropsTest, GrantsElsewhereShowInTheLabelAndAPurchaseLoadsTheBall) {
  playWith(0);
  BubbleClear& b = board();
  kColours.set(0);
  // Written straight to the store, so the label can learn of the 4 only through the notification
  // posted next.
  kBombs.set(4);
  engine::NotificationCenter::instance().post("_bomb_reward");
  EXPECT_EQ(b.bombCountLabel->string(), "4");
  engine::NotificationCenter::instance().post("_color_reward");
  EXPECT_EQ(b.colorCountLabel->string(), "0") << "the observer shows the count as it stands";

  kColours.set(1);
  // Called directly, without a tap: the 1 colour ball in store is spent on loading and the label
  // turns to "+", where the observer above wrote the same 0 as a digit.
  b.useColor();
  EXPECT_TRUE(b.propArmed[0]);
  EXPECT_EQ(b.currentBall->cellType, 'Z');
  EXPECT_EQ(kColours.get(), 0);
  EXPECT_EQ(b.colorCountLabel->string(), "+");
  expectPropMode(true);
}

TEST_F(PropsTest, LockedPropsShowTheirLockInsteadOfTheButton) {
  kProps[kColorProp].guidePending.set(false);
  // Only the bomb stays pending. The vine is on the same level with its flag cleared and shows its
  // button, so the lock follows the flag of each prop.
  kProps[kBombProp].guidePending.set(true);
  kProps[kVineProp].guidePending.set(false);
  LevelSpec plan;
  plan.rows = {"111111111111"};
  plan.level = 8;
  plan.gameType = 2;
  play(plan);
  BubbleClear& b = board();
  EXPECT_TRUE(b.bottomBar->isVisible());
  EXPECT_FALSE(b.bombButton->isVisible());
  EXPECT_FALSE(b.bombGlow->isVisible());
  EXPECT_TRUE(b.bombLockButton->isVisible());
  EXPECT_TRUE(b.vineButton->isVisible());
  EXPECT_FALSE(b.vineLockButton->isVisible());

  ASSERT_TRUE(untilReady());
  // Counts the slot's children that contain the tip's node, so a second tip stacked on the first
  // would give 2.
  auto tips = [&] {
    return std::ranges::count_if(b.bombSlot->children(), [](const auto& child) {
      return static_cast<bool>(child->findByName("caiqiu_193"));
    });
  };
  tapNode(*b.bombLockButton);
  seconds(0.5f);
  tapNode(*b.bombLockButton);
  EXPECT_EQ(tips(), 1) << "one tip at a time";
  ASSERT_TRUE(b.lockTip);
  EXPECT_EQ(b.lockTip->opacity(), 255);
  seconds(1.3f);
  EXPECT_EQ(tips(), 0);
  // The board's handle must empty along with the node, not just the tip leave the slot.
  EXPECT_FALSE(b.lockTip);
}

}  // namespace
}  // namespace quintaro::testing
