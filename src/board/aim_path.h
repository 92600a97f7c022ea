#pragma once

#include <array>
#include <optional>
#include <vector>

#include "board/hex_geometry.h"

namespace quintaro::board {

/// One straight piece of the aim path as the line a·x + b·y + c = 0: either y = a·x + c with b = -1,
/// or the vertical line through the launcher.
struct LineFunction {
  float a = 0;
  float b = -1;
  float c = 0;

  float distanceTo(engine::Vec2 p) const;
};

/// A straight piece of the path as its dots show it: from its start to the next bounce point (or,
/// on a straight-up path, to the top), turned clockwise from the vertical by rotationDegrees.
struct AimSegment {
  engine::Vec2 start;
  engine::Vec2 end;
  float rotationDegrees = 0;
};

/// The bounced path of a shot from the launcher. The lines run in path order; the bounce points
/// start with the launcher and go on with each wall bounce, the last one above the top it was made
/// for, so there is always one more line than the pieces that end in a bounce.
struct AimPath {
  std::vector<LineFunction> lines;
  std::vector<engine::Vec2> bouncePoints;
  bool vertical = false;
  float top = 0;

  /// How far the ball travels along the path to a point: the legs to each bounce point below it,
  /// then straight on to the point.
  float lengthTo(engine::Vec2 q) const;
  /// The first two straight pieces, which the aim line shows as dots.
  std::vector<AimSegment> shownSegments() const;
};

/// Aims are taken at most 3π/8 from the vertical and above the launcher height.
constexpr double kAimConeLimit = 1.1780972450961724;
bool isInAimCone(engine::Vec2 touch, engine::Vec2 ball);

/// The path for a slope, bouncing between the wall lines until a bounce point lies above `top`
/// (the visible height plus the grid's y offset). The slope comes from a touch inside the aim cone.
AimPath lineFunctions(const HexGeometry& geometry, double slope, double top, bool vertical);
/// The path towards a touch point from the ball in the shooter; straight up when they share an x.
AimPath aimPathToward(const HexGeometry& geometry, engine::Vec2 touch, engine::Vec2 ball, double top);

/// What a slot holds, as far as the aim cares: a transparent bubble may be passed through.
enum class SlotFill : unsigned char { empty, transparent, solid };

/// What each slot of the grid holds, row by row.
class GridFill {
 public:
  SlotFill at(Slot s) const { return fill_[index(s)]; }
  void set(Slot s, SlotFill f) { fill_[index(s)] = f; }

 private:
  static std::size_t index(Slot s) {
    return static_cast<std::size_t>(s.row) * kColumns + static_cast<std::size_t>(s.col);
  }
  std::array<SlotFill, kSlots> fill_{};
};

/// Where an aim meets the grid.
struct MarkPoint {
  /// The slot the ball goes to; absent only when the grid has no free slot at all.
  std::optional<Slot> slot;
  /// The first bubble the path meets, and the index of the line that meets it.
  std::optional<Slot> hit;
  int hitLine = -1;
};

/// Finds the first bubble the path meets and the slot beside it where the ball sticks. With
/// passTransparent, transparent bubbles neither stop the path nor keep the ball out of their slot.
/// The ball always gets a real slot that is free (or transparent, when passing): the nearest one along
/// the path within reach of it; failing that, the candidate nearest the path; failing that, the free
/// slot of the grid nearest the path.
MarkPoint markPoint(const HexGeometry& geometry, const AimPath& path, float gridOffset, const GridFill& fill,
                    bool passTransparent);

}  // namespace quintaro::board
