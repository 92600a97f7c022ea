/*
 * Gives widgets their pictures, fits them to a box and tells whether a point lies on a drawn
 * pixel. The pixel flags of a file are worked out on first request and kept in a static map for
 * later calls.
 */
#include "engine/ui/picture.h"

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/assets/asset_error.h"
#include "engine/assets/files.h"
#include "engine/render/image_decode.h"
#include "engine/render/sprite.h"

namespace engine::ui {

void showPicture(Sprite& sprite, std::string_view name, PictureSource source) {
  if (source == PictureSource::File) {
    sprite.setTexture(name);
  } else {
    sprite.setSpriteFrame(name);
  }
}

void fitPicture(Sprite& picture, Size size, bool stretch) {
  picture.setPosition(size.width / 2, size.height / 2);
  Size own = picture.contentSize();
  // Sizes of zero would divide by zero, so such a picture keeps scale 1. A 50 by 20 picture in a
  // 100 by 20 box is scaled by 2 and 1.
  if (stretch && own.width > 0 && own.height > 0) {
    picture.setScale(size.width / own.width, size.height / own.height);
  } else {
    picture.setScale(1);
  }
}

bool DrawnPixels::at(Vec2 point) const {
  // Tested before the casts, which cut towards zero and would turn -0.5 into column 0.
  if (point.x < 0 || point.y < 0) return false;
  auto x = static_cast<int>(point.x);
  // Rows run down the file and points up the screen.
  int row = height - 1 - static_cast<int>(point.y);
  // In a picture 10 high, y 0.5 is row 9 and y 10 is row -1, just outside.
  if (x >= width || row < 0) return false;
  return drawn[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

const DrawnPixels* drawnPixels(std::string_view file) {
  static std::unordered_map<std::string, std::optional<DrawnPixels>> read;  // by full path
  std::optional<std::string> full = files::resolve(file);
  if (!full) return nullptr;
  auto it = read.find(*full);
  if (it == read.end()) {
    std::optional<DrawnPixels> pixels;
    try {
      DecodedImage image = loadImageFile(*full, file);
      pixels = DrawnPixels{image.width, image.height, {}};
      pixels->drawn.reserve(image.rgba.size() / 4);
      // Alpha is the fourth byte of each RGBA pixel.
      for (size_t alpha = 3; alpha < image.rgba.size(); alpha += 4)
        pixels->drawn.push_back(image.rgba[alpha] != 0);
    } catch (const AssetError&) {
      pixels.reset();
    }
    // A failed read is stored too, as an empty entry, so the file is not tried again.
    it = read.emplace(*full, std::move(pixels)).first;
  }
  // Elements of an unordered_map stay in place as it grows, so the pointer outlasts later
  // insertions.
  return it->second ? &*it->second : nullptr;
}

}  // namespace engine::ui
