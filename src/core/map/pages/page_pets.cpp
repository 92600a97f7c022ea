/*
 * Hangs a small animated pet on a map decoration and lets it cheer from time to time. addPropPet
 * loops the idle on track 0, while an endless action waits five seconds, queues one of two cheers
 * on track 1 and sets the listener that queues the idle again once a cheer completes.
 */
#include <string>

#include "core/map/pages/page_parts.h"
#include "engine/actions/actions.h"
#include "engine/animation/skeleton.h"
#include "engine/base/random.h"

namespace quintaro::map {
namespace {

constexpr float kPetScale = 0.5f;
constexpr engine::Vec2 kPetOnProp{0, 20};
constexpr std::string_view kIdle = "pingchang";
constexpr std::array<std::string_view, 2> kCheers{"gaoxing", "dongyixia"};
constexpr int kCheerTrack = 1;
constexpr float kCheerSeconds = 5;

}  // namespace

void addPropPet(engine::Node& prop, int pet) {
  std::string folder = "Animations/PetDongHua" + std::to_string(pet) + "/";
  auto spine = engine::Skeleton::create(folder + "skeleton.json", folder + "skeleton.atlas", 1);
  spine->setScale(kPetScale, kPetScale);
  spine->setPosition(kPetOnProp);
  spine->setAnimation(0, kIdle, true);
  prop.addChild(spine);

  // A raw pointer is enough, since the action and the listener that use it belong to this node; a
  // Ref held there would keep the pet alive through itself.
  engine::Skeleton* node = spine.get();
  // The cheer is the pet's own action, so it ends with the pet.
  spine->runAction(engine::repeatForever(engine::sequence(
      engine::delay(kCheerSeconds), engine::call([node] {
        std::string_view cheer = kCheers[engine::random::integer(0, static_cast<int>(kCheers.size()) - 1)];
        node->addAnimation(kCheerTrack, cheer, false);
        node->setCompleteListener([node](const engine::Skeleton::Entry& entry) {
          if (entry.track == kCheerTrack) node->addAnimation(0, kIdle, true);
        });
      }))));
}

}  // namespace quintaro::map
