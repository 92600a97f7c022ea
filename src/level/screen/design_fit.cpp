/*
 * Fits a panel to the visible area by comparing its aspect ratio with the design's.
 */
#include "level/screen/design_fit.h"

#include <cmath>

#include "core/ui/design_size.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace quintaro {
namespace {

constexpr float kDesignAspect = kDesignWidth / kDesignHeight;

}  // namespace

void placeLikeCurtainPanel(engine::Node& panel) {
  engine::Size visible = engine::Director::instance().visibleSize();
  float aspect = visible.width / visible.height;
  if (aspect > kDesignAspect) {
    // At 960 x 1280 the aspect is 0.75 against 0.625, so the scale is 0.875 and x is |840 - 800| /
    // 2 = 20.
    float scale = 1 - std::abs(aspect - kDesignAspect);
    panel.setScale(scale);
    panel.setPosition(std::abs(visible.width * scale - kDesignWidth) / 2, 0);
  } else {
    panel.setPosition((visible.width - kDesignWidth) / 2, (visible.height - kDesignHeight) / 2);
  }
}

}  // namespace quintaro
