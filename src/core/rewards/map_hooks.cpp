/*
 * Cross-casts the popup's parent to the hooks interface, giving null when there is no parent or it
 * does not implement them.
 */
#include "core/rewards/map_hooks.h"

#include "engine/scene/node.h"

namespace quintaro {

MapHooks* mapUnder(const engine::Node& popup) {
  return dynamic_cast<MapHooks*>(popup.parent());
}

}  // namespace quintaro
