// The game screen's back key: what `backKeyRule` decides, done.

#include "core/services/animation_pool.h"
#include "core/ui/loading_layers.h"
#include "core/ui/screen_routes.h"
#include "engine/scene/director.h"
#include "level/board/bubble_clear.h"
#include "level/popups/lose_layer.h"
#include "level/popups/set_layer.h"
#include "level/screen/back_key_rule.h"
#include "level/screen/chapter.h"
#include "level/screen/game_scene.h"
#include "sdk/placements.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr int kCurtainZ = 20000;
constexpr float kCurtainSeconds = 1;

}  // namespace

void GameScene::backKey() {
  // The rule is worked out afresh on each press from what is on the screen, so nothing about open
  // popups is remembered here.
  switch (backKeyRule(*this)) {
    case BackKeyRule::ignore:
      return;
    case BackKeyRule::closeSettings:
      // The pointer can be null, and a popup that is already closing is left to finish, so a
      // repeated press does not start the closing twice.
      if (SetLayer* settings = SetLayer::openOn(*this); settings && !settings->isClosing)
        settings->closeAction();
      return;
    case BackKeyRule::removeTag2Popup: {
      // Dereferenced without a check: the rule has just found this popup by the same search. The
      // handle keeps it alive while it is stopped and detached.
      engine::Ref<engine::Node> popup = engine::refOf(taggedPopup(*this, 2));
      popup->stopAllActions();
      popup->removeFromParent();
      return;
    }
    case BackKeyRule::loseFromTag1Popup: {
      // Held before the lose popup is added, so the search by tag sees only what the rule saw.
      engine::Ref<engine::Node> popup = engine::refOf(taggedPopup(*this, 1));
      addChild(DefeltLayer::create(), DefeltLayer::kZ, DefeltLayer::kTag);
      popup->removeFromParent();
      return;
    }
    case BackKeyRule::leaveForMap: {
      auto board = AnimationPool::getInstance().liveBoard.lock();
      // The board's level picks the curtain's chapter; the screen's own level stands in when no
      // board is live.
      addChild(LoadingLayers::createWithType(LOADING_LEAVE, chapterOf(board ? board->level : level)),
               kCurtainZ);
      // The scene is replaced only after this delay, which leaves the curtain a second on the
      // screen first.
      after(kCurtainSeconds, [this] {
        SDKUtil::getInstance().hideNative(AD_FAILED);
        engine::Director::instance().replaceScene(worldMapScene(LEVEL_TYPE_RETRY, level, 0));
      });
      return;
    }
    case BackKeyRule::openPauseMenu:
      SDKUtil::getInstance().addNativeEvent(AD_PAUSE, "pause");
      addChild(SetLayer::create(SetLayer::kInLevel), SetLayer::kZ, SetLayer::kTag);
      return;
  }
}

}  // namespace quintaro
