#pragma once

#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

/// Where a widget's picture comes from: a picture file, or a frame of a sheet already loaded.
enum class PictureSource { File, Frame };

/// Gives `sprite` the picture `name`; a missing picture is an asset error naming it.
void showPicture(Sprite& sprite, std::string_view name, PictureSource source);

/// Centres `picture` in a box of `size` and, with `stretch`, scales it to fill the box.
void fitPicture(Sprite& picture, Size size, bool stretch);

/// Which pixels of a picture file are drawn (not wholly transparent).
struct DrawnPixels {
  int width = 0;
  int height = 0;
  std::vector<bool> drawn;  // rows top first

  /// Whether the picture is drawn at a point of its own space (y up, one point a pixel).
  bool at(Vec2 point) const;
};

/// The drawn pixels of a picture file, read once; null when the file cannot be read.
const DrawnPixels* drawnPixels(std::string_view file);

}  // namespace engine::ui
