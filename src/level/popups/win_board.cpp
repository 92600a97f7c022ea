// The board's side of the win popup: made with the level, hidden until the win.

#include "core/services/animation_pool.h"
#include "level/board/bubble_clear.h"
#include "level/popups/win_layer.h"

namespace quintaro {
namespace {

constexpr int kWinLayerZ = 400;

}  // namespace

void BubbleClear::createWinLayer() {
  winLayer = WinLayer::createWithLevel(level);
  winLayer->setPosition(0, 0);
  winLayer->setVisible(false);
  if (auto content = AnimationPool::getInstance().liveGameContentLayer.lock())
    content->addChild(winLayer, kWinLayerZ);
}

}  // namespace quintaro
