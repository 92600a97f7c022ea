/*
 * Wraps a label in a widget whose content box is the label's size, measured again whenever the
 * string is set through the widget.
 */
#include "engine/ui/text.h"

#include "engine/render/label.h"

namespace engine::ui {

Text::Text(Ref<Label> label) : label_(std::move(label)) {
  setAnchor({0.5f, 0.5f});
  setCascadeOpacity(true);
  setCascadeColor(true);
  addChild(label_);
  fit();
}

Ref<Text> Text::create(std::string_view fontPath, std::string_view text, float size) {
  return make<Text>(Label::createWithFontFile(fontPath, text, size));
}

Ref<Text> Text::createWithBitmapFont(std::string_view fontPath, std::string_view text) {
  return make<Text>(Label::createWithBitmapFont(fontPath, text));
}

void Text::setString(std::string_view text) {
  label_->setString(text);
  fit();
}

const std::string& Text::string() const {
  return label_->string();
}

// Runs after the label's text changes; a label of 100 by 20 gives a box of that size with the
// label placed at (50, 10).
void Text::fit() {
  Size size = label_->contentSize();
  setContentSize(size);
  label_->setPosition(size.width / 2, size.height / 2);
}

}  // namespace engine::ui
