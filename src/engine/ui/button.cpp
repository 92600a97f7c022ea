#include "engine/ui/button.h"

#include "engine/render/sprite.h"

namespace engine::ui {

Button::Button() {
  setAnchor({0.5f, 0.5f});
  setTouchEnabled(true);
  setCascadeOpacity(true);
  setCascadeColor(true);
  face_ = Node::create();
  face_->setAnchor({0.5f, 0.5f});
  face_->setCascadeOpacity(true);
  face_->setCascadeColor(true);
  addChild(face_);
}

Ref<Button> Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled,
                           PictureSource source) {
  auto button = make<Button>();
  button->loadTextures(normal, pressed, disabled, source);
  return button;
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled,
                          PictureSource source) {
  loadNormal(normal, source);
  loadPressed(pressed, source);
  loadDisabled(disabled, source);
}

void Button::loadNormal(std::string_view name, PictureSource source) {
  load(normal_, name, source);
}

void Button::loadPressed(std::string_view name, PictureSource source) {
  load(pressed_, name, source);
}

void Button::loadDisabled(std::string_view name, PictureSource source) {
  load(disabled_, name, source);
}

void Button::load(Ref<Sprite>& picture, std::string_view name, PictureSource source) {
  if (name.empty()) {
    if (picture) face_->removeChild(picture.get());
    picture.reset();
  } else {
    if (!picture) {
      picture = Sprite::createEmpty();
      face_->addChild(picture);
    }
    showPicture(*picture, name, source);
  }
  if (!ownSize_) Widget::setContentSize(normal_ ? normal_->contentSize() : Size{});
  fit();
  refresh();
}

void Button::setContentSize(Size size) {
  ownSize_ = true;
  Widget::setContentSize(size);
  fit();
}

void Button::fit() {
  Size size = contentSize();
  face_->setContentSize(size);
  face_->setPosition(size.width / 2, size.height / 2);
  for (Sprite* picture : {normal_.get(), pressed_.get(), disabled_.get()}) {
    if (picture) fitPicture(*picture, size, ownSize_);
  }
}

void Button::setZoomOnPress(bool on) {
  zoomOnPress_ = on;
  refresh();
}

void Button::setEnabled(bool on) {
  Widget::setEnabled(on);
  refresh();
}

void Button::highlightChanged() {
  refresh();
}

const Sprite* Button::shownPicture() const {
  if (!isEnabled() && disabled_) return disabled_.get();
  if (isHighlighted() && pressed_) return pressed_.get();
  return normal_.get();
}

void Button::refresh() {
  const Sprite* shown = shownPicture();
  for (Sprite* picture : {normal_.get(), pressed_.get(), disabled_.get()}) {
    if (picture) picture->setVisible(picture == shown);
  }
  face_->setColor(!isEnabled() && !disabled_ ? kDimmed : colors::kWhite);
  bool zoomed = zoomOnPress_ && isEnabled() && isHighlighted();
  face_->setScale(zoomed ? 1 + zoomScale_ : 1);
}

}  // namespace engine::ui
