#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/render/draw_list.h"

namespace engine {

class Node;
class Scene;
class RenderBackend;

/// Runs the frames: hands work posted from other threads to the frame loop, switches scenes
/// between frames, steps actions, updates and timers of the nodes in the running scene, builds the
/// draw list and has the backend draw it. There is one, for the life of the process.
class Director {
 public:
  static Director& instance();

  // --- Screen ------------------------------------------------------------------------------------
  /// Fixed width: the design width is kept and the visible height follows the frame's aspect.
  void setFrameSize(Size pixels);
  Size frameSize() const { return frameSize_; }
  void setDesignWidth(float width);
  Size visibleSize() const { return visible_; }
  /// Design points per frame pixel.
  float pointsPerPixel() const;

  // --- Scenes ------------------------------------------------------------------------------------
  /// Replaces the running scene at the start of the next frame: the new scene is already built, the
  /// old one leaves and is destroyed, then the new one enters.
  void replaceScene(Ref<Scene> scene);
  Scene* runningScene() const { return running_.get(); }
  Ref<Scene> runningSceneRef() const { return running_; }

  // --- Frames ------------------------------------------------------------------------------------
  void setFrameInterval(float seconds) { frameInterval_ = seconds; }
  float frameInterval() const { return frameInterval_; }
  /// Runs one frame of `dt` seconds. After a pause or a stall the step is an ordinary frame.
  void tick(float dt);
  /// While paused, frames run posted work and draw, but time does not move.
  void pause();
  void resume();
  bool isPaused() const { return paused_; }
  uint64_t frames() const { return frames_; }
  /// Seconds of unpaused frames since start.
  double time() const { return time_; }

  /// Runs `fn` on the frame loop at the start of the next frame. Safe from any thread.
  void postToFrameThread(std::function<void()> fn);
  /// Keeps a removed node alive until the frame ends.
  void keepUntilFrameEnd(Ref<Node> node);

  // --- Drawing -----------------------------------------------------------------------------------
  void setBackend(RenderBackend* backend) { backend_ = backend; }
  RenderBackend* backend() const { return backend_; }
  /// The draw list of the last frame.
  const DrawList& drawList() const { return drawList_; }
  void setClearColor(Color4F c) { clear_ = c; }

  /// Drops the running scene and everything pending; for shutdown and tests.
  void reset();

  // --- Scheduler plumbing (nodes call these) -----------------------------------------------------
  void activate(Node* node);
  void deactivate(Node* node);
  size_t activeNodeCount() const;

 private:
  Director() = default;
  void runPosted();
  void switchScene();
  void stepNodes(float dt);

  Size frameSize_{800, 1280};
  Size visible_{800, 1280};
  float designWidth_ = 800;
  float frameInterval_ = 1.0f / 60;

  Ref<Scene> running_;
  Ref<Scene> next_;
  bool paused_ = false;
  bool afterPause_ = false;
  uint64_t frames_ = 0;
  double time_ = 0;

  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> runningPosted_;

  std::vector<Node*> active_;
  std::vector<Ref<Node>> stepping_;
  std::vector<Ref<Node>> frameKeep_;

  RenderBackend* backend_ = nullptr;
  DrawList drawList_;
  Color4F clear_{0, 0, 0, 1};
};

}  // namespace engine
