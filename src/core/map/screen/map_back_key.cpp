#include <array>

#include "core/map/screen/level_scene.h"
#include "engine/scene/director.h"
#include "level/popups/set_layer.h"
#include "sdk/sdk_util.h"

// The back key on the map closes what is open, one thing a press, and with nothing open goes back
// to the title screen. Popups are removed through their own exit, so a grant they still hold (coins
// in the air, a chest opening) is made as they go.
namespace quintaro {
namespace {

/// The popups the back key removes after the settings and the shop, in this order.
constexpr std::array<int, 7> kRemovedInOrder{
    LevelScene::kStartTag,   LevelScene::kLivesFromStartTag, LevelScene::kSpinTag,
    LevelScene::kDailyTag,   LevelScene::kAchievementsTag,   LevelScene::kGiftsTag,
    LevelScene::kPetSaleTag,
};

}  // namespace

void LevelScene::backKey() {
  if (backKeyLocked) return;
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.hideNative(AD_SUCCESS);
  if (auto settings = std::dynamic_pointer_cast<SetLayer>(childByTag(SetLayer::kTag))) {
    if (!settings->isClosing) settings->closeAction();
    return;
  }
  if (engine::Ref<engine::Node> shop = childByTag(kShopTag)) {
    shop->stopAllActions();
    shop->removeFromParent();
    if (sdk.hasNative(AD_SHOP)) sdk.hideNative(AD_SHOP);
    return;
  }
  for (int tag : kRemovedInOrder) {
    engine::Ref<engine::Node> popup = childByTag(tag);
    if (!popup) continue;
    if (tag == kSpinTag) sdk.hideBanner(BANNER_BOTTOM);
    popup->removeFromParent();
    return;
  }
  // Nothing open: straight back to the title screen.
  engine::Ref<engine::Node> keep = engine::refOf<engine::Node>(this);
  removeFromParent();
  engine::Director::instance().replaceScene(titleScene());
}

}  // namespace quintaro
