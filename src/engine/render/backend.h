#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/draw_list.h"

namespace engine {

/// Executes draw lists on a real device. The engine runs without one; then pictures only have sizes.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  /// Clears to `clear` and draws `list` into the current viewport.
  virtual void render(const DrawList& list, Color4F clear) = 0;
  /// Reads the last frame back as tightly packed RGBA rows, top row first.
  virtual std::vector<uint8_t> readPixels(int& width, int& height) = 0;
};

}  // namespace engine
