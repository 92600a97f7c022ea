/*
 * Follows a pet's skill from the last charging turn to the shot that spends it. playCharged sets
 * up a board one clearing turn short of a full meter, a shot at slot (1, 5) fills it, and
 * untilTurnEnds stops while the skill ball is still flying, so that flyingBall can find it.
 * Letting the board settle instead brings the ball to the launcher, where the later checks look at
 * it. The meter, the shot count and the ball queue live on the board and are read before and after
 * each step.
 */
#include <gtest/gtest.h>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "engine/render/clipping_node.h"
#include "engine/render/sprite.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/board/line_ball.h"
#include "level/cell/pop_cell.h"
#include "level/hud/props.h"
#include "level/rules/rules_test.h"
#include "level/screen/game_scene.h"

namespace quintaro::testing {
namespace {

class SkillBallTest : public RulesTest {
 protected:
  /// A level whose first shot clears, with a pet that is one clearing turn from its skill.
  void playCharged(int pet) {
    // Clearing turns charge the meter only with a pet unlocked, so this flag has to be set before
    // the shot.
    engine::Store::current().setBool("Pet1UnLock", true);
    for (const char* key : {"frogguide", "rabbitguide", "chickguide", "elfguide"}) {
      engine::Store::current().setBool(key, true);
    }
    CommonTool::getInstance()->selectedPet = pet;
    // The '1' cells at columns 5 and 6 both touch slot (1, 5), so the first ball, also a '1',
    // makes a group of three there.
    playReady({"C00001100000"}, "12");
    // One clearing turn adds 1, which takes the meter from 6 to the full 7.
    board().petEnergy = 6;
  }
  /// Runs until the shot's turn has ended.
  void untilTurnEnds() {
    for (int i = 0; i < 300 && board().shotTurnOpen(); ++i) frames(1);
    ASSERT_FALSE(board().shotTurnOpen());
  }
  /// The skill ball flying in on the game screen, or null.
  static PopCell* flyingBall() {
    for (const auto& child : AnimationPool::getInstance().liveGameScene.lock()->children()) {
      if (auto* cell = dynamic_cast<PopCell*>(child.get()); cell && child->localZOrder() == 200000)
        return cell;
    }
    return nullptr;
  }
};

TEST_F(SkillBallTest, AFullChargeBringsTheSkillBallInPlaceOfTheNextBallAtNoCost) {
  for (auto [pet, code] : {std::pair{0, '!'}, std::pair{1, 'u'}, std::pair{2, 'f'}, std::pair{3, 'j'}}) {
    playCharged(pet);
    BubbleClear& b = board();
    // Read before the shot, so an equal count after the turn means that the shot spent has been
    // returned.
    const int shots = b.stepsLeft;
    shootSlot(1, 5);
    // An ordinary turn end would move this ball up to be the current one; the reference lets the
    // test tell that the very same ball still waits.
    const engine::Ref<PopCell> next = b.nextBall;
    untilTurnEnds();
    EXPECT_EQ(b.petEnergy, 7) << pet;
    EXPECT_EQ(b.stepsLeft, shots) << "the skill shot is given back";
    EXPECT_FALSE(b.canShoot);
    ASSERT_TRUE(flyingBall());
    EXPECT_EQ(flyingBall()->cellType, code);
    EXPECT_EQ(flyingBall()->scaleX(), 2.0f);
    EXPECT_FALSE(b.meterPlusIcon->isVisible()) << "the meter is full";

    // The two waits bracket the arrival: still in flight after 1.9 s, in place by 2.1 s.
    seconds(1.9f);
    EXPECT_FALSE(b.canShoot) << pet << ": no shot while it flies in";
    seconds(0.2f);
    EXPECT_TRUE(b.canShoot);
    EXPECT_FALSE(flyingBall());
    EXPECT_EQ(b.currentBall->cellType, code);
    EXPECT_EQ(b.currentBall->tag(), 200000);
    EXPECT_EQ(b.aimLine->parent(), static_cast<engine::Node*>(b.aimClip.get()));
    EXPECT_EQ(b.nextBall, next) << "the next ball stays in the queue";
    EXPECT_EQ(b.nextBall->cellType, '2');
    settleAndCheck();
  }
}

TEST_F(SkillBallTest, ASkillEarnedByAPropShotEndsThePropModeAndKeepsTheSetAsideBall) {
  for (const PropKind& kind : kProps) kind.guidePending.set(false);
  kProps[kColorProp].count.set(1);
  playCharged(0);
  BubbleClear& b = board();
  const engine::Ref<PopCell> setAside = b.currentBall;
  const engine::Ref<PopCell> next = b.nextBall;
  b.useColor();
  ASSERT_TRUE(b.propArmed[kColorProp]);
  // Holding a reference keeps the prop ball alive after the board drops it, so its parent can
  // still be asked for below.
  const engine::Ref<PopCell> prop = b.currentBall;
  shootSlot(1, 5);
  untilTurnEnds();
  EXPECT_EQ(b.petEnergy, 7);
  EXPECT_FALSE(b.propArmed[kColorProp]);
  EXPECT_EQ(kProps[kColorProp].count.get(), 0) << "a shot prop is not given back";
  EXPECT_FALSE(b.cancelPropButton->isVisible());
  EXPECT_TRUE(b.colorSlot->isVisible());
  EXPECT_FALSE(b.canShoot) << "the skill ball is on its way";

  settleAndCheck();
  EXPECT_EQ(b.currentBall->cellType, '!');
  EXPECT_FALSE(prop->parent()) << "the spent prop ball is gone";
  EXPECT_EQ(b.savedBall, setAside);
  EXPECT_TRUE(setAside->parent()) << "the set-aside ball is kept";
  EXPECT_EQ(b.nextBall, next);
}

TEST_F(SkillBallTest, ShootingTheSkillBallEmptiesTheMeter) {
  playCharged(0);
  shootSlot(1, 5);
  settleAndCheck();
  ASSERT_EQ(board().currentBall->cellType, '!');
  shootSlot(1, 6);
  // Checked before the turn settles, because the shot itself empties the meter, not the end of its
  // turn.
  EXPECT_EQ(board().petEnergy, 0);
  settleAndCheck();
}

}  // namespace
}  // namespace quintaro::testing
