#include "board/aim_path.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace quintaro::board {
namespace {

/// A bubble or a slot is on the path when its centre lies closer than this many diameters to a line.
constexpr float kPathReach = 0.625f;
/// The aim line shows the path's first two straight pieces.
constexpr std::size_t kShownSegments = 2;

float distanceToPath(const AimPath& path, engine::Vec2 q) {
  float nearest = std::numeric_limits<float>::infinity();
  for (const LineFunction& line : path.lines) nearest = std::min(nearest, line.distanceTo(q));
  return nearest;
}

bool takesBall(const GridFill& fill, Slot s, bool passTransparent) {
  if (!isRealSlot(s)) return false;
  SlotFill f = fill.at(s);
  return f == SlotFill::empty || (passTransparent && f == SlotFill::transparent);
}

/// Picks among the slots that may take the ball: the one nearest along the path among those within
/// reach of it (ties to the later), else the one nearest the path (ties to the shorter way).
class SlotChoice {
 public:
  SlotChoice(const HexGeometry& geometry, const AimPath& path, float gridOffset)
      : geometry_(geometry), path_(path), gridOffset_(gridOffset) {}

  void consider(Slot s) {
    engine::Vec2 q = geometry_.positionWithCoordinate(s, gridOffset_);
    float away = distanceToPath(path_, q);
    float along = path_.lengthTo(q);
    if (away < kPathReach * geometry_.diameter()) {
      if (along <= bestAlong_) {
        bestAlong_ = along;
        onPath_ = s;
      }
    } else if (away < nearestAway_ || (away == nearestAway_ && along < nearestAlong_)) {
      nearestAway_ = away;
      nearestAlong_ = along;
      nearest_ = s;
    }
  }

  std::optional<Slot> result() const { return onPath_ ? onPath_ : nearest_; }

 private:
  const HexGeometry& geometry_;
  const AimPath& path_;
  float gridOffset_;
  float bestAlong_ = std::numeric_limits<float>::infinity();
  std::optional<Slot> onPath_;
  float nearestAway_ = std::numeric_limits<float>::infinity();
  float nearestAlong_ = std::numeric_limits<float>::infinity();
  std::optional<Slot> nearest_;
};

/// A free slot a ball can stick in: under the ceiling or beside a bubble.
bool canHold(const GridFill& fill, Slot s) {
  if (s.row == 0) return true;
  return std::ranges::any_of(near6Vec(s),
                             [&](Slot n) { return isRealSlot(n) && fill.at(n) != SlotFill::empty; });
}

}  // namespace

float LineFunction::distanceTo(engine::Vec2 p) const {
  return std::abs(a * p.x + b * p.y + c) / std::sqrt(a * a + b * b);
}

float AimPath::lengthTo(engine::Vec2 q) const {
  if (bouncePoints.empty()) return 0;
  engine::Vec2 prev = bouncePoints.front();
  float sum = 0;
  for (std::size_t i = 1; i < bouncePoints.size(); ++i) {
    engine::Vec2 b = bouncePoints[i];
    if (b.y < q.y) {
      sum += b.distance(prev);
      prev = b;
    }
  }
  return sum + q.distance(prev);
}

std::vector<AimSegment> AimPath::shownSegments() const {
  std::vector<AimSegment> segments;
  if (bouncePoints.empty()) return segments;
  if (vertical) {
    // Straight up there is no bounce to end the piece: it runs to the top.
    engine::Vec2 start = bouncePoints.front();
    segments.push_back({start, {start.x, top}, 0});
    return segments;
  }
  for (std::size_t i = 0; i < kShownSegments && i + 1 < bouncePoints.size(); ++i) {
    auto degrees = static_cast<float>(std::atan(1.0 / lines[i].a) * 180.0 / std::numbers::pi);
    segments.push_back({bouncePoints[i], bouncePoints[i + 1], degrees});
  }
  return segments;
}

bool isInAimCone(engine::Vec2 touch, engine::Vec2 ball) {
  if (touch.y <= HexGeometry::kLauncherHeight) return false;
  float theta = std::atan((touch.x - ball.x) / (touch.y - ball.y));
  return theta >= -kAimConeLimit && theta <= kAimConeLimit;
}

AimPath lineFunctions(const HexGeometry& geometry, double slope, double top, bool vertical) {
  AimPath path;
  path.vertical = vertical;
  path.top = static_cast<float>(top);
  engine::Vec2 launcher = geometry.launcher();
  path.bouncePoints.push_back(launcher);
  if (vertical) {
    path.lines.push_back({1, 0, -launcher.x});
    return path;
  }
  LineFunction line{static_cast<float>(slope), -1, static_cast<float>(launcher.y - slope * launcher.x)};
  path.lines.push_back(line);
  float y = 0;
  do {
    float x = line.a > 0 ? geometry.rightWall() : geometry.leftWall();
    y = line.a * x + line.c;
    path.bouncePoints.push_back({x, y});
    line = {-line.a, -1, y + line.a * x};
    path.lines.push_back(line);
  } while (y <= top);
  return path;
}

AimPath aimPathToward(const HexGeometry& geometry, engine::Vec2 touch, engine::Vec2 ball, double top) {
  bool vertical = touch.x == ball.x;
  double slope = vertical ? 0.0 : (touch.y - ball.y) / (touch.x - ball.x);
  return lineFunctions(geometry, slope, top, vertical);
}

MarkPoint markPoint(const HexGeometry& geometry, const AimPath& path, float gridOffset, const GridFill& fill,
                    bool passTransparent) {
  MarkPoint mark;
  // The bubbles that can stop the path, with their screen positions, found once for all the lines.
  struct Obstacle {
    Slot slot;
    engine::Vec2 position;
  };
  std::array<Obstacle, kSlots> obstacles;
  std::size_t count = 0;
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      SlotFill f = fill.at({row, col});
      if (f == SlotFill::empty || (passTransparent && f == SlotFill::transparent)) continue;
      obstacles[count++] = {{row, col}, geometry.positionWithCoordinate({row, col}, gridOffset)};
    }
  }

  float reach = kPathReach * geometry.diameter();
  float best = std::numeric_limits<float>::infinity();
  for (std::size_t k = 0; k < path.lines.size(); ++k) {
    const LineFunction& line = path.lines[k];
    float scaledReach = reach * std::sqrt(line.a * line.a + line.b * line.b);
    for (std::size_t i = 0; i < count; ++i) {
      engine::Vec2 q = obstacles[i].position;
      if (std::abs(line.a * q.x + line.b * q.y + line.c) >= scaledReach) continue;
      float along = path.lengthTo(q);
      if (along <= best) {
        best = along;
        mark.hit = obstacles[i].slot;
        mark.hitLine = static_cast<int>(k);
      }
    }
  }

  SlotChoice choice(geometry, path, gridOffset);
  if (mark.hit) {
    for (Slot s : near6Vec(*mark.hit)) {
      if (takesBall(fill, s, passTransparent)) choice.consider(s);
    }
  } else {
    for (int col = 0; col < kColumns; ++col) {
      if (takesBall(fill, {0, col}, passTransparent)) choice.consider({0, col});
    }
  }
  mark.slot = choice.result();
  if (mark.slot) return mark;

  // Every slot beside the bubble is taken: the ball goes to the free slot that can hold it nearest
  // the path, wherever in the grid that is.
  SlotChoice anywhere(geometry, path, gridOffset);
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < slotsInRow(row); ++col) {
      if (takesBall(fill, {row, col}, passTransparent) && canHold(fill, {row, col}))
        anywhere.consider({row, col});
    }
  }
  mark.slot = anywhere.result();
  return mark;
}

}  // namespace quintaro::board
