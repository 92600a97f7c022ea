/*
 * Decodes PNG or JPEG data through SDL_image into tightly packed RGBA pixels. Loading by path
 * reads the whole file and hands its bytes to the memory decoder, so both ways in share the same
 * checks and report failures as an AssetError carrying the caller's name.
 */
#include "engine/render/image_decode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <mutex>

#include "engine/assets/asset_error.h"
#include "engine/assets/files.h"

namespace engine {
namespace {

void initDecoders() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

DecodedImage decodeImage(std::span<const uint8_t> bytes, std::string_view name) {
  initDecoders();
  if (bytes.empty()) throw AssetError(std::string(name), "empty picture file");
  // SDL reads the caller's bytes in place, so they must stay valid until the load below is done;
  // the 1 there makes it close the source, even on failure.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr loaded(source ? IMG_Load_RW(source, 1) : nullptr);
  if (!loaded) throw AssetError(std::string(name), std::string("cannot decode picture: ") + IMG_GetError());
  // RGBA32 means the bytes R, G, B, A in memory order on either endianness.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) throw AssetError(std::string(name), std::string("cannot convert picture: ") + SDL_GetError());

  DecodedImage image;
  image.width = rgba->w;
  image.height = rgba->h;
  const auto rowBytes = static_cast<size_t>(image.width) * 4;
  image.rgba.resize(rowBytes * static_cast<size_t>(image.height));
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  // The surface's pitch may exceed the row's own bytes (12 for a width of 3), so rows are copied
  // singly to drop the padding.
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(image.rgba.data() + rowBytes * static_cast<size_t>(y),
                pixels + static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y), rowBytes);
  }
  return image;
}

DecodedImage loadImageFile(const std::string& fullPath, std::string_view name) {
  std::optional<std::vector<uint8_t>> bytes = files::readFile(fullPath);
  if (!bytes) throw AssetError(std::string(name), "picture file not found");
  return decodeImage(*bytes, name);
}

}  // namespace engine
