// The pet's skill meter on the HUD: it fills by stages as the pet charges, points itself out with a
// spotlight the first time it shows, and answers a bought charge ("Buy_Skill") by loading the pet's
// skill ball through the launcher.

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/services/common_tool.h"
#include "core/ui/button.h"
#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/animation/skeleton.h"
#include "engine/input/dispatcher.h"
#include "engine/render/clipping_node.h"
#include "engine/render/layer_color.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "level/board/bubble_clear.h"
#include "level/hud/pet_skill.h"
#include "level/popups/shop/board_shop.h"

namespace quintaro {
namespace {

constexpr engine::Vec2 kMeterAt{100, 380};
constexpr int kMeterZ = 1;
/// The elf's meter is drawn at its size; the other pets' is shown larger.
constexpr float kAnimalMeterScale = 1.5f;
constexpr engine::Vec2 kPlusAt{-20, -50};
constexpr engine::Vec2 kFreeAt{20, 0};
constexpr int kOnMeterZ = 200;
constexpr engine::Size kTapArea{80, 150};
constexpr float kLauncherY = 270;
constexpr int kSkillArmatureZ = 999;

constexpr int kStageTipZ = 1000;
constexpr engine::Vec2 kStageTipOffset{50, 60};

constexpr int kSpotlightZ = 99999;
constexpr float kSpotlightStart = 6;
constexpr float kSpotlightCloseSeconds = 0.6f;
constexpr uint8_t kSpotlightDim = 200;
constexpr engine::Vec2 kSpotlightOffset{-5, 5};

/// The stage picture: a frame of the HUD's sheet for 3 to 5, a file of its own for 6 and 7.
engine::Ref<engine::Sprite> stagePicture(int stage) {
  if (stage <= 5) return engine::Sprite::createWithFrameName(fmt::format("TempX{}.png", stage));
  return engine::Sprite::create(fmt::format("share/x{}.png", stage));
}

/// The stage picture pops up, waits and shrinks away; it stays, unseen, until the next stage.
engine::Ref<engine::FiniteAction> popTip() {
  return engine::sequence(engine::scaleTo(0.1f, 1.7f), engine::scaleTo(0.1f, 1.5f), engine::delay(2),
                          engine::scaleTo(0.1f, 1.7f), engine::scaleTo(0.1f, 0));
}

}  // namespace

int selectedPetType() {
  const int pet = CommonTool::getInstance()->selectedPet;
  return pet >= 0 && pet < static_cast<int>(kPetSkills.size()) ? pet : 0;
}

void BubbleClear::Thermometer() {
  const int pet = selectedPetType();
  const float w = engine::Director::instance().visibleSize().width;

  petMeter =
      engine::Skeleton::create("Animations/propXuLi/skeleton.json", "Animations/propXuLi/skeleton.atlas", 1);
  petMeter->setPosition(kMeterAt);
  petMeter->setAnchor({0.5f, 0.5f});
  petMeter->setVisible(false);
  petMeter->setScale(pet == kElfPetType ? 1 : kAnimalMeterScale);
  hudRoot->addChild(petMeter, kMeterZ);

  meterPlusIcon = engine::Sprite::create("jia.png");
  meterPlusIcon->setPosition(kPlusAt);
  petMeter->addChild(meterPlusIcon, kOnMeterZ);
  freeBadge = engine::Sprite::create("Free.png");
  freeBadge->setPosition(kFreeAt);
  freeBadge->setVisible(kFreeSkillCharges.get(pet) > 0);
  meterPlusIcon->addChild(freeBadge, kOnMeterZ);

  // Takes the touches on the meter, so that they never aim; a touch on a meter not yet full
  // offers a charge.
  auto tapArea = engine::ui::Layout::create();
  tapArea->setContentSize(kTapArea);
  tapArea->setPosition(-kTapArea.width / 2, -kTapArea.height / 2);
  tapArea->setTouchEnabled(true);
  tapArea->setName("petMeter");
  tapArea->onTouch([board = engine::weakOf(this)](engine::ui::Widget&, engine::ui::TouchEvent event) {
    auto live = board.lock();
    if (live && event == engine::ui::TouchEvent::Began && live->canShoot &&
        live->petEnergy < kSkillReadyStage) {
      openSkillCharge();
    }
  });
  petMeter->addChild(tapArea);

  skillArmature = engine::Armature::create("daojuchuxian");
  skillArmature->setPosition(w / 2, kLauncherY);
  skillArmature->setAnchor({0.5f, 0.5f});
  addChild(skillArmature, kSkillArmatureZ);

  meterTip = nullptr;
}

void BubbleClear::setTemperture(int stage) {
  if (stage < 0 || stage > kSkillReadyStage) return;
  const int pet = selectedPetType();
  const PetSkill& skill = kPetSkills[static_cast<size_t>(pet)];
  auto dropTip = [this] {
    if (meterTip) meterTip->removeFromParent();
    meterTip = nullptr;
  };

  if (stage <= 1) {
    dropTip();
    if (stage == 0) petMeter->stopAllActions();
    petMeter->setVisible(false);
    return;
  }
  petMeter->setVisible(true);
  if (stage == 2) {
    meterPlusIcon->setVisible(true);
    petMeter->setAnimation(0, fmt::format("{}1", skill.meterAnimation), false);
    dropTip();
    if (!skill.guideShown.get()) {
      engine::Vec2 plus = meterPlusIcon->position() + petMeter->position();
      gradeTip(plus + kSpotlightOffset, 1, 1);
      skill.guideShown.set(true);
    }
    return;
  }
  if (stage < kSkillReadyStage) {
    petMeter->setAnimation(0, fmt::format("{}{}", skill.meterAnimation, stage - 1), false);
  } else {
    meterPlusIcon->setVisible(false);
    const std::string full = fmt::format("{}6", skill.meterAnimation);
    petMeter->setAnimation(0, full, false);
    if (pet == kElfPetType) {
      petMeter->setAnimation(0, full + "_2", true);
    } else {
      petMeter->addAnimation(0, full + "_2", true);
    }
  }
  dropTip();
  meterTip = stagePicture(stage);
  engine::Size size = petMeter->contentSize();
  meterTip->setPosition(size.width + petMeter->position().x + kStageTipOffset.x,
                        size.height + petMeter->position().y + kStageTipOffset.y);
  meterTip->setScale(0);
  hudRoot->addChild(meterTip, kStageTipZ);
  meterTip->runAction(popTip());
}

void BubbleClear::gradeTip(engine::Vec2 point, float scaleX, float scaleY) {
  engine::Size visible = engine::Director::instance().visibleSize();
  auto dim = engine::LayerColor::create({0, 0, 0, 0}, visible);
  dim->setScale(2);
  dim->runAction(engine::fadeTo(0.1f, kSpotlightDim));

  auto hole = engine::Sprite::create("fang.png");
  hole->setPosition(point);
  hole->setScale(kSpotlightStart * scaleX, kSpotlightStart * scaleY);
  hole->runAction(engine::scaleTo(kSpotlightCloseSeconds, scaleX, scaleY));
  auto clip = engine::ClippingNode::create(hole);
  clip->setInverted(true);
  clip->setAlphaThreshold(0.5f);
  clip->addChild(dim, kSpotlightZ);
  clip->setName("grade_clip");
  hudRoot->addChild(clip, kSpotlightZ);

  auto circle = engine::ui::Button::create("circle3.png", "circle3.png");
  circle->setPosition(point);
  circle->setScale(kSpotlightStart * scaleX, kSpotlightStart * scaleY);
  circle->setOpacity(0);
  circle->setName("grade_cicle");
  circle->runAction(engine::spawn(engine::scaleTo(kSpotlightCloseSeconds, scaleX, scaleY),
                                  engine::fadeTo(0.1f, kSpotlightDim)));
  hudRoot->addChild(circle, kSpotlightZ);
  onButton(
      *circle,
      [clip = engine::weakOf(clip.get()), circle = engine::weakOf(circle.get())] {
        if (auto node = clip.lock()) node->removeFromParent();
        if (auto node = circle.lock()) node->removeFromParent();
        openSkillCharge();
      },
      Feedback::None);

  // Everything but a touch inside the hole is kept from what lies below; that one goes on to the
  // circle.
  auto listener = engine::make<engine::input::TouchListener>();
  engine::input::TouchListener* own = listener.get();
  listener->began = [own, clip = engine::weakOf(clip.get()),
                     hole = engine::weakOf(hole.get())](engine::input::Touch& touch) {
    auto node = clip.lock();
    auto stencil = hole.lock();
    own->swallows = !(node && stencil && stencil->boundingBox().contains(node->toLocal(touch.location)));
    return true;
  };
  engine::input::Dispatcher::instance().addTouchListener(*dim, listener);
}

void BubbleClear::buySkill() {
  const int pet = selectedPetType();
  // A prop ball in the launcher goes back to its button, with its count, before the skill takes
  // the launcher: the ball set aside for it returns, and it is the one the skill replaces.
  if (std::ranges::any_of(propArmed, [](bool armed) { return armed; })) backingPropShowUI(false);
  if (kFreeSkillCharges.get(pet) < 1) freeBadge->setVisible(false);
  setTemperture(kSkillReadyStage);
  petEnergy = kSkillReadyStage;
  // Shooting resumes once the flying ball has arrived and the launcher has loaded the skill ball,
  // both near the same frame: a shot between the two would be taken from under the finger.
  canShoot = false;
  auto waiting = std::make_shared<int>(2);
  auto oneDone = [this, waiting] {
    if (--*waiting == 0) canShoot = true;
  };
  showSkillIntro(oneDone);

  skillArmature->play(0);
  skillArmature->expectFrameEvent({"chuxian"});
  skillArmature->setFrameEventHandler(
      [board = engine::weakOf(this), oneDone](engine::Armature&, const std::string& event) {
        auto live = board.lock();
        if (!live || event != "chuxian") return;
        live->loadSkillBall();
        oneDone();
      });
}

}  // namespace quintaro
