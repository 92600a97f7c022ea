#include "core/entry/start_layer.h"
#include "core/map/pages/page_parts.h"
#include "core/services/common_tool.h"
#include "core/ui/loading_layers.h"
#include "engine/ui/button.h"
#include "sdk/sdk_keys.h"

namespace quintaro::map {
namespace {

constexpr float kPressedScale = 0.8f;

/// The world map screen: the page sits in the scroll container, in the scroll view, on the screen.
engine::Node* mapScreenOf(engine::Node& page) {
  engine::Node* node = &page;
  for (int up = 0; up < 3 && node; ++up) node = node->parent();
  return node;
}

}  // namespace

void onLevelTap(engine::ui::Button& face, engine::Node& page, int level) {
  engine::Weak<engine::Node> shownPage = engine::refOf(&page);
  face.onTouch([shownPage, level](engine::ui::Widget& sender, engine::ui::TouchEvent event) {
    if (LoadingLayers::isClosingCurtainUp()) return;
    if (event == engine::ui::TouchEvent::Began) {
      sender.stopAllActions();
      sender.setScale(kPressedScale, kPressedScale);
      sender.runAction(CommonTool::getInstance()->ButtonTouchBeginAction());
      CommonTool::buttonPress();
    } else if (event == engine::ui::TouchEvent::Ended) {
      sender.runAction(CommonTool::ButtonTouchEndAction());
      CommonTool::buttonUp();
      // Only a won level opens from its page; the level to play next has the map's own handler.
      if (level > sdk_keys::kHighestLevel.get()) return;
      auto pageNode = shownPage.lock();
      engine::Node* screen = pageNode ? mapScreenOf(*pageNode) : nullptr;
      // Faces do not swallow touches, so a touch where two overlap reaches both: one popup opens.
      if (!screen || screen->childByTag(StartLayer::kMapTag)) return;
      if (auto popup = StartLayer::createWithLevel(level))
        screen->addChild(popup, StartLayer::kZ, StartLayer::kMapTag);
    }
  });
}

}  // namespace quintaro::map
