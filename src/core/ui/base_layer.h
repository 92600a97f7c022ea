#pragma once

#include "core/ui/popup.h"
#include "engine/ui/widget.h"

namespace quintaro {

/// The base of most popups: a background picture over the whole screen, under the popup's own
/// content, and a listener that takes every touch that reaches it, so that nothing below an open
/// popup reacts. The popup's widgets, drawn above, still get their touches first. A bare one is a
/// modal backdrop under other content.
class BaseLayer : public Popup {
 public:
  BaseLayer();
  static engine::Ref<BaseLayer> create() { return engine::make<BaseLayer>(); }

  /// A tint-and-squeeze feedback, without sound and without acting, that a popup may give its
  /// buttons.
  static void TouchCallBack(engine::ui::Widget& sender, engine::ui::TouchEvent event);

  void onEnter() override;

 private:
  bool listening_ = false;
};

}  // namespace quintaro
