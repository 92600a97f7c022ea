#include "level/popups/quit_layer.h"

#include <string_view>

#include "core/services/animation_pool.h"
#include "core/services/stored_key.h"
#include "core/ui/design_size.h"
#include "core/ui/loading_layers.h"
#include "core/ui/screen_routes.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "level/screen/chapter.h"
#include "level/screen/game_scene.h"
#include "sdk/placements.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/Jixutuichu.csb";
constexpr FrameRange kOpenFrames{0, 25};
constexpr FrameRange kCloseFrames{60, 85};
constexpr float kCloseSeconds = 0.5f;
constexpr int kCurtainZ = 50000;
/// The closing curtain shuts before the map replaces the screen.
constexpr float kCurtainSeconds = 1;

/// The highest level won; the curtain of the quit is that level's chapter's, read with 1 when the
/// store has none.
constexpr StoredInt kHighestLevel{"CURR_LEVEL", 1};

}  // namespace

engine::Ref<LooseLifeLayer> LooseLifeLayer::create(int unused) {
  auto popup = engine::make<LooseLifeLayer>();
  if (!popup->init(unused)) return nullptr;
  return popup;
}

bool LooseLifeLayer::init(int /*unused*/) {
  engine::LayoutRoot& root = openLayout(
      kLayout, {.open = kOpenFrames, .close = kCloseFrames, .closeDelay = kCloseSeconds}, ScreenFit::AsMade);
  // Wider than the design: shrunk to the height about the middle of the width. Taller screens
  // keep it as made.
  engine::Size visible = engine::Director::instance().visibleSize();
  if (visible.width > kDesignRatio * visible.height) scaleAboutMiddle(root, visible.height / kDesignHeight);
  onChoice(*button("Button_2"), [this] {
    button("Button_2")->setTouchEnabled(false);
    close();
  });
  onChoice(*button("Button_2_0"), [this] { quit(); });
  return true;
}

void LooseLifeLayer::quit() {
  button("Button_2_0")->setTouchEnabled(false);
  timeline().play(kCloseFrames.from, kCloseFrames.to, false);
  after(kCloseSeconds, [this] {
    SDKUtil::getInstance().addInterstitialEvent(AD_GIFT);
    engine::Node* screen = parent();
    if (!screen) return;
    screen->addChild(LoadingLayers::createWithType(LOADING_LEAVE, kHighestLevel.get() / kLevelsPerChapter),
                     kCurtainZ);
    after(kCurtainSeconds, [] {
      auto game = AnimationPool::getInstance().liveGameScene.lock();
      engine::Director::instance().replaceScene(worldMapScene(LEVEL_TYPE_RETRY, game ? game->level : 1, 0));
    });
  });
}

}  // namespace quintaro
