/*
 * Runs a callback from a timer on a private node, which the constructor enters by hand and the
 * destructor exits and cleans up.
 */
#include "core/services/frame_ticker.h"

#include "engine/scene/node.h"

namespace quintaro {

FrameTicker::FrameTicker(float interval, float delay, std::function<void()> fn)
    : node_(engine::Node::create()) {
  node_->schedule(
      "tick", [fn = std::move(fn)](float) { fn(); }, interval, engine::kForever, delay);
  node_->onEnter();
}

FrameTicker::~FrameTicker() {
  node_->onExit();
  node_->cleanup();
}

}  // namespace quintaro
