/*
 * Makes a frame covering an entire texture, untrimmed and unturned.
 */
#include "engine/render/sprite_frame.h"

#include "engine/render/texture.h"

namespace engine {

Ref<SpriteFrame> SpriteFrame::whole(Ref<Texture> texture) {
  auto frame = make<SpriteFrame>();
  if (texture) {
    frame->rect = {{0, 0}, texture->size()};
    frame->originalSize = texture->size();
    frame->name = texture->path();
  }
  // Moved last, because the lines above still read it.
  frame->texture = std::move(texture);
  return frame;
}

}  // namespace engine
