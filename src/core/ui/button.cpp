/*
 * Wraps an action in a touch handler that plays the chosen feedback first and then acts on Ended
 * alone.
 */
#include "core/ui/button.h"

#include <cmath>

#include "core/services/common_tool.h"
#include "core/ui/base_layer.h"
#include "core/ui/loading_layers.h"

namespace quintaro {
namespace {

using engine::ui::TouchEvent;

void answer(engine::ui::Widget& sender, TouchEvent event, Feedback feedback) {
  if (feedback == Feedback::Tint) {
    // Tint is handed every event, because its squeeze has to be undone on Cancelled as well.
    BaseLayer::TouchCallBack(sender, event);
    return;
  }
  bool press = feedback == Feedback::Press;
  bool sound = press || feedback == Feedback::Sound;
  if (event == TouchEvent::Began) {
    if (press) {
      // A press that comes while the last one still plays starts from the button's own size; a
      // mirrored button stays mirrored.
      sender.stopAllActions();
      // Only the signs of the scale survive: a button caught at -1.15 by 1.15 starts again from -1
      // by 1.
      sender.setScale(std::copysign(1.0f, sender.scaleX()), std::copysign(1.0f, sender.scaleY()));
      sender.runAction(CommonTool::getInstance()->ButtonTouchBeginAction());
    }
    if (sound) CommonTool::buttonPress();
  } else if (event == TouchEvent::Ended) {
    if (press) sender.runAction(CommonTool::ButtonTouchEndAction());
    if (sound) CommonTool::buttonUp();
  }
}

}  // namespace

void onButton(engine::ui::Widget& button, std::function<void()> act, Feedback feedback) {
  button.onTouch([act = std::move(act), feedback](engine::ui::Widget& sender, TouchEvent event) {
    // Asked at every event, so buttons wired up long before stop answering as soon as a curtain is
    // up.
    if (LoadingLayers::isClosingCurtainUp()) return;
    answer(sender, event, feedback);
    if (event == TouchEvent::Ended && act) act();
  });
}

}  // namespace quintaro
