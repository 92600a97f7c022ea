#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"

namespace engine {

class Texture;

/// A picture within a texture: a rectangle of it (in pixels, origin top left), possibly stored
/// turned a quarter anticlockwise, with transparent margins trimmed away. `originalSize` is the size
/// before trimming, and `offset` where the trimmed centre sits relative to the untrimmed centre
/// (y up).
struct SpriteFrame {
  Ref<Texture> texture;
  Rect rect;
  bool rotated = false;
  Vec2 offset;
  Size originalSize;
  std::string name;

  static Ref<SpriteFrame> whole(Ref<Texture> texture);
};

}  // namespace engine
