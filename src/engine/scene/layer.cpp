/*
 * Sizes a new layer to the director's visible size at construction time.
 */
#include "engine/scene/layer.h"

#include "engine/scene/director.h"

namespace engine {

Layer::Layer() {
  setIgnoreAnchorForPosition(true);
  setAnchor({0.5f, 0.5f});
  setContentSize(Director::instance().visibleSize());
}

}  // namespace engine
