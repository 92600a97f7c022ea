/*
 * Wraps a single sprite in a widget; the sprite is made once and reused for each picture, so a
 * shader set on it outlasts a change of picture.
 */
#include "engine/ui/image_view.h"

#include "engine/render/sprite.h"

namespace engine::ui {

ImageView::ImageView() {
  setAnchor({0.5f, 0.5f});
  setCascadeOpacity(true);
  setCascadeColor(true);
  picture_ = Sprite::createEmpty();
  addChild(picture_);
}

Ref<ImageView> ImageView::create(std::string_view name, PictureSource source) {
  auto view = make<ImageView>();
  if (!name.empty()) view->loadTexture(name, source);
  return view;
}

void ImageView::loadTexture(std::string_view name, PictureSource source) {
  showPicture(*picture_, name, source);
  // The base setter leaves ownSize_ false, so the next picture can set the size again; the
  // override would fix it for good.
  if (!ownSize_) Widget::setContentSize(picture_->contentSize());
  fit();
}

void ImageView::setShader(Ref<ShaderProgram> program) {
  picture_->setShader(std::move(program));
}

const ShaderProgram* ImageView::shader() const {
  return picture_->shader();
}

void ImageView::setContentSize(Size size) {
  ownSize_ = true;
  Widget::setContentSize(size);
  fit();
}

void ImageView::fit() {
  fitPicture(*picture_, contentSize(), ownSize_);
}

}  // namespace engine::ui
