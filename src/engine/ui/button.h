#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/nine_slice.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

/// A pressable picture with an optional title. It shows its pressed picture while the finger is
/// on it (the normal one when it has none), and, with zoom on press, grows by `zoomScale`
/// meanwhile. Disabled, it shows its disabled picture or, without one, its normal picture dimmed,
/// and takes no touches. It anchors at its centre and takes the size of its normal picture until
/// given a size of its own; its pictures then stretch over that size, or, as nine-slices, keep
/// their corners. Its opacity and colour reach its pictures and its title.
class Button : public Widget {
 public:
  /// How much larger a zooming button is while pressed, as a fraction of its size.
  static constexpr float kDefaultZoomScale = 0.1f;
  /// The tint of a disabled button that has no disabled picture.
  static constexpr Color3B kDimmed{128, 128, 128};

  Button();
  /// Empty names leave that state without a picture of its own.
  static Ref<Button> create(std::string_view normal = {}, std::string_view pressed = {},
                            std::string_view disabled = {}, PictureSource source = PictureSource::File);

  void loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled,
                    PictureSource source = PictureSource::File);
  void loadNormal(std::string_view name, PictureSource source = PictureSource::File);
  void loadPressed(std::string_view name, PictureSource source = PictureSource::File);
  void loadDisabled(std::string_view name, PictureSource source = PictureSource::File);
  /// Draws the pictures as nine-slices with these insets, or (empty) stretched whole.
  void setNineSlice(std::optional<CapInsets> insets);

  /// The title, in an OpenType face at `size` points or in a bitmap font; it shows once a font is set.
  void setTitleFont(std::string_view fontPath, float size);
  void setTitleBitmapFont(std::string_view fontPath);
  void setTitleText(std::string_view text);
  const std::string& titleText() const { return titleText_; }
  /// Null until a title font is set.
  Label* titleLabel() const { return title_.get(); }

  bool zoomsOnPress() const { return zoomOnPress_; }
  void setZoomOnPress(bool on);
  float zoomScale() const { return zoomScale_; }
  void setZoomScale(float fraction) { zoomScale_ = fraction; }

  void setEnabled(bool on) override;
  void setContentSize(Size size) override;

  /// The node that carries the pictures and the title, centred in the button.
  Node& face() const { return *face_; }
  /// The picture now shown (a sprite, or a nine-slice).
  const Node* shownPicture() const;
  /// Where the normal picture is drawn, when it is a file shown at its own size; else the ellipse
  /// of the box.
  bool roundAreaContains(Vec2 local) const override;

 protected:
  void highlightChanged() override;

 private:
  struct Picture {
    std::string name;
    PictureSource source = PictureSource::File;
    Ref<Node> node;
  };
  void load(Picture& picture, std::string_view name, PictureSource source);
  void build(Picture& picture);
  void setTitle(Ref<Label> label);
  /// Centres the pictures and the title and sizes the pictures to the button.
  void fit();
  void refresh();

  Ref<Node> face_;
  Picture normal_, pressed_, disabled_;
  std::optional<CapInsets> insets_;
  Ref<Label> title_;
  std::string titleText_;
  bool ownSize_ = false;
  bool zoomOnPress_ = false;
  float zoomScale_ = kDefaultZoomScale;
};

}  // namespace engine::ui
