#include <algorithm>

#include "engine/actions/actions.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"
#include "level/specials/special_steps.h"

namespace quintaro {
namespace {

constexpr float kHouseSettleSeconds = 2.6f;
/// The house plays its release this long before it goes.
constexpr float kHouseStaySeconds = 1.0f;
/// The spirit's last move onto its cell, and its landing there before the hit.
constexpr float kSpiritFinalSeconds = 0.3f;
constexpr float kSpiritLandingSeconds = 0.1f;

}  // namespace

void BubbleClear::findSpiritHouse(PopCell& landed) {
  if (!landed.isPlainColor) return;
  for (const engine::Ref<PopCell>& near : getNear6Pop(landed)) {
    if (near->cellType == 'w' && !near->hasIce && !near->lockClosed) doSpiritHouse(*near, landed.cellType);
  }
}

void BubbleClear::doSpiritHouse(PopCell& house, char colour) {
  if (house.isBusy) return;
  engine::Ref<PopCell> held = engine::refOf(&house);
  turnCleared = true;
  house.isBusy = true;
  house.doSpiritHouse();
  emptySlot(house);
  settleTime = std::max(settleTime, kHouseSettleSeconds);

  // One spirit for every bubble of the colour that the player can see; a special drawn as the
  // colour of a scripted level finds none.
  const engine::Vec2 from = house.position();
  const float height = geometry().height();
  // The spirits' own actions reach the board weakly.
  const engine::Weak<BubbleClear> board = engine::weakOf(this);
  forEachCell([&](PopCell& cell) {
    if (!isColourCode(colour) || cell.cellType != colour || cell.isBusy || cell.inGroup ||
        cell.screenY() > height)
      return;
    engine::Weak<PopCell> target = engine::weakOf(&cell);
    engine::Ref<Animations> spirit = launchSpirit(*this, from, cell, colour);
    const engine::Vec2 point = scatterPoint(from);
    Animations* flying = spirit.get();
    spirit->runAction(engine::sequence(
        scatterTo(point), bezier8Moving(point), engine::moveTo(kSpiritFinalSeconds, spirit->flyTarget),
        engine::call([flying, colour] { showLanding(*flying, colour); }),
        engine::delay(kSpiritLandingSeconds),
        engine::call([board, flying, target] { spiritHit(board, *flying, target, false); })));
  });

  afterOn(*this, kHouseStaySeconds, house, [](PopCell& cell) { sendOff(cell); });
}

}  // namespace quintaro
