#pragma once

#include "board/hex_geometry.h"
#include "level/bot/board_view.h"

namespace quintaro::bot {

/// What a shot is likely to do, as a player reckons it: the group it completes, what falls after,
/// the specials it sets off beside its slot and what that brings the goal.
struct Outcome {
  /// Cells of the completed group, the ball included (0 when nothing matched).
  int cleared = 0;
  /// Cells the specials beside the slot take.
  int blasted = 0;
  /// Cells left hanging from nothing.
  int dropped = 0;
  /// Birds freed, by the match, a blast or the drop.
  int birds = 0;
  /// Water levels: top-row columns emptied that were not counted before.
  int water = 0;
  /// Cleared or dropped cells near a bird still caged (birds), or near the top (water).
  int nearGoal = 0;
  /// Specials set off whose reach the reckoning leaves open (rockets, missiles, baskets...).
  int wildSpecials = 0;
  /// A spider beside the slot eats a ball that matched nothing.
  bool eaten = false;
  /// Cells of the ball's colour beside the slot, when nothing matched: a pair to build on.
  int touching = 0;
  /// Water levels: the ball stays in a top-row slot whose water was counted, and takes it back.
  int refills = 0;

  /// The goal's progress, of whichever kind the level has.
  int goal(int gameType) const { return gameType == 2 ? water - refills : birds; }
  bool clears() const { return cleared > 0 || blasted > 0; }
};

/// The outcome of the ball `ball` landing in `slot`.
Outcome outcomeOf(const BoardView& view, board::Slot slot, char ball);
/// The same, and the board it leaves for the ball after it (whose next ball is not known yet).
Outcome outcomeOf(const BoardView& view, board::Slot slot, char ball, BoardView& after);

}  // namespace quintaro::bot
