/*
 * Fits the game's aspect into the drawable and converts window pixels to design points through the
 * same rectangle.
 */
#include "host/letterbox.h"

#include <cmath>

namespace host {

Letterbox Letterbox::fit(int drawableWidth, int drawableHeight, ScreenSize game) {
  Letterbox box;
  double aspect = static_cast<double>(game.height) / game.width;
  // An 800x1280 game has aspect 1.6. In a 1000x1280 drawable the full width would need 1600 rows,
  // so the height decides: the box is 800 wide and x is 100.
  if (drawableHeight >= drawableWidth * aspect) {
    box.width = drawableWidth;
    box.height = static_cast<int>(std::lround(drawableWidth * aspect));
  } else {
    box.height = drawableHeight;
    box.width = static_cast<int>(std::lround(drawableHeight / aspect));
  }
  box.x = (drawableWidth - box.width) / 2;
  box.y = (drawableHeight - box.height) / 2;
  return box;
}

engine::Vec2 Letterbox::toDesign(float pixelX, float pixelY, float designWidth) const {
  // An empty box falls back to one point per pixel instead of dividing by zero.
  float pointsPerPixel = width > 0 ? designWidth / static_cast<float>(width) : 1;
  return {(pixelX - static_cast<float>(x)) * pointsPerPixel,
          (static_cast<float>(y + height) - pixelY) * pointsPerPixel};
}

// The right and bottom edges are exclusive, so an empty box contains no point.
bool Letterbox::contains(float pixelX, float pixelY) const {
  return pixelX >= static_cast<float>(x) && pixelX < static_cast<float>(x + width) &&
         pixelY >= static_cast<float>(y) && pixelY < static_cast<float>(y + height);
}

}  // namespace host
