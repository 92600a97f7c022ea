/*
 * Keeps a resting board alive with small movements. A repeating timer calls updateWaiting(), which
 * draws chances cell by cell and now and then wiggles a prop button, while setWaitAnimation()
 * switches lasting effects on or off by whether a cell is in view. Both add the grid's offset to a
 * cell's height to find where it stands on the screen.
 */
#include <array>

#include "core/services/animation_pool.h"
#include "engine/actions/actions.h"
#include "engine/animation/skeleton.h"
#include "engine/base/random.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"

namespace quintaro {
namespace {

/// Chances out of a draw of 0 to 100 (a draw at most the number wins).
constexpr int kSpiderStirChance = 30;
constexpr int kIceShimmerChance = 60;
constexpr int kEggWobbleChance = 40;
constexpr int kBasketChance = 40;
constexpr int kBatChance = 20;
constexpr int kBirdTwitchChance = 20;
/// From this many shots left, a prop button may wiggle: a draw of 0 to 10 at most 3.
constexpr int kWiggleStepsLeft = 10;
constexpr int kWiggleChance = 3;

constexpr int kBirdTwitchTrack = 1;
constexpr int kBirdIdleTrack = 0;

// Both ends of the draw count, so a chance of 30 wins for 31 of 101 values.
bool roll(int chance) {
  return engine::random::integer(0, 100) <= chance;
}

/// The prop button grows, shakes its head and settles.
engine::Ref<engine::FiniteAction> wiggle() {
  return engine::sequence(engine::scaleTo(0.3f, 1.5f), engine::rotateTo(0.1f, 30),
                          engine::rotateTo(0.2f, -30), engine::rotateTo(0.2f, 30), engine::rotateTo(0.1f, 0),
                          engine::scaleTo(0.3f, 1));
}

// The twitch plays on its own track, and the idle is queued again once it completes. The listener
// is held by the skeleton it points to, so a plain pointer is enough.
void twitch(engine::Skeleton& bird) {
  bird.addAnimation(kBirdTwitchTrack, "dongyixia", false);
  engine::Skeleton* spine = &bird;
  bird.setCompleteListener([spine](const engine::Skeleton::Entry& entry) {
    // Without the track test, each completed idle loop would queue another one.
    if (entry.track == kBirdTwitchTrack) spine->addAnimation(kBirdIdleTrack, "daiji", true);
  });
}

}  // namespace

void BubbleClear::updateWaiting(float /*dt*/) {
  // The timer ends itself once no board is live.
  if (!AnimationPool::getInstance().liveBoard.lock()) {
    unschedule(kIdleTimerKey);
    return;
  }
  const board::HexGeometry g = geometry();
  const float visibleHeight = g.height();
  const float offset = gridOffset();
  forEachCell([&](PopCell& cell) {
    const float y = cell.positionY() + offset;
    // Tests the cell's centre against the top edge only; nothing is asked about the bottom.
    const bool reaches = y <= visibleHeight;
    // The spider stirs even above the top of the screen.
    if (cell.cellType == 'S' && roll(kSpiderStirChance)) cell.doSpider(0);
    if (cell.hasIce && reaches && roll(kIceShimmerChance)) cell.doIceWait();
    if (cell.cellType == 'e' && reaches && roll(kEggWobbleChance)) cell.doDanWait();
    if (cell.cellType == 'P' && reaches && roll(kBasketChance)) cell.doPopWait();
    // No draw here: these play on each tick while they reach the screen.
    if ((cell.cellType == 'w' || cell.cellType == 'b') && reaches) cell.doPopWait();
    if (cell.hasLock && reaches) cell.doLockWait();
    if (cell.hasBat && reaches && roll(kBatChance)) cell.doBatWait();
    // Stricter than the others: the bird's upper edge must be in view too.
    if (cell.isBird && y + g.diameter() / 2 <= visibleHeight && roll(kBirdTwitchChance) && cell.birdSpine) {
      twitch(*cell.birdSpine);
    }
  });

  // Four of the eleven values win. The pick may then fall on a missing or hidden button, and
  // nothing wiggles that time.
  if (stepsLeft <= kWiggleStepsLeft && engine::random::integer(0, 10) <= kWiggleChance) {
    const std::array<engine::ui::Button*, 3> props{colorButton.get(), bombButton.get(), vineButton.get()};
    engine::ui::Button* button = props[static_cast<size_t>(engine::random::integer(0, 2))];
    if (button && button->isVisible()) button->runAction(wiggle());
  }
}

void BubbleClear::setWaitAnimation() {
  const board::HexGeometry g = geometry();
  const float offset = gridOffset();
  forEachCell([&](PopCell& cell) {
    const float y = cell.positionY() + offset;
    // With a height of 1280 and a diameter of 80, centres from 0 to 1240 count as in view.
    const bool inView = y + g.diameter() / 2 <= g.height() && y >= 0;
    if (cell.hasSpirit) inView ? cell.doSpiritWait() : cell.hideSpiritWait();
    if (cell.cellType == 'c') inView ? cell.doPopWait() : cell.hidePopWait();
    if (cell.hasNail) inView ? cell.doNailWait() : cell.hideNailWait();
    if (cell.isRadial) inView ? cell.doRadialWait() : cell.hideRadialWait();
  });
}

// Three curves of 0.2 seconds each, with one radius drawn per call. For the point (100, 200) and a
// radius of 50 the node passes (100, 250) at scale 0.8 and (100, 200) at 1.1, and ends at (100,
// 150) at 1, below the point.
engine::Ref<engine::FiniteAction> BubbleClear::bezier8Moving(engine::Vec2 point) {
  constexpr float kStepSeconds = 0.2f;
  const float r = engine::random::real(30, 80);
  const float x = point.x;
  const float y = point.y;
  auto step = [&](engine::Vec2 control, engine::Vec2 end, float scale) {
    return engine::spawn(engine::bezierTo(kStepSeconds, {control, control, end}),
                         engine::scaleTo(kStepSeconds, scale));
  };
  return engine::repeat(
      engine::sequence(step({x - r, y + r}, {x, y + r}, 0.8f), step({x + r, y - r}, {x, y}, 1.1f),
                       step({x - r, y - r}, {x, y - r}, 1)),
      1);
}

}  // namespace quintaro
