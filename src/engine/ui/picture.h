#pragma once

#include <string_view>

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

}  // namespace engine::ui
