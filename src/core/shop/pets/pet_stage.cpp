/*
 * Sets up a pet in a popup's frame: the animated skeleton, a square that takes taps and an info
 * button. addPetStage adds all three to the frame and hands back plain pointers for the caller to
 * wire. The frame holds the children, so the pointers are good while the children stay in it.
 */
#include "core/shop/pets/pet_stage.h"

#include <string>
#include <string_view>

#include "engine/actions/actions.h"
#include "engine/animation/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"

namespace quintaro {
namespace {

constexpr std::string_view kIdle = "pingchang";
constexpr std::string_view kDance = "dongyixia";
constexpr int kIdleTrack = 0;
constexpr int kDanceTrack = 2;
constexpr float kDanceEvery = 5;
constexpr int kPetZ = 3;
constexpr int kInfoZ = 100;
constexpr engine::Size kTouchSize{200, 200};
constexpr std::string_view kInfoPicture = "info.png";

}  // namespace

PetStage addPetStage(engine::Node& frame, PetType pet, PetStagePlace place) {
  std::string folder = "Animations/PetDongHua" + std::to_string(petNumber(pet));
  auto skeleton = engine::Skeleton::create(folder + "/skeleton.json", folder + "/skeleton.atlas", 1);
  skeleton->setScale(place.scale);
  skeleton->setPosition(place.petAt);
  skeleton->setAnimation(kIdleTrack, kIdle, true);
  engine::Skeleton* dancer = skeleton.get();
  // The looping idle completes too, once a round, so the track is checked and the idle is queued
  // again after a dance alone. A raw pointer keeps the skeleton from owning itself through its own
  // listener.
  dancer->setCompleteListener([dancer](const engine::Skeleton::Entry& entry) {
    if (entry.track == kDanceTrack) dancer->addAnimation(kIdleTrack, kIdle, true);
  });
  frame.addChild(skeleton, kPetZ);
  // The delay comes first, so the first dance starts 5 s after the pet appears.
  dancer->runAction(engine::repeatForever(
      engine::sequence({engine::delay(kDanceEvery),
                        engine::call([dancer] { dancer->addAnimation(kDanceTrack, kDance, false); })})));

  auto area = engine::ui::Widget::create();
  area->setContentSize(kTouchSize);
  area->setAnchor({0.5f, 0.5f});
  area->setPosition(place.touchAt);
  area->setTouchEnabled(true);
  area->setName("Touch_1");
  frame.addChild(area, kPetZ);

  auto info = engine::ui::Button::create(kInfoPicture, kInfoPicture);
  info->setName("Info_1");
  info->setPosition(place.touchAt + place.infoFromTouch);
  frame.addChild(info, kInfoZ);
  return {dancer, area.get(), info.get()};
}

}  // namespace quintaro
