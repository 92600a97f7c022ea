#include "core/map/pages/page_parts.h"
#include "core/services/common_tool.h"
#include "core/ui/loading_layers.h"
#include "engine/ui/button.h"

namespace quintaro::map {
namespace {

constexpr float kPressedScale = 0.8f;

}  // namespace

void onLevelTap(engine::ui::Button& face, engine::Node& /*page*/, int /*level*/) {
  face.onTouch([](engine::ui::Widget& sender, engine::ui::TouchEvent event) {
    if (LoadingLayers::isClosingCurtainUp()) return;
    if (event == engine::ui::TouchEvent::Began) {
      sender.stopAllActions();
      sender.setScale(kPressedScale, kPressedScale);
      sender.runAction(CommonTool::getInstance()->ButtonTouchBeginAction());
      CommonTool::buttonPress();
    } else if (event == engine::ui::TouchEvent::Ended) {
      sender.runAction(CommonTool::ButtonTouchEndAction());
      CommonTool::buttonUp();
    }
  });
}

}  // namespace quintaro::map
