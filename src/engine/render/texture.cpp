#include "engine/render/texture.h"

#include "engine/render/gles_backend.h"

namespace engine {

Texture::Texture(std::string path, int width, int height, std::vector<uint8_t> rgba)
    : path_(std::move(path)), width_(width), height_(height), pixels_(std::move(rgba)) {
  // Stored premultiplied, so that blending and filtering never bleed the colour of clear pixels.
  for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
    unsigned a = pixels_[i + 3];
    for (size_t c = 0; c < 3; ++c) pixels_[i + c] = static_cast<uint8_t>((pixels_[i + c] * a + 127) / 255);
  }
}

Texture::~Texture() {
  if (handle_ == 0) return;
  if (GlesBackend* device = GlesBackend::active()) device->deleteTexture(handle_);
}

uint32_t Texture::handle() const {
  if (handle_ != 0) return handle_;
  GlesBackend* device = GlesBackend::active();
  if (!device) return 0;
  // A texture made with only a size (no pixels) is given blank storage of that size.
  handle_ = device->createTexture(width_, height_, pixels_.size() == byteSize() ? pixels_.data() : nullptr);
  if (handle_ != 0) {
    pixels_.clear();
    pixels_.shrink_to_fit();
  }
  return handle_;
}

}  // namespace engine
