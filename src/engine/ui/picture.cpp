#include "engine/ui/picture.h"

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
  if (stretch && own.width > 0 && own.height > 0) {
    picture.setScale(size.width / own.width, size.height / own.height);
  } else {
    picture.setScale(1);
  }
}

}  // namespace engine::ui
