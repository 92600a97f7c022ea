#include "engine/scene/director.h"

#include <algorithm>

#include "engine/render/backend.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// A step longer than this is a stall (a debugger, a slow load): it counts as one ordinary frame.
constexpr float kLongestStep = 0.25f;

}  // namespace

Director& Director::instance() {
  static Director director;
  return director;
}

void Director::setFrameSize(Size pixels) {
  frameSize_ = pixels;
  setDesignWidth(designWidth_);
}

void Director::setDesignWidth(float width) {
  designWidth_ = width;
  float aspect = frameSize_.width > 0 ? frameSize_.height / frameSize_.width : 1.6f;
  visible_ = {width, width * aspect};
}

float Director::pointsPerPixel() const {
  return frameSize_.width > 0 ? designWidth_ / frameSize_.width : 1;
}

void Director::replaceScene(Ref<Scene> scene) {
  next_ = std::move(scene);
}

void Director::pause() {
  paused_ = true;
  afterPause_ = true;
}

void Director::resume() {
  paused_ = false;
}

void Director::postToFrameThread(std::function<void()> fn) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(fn));
}

void Director::keepUntilFrameEnd(Ref<Node> node) {
  frameKeep_.push_back(std::move(node));
}

void Director::runPosted() {
  {
    std::lock_guard lock(postedMutex_);
    runningPosted_.swap(posted_);
  }
  // Cleared however the work ends: an asset error thrown by one piece must not run the rest twice.
  struct Clear {
    std::vector<std::function<void()>>& work;
    ~Clear() { work.clear(); }
  } clear{runningPosted_};
  for (auto& fn : runningPosted_) fn();
}

void Director::switchScene() {
  if (!next_) return;
  Ref<Scene> incoming = std::move(next_);
  if (running_) {
    running_->onExit();
    running_->cleanup();
    running_.reset();
    frameKeep_.clear();  // the old scene's removed nodes go with it
  }
  running_ = std::move(incoming);
  running_->onEnter();
}

void Director::activate(Node* node) {
  if (node->activeSlot_ >= 0) return;
  node->activeSlot_ = static_cast<int32_t>(active_.size());
  active_.push_back(node);
}

void Director::deactivate(Node* node) {
  if (node->activeSlot_ < 0) return;
  active_[static_cast<size_t>(node->activeSlot_)] = nullptr;
  node->activeSlot_ = -1;
}

size_t Director::activeNodeCount() const {
  return static_cast<size_t>(std::count_if(active_.begin(), active_.end(), [](Node* n) { return n; }));
}

void Director::stepNodes(float dt) {
  // Close the gaps left by nodes that went idle or left, keeping the order of the rest.
  size_t kept = 0;
  for (Node* n : active_) {
    if (!n) continue;
    n->activeSlot_ = static_cast<int32_t>(kept);
    active_[kept++] = n;
  }
  active_.resize(kept);

  // Hold each node for the pass: a callback may remove any node, even one stepped later.
  stepping_.clear();
  for (Node* n : active_) stepping_.push_back(refOf(n));
  for (const Ref<Node>& n : stepping_) {
    if (n->activeSlot_ < 0 || !n->isRunning()) continue;
    n->tickActions(dt);
    if (n->isRunning() && n->updatesEachFrame()) n->update(dt);
    if (n->isRunning()) n->tickTimers(dt);
    if (!n->hasWork()) deactivate(n.get());
  }
  stepping_.clear();
}

void Director::tick(float dt) {
  if (afterPause_ || dt > kLongestStep || dt < 0) dt = frameInterval_;
  runPosted();
  switchScene();
  if (!paused_ && running_) {
    afterPause_ = false;  // only a step that moves time uses up the ordinary step after a pause
    ++frames_;
    time_ += dt;
    stepNodes(dt);
  }
  drawList_.clear();
  if (running_) running_->render(drawList_, static_cast<float>(time_));
  if (backend_) backend_->render(drawList_, clear_);
  frameKeep_.clear();
}

void Director::reset() {
  next_.reset();
  if (running_) {
    running_->onExit();
    running_->cleanup();
    running_.reset();
  }
  frameKeep_.clear();
  std::lock_guard lock(postedMutex_);
  posted_.clear();
}

}  // namespace engine
