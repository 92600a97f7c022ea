#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace engine {

/// What a shape is made of. Density turns its area into mass; restitution and friction describe how
/// it would meet another body, which in this game no body does (see `PhysicsBody`).
struct PhysicsMaterial {
  float density = 1;
  float restitution = 0;
  float friction = 0;
};

/// The outline of a body in its node's space: a circle, or a convex polygon given by its corners
/// in either turning order. The offset moves the whole outline.
class PhysicsShape {
 public:
  enum class Kind { circle, polygon };

  static PhysicsShape circle(float radius, const PhysicsMaterial& material = {}, Vec2 offset = {});
  static PhysicsShape polygon(const std::vector<Vec2>& corners, const PhysicsMaterial& material = {},
                              Vec2 offset = {});

  Kind kind() const { return kind_; }
  const PhysicsMaterial& material() const { return material_; }
  /// The circle's radius (0 for a polygon).
  float radius() const { return radius_; }
  /// The polygon's corners with the offset applied (empty for a circle).
  const std::vector<Vec2>& corners() const { return corners_; }
  /// The centre of the area, offset included.
  Vec2 centroid() const { return centroid_; }
  float area() const { return area_; }
  /// Density times area.
  float mass() const { return material_.density * area_; }

 private:
  PhysicsShape() = default;

  Kind kind_ = Kind::circle;
  PhysicsMaterial material_;
  float radius_ = 0;
  std::vector<Vec2> corners_;
  Vec2 centroid_;
  float area_ = 0;
};

}  // namespace engine
