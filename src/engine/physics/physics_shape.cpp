/*
 * Builds circle and polygon outlines and works out their area and centroid once, at creation, with
 * the offset already applied. The mass of a shape follows from that area.
 */
#include "engine/physics/physics_shape.h"

#include <cmath>
#include <numbers>

namespace engine {

PhysicsShape PhysicsShape::circle(float radius, const PhysicsMaterial& material, Vec2 offset) {
  PhysicsShape shape;
  shape.kind_ = Kind::circle;
  shape.material_ = material;
  // A negative radius counts as its size, so -5 gives the same circle as 5.
  shape.radius_ = std::abs(radius);
  shape.centroid_ = offset;
  shape.area_ = std::numbers::pi_v<float> * shape.radius_ * shape.radius_;
  return shape;
}

PhysicsShape PhysicsShape::polygon(const std::vector<Vec2>& corners, const PhysicsMaterial& material,
                                   Vec2 offset) {
  PhysicsShape shape;
  shape.kind_ = Kind::polygon;
  shape.material_ = material;
  shape.corners_.reserve(corners.size());
  for (Vec2 c : corners) shape.corners_.push_back(c + offset);
  // Shoelace sums; the sign of the area only tells the turning order.
  float twiceArea = 0;
  Vec2 weighted;
  for (size_t i = 0; i < shape.corners_.size(); ++i) {
    // The remainder joins the last corner back to the first to close the outline.
    Vec2 a = shape.corners_[i], b = shape.corners_[(i + 1) % shape.corners_.size()];
    float cross = a.x * b.y - b.x * a.y;
    twiceArea += cross;
    weighted += (a + b) * cross;
  }
  shape.area_ = std::abs(twiceArea) / 2;
  if (twiceArea != 0) {
    // The corners (0,0), (2,0), (2,1), (0,1) give twiceArea 4 and weighted (12,6), so the area is
    // 2 and the centroid (1,0.5). In the opposite order both sums change sign and the quotient
    // stays the same.
    shape.centroid_ = weighted / (3 * twiceArea);
  } else if (!shape.corners_.empty()) {
    // Too few corners to enclose anything: their mean stands for the centre.
    for (Vec2 c : shape.corners_) shape.centroid_ += c;
    // Two corners (0,0) and (4,0) get the centre (2,0), with area and mass 0.
    shape.centroid_ = shape.centroid_ / static_cast<float>(shape.corners_.size());
  }
  return shape;
}

}  // namespace engine
