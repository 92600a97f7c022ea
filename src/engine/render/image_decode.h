#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// A decoded picture: tightly packed RGBA rows, top row first, straight (not premultiplied) alpha.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

/// Decodes PNG or JPEG bytes; `name` names the file in the AssetError thrown for bad data. Safe on
/// any thread.
DecodedImage decodeImage(std::span<const uint8_t> bytes, std::string_view name);
/// Reads `fullPath` (already resolved) and decodes it; a missing file is an AssetError.
DecodedImage loadImageFile(const std::string& fullPath, std::string_view name);

}  // namespace engine
