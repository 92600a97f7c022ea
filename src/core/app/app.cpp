#include "core/app/app.h"

#include <algorithm>

#include "core/entry/start_layer.h"
#include "core/map/screen/level_scene.h"
#include "core/screens/loading_scene.h"
#include "core/screens/main_scene.h"
#include "core/services/animation_pool.h"
#include "core/services/global_schedule.h"
#include "core/services/life_system.h"
#include "core/services/stored_key.h"
#include "core/ui/design_size.h"
#include "core/ui/screen_routes.h"
#include "engine/assets/files.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "level/popups/lose_layer.h"
#include "level/screen/game_loading_scene.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr float kFramesPerSecond = 60;

/// The life cap, and the time a point takes to come back, as the Java side's reminder counts them.
constexpr int kLifeCap = 30;
constexpr int kMillisecondsPerLife = 60'000;

/// The one-second play-time counters: every second, from the start.
constexpr float kScheduleInterval = 1;
constexpr float kScheduleDelay = 0;

/// Remote setting: 1 shows an interstitial on a return to a level from the background.
constexpr StoredInt kBackgroundInterstitial{"background", 1};

}  // namespace

App::~App() {
  int lives = LifeSystem::getInstance()->getLife();
  // A save may hold any count: below nothing the whole cap is missing.
  int missing = std::clamp(kLifeCap - std::max(lives, 0), 0, kLifeCap);
  SDKUtil::getInstance().setLifeTime(missing * kMillisecondsPerLife);
  GlobalSchedule::stop();
  LifeSystem::getInstance()->setEndTime();
}

engine::SurfaceAttributes App::surfaceAttributes() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool App::didFinishLaunching() {
  engine::Director& director = engine::Director::instance();
  director.setFrameInterval(1 / kFramesPerSecond);
  director.setDesignWidth(kDesignWidth);
  installScreenRoutes({
      .worldMap = &LevelScene::createSceneWithType,
      .title = &MainScene::createScene,
      .levelLoading = &GameLoadingScene::createSceneWithLevel,
      .preLevelPopup = [](int level) -> engine::Ref<engine::Node> {
        return StartLayer::createWithLevel(level);
      },
      .losePopup = []() -> engine::Ref<engine::Node> { return DefeltLayer::create(); },
  });
  // Built before the life service starts, and run only once the lives are caught up.
  engine::Ref<engine::Scene> first = LoadingScene::createScene();
  LifeSystem* lives = LifeSystem::getInstance();
  lives->setMaxLife(kLifeCap);
  lives->timeAndTime();
  GlobalSchedule::start(kScheduleInterval, kScheduleDelay);
  engine::files::addSearchPath("Sounds");
  director.replaceScene(first);
  return true;
}

void App::didEnterBackground() {
  engine::Director::instance().pause();
  LifeSystem::getInstance()->setEndTime();
  SDKUtil::getInstance().wentToBackground = true;
}

void App::willEnterForeground() {
  engine::Director::instance().resume();
  LifeSystem::getInstance()->timeAndTime();
  SDKUtil& sdk = SDKUtil::getInstance();
  if (sdk.adInFlight) {
    // The game's own advertisement or purchase sent it away: nothing more to show.
    sdk.adInFlight = false;
  } else if (!AnimationPool::getInstance().liveGameScene.expired() && sdk.wentToBackground &&
             kBackgroundInterstitial.get() == 1) {
    sdk.addUserEvent("event", "interstitial_background_request");
    if (sdk.hasInters()) sdk.addUserEvent("event", "interstitial_background_show");
    sdk.addInterstitialEvent(AD_GIFT);
  }
  sdk.wentToBackground = false;
}

}  // namespace quintaro
