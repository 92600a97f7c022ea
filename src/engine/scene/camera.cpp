/*
 * Turns camera settings into a view-projection matrix and derives the screen and world conversions
 * from it. screenRay inverts the matrix, screenToWorld cuts that ray with the z = 0 plane, and
 * visibleWorldRect does so for the screen's corners. The matrix is rebuilt on each call, so
 * changes take effect at once.
 */
#include "engine/scene/camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/director.h"

namespace engine {

Ref<Camera> Camera::createOrthographic(Size visible) {
  auto c = make<Camera>();
  c->view_ = visible;
  return c;
}

Ref<Camera> Camera::createPerspective(float fovY, float aspect, float nearZ, float farZ) {
  auto c = make<Camera>();
  c->perspective_ = true;
  c->fovY_ = fovY;
  c->aspect_ = aspect;
  c->near_ = nearZ;
  c->far_ = farZ;
  // Taken once, at creation; later changes of the visible size do not reach this camera.
  c->view_ = Director::instance().visibleSize();
  return c;
}

glm::mat4 Camera::viewProjection() const {
  if (!perspective_) {
    // The position is the view's lower left corner here: at x 100 with a width of 800, x runs from
    // 100 to 900.
    return glm::ortho(positionX(), positionX() + view_.width, positionY(), positionY() + view_.height,
                      -1024.0f, 1024.0f);
  }
  glm::mat4 projection = glm::perspective(glm::radians(fovY_), aspect_, near_, far_);
  if (look_) {
    glm::vec3 eye(positionX(), positionY(), eyeZ_);
    return projection * glm::lookAt(eye, eye + look_->forward, look_->up);
  }
  // The view matrix undoes the camera's placement, hence the negated values. Points are moved
  // first, then turned.
  glm::mat4 view = glm::rotate(glm::mat4(1), glm::radians(-rotationX_), glm::vec3(1, 0, 0));
  view = glm::translate(view, glm::vec3(-positionX(), -positionY(), -eyeZ_));
  return projection * view;
}

void Camera::setLookAt(glm::vec3 eye, glm::vec3 target, glm::vec3 up) {
  setPosition(eye.x, eye.y);
  eyeZ_ = eye.z;
  // Keeps a direction, not the target, so that moving the node later leaves the angle unchanged.
  look_ = Look{target - eye, up};
}

Camera::Ray Camera::screenRay(Vec2 screen) const {
  glm::mat4 inverse = glm::inverse(viewProjection());
  // Maps the screen to -1..1: x 200 of 800 gives -0.5. An empty view uses the centre.
  float nx = view_.width > 0 ? screen.x / view_.width * 2 - 1 : 0;
  float ny = view_.height > 0 ? screen.y / view_.height * 2 - 1 : 0;
  glm::vec4 nearPoint = inverse * glm::vec4(nx, ny, -1, 1);
  glm::vec4 farPoint = inverse * glm::vec4(nx, ny, 1, 1);
  return {glm::vec3(nearPoint) / nearPoint.w, glm::vec3(farPoint) / farPoint.w};
}

std::optional<Vec2> Camera::screenToWorld(Vec2 screen) const {
  auto [a, b] = screenRay(screen);
  if (a.z == b.z) return Vec2{a.x, a.y};
  // From z 9 to z -1, t is 0.9. A negative t means the plane lies behind the starting point.
  float t = a.z / (a.z - b.z);
  if (t < 0) return std::nullopt;
  glm::vec3 hit = a + (b - a) * t;
  return Vec2{hit.x, hit.y};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
  glm::vec4 clip = viewProjection() * glm::vec4(world.x, world.y, 0, 1);
  // A point level with the eye has no projection, and dividing would fail.
  if (clip.w == 0) return {};
  return {(clip.x / clip.w + 1) / 2 * view_.width, (clip.y / clip.w + 1) / 2 * view_.height};
}

Rect Camera::visibleWorldRect() const {
  if (!perspective_) return {position(), view_};
  Rect bounds;
  bool first = true;
  for (Vec2 corner :
       {Vec2{0, 0}, Vec2{view_.width, 0}, Vec2{0, view_.height}, Vec2{view_.width, view_.height}}) {
    std::optional<Vec2> hit = screenToWorld(corner);
    if (!hit) return {{-1e9f, -1e9f}, {2e9f, 2e9f}};  // the horizon is in view: no useful bound
    Rect point{*hit, {}};
    bounds = first ? point : bounds.united(point);
    first = false;
  }
  return bounds;
}

}  // namespace engine
