// Fireworks: rockets rise on curving trails from below the screen and burst over its upper half.

#include <vector>

#include "core/services/animation_pool.h"
#include "core/services/sound.h"
#include "core/ui/pooled_effect.h"
#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/base/random.h"
#include "engine/render/motion_streak.h"
#include "engine/render/particle_system.h"
#include "engine/scene/director.h"
#include "level/board/bubble_clear.h"

namespace quintaro {
namespace {

constexpr int kRockets = 20;
constexpr float kRocketGapSeconds = 0.1f;
constexpr float kLaunchDepth = 50;
/// The flight lasts 0.8 to 1 s, drawn in hundredths.
constexpr int kFlightMinHundredths = 80;
constexpr int kFlightMaxHundredths = 100;
constexpr int kWaver = 100;
constexpr float kSplineTension = -1;

constexpr float kTrailFadeSeconds = 0.5f;
constexpr float kTrailMinSegment = 1;
constexpr float kTrailStroke = 10;

constexpr int kBurstZ = 10000000;
constexpr float kBurstSeconds = 1.5f;

float uniform(int low, int high) {
  return static_cast<float>(engine::random::integer(low, high));
}

engine::Color3B brightColour() {
  auto channel = [] { return static_cast<uint8_t>(engine::random::integer(100, 255)); };
  return {channel(), channel(), channel()};
}

/// Through the start, three wavering points a quarter, half and three quarters of the way, and the end.
std::vector<engine::Vec2> rocketPath(engine::Vec2 start, engine::Vec2 end) {
  std::vector<engine::Vec2> points{start};
  for (float share : {0.25f, 0.5f, 0.75f}) {
    engine::Vec2 waver{uniform(-kWaver, kWaver), uniform(-kWaver, kWaver)};
    points.push_back(start + (end - start) * share + waver);
  }
  points.push_back(end);
  return points;
}

/// The burst where a rocket arrives: a pooled firework in the rocket's colour, given back after it.
void burst(engine::Node& board, engine::Vec2 at, engine::Color3B colour) {
  engine::Ref<Animations> effect = takeEffect(EFF_FIREWORK, board, at, kBurstZ);
  if (effect->mainParticles) {
    auto channel = [] { return static_cast<uint8_t>(engine::random::integer(0, 255)); };
    effect->mainParticles->setColor({channel(), channel(), channel()});
  }
  effect->setColor(colour);
  // The burst's trails are drawn near white for this tint; its flash and sparks keep their own.
  if (effect->armature) effect->armature->setColor(colour);
  effect->setScale(uniform(50, 100) / 100);
  effect->playAction(0);
  Animations* shown = effect.get();
  effect->after(kBurstSeconds, [shown] {
    // Others take the same effect untinted.
    shown->setColor({255, 255, 255});
    if (shown->armature) shown->armature->setColor({255, 255, 255});
    giveBack(*shown);
  });
}

}  // namespace

void BubbleClear::fireWork() {
  playSound("Sounds/firework.mp3");
  engine::Size visible = engine::Director::instance().visibleSize();
  auto w = static_cast<int>(visible.width);
  auto h = static_cast<int>(visible.height);
  for (int i = 0; i < kRockets; ++i) {
    engine::Vec2 start{uniform(0, w), -kLaunchDepth};
    engine::Vec2 end{uniform(0, w), static_cast<float>(h) / 2 + uniform(0, h / 2)};
    engine::Color3B colour = brightColour();
    auto rocket =
        engine::MotionStreak::create(kTrailFadeSeconds, kTrailMinSegment, kTrailStroke, colour, "steak.png");
    rocket->setPosition(start);
    addChild(rocket);
    float flight = uniform(kFlightMinHundredths, kFlightMaxHundredths) / 100;
    engine::Node* board = this;
    rocket->runAction(engine::sequence(
        engine::delay(static_cast<float>(i) * kRocketGapSeconds),
        engine::cardinalSplineTo(flight, rocketPath(start, end), kSplineTension),
        engine::call([board, end, colour] { burst(*board, end, colour); }), engine::removeSelf()));
  }
}

}  // namespace quintaro
