/*
 * Blocks touches with a layer whose listener claims and swallows them; the layer is added under a
 * fixed tag, by which removal finds it.
 */
#include "core/ui/touch_blocker.h"

#include "engine/input/dispatcher.h"
#include "engine/scene/layer.h"

namespace quintaro {

void swallowTouches(engine::Node& node) {
  auto listener = engine::make<engine::input::TouchListener>();
  // Returning true claims the touch, which is what lets swallows keep it from listeners below.
  listener->began = [](engine::input::Touch&) { return true; };
  listener->swallows = true;
  engine::input::Dispatcher::instance().addTouchListener(node, listener);
}

void addTouchBlocker(engine::Node& screen) {
  auto blocker = engine::Layer::create();
  swallowTouches(*blocker);
  screen.addChild(blocker, kTouchBlockerZ, kTouchBlockerTag);
}

void removeTouchBlocker(engine::Node& screen) {
  screen.removeChildByTag(kTouchBlockerTag);
}

}  // namespace quintaro
