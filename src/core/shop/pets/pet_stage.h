#pragma once

#include "core/shop/pets/pet_type.h"
#include "engine/base/geometry.h"

namespace engine {
class Node;
class Skeleton;
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace engine

namespace quintaro {

/// Where a pet stands in a sales popup, in its frame's points.
struct PetStagePlace {
  engine::Vec2 petAt;
  /// The middle of the square that answers a tap on the pet.
  engine::Vec2 touchAt;
  float scale = 1;
  /// The info tag's place from the middle of the tap square.
  engine::Vec2 infoFromTouch;
};

/// What the popup wires: the pet, the tap square over it and the info tag.
struct PetStage {
  engine::Skeleton* pet = nullptr;
  engine::ui::Widget* touchArea = nullptr;
  engine::ui::Button* info = nullptr;
};

/// Puts `pet` into `frame`: idling, with a little dance every 5 s for as long as it lives, a
/// 200-point tap square and the info tag.
PetStage addPetStage(engine::Node& frame, PetType pet, PetStagePlace place);

}  // namespace quintaro
