/*
 * Tests the meter that charges a pet's skill: what each stage shows, the spotlight that introduces
 * it, the badge for free charges and the skill ball that a bought charge brings. Stages are set
 * directly with setTemperture() and purchases are made by posting Buy_Skill, so no charge has to
 * be earned in play. What is remembered between levels lies in the store under keys for each pet.
 * Tests that are not about the spotlight call seeSpotlights() before playing, because an open
 * spotlight holds back touches.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/stored_key.h"
#include "engine/animation/armature.h"
#include "engine/animation/skeleton.h"
#include "engine/input/dispatcher.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/notifications.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"
#include "level/hud/props.h"
#include "level/popups/shop/buy_jineng_layer.h"
#include "level/screen/game_scene.h"
#include "level/support/level_test.h"

namespace quintaro::testing {
namespace {

// These numbers go into selectedPet and also end the pet's first_guide_jineng_ key in the store.
constexpr int kFrog = 0;
constexpr int kElf = 3;

/// A frame's name, or the file of a picture of its own.
std::string pictureOf(const engine::Sprite& sprite) {
  // A picture loaded from its own file has a frame without a name, so its texture's path stands
  // in, as with "share/x6.png".
  const engine::Ref<engine::SpriteFrame>& frame = sprite.spriteFrame();
  return frame->name.empty() ? frame->texture->path() : frame->name;
}

class PetMeterTest : public LevelTest {
 protected:
  void playWith(int pet) {
    // The pet has to be chosen before play(), as the level sets up its meter for that pet.
    CommonTool::getInstance()->selectedPet = pet;
    LevelSpec plan;
    plan.rows = {"C00001100000"};
    plan.scriptedBalls = "2";
    play(plan);
    ASSERT_TRUE(untilReady());
  }
  // Writes the same flags that the board stores when it shows a spotlight, so to the level every
  // pet's has been seen.
  static void seeSpotlights() {
    for (const char* key : {"frogguide", "rabbitguide", "chickguide", "elfguide"}) {
      engine::Store::current().setBool(key, true);
    }
  }
  int named(const std::string& name) const {
    int n = 0;
    for (const auto& child : board().hudRoot->children()) n += child->name() == name ? 1 : 0;
    return n;
  }
  // Null when nothing plays on track 0, so check it before reading the name where that can happen.
  const std::string* meterAnimation() const { return board().petMeter->currentAnimation(0); }
  static void tap(engine::Vec2 at) {
    engine::input::Dispatcher::instance().touchDown(at);
    engine::input::Dispatcher::instance().touchUp(at);
  }
};

TEST_F(PetMeterTest, EachStageShowsItsPartOfTheMeterAndItsPicture) {
  seeSpotlights();
  playWith(kFrog);
  BubbleClear& b = board();
  EXPECT_FALSE(b.petMeter->isVisible());
  EXPECT_EQ(b.petMeter->scaleX(), 1.5f);
  struct Stage {
    int stage;
    bool meter;
    bool plus;
    std::string picture;  // empty: none
    std::string animation;
  };
  // Holding a reference keeps the former picture alive after the board drops it, so that its
  // missing parent can still be checked.
  engine::Ref<engine::Sprite> lastTip;
  // The stages climb from 2 to 7, then fall, with 2 reached once more from 1. The animation's
  // number is one less than the stage: stage 3 plays "chongwu2". The plus sign is hidden at 7 and
  // at 1 but shown at 0, so it does not simply follow the meter.
  for (const Stage& s :
       {Stage{2, true, true, "", "chongwu1"}, Stage{3, true, true, "TempX3.png", "chongwu2"},
        Stage{4, true, true, "TempX4.png", "chongwu3"}, Stage{5, true, true, "TempX5.png", "chongwu4"},
        Stage{6, true, true, "share/x6.png", "chongwu5"}, Stage{7, true, false, "share/x7.png", "chongwu6"},
        Stage{1, false, false, "", ""}, Stage{2, true, true, "", "chongwu1"},
        Stage{0, false, true, "", ""}}) {
    b.setTemperture(s.stage);
    EXPECT_EQ(b.petMeter->isVisible(), s.meter) << s.stage;
    EXPECT_EQ(b.meterPlusIcon->isVisible(), s.plus) << s.stage;
    if (s.picture.empty()) {
      EXPECT_FALSE(b.meterTip) << s.stage;
    } else {
      ASSERT_TRUE(b.meterTip) << s.stage;
      EXPECT_EQ(pictureOf(*b.meterTip), s.picture);
      EXPECT_EQ(b.meterTip->parent(), b.hudRoot.get());
      // The picture is larger for a moment when it appears; its resting scale can be read after
      // that.
      seconds(0.2f);
      EXPECT_FLOAT_EQ(b.meterTip->scaleX(), 1.5f) << "it pops and rests at 1.5";
    }
    // Skipped when there was no picture before. The comparison has to come before lastTip is
    // overwritten below.
    if (lastTip && lastTip != b.meterTip) {
      EXPECT_FALSE(lastTip->parent()) << "the stage before goes: " << s.stage;
    }
    lastTip = b.meterTip;
    // Stages that hide the meter name no animation, and none is checked for them.
    if (!s.animation.empty()) {
      ASSERT_TRUE(meterAnimation());
      EXPECT_EQ(*meterAnimation(), s.animation);
    }
  }
  // Out of range: nothing changes.
  b.setTemperture(5);
  // Stages run from 0 to 7, so 8 and -1 lie just outside. Stage 5, set before them, has to stay as
  // it is.
  b.setTemperture(8);
  b.setTemperture(-1);
  EXPECT_EQ(pictureOf(*b.meterTip), "TempX5.png");
  EXPECT_TRUE(b.petMeter->isVisible());

  // The full meter glows on once its last stage has risen.
  b.setTemperture(7);
  seconds(1);
  EXPECT_EQ(*meterAnimation(), "chongwu6_2");
}

TEST_F(PetMeterTest, TheElfsMeterHasItsOwnStagesAndItsFullLoopAtOnce) {
  seeSpotlights();
  playWith(kElf);
  BubbleClear& b = board();
  EXPECT_EQ(b.petMeter->scaleX(), 1.0f);
  b.setTemperture(4);
  EXPECT_EQ(*meterAnimation(), "jingling3");
  b.setTemperture(7);
  // Read without running a frame: the elf's full meter goes straight to its loop, while the frog's
  // plays "chongwu6" first.
  EXPECT_EQ(*meterAnimation(), "jingling6_2");
}

TEST_F(PetMeterTest, TheSpotlightPointsAtTheMeterOncePerPetAndOnlyItsHoleTakesATouch) {
  // The spotlights are left unseen here, because this test needs the first one to open.
  playWith(kFrog);
  BubbleClear& b = board();
  const int shots = b.stepsLeft;
  b.setTemperture(2);
  EXPECT_EQ(named("grade_clip"), 1);
  EXPECT_EQ(named("grade_cicle"), 1);
  // The flag is stored while the spotlight is still open, so leaving the level before closing it
  // also counts as seen.
  EXPECT_TRUE(engine::Store::current().getBool("frogguide", false));
  seconds(1);

  // Outside the hole nothing is reached: no aim, no shot.
  EXPECT_EQ(shootAngle(0), (board::Slot{-1, -1}));
  tap({400, 900});
  EXPECT_EQ(b.stepsLeft, shots);
  EXPECT_EQ(named("grade_clip"), 1);

  // The hole's circle closes it and offers a charge, which is closed here.
  tap({75, 335});
  EXPECT_EQ(named("grade_clip"), 0);
  EXPECT_EQ(named("grade_cicle"), 0);
  BuyJiNengLayer* charge = nullptr;
  // The popup is found by its type among the scene's children.
  for (const auto& child : AnimationPool::getInstance().liveGameScene.lock()->children()) {
    if (auto* popup = dynamic_cast<BuyJiNengLayer*>(child.get())) charge = popup;
  }
  ASSERT_NE(charge, nullptr);
  // The popup gets time to open before its button is located and tapped, and time to go before the
  // next shot, which needs the board free again.
  seconds(0.6f);
  engine::ui::Button& close = *charge->closeButton;
  tap(close.toWorld({close.contentSize().width / 2, close.contentSize().height / 2}));
  seconds(0.6f);
  EXPECT_NE(shootAngle(0), (board::Slot{-1, -1}));

  // Never again for the frog, whatever the level.
  settleAndCheck();
  // Going through 0 makes the board enter stage 2 anew, the moment at which the spotlight would
  // open.
  b.setTemperture(0);
  b.setTemperture(2);
  EXPECT_EQ(named("grade_clip"), 0);
  playWith(kFrog);
  board().setTemperture(2);
  EXPECT_EQ(named("grade_clip"), 0);
  // The rabbit has its own first time.
  playWith(1);
  board().setTemperture(2);
  EXPECT_EQ(named("grade_clip"), 1);
  EXPECT_TRUE(engine::Store::current().getBool("rabbitguide", false));
}

TEST_F(PetMeterTest, TheFreeBadgeShowsWhileThePetHasFreeCharges) {
  struct Case {
    int pet;
    int own;    // the pet's free charges; -1: never stored
    int other;  // the other pet's (the elf's for the frog, the frog's for the elf)
    bool shown;
  };
  // A count that was never stored shows the badge just as a positive one does; a stored 0 hides
  // it. In the third and fourth cases the other pet has three charges left, which must not light
  // this pet's badge.
  for (Case c : {Case{kFrog, -1, 0, true}, Case{kFrog, 1, 0, true}, Case{kFrog, 0, 3, false},
                 Case{kElf, 0, 3, false}, Case{kElf, 2, 0, true}}) {
    const int other = c.pet == kFrog ? kElf : kFrog;
    engine::Store::current().setInt("first_guide_jineng_" + std::to_string(other), c.other);
    // Erasing gives the state before the first use, which differs from a stored 0. The store is
    // prepared before playWith(), since the badge is checked right after the start.
    engine::Store::current().erase("first_guide_jineng_" + std::to_string(c.pet));
    if (c.own >= 0) engine::Store::current().setInt("first_guide_jineng_" + std::to_string(c.pet), c.own);
    playWith(c.pet);
    EXPECT_EQ(board().freeBadge->isVisible(), c.shown) << c.pet << " with " << c.own;
    EXPECT_EQ(board().freeBadge->parent(), board().meterPlusIcon.get());
  }

  // The popup gives a free charge (storing one fewer), then posts it: the badge goes with the last.
  seeSpotlights();
  engine::Store::current().setInt("first_guide_jineng_3", 1);
  playWith(kElf);
  // The badge is worked out again on each post from what is stored at that time. One charge is
  // left here, so it stays.
  engine::NotificationCenter::instance().post("Buy_Skill", "3");
  EXPECT_TRUE(board().freeBadge->isVisible());
  // Lets the first charge finish before the second is posted.
  settleAndCheck();
  engine::Store::current().setInt("first_guide_jineng_3", 0);
  engine::NotificationCenter::instance().post("Buy_Skill", "3");
  EXPECT_FALSE(board().freeBadge->isVisible());
  settleAndCheck();
}

TEST_F(PetMeterTest, ABoughtChargeReplacesTheBallInTheLauncherWithThePetsSkillBall) {
  for (auto [pet, code] : {std::pair{kFrog, '!'}, std::pair{kElf, 'j'}}) {
    seeSpotlights();
    playWith(pet);
    BubbleClear& b = board();
    // The reference keeps the ball alive after it leaves the board, so its parent can be checked
    // at the end.
    const engine::Ref<PopCell> replaced = b.currentBall;
    const engine::Ref<PopCell> next = b.nextBall;
    const int shots = b.stepsLeft;
    // The sender's number is not read: the skill is the level's pet's.
    engine::NotificationCenter::instance().post("Buy_Skill", "1");
    // The charge fills the meter at once, within the post; just the ball takes time to arrive.
    EXPECT_EQ(b.petEnergy, 7);
    EXPECT_FALSE(b.meterPlusIcon->isVisible());
    EXPECT_FALSE(b.canShoot);
    EXPECT_TRUE(b.skillArmature->isPlaying());
    // The exchange falls between 1.9 and 2.2 seconds after the post. Until then the old ball stays
    // in the launcher and shooting is barred.
    seconds(1.9f);
    EXPECT_FALSE(b.canShoot) << "the ball is still flying in";
    EXPECT_EQ(b.currentBall, replaced);
    seconds(0.3f);
    EXPECT_TRUE(b.canShoot);
    ASSERT_NE(b.currentBall, replaced);
    EXPECT_EQ(b.currentBall->cellType, code);
    EXPECT_EQ(b.currentBall->tag(), 200000);
    EXPECT_EQ(b.currentBall->parent(), &b);
    EXPECT_FALSE(replaced->parent()) << "the replaced ball is lost";
    // The skill ball takes the shooter's place without moving up the queue, and loading it costs
    // no shot.
    EXPECT_EQ(b.nextBall, next);
    EXPECT_EQ(b.stepsLeft, shots);
    settleAndCheck();
  }
}

TEST_F(PetMeterTest, AChargeBoughtWithAPropBallLoadedPutsThePropBackFirst) {
  seeSpotlights();
  // With the tutorials marked as done, the bomb can be loaded directly.
  for (const PropKind& kind : kProps) kind.guidePending.set(false);
  kProps[kBombProp].count.set(1);
  playWith(kFrog);
  BubbleClear& b = board();
  // The ball that the bomb pushes out of the launcher, and that comes back when the bomb is
  // withdrawn.
  const engine::Ref<PopCell> setAside = b.currentBall;
  b.bombColor();
  ASSERT_TRUE(b.propArmed[kBombProp]);
  const engine::Ref<PopCell> prop = b.currentBall;
  // The bomb is taken off the count when it is loaded, not when it is shot, so withdrawing it has
  // to add it again.
  ASSERT_EQ(kProps[kBombProp].count.get(), 0);

  engine::NotificationCenter::instance().post("Buy_Skill", "0");
  // The checks from here on run no frame: the bomb is withdrawn within the post, before the skill
  // ball sets out.
  EXPECT_FALSE(b.propArmed[kBombProp]);
  EXPECT_EQ(kProps[kBombProp].count.get(), 1) << "the bomb is given back";
  EXPECT_EQ(b.bombCountLabel->string(), "1");
  EXPECT_FALSE(prop->parent());
  EXPECT_FALSE(b.cancelPropButton->isVisible());
  EXPECT_EQ(b.currentBall, setAside) << "until the skill ball replaces it";

  settleAndCheck();
  EXPECT_EQ(b.currentBall->cellType, '!');
  EXPECT_FALSE(setAside->parent());
  // Read again after the turn has settled: the skill ball was loaded and the returned bomb was not
  // spent.
  EXPECT_EQ(kProps[kBombProp].count.get(), 1);
}

}  // namespace
}  // namespace quintaro::testing
