/*
 * Builds a scene of the visible size and draws its node tree into a draw list once for each
 * camera. An added camera is held twice, as a child node and in the list that sets the drawing
 * order, so adding and removing must change both. Physics is created on demand and stepped from
 * the frame update.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/render/draw_list.h"
#include "engine/scene/director.h"

namespace engine {

Scene::Scene() {
  Size visible = Director::instance().visibleSize();
  setContentSize(visible);
  defaultCamera_ = Camera::createOrthographic(visible);
}

// Defined here because deleting `physics_` needs the complete `PhysicsWorld`, which the header
// only declares.
Scene::~Scene() = default;

Ref<Scene> Scene::create() {
  return make<Scene>();
}

void Scene::addCamera(Ref<Camera> camera) {
  if (!camera) return;
  // The list copies the reference first; the move on the next line leaves `camera` empty.
  cameras_.push_back(camera);
  addChild(std::move(camera));
}

void Scene::removeCamera(Camera* camera) {
  std::erase_if(cameras_, [camera](const Ref<Camera>& c) { return c.get() == camera; });
  removeChild(camera);
}

std::vector<Camera*> Scene::camerasInDrawOrder() const {
  std::vector<Camera*> order;
  for (const Ref<Camera>& c : cameras_) order.push_back(c.get());
  order.push_back(defaultCamera_.get());
  return order;
}

Camera* Scene::cameraFor(const Node& node) const {
  // The default camera draws last, so it wins over any added camera whose flag is also in the
  // mask.
  if (node.cameraMask() & defaultCamera_->flag()) return defaultCamera_.get();
  // The newest camera that sees the node wins.
  auto seen = std::find_if(cameras_.rbegin(), cameras_.rend(), [&](const Ref<Camera>& camera) {
    return (node.cameraMask() & camera->flag()) != 0;
  });
  return seen == cameras_.rend() ? nullptr : seen->get();
}

PhysicsWorld& Scene::enablePhysics() {
  if (!physics_) {
    physics_ = std::make_unique<PhysicsWorld>();
    // Only the call that creates the world schedules the update.
    scheduleUpdate();
  }
  return *physics_;
}

void Scene::update(float dt) {
  if (physics_) physics_->step(dt);
}

void Scene::render(DrawList& list, float time) {
  RenderContext context(list);
  context.time = time;
  list.setTime(time);
  auto pass = [&](const Camera& camera) {
    context.viewProjection = camera.viewProjection();
    list.setCamera(*context.viewProjection);
    context.cameraFlag = camera.flag();
    context.cullRect = camera.visibleWorldRect();
    // Each pass starts from a fresh `Inherited`, so nothing passed down the tree for one camera
    // reaches the next.
    visit(context, Inherited{});
  };
  for (const Ref<Camera>& c : cameras_) pass(*c);
  pass(*defaultCamera_);
  list.finish();
}

}  // namespace engine
