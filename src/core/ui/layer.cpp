/*
 * Takes the visible size once, at construction, as the layer's content size.
 */
#include "core/ui/layer.h"

#include "engine/scene/director.h"

namespace quintaro {

Layer::Layer() {
  setIgnoreAnchorForPosition(true);
  setAnchor({0.5f, 0.5f});
  setContentSize(engine::Director::instance().visibleSize());
}

}  // namespace quintaro
