/*
 * Draws one quad of a single colour over the node's content box. Creation splits the given colour
 * into the node's colour and opacity, and drawing joins their displayed values again as a
 * premultiplied vertex colour, with no texture set.
 */
#include "engine/render/layer_color.h"

#include "engine/render/vertex_color.h"
#include "engine/scene/director.h"

namespace engine {

Ref<LayerColor> LayerColor::create(Color4B color) {
  // The visible size is read once, at creation.
  return create(color, Director::instance().visibleSize());
}

Ref<LayerColor> LayerColor::create(Color4B color, Size size) {
  auto layer = make<LayerColor>();
  layer->setContentSize(size);
  layer->setColor({color.r, color.g, color.b});
  layer->setOpacity(color.a);
  return layer;
}

void LayerColor::draw(RenderContext& context, const Affine& world) {
  const Size s = contentSize();
  Vertex quad[4];
  quad[0].position = world.apply({0, 0});
  quad[1].position = world.apply({s.width, 0});
  quad[2].position = world.apply({0, s.height});
  quad[3].position = world.apply({s.width, s.height});
  if (context.culled(world.applyRect({{0, 0}, s}))) return;
  const Color4B color = premultiplied(displayedColor(), displayedOpacity());
  for (Vertex& v : quad) v.color = color;
  DrawState state;
  state.blend = blend_;
  context.list.addQuad(state, quad);
}

}  // namespace engine
