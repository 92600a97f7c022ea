#pragma once

#include <string_view>

#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

/// A pressable picture. It shows its pressed picture while the finger is on it (the normal one
/// when it has none), and, with zoom on press, grows by `zoomScale` meanwhile. Disabled, it shows
/// its disabled picture or, without one, its normal picture dimmed, and takes no touches. It
/// anchors at its centre, takes the size of its normal picture until given a size of its own,
/// and then stretches its pictures over that size. Its opacity and colour reach its pictures.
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

  bool zoomsOnPress() const { return zoomOnPress_; }
  void setZoomOnPress(bool on);
  float zoomScale() const { return zoomScale_; }
  void setZoomScale(float fraction) { zoomScale_ = fraction; }

  void setEnabled(bool on) override;
  void setContentSize(Size size) override;

  /// The node that carries the pictures (and the title), centred in the button.
  Node& face() const { return *face_; }
  /// The picture now shown.
  const Sprite* shownPicture() const;

 protected:
  void highlightChanged() override;

 private:
  void load(Ref<Sprite>& picture, std::string_view name, PictureSource source);
  /// Centres the pictures and sizes them to the button.
  void fit();
  void refresh();

  Ref<Node> face_;
  Ref<Sprite> normal_, pressed_, disabled_;
  bool ownSize_ = false;
  bool zoomOnPress_ = false;
  float zoomScale_ = kDefaultZoomScale;
};

}  // namespace engine::ui
