#pragma once

#include <functional>

#include "core/ui/base_layer.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine::ui {
class Button;
}

namespace quintaro {

/// The goal popup at the start of a level: birds to free, or water to collect (goal type 2). It
/// shows for a fixed time, then fades, runs the function given with `setCallBack` once and goes.
/// From level 21 it offers three more shots for a rewarded video; tapping that closes it early
/// (the board grants the shots when the video succeeds). Whichever way closes first wins: the
/// function runs exactly once and the popup is removed once.
class TargetLayer : public BaseLayer, public engine::PopupClass {
 public:
  static engine::Ref<TargetLayer> createWithType(int gameType, int level);

  virtual bool init(int gameType, int level);
  void setCallBack(std::function<void()> callback);

  /// Seconds from the popup's creation to the start of its fade, without a tap.
  static float closingDelay(int level);

  int gameType = 0;
  bool goalClosed = false;
  std::function<void()> closeCallback;
  int level = 0;

  /// The video button, from level 21; null below.
  engine::ui::Button* videoButton() const { return videoButton_.get(); }

 private:
  void timedClose();
  void watchVideo();
  void finish();

  engine::Ref<engine::ui::Button> videoButton_;
};

}  // namespace quintaro
