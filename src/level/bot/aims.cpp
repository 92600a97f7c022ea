/*
 * Sweeps the aiming cone from left to right and joins neighbouring angles that land in the same
 * slot into one range. For each angle, touchFor gives a finger position and sampleAt traces the
 * board's aim path from it to a slot. aimsOf then stores the widest range found for each slot,
 * aimed at its middle.
 */
#include "level/bot/aims.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/aim_path.h"

namespace quintaro::bot {
namespace {

struct Sample {
  double degrees = 0;
  board::Slot slot;
  int bounces = 0;
  bool lands = false;
};

Sample sampleAt(const BoardView& view, const board::HexGeometry& geo, const board::GridFill& fill,
                double degrees) {
  Sample s;
  s.degrees = degrees;
  board::AimPath path = board::aimPathToward(geo, touchFor(view.ball, degrees, view.width), view.ball,
                                             geo.height() + view.gridOffset);
  board::MarkPoint mark = board::markPoint(geo, path, view.gridOffset, fill, true);
  if (!mark.slot) return s;
  s.lands = true;
  s.slot = *mark.slot;
  // Piece n of the path comes after n bounces, so the index of the piece that hit is the bounce
  // count.
  s.bounces = mark.hitLine < 0 ? static_cast<int>(path.lines.size()) - 1 : mark.hitLine;
  return s;
}

}  // namespace

engine::Vec2 touchFor(engine::Vec2 ball, double degrees, float screenWidth) {
  double radians = degrees * std::numbers::pi / 180;
  double across = std::sin(radians);
  double reach = kAimReach;
  if (across != 0) {
    double room = across > 0 ? screenWidth - kEdgeMargin - ball.x : ball.x - kEdgeMargin;
    // At 60 degrees from x 320 on a screen 640 wide, room is 304 and reach drops from 600 to about
    // 351, putting the finger at x 624.
    reach = std::min(reach, room / std::abs(across));
  }
  return {ball.x + static_cast<float>(reach * across),
          ball.y + static_cast<float>(reach * std::cos(radians))};
}

std::vector<Aim> aimsOf(const BoardView& view, double step) {
  board::HexGeometry geo = view.geometry();
  board::GridFill fill = view.fill();
  std::vector<Aim> aims;
  auto keep = [&](const Aim& run) {
    for (Aim& known : aims) {
      if (known.slot != run.slot) continue;
      if (run.width() > known.width()) known = run;
      return;
    }
    aims.push_back(run);
  };
  // `step` must be above zero; 0.5 gives 270 steps, so 271 samples.
  int steps = static_cast<int>(std::floor(2 * kAimConeDegrees / step));
  Aim run;
  bool open = false;
  for (int i = 0; i <= steps; ++i) {
    // Just inside the cone's edges, which a finger never quite reaches.
    double degrees = std::clamp(-kAimConeDegrees + i * step, -kAimConeDegrees + 0.05, kAimConeDegrees - 0.05);
    Sample s = sampleAt(view, geo, fill, degrees);
    if (open && (!s.lands || s.slot != run.slot)) {
      run.degrees = (run.from + run.to) / 2;
      keep(run);
      open = false;
    }
    if (!s.lands) continue;
    if (!open) {
      run =
          Aim{.slot = s.slot, .degrees = s.degrees, .from = s.degrees, .to = s.degrees, .bounces = s.bounces};
      open = true;
    }
    run.to = s.degrees;
  }
  // The sweep can end inside a run, which the loop itself closes only at a later sample.
  if (open) {
    run.degrees = (run.from + run.to) / 2;
    keep(run);
  }
  return aims;
}

}  // namespace quintaro::bot
