// The board's side of the purchases made during a level: where they open.

#include "level/popups/shop/board_shop.h"

#include <array>

#include "core/services/animation_pool.h"
#include "core/shop/gifts/gifts_layer.h"
#include "level/board/bubble_clear.h"
#include "level/hud/pet_skill.h"
#include "level/popups/shop/buy_jineng_layer.h"
#include "level/popups/shop/buy_prop_layer.h"
#include "level/screen/game_scene.h"

namespace quintaro {
namespace {

/// What the purchase under a gift offer sells, by the bottom bar's props: colour, bomb, vine.
constexpr std::array<BUY_PROP_TYPE, 3> kPropPurchases{BUY_PROP_COLOR, BUY_PROP_BOMB, BUY_PROP_VINE};

}  // namespace

void openPropOffer(BubbleClear& board, size_t prop) {
  auto screen = AnimationPool::getInstance().liveGameScene.lock();
  if (!screen) return;
  auto offer = GiftsLayer::createWithType(board.giftOfferCount % 2 == 0 ? GIFT_LEVEL_PASS : GIFT_LUXURY);
  ++board.giftOfferCount;
  if (!offer) return;
  offer->gameLevel = board.level;
  screen->addChild(offer, GiftsLayer::kLevelZ);
  if (auto purchase = BuyPropLayer::createWithType(kPropPurchases.at(prop))) {
    screen->addChild(purchase, BuyPropLayer::kZ, BuyPropLayer::kHiddenTag);
    purchase->setVisible(false);
  }
}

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
