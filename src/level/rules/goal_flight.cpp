/*
 * Runs a picture's whole flight to a goal icon, landing effects and removal included, as one
 * action sequence on the picture itself.
 */
#include "level/rules/goal_flight.h"

#include <string>

#include "core/services/sound.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"

namespace quintaro {
namespace {

constexpr float kDip = 50;
constexpr float kBumpSeconds = 0.2f;
constexpr float kIconScale = 0.8f;

}  // namespace

void flyToGoal(engine::Sprite& picture, engine::Vec2 end, float delay, float seconds, std::string_view sound,
               const engine::Ref<engine::Node>& goalIcon) {
  engine::Vec2 start = picture.position();
  // Used for both control points: from (100, 400) to (300, 900) it is (200, 350).
  engine::Vec2 control{start.x + (end.x - start.x) / 2, start.y - kDip};
  // The icon may be gone before the picture lands.
  engine::Weak<engine::Node> icon = goalIcon;
  picture.runAction(engine::sequence(
      engine::delay(delay), engine::ease::sineIn(engine::bezierTo(seconds, {control, control, end})),
      engine::call([icon, arrival = std::string(sound)] {
        playSound(arrival);
        if (engine::Ref<engine::Node> goal = icon.lock()) {
          // Ends a bump still running, so that quick arrivals do not pile up.
          goal->stopAllActions();
          goal->runAction(engine::sequence(engine::scaleTo(kBumpSeconds, 1.0f),
                                           engine::scaleTo(kBumpSeconds, kIconScale)));
        }
      }),
      engine::removeSelf()));
}

}  // namespace quintaro
