#pragma once

#include <string_view>

#include "engine/actions/progressive.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace engine::ui {

/// A bar that shows a percentage by showing that share of its picture: from the left end
/// (`Direction::Left`) or from the right end. It anchors at its centre and takes its picture's
/// size until given one of its own, over which the picture then stretches. Progress actions can
/// drive it.
class LoadingBar : public Widget, public Progressive {
 public:
  enum class Direction { Left, Right };

  LoadingBar();
  static Ref<LoadingBar> create(std::string_view name = {}, PictureSource source = PictureSource::File,
                                float percent = 0);

  void loadTexture(std::string_view name, PictureSource source = PictureSource::File);
  Direction direction() const { return direction_; }
  void setDirection(Direction direction);
  /// 0 to 100; values outside are kept within.
  float percentage() const override { return percent_; }
  void setPercentage(float percent) override;

  void setContentSize(Size size) override;

 private:
  class Bar;
  void fit();

  Ref<Bar> bar_;
  Direction direction_ = Direction::Left;
  float percent_ = 0;
  bool ownSize_ = false;
};

}  // namespace engine::ui
