/*
 * Keeps up to three state pictures and an optional title on one inner node, the face, so that a
 * zoom or a tint set there reaches them together. A picture change stores the name and source,
 * rebuilds that picture's node, and then runs fit() for sizes and positions and refresh() for
 * which picture shows, the tint and the zoom. Enabling and highlighting change no sizes, so they
 * need refresh() alone.
 */
#include "engine/ui/button.h"

#include "engine/render/label.h"
#include "engine/render/sprite.h"

namespace engine::ui {

namespace {

/// On the face: pictures under the title.
constexpr int kPictureZ = 0;
constexpr int kTitleZ = 1;

}  // namespace

Button::Button() {
  setAnchor({0.5f, 0.5f});
  setTouchEnabled(true);
  setCascadeOpacity(true);
  setCascadeColor(true);
  face_ = Node::create();
  face_->setAnchor({0.5f, 0.5f});
  // Cascading has to be on at both levels: the button hands its opacity and colour to the face,
  // and the face hands them on to the pictures and the title.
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

void Button::setNineSlice(std::optional<CapInsets> insets) {
  insets_ = insets;
  // The insets decide which kind of node a picture gets, so all three are built anew from their
  // stored names.
  for (Picture* picture : {&normal_, &pressed_, &disabled_}) build(*picture);
  fit();
  refresh();
}

void Button::load(Picture& picture, std::string_view name, PictureSource source) {
  picture.name = std::string(name);
  picture.source = source;
  build(picture);
  fit();
  refresh();
}

void Button::build(Picture& picture) {
  // The old node goes before the name is checked, so loading an empty name clears that state's
  // picture.
  if (picture.node) face_->removeChild(picture.node.get());
  picture.node.reset();
  if (picture.name.empty()) return;
  // The sprite turns a file or frame name into a sprite frame. For a nine-slice only that frame is
  // used and the sprite itself is dropped.
  Ref<Sprite> sprite = Sprite::createEmpty();
  showPicture(*sprite, picture.name, picture.source);
  if (insets_) {
    picture.node = NineSlice::createWithFrame(sprite->spriteFrame(), *insets_);
  } else {
    picture.node = sprite;
  }
  face_->addChild(picture.node, kPictureZ);
}

void Button::setTitleFont(std::string_view fontPath, float size) {
  setTitle(Label::createWithFontFile(fontPath, titleText_, size));
}

void Button::setTitleBitmapFont(std::string_view fontPath) {
  setTitle(Label::createWithBitmapFont(fontPath, titleText_));
}

void Button::setTitle(Ref<Label> label) {
  if (title_) {
    // A change of font makes a new label, so the old label's colour is carried over by hand.
    label->setColor(title_->color());
    face_->removeChild(title_.get());
  }
  title_ = std::move(label);
  face_->addChild(title_, kTitleZ);
  fit();
}

void Button::setTitleText(std::string_view text) {
  // Kept apart from the label, so that text set before any font is there when setTitleFont() or
  // setTitleBitmapFont() makes one.
  titleText_ = std::string(text);
  if (title_) title_->setString(text);
}

void Button::setContentSize(Size size) {
  ownSize_ = true;
  Widget::setContentSize(size);
  fit();
}

void Button::fit() {
  // This calls the base setter because the override would set ownSize_, and the button would then
  // stop following its normal picture. Without a normal picture the size is zero.
  if (!ownSize_) Widget::setContentSize(normal_.node ? normal_.node->contentSize() : Size{});
  Size size = contentSize();
  face_->setContentSize(size);
  face_->setPosition(size.width / 2, size.height / 2);
  for (const Picture* picture : {&normal_, &pressed_, &disabled_}) {
    if (auto* slice = dynamic_cast<NineSlice*>(picture->node.get())) {
      // A nine-slice is resized, not scaled, which is how its corners keep their size; a sprite is
      // scaled by fitPicture() instead.
      if (ownSize_) slice->setContentSize(size);
      slice->setPosition(size.width / 2, size.height / 2);
    } else if (auto* sprite = dynamic_cast<Sprite*>(picture->node.get())) {
      fitPicture(*sprite, size, ownSize_);
    }
  }
  if (title_) title_->setPosition(size.width / 2, size.height / 2);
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

const Node* Button::shownPicture() const {
  // Disabled is asked before highlighted, and a state without a picture falls through to the next
  // test. The result is null when it reaches a normal picture that is missing.
  if (!isEnabled() && disabled_.node) return disabled_.node.get();
  if (isHighlighted() && pressed_.node) return pressed_.node.get();
  return normal_.node.get();
}

bool Button::roundAreaContains(Vec2 local) const {
  const DrawnPixels* pixels =
      normal_.source == PictureSource::File && !normal_.name.empty() && !insets_ && !ownSize_
          ? drawnPixels(normal_.name)
          : nullptr;
  if (!pixels) return Widget::roundAreaContains(local);
  // The picture stands at its own size in the middle of the box.
  Size box = contentSize();
  // Moves the point from the box's space to the picture's. With a box 50 wide and a picture 40
  // wide, x 25 becomes 25 - 5 = 20.
  return pixels->at({local.x - (box.width - static_cast<float>(pixels->width)) / 2,
                     local.y - (box.height - static_cast<float>(pixels->height)) / 2});
}

void Button::refresh() {
  const Node* shown = shownPicture();
  for (const Picture* picture : {&normal_, &pressed_, &disabled_}) {
    // When nothing is to be shown, the pointer matches none of the nodes and they are all hidden.
    if (picture->node) picture->node->setVisible(picture->node.get() == shown);
  }
  face_->setColor(!isEnabled() && !disabled_.node ? kDimmed : colors::kWhite);
  bool zoomed = zoomOnPress_ && isEnabled() && isHighlighted();
  // The scale is set outright, not multiplied, so repeated calls do not add up: with the default
  // fraction it is 1.1 while pressed and 1 otherwise.
  face_->setScale(zoomed ? 1 + zoomScale_ : 1);
}

}  // namespace engine::ui
