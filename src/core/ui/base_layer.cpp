/*
 * Lays a popup's backdrop and offers a squeeze effect for its widgets. The constructor stacks a
 * clear layer and the stretched picture, so what a derived popup adds later at the same z lies
 * over both.
 */
#include "core/ui/base_layer.h"

#include <string_view>

#include "core/ui/touch_blocker.h"
#include "engine/actions/actions.h"
#include "engine/render/layer_color.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"

namespace quintaro {
namespace {

constexpr std::string_view kBackground = "BG/commonBg.png";

constexpr engine::Color3B kPressedTint{250, 250, 255};
constexpr float kSqueezeSeconds = 0.1f;
constexpr float kSqueezed = 0.8f;
constexpr float kHalfSqueezed = 0.9f;
constexpr float kLetGo = 0.85f;

}  // namespace

BaseLayer::BaseLayer() {
  addChild(engine::LayerColor::create({0, 0, 0, 0}));
  auto background = engine::Sprite::create(kBackground);
  engine::Size visible = engine::Director::instance().visibleSize();
  engine::Size picture = background->contentSize();
  // Each axis has its own factor, so the picture covers a screen of any shape: 400 x 640 on 800 x
  // 1600 gives 2 and 2.5.
  background->setScale(visible.width / picture.width, visible.height / picture.height);
  background->setPosition(visible.width / 2, visible.height / 2);
  addChild(background);
}

void BaseLayer::onEnter() {
  // The dispatcher needs a handle to the popup, which it first has here.
  if (!listening_) {
    // A popup can enter a scene more than once; the flag keeps it to one listener.
    swallowTouches(*this);
    listening_ = true;
  }
  Popup::onEnter();
}

void BaseLayer::TouchCallBack(engine::ui::Widget& sender, engine::ui::TouchEvent event) {
  using engine::ui::TouchEvent;
  switch (event) {
    case TouchEvent::Began:
      sender.setColor(kPressedTint);
      // The last step leaves the widget at 0.8 until the finger lifts or the touch is cancelled.
      sender.runAction(engine::sequence(engine::scaleTo(kSqueezeSeconds, kSqueezed),
                                        engine::scaleTo(kSqueezeSeconds, kHalfSqueezed),
                                        engine::scaleTo(kSqueezeSeconds, kSqueezed)));
      break;
    case TouchEvent::Moved:
      break;
    case TouchEvent::Ended:
      // Stopped before the reset, since a quick tap would otherwise let the remaining steps
      // squeeze the widget again.
      sender.stopAllActions();
      sender.setScale(1);
      sender.setColor(engine::colors::kWhite);
      break;
    case TouchEvent::Cancelled:
      sender.stopAllActions();
      sender.setScale(1);
      sender.setColor(engine::colors::kWhite);
      sender.runAction(
          engine::sequence(engine::scaleTo(kSqueezeSeconds, kLetGo), engine::scaleTo(kSqueezeSeconds, 1)));
      break;
  }
}

}  // namespace quintaro
