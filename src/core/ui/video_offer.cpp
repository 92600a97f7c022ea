/*
 * Starts endless animations on a node: a steady turn and a wobble with rests.
 */
#include "core/ui/video_offer.h"

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace quintaro {
namespace {

constexpr float kGlowTurnSeconds = 5;
constexpr float kWobbleRestSeconds = 2;

}  // namespace

void turnGlowForever(engine::Node& glow) {
  glow.runAction(engine::repeatForever(engine::rotateBy(kGlowTurnSeconds, 360)));
}

void wobbleForever(engine::Node& button) {
  // The turns cancel out, 4 - 8 + 8 - 4 = 0, so repeats do not shift the button's resting angle.
  button.runAction(engine::repeatForever(
      engine::sequence(engine::delay(kWobbleRestSeconds), engine::rotateBy(0.2f, 4),
                       engine::rotateBy(0.3f, -8), engine::rotateBy(0.3f, 8), engine::rotateBy(0.2f, -4))));
}

}  // namespace quintaro
