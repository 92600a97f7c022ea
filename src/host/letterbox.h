#pragma once

#include "engine/base/geometry.h"
#include "host/screen_size.h"

namespace host {

/// The part of the window the game draws in, in drawable pixels from the top-left corner; the rest
/// is bars. It is the largest rectangle of the game's aspect that fits, centred.
struct Letterbox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  static Letterbox fit(int drawableWidth, int drawableHeight, ScreenSize game);

  /// A window pixel (top-left origin) as design points (bottom-left origin), for `designWidth`.
  engine::Vec2 toDesign(float pixelX, float pixelY, float designWidth) const;
  bool contains(float pixelX, float pixelY) const;
};

}  // namespace host
