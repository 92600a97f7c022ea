#pragma once

#include <vector>

#include "board/hex_geometry.h"
#include "level/bot/board_view.h"

namespace quintaro::bot {

/// The widest aim the board takes, in degrees from the vertical.
inline constexpr double kAimConeDegrees = 67.5;
/// How far from the ball an aim by angle puts the finger at most: up on the board, well clear of
/// the HUD round the launcher (the pet's meter takes the touches that start on it).
inline constexpr double kAimReach = 600;
/// How close to a side of the screen the finger comes on a wide aim.
inline constexpr double kEdgeMargin = 16;

/// One way to reach a slot: the angles from `from` to `to` (degrees from the vertical, positive to
/// the right) all land the ball there; `degrees` is their middle, where a small error still lands.
struct Aim {
  board::Slot slot;
  double degrees = 0;
  double from = 0;
  double to = 0;
  /// Wall bounces on the way.
  int bounces = 0;

  double width() const { return to - from; }
};

/// Where a finger puts the aim at `degrees` from the vertical, seen from the ball at `ball`, on a
/// screen `screenWidth` wide: as far up the aim as the screen's sides allow.
engine::Vec2 touchFor(engine::Vec2 ball, double degrees, float screenWidth);

/// Every slot the ball can reach, each by the widest range of angles that lands in it, sampling
/// the cone at `step` degrees with the board's own aim path.
std::vector<Aim> aimsOf(const BoardView& view, double step = 0.2);

}  // namespace quintaro::bot
