#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/scene/node.h"

namespace engine {

/// Looks at the scene's z = 0 plane. The default camera (flag 1) is orthographic over the visible
/// area; a perspective camera has an eye height, a field of view and either a tilt about the x axis
/// or a direction set by eye, target and up. The node's position is the eye's x and y in world
/// space.
class Camera : public Node {
 public:
  static Ref<Camera> createOrthographic(Size visible);
  /// `fovY` in degrees; the eye looks down the -z axis from `eyeZ`, then is tilted by `rotationX`.
  static Ref<Camera> createPerspective(float fovY, float aspect, float nearZ, float farZ);

  uint16_t flag() const { return flag_; }
  void setFlag(uint16_t flag) { flag_ = flag; }
  bool isPerspective() const { return perspective_; }
  float eyeZ() const { return eyeZ_; }
  void setEyeZ(float z) {
    eyeZ_ = z;
    look_.reset();
  }
  /// Degrees; positive tips the top of the view away, so the far part of the plane is seen.
  /// Setting it (or the eye height) goes back from a look-at direction to this tilt.
  float rotationX() const { return rotationX_; }
  void setRotationX(float degrees) {
    rotationX_ = degrees;
    look_.reset();
  }
  /// Places the eye and looks from it at `target`, with `up` towards the top of the view (world
  /// points, z towards the viewer). The node's position becomes the eye's x and y, and moving
  /// the camera afterwards moves the eye and the target together.
  void setLookAt(glm::vec3 eye, glm::vec3 target, glm::vec3 up = {0, 1, 0});

  /// A line of sight: two world points on it, the nearer first.
  struct Ray {
    glm::vec3 from, to;
  };

  glm::mat4 viewProjection() const;
  /// The line of sight through a point of the screen (design points, y up).
  Ray screenRay(Vec2 screen) const;
  /// Where a point of the screen (design points, y up) meets the z = 0 plane, if it does.
  std::optional<Vec2> screenToWorld(Vec2 screen) const;
  /// World point to screen point.
  Vec2 worldToScreen(Vec2 world) const;
  /// The bounds of what the camera sees of the z = 0 plane, for culling.
  Rect visibleWorldRect() const;

  Size viewSize() const { return view_; }

 private:
  /// Where the eye looks (target minus eye) and the view's up, when set by `setLookAt`.
  struct Look {
    glm::vec3 forward;
    glm::vec3 up;
  };

  uint16_t flag_ = 1;
  bool perspective_ = false;
  Size view_;
  float fovY_ = 60, aspect_ = 1, near_ = 1, far_ = 1000, eyeZ_ = 0, rotationX_ = 0;
  std::optional<Look> look_;
};

}  // namespace engine
