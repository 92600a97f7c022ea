#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

/// A picture in video memory, premultiplied by alpha. Without a render backend it still knows its
/// size (and keeps its pixels for tests that read them). Sprites hold textures by handle, so taking
/// one out of the cache never harms a sprite that shows it.
class Texture {
 public:
  /// `rgba` is tightly packed, top row first, straight (not premultiplied) alpha.
  Texture(std::string path, int width, int height, std::vector<uint8_t> rgba);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& path() const { return path_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  /// The device handle, created on first use on the frame-loop thread (0 without a backend).
  uint32_t handle() const;
  size_t byteSize() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4; }
  /// Premultiplied pixels, kept only until uploaded when a backend exists.
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  void setLinearFilter(bool on) { linear_ = on; }
  bool linearFilter() const { return linear_; }
  void setRepeat(bool on) { repeat_ = on; }
  bool repeats() const { return repeat_; }

 private:
  std::string path_;
  int width_, height_;
  mutable std::vector<uint8_t> pixels_;
  mutable uint32_t handle_ = 0;
  bool linear_ = true;
  bool repeat_ = false;
};

}  // namespace engine
