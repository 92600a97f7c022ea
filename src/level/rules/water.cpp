#include <cmath>

#include "core/services/animation_pool.h"
#include "core/services/sound.h"
#include "engine/render/sprite.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"
#include "level/rules/goal_flight.h"
#include "level/screen/game_scene.h"

namespace quintaro {
namespace {

constexpr int kWaterGoal = 2;
constexpr int kDropZ = 50000;
/// A refilled column gives its drop back only while the count is within the goal's six.
constexpr int kGoalDrops = 6;
/// Drops sent by one check leave one after another, this far apart.
constexpr float kDropStaggerSeconds = 0.2f;

/// Sends a drop from a top-row marker to the goal icon after `delay`.
void sendDrop(const engine::Sprite& marker, float delay, const engine::Ref<engine::Sprite>& goalIcon) {
  engine::Ref<GameScene> screen = AnimationPool::getInstance().liveGameScene.lock();
  if (!screen) return;
  auto drop = engine::Sprite::create("water.png");
  engine::Vec2 start =
      screen->toLocal(marker.parent() ? marker.parent()->toWorld(marker.position()) : marker.position());
  drop->setPosition(start);
  screen->addChild(drop, kDropZ);
  playSound("Sounds/getwarter.mp3");
  if (!goalIcon) return;
  engine::Vec2 end = screen->toLocal(goalIcon->toWorld({0, 0}));
  // The flight lasts the horizontal way at 1000 points per second, plus half a second.
  float seconds = std::abs(end.x - start.x) / 1000 + 0.5f;
  flyToGoal(*drop, end, delay, seconds, "Sounds/tap_water.mp3", goalIcon);
}

}  // namespace

void BubbleClear::waterN() {
  if (gameType != kWaterGoal) return;
  float delay = 0;
  for (int c = 0; c < board::kColumns; ++c) {
    const auto column = static_cast<size_t>(c);
    const engine::Ref<engine::Sprite>& marker = waterDrops[column];
    if (cellAt(0, c)) {
      // Refilled: a counted drop is taken back.
      if (waterTaken[column] && goalCount >= 1 && goalCount <= kGoalDrops) --goalCount;
      if (marker) marker->setVisible(false);
      waterTaken[column] = false;
    } else if (!waterTaken[column]) {
      if (marker) {
        marker->setVisible(true);
        sendDrop(*marker, delay, goalIcon);
      }
      ++goalCount;
      waterTaken[column] = true;
      delay += kDropStaggerSeconds;
    }
  }
}

}  // namespace quintaro
