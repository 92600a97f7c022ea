// The board's side of the revive offer and of the pause menu: where they open, and how a reached
// goal closes them.

#include "core/services/animation_pool.h"
#include "level/board/bubble_clear.h"
#include "level/popups/revive_layer.h"
#include "level/popups/set_layer.h"
#include "level/screen/game_scene.h"

namespace quintaro {

void BubbleClear::openReviveOffer() {
  auto screen = AnimationPool::getInstance().liveGameScene.lock();
  if (!screen) return;
  auto offer = fuHuoLayer::createWithType(level);
  reviveOffer = offer;
  screen->addChild(offer, fuHuoLayer::kZ);
}

void BubbleClear::openPauseMenu() {
  if (turnRunning || levelWon) return;
  auto screen = AnimationPool::getInstance().liveGameScene.lock();
  if (!screen) return;
  screen->addChild(SetLayer::create(SetLayer::kInLevel), SetLayer::kZ, SetLayer::kTag);
}

void BubbleClear::closePopupsForWin() {
  auto screen = AnimationPool::getInstance().liveGameScene.lock();
  if (!screen) return;
  if (SetLayer* settings = SetLayer::openOn(*screen); settings && !settings->isClosing)
    settings->closeAction();
  if (auto offer = reviveOffer.lock()) offer->closeForWin();
}

}  // namespace quintaro
