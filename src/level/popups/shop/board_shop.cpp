// The board's side of the purchases made during a level: where they open.

#include "level/popups/shop/board_shop.h"

#include "core/services/animation_pool.h"
#include "level/hud/pet_skill.h"
#include "level/popups/shop/buy_jineng_layer.h"
#include "level/popups/shop/buy_prop_layer.h"
#include "level/screen/game_scene.h"

namespace quintaro {

void openTenShotsPurchase() {
  auto screen = AnimationPool::getInstance().liveGameScene.lock();
  if (!screen) return;
  if (auto popup = BuyPropLayer::createWithType(BUY_PROP_TEN_STEPS))
    screen->addChild(popup, BuyPropLayer::kZ);
}

void openSkillCharge() {
  auto screen = AnimationPool::getInstance().liveGameScene.lock();
  if (!screen) return;
  if (auto popup = BuyJiNengLayer::createWithType(static_cast<BUY_JINENG_TYPE>(selectedPetType()))) {
    screen->addChild(popup, BuyJiNengLayer::kZ);
  }
}

}  // namespace quintaro
