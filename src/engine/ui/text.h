#pragma once

#include <string>
#include <string_view>

#include "engine/ui/widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

/// A text as a widget, so that it can take touches: in an OpenType face at a size, or in a bitmap
/// font. It anchors at its centre and takes the size of its text; its colour and opacity reach the
/// text.
class Text : public Widget {
 public:
  explicit Text(Ref<Label> label);
  /// `size` in points.
  static Ref<Text> create(std::string_view fontPath, std::string_view text, float size);
  static Ref<Text> createWithBitmapFont(std::string_view fontPath, std::string_view text);

  void setString(std::string_view text);
  const std::string& string() const;
  Label& label() const { return *label_; }

 private:
  void fit();

  Ref<Label> label_;
};

}  // namespace engine::ui
