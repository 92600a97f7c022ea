#pragma once

#include <memory>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/node.h"

namespace engine {

class DrawList;
class PhysicsWorld;

/// The root of what is on screen. It has the visible size and owns its cameras: added cameras
/// draw first and the default camera last, so what only the default camera sees lies on top.
class Scene : public Node {
 public:
  Scene();
  ~Scene() override;
  static Ref<Scene> create();

  Camera& defaultCamera() const { return *defaultCamera_; }
  void addCamera(Ref<Camera> camera);
  void removeCamera(Camera* camera);
  /// Added cameras in order, then the default camera.
  std::vector<Camera*> camerasInDrawOrder() const;
  /// The camera that draws `node` on top (the last in draw order whose flag is in its mask).
  Camera* cameraFor(const Node& node) const;

  /// Adds the scene to `list`, once per camera.
  void render(DrawList& list, float time);

  /// Gives the scene a world for free-falling bodies (once; later calls return the same world). The
  /// scene's per-frame update steps it, so a subclass that overrides `update` calls this one.
  PhysicsWorld& enablePhysics();
  /// Null unless physics is enabled.
  PhysicsWorld* physicsWorld() const { return physics_.get(); }
  void update(float dt) override;

 private:
  std::unique_ptr<PhysicsWorld> physics_;
  Ref<Camera> defaultCamera_;
  std::vector<Ref<Camera>> cameras_;
};

}  // namespace engine
