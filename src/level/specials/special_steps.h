#pragma once

#include <functional>
#include <vector>

#include "core/services/animations.h"
#include "engine/base/geometry.h"
#include "engine/base/handle.h"

namespace engine {
class FiniteAction;
}

namespace quintaro {

class BubbleClear;
class PopCell;

/// A cell that has left its parent: its removal has ended, so no effect may touch it any more.
bool isGone(const PopCell& cell);

/// Runs `step` on `cell` after `seconds`, timed by the board and holding the cell weakly: should
/// the cell be gone by then, nothing happens. Steps that empty slots still go through `emptySlot`.
void afterOn(BubbleClear& board, float seconds, PopCell& cell, std::function<void(PopCell&)> step);

/// The landing checks of the vine bubble and the bomb: a special of `code` in the landed slot
/// (x = row, y = column) goes off through the dispatch, and each one beside it by `fire`; a closed
/// lock holds either back.
void setOffAtAndAround(BubbleClear& board, engine::Vec2 rowCol, char code,
                       const std::function<void(PopCell&)>& fire);

/// The cells a firework or a carried spirit may fly to: neither claimed, nor another spirit's
/// target, nor in this turn's group. Row by row, those the player can see and all of them.
struct FreeCells {
  std::vector<PopCell*> onScreen;
  std::vector<PopCell*> anywhere;
};
FreeCells freeCells(const BubbleClear& board);

/// A uniform colour drawn from the shared generator, each channel from `low` to `high`.
engine::Color3B randomColor(int low, int high);

/// A spirit of a spirit house or a spirit ball, sent from `from` (on the grid node) to `target`.
/// It is taken from the pool, shows `colour`'s flight and is marked with its target; the target
/// is claimed (`isBusy`) until the spirit lands.
engine::Ref<Animations> launchSpirit(BubbleClear& board, engine::Vec2 from, PopCell& target, char colour);

/// The spirit's landing: it hits its target when the target is still in the grid, and goes back to
/// the pool in every case. The spirit ball's spirits set a special off instead of clearing it.
void spiritHit(const engine::Weak<BubbleClear>& board, Animations& spirit,
               const engine::Weak<PopCell>& target, bool dispatchFirst);

/// A spirit house or spirit ball that has sent its spirits goes: cleared silently, its own look
/// hidden at once. The cell itself stays shown, so that its pop shows while it plays.
void sendOff(PopCell& sender);

/// Where a spirit first scatters to: within 50 points of `from` on each axis.
engine::Vec2 scatterPoint(engine::Vec2 from);
/// The spirit's scatter to that point, in a random 0.1 to 0.5 s.
engine::Ref<engine::FiniteAction> scatterTo(engine::Vec2 point);
/// Switches a spirit to its landing look for `colour`.
void showLanding(Animations& spirit, char colour);

}  // namespace quintaro
