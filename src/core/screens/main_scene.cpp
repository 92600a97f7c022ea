#include "core/screens/main_scene.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <string>

#include "core/map/screen/level_scene.h"
#include "core/rewards/prompts/new_version.h"
#include "core/screens/title_keys.h"
#include "core/services/achievement_system.h"
#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/day_keys.h"
#include "core/services/life_system.h"
#include "core/services/prop_keys.h"
#include "core/services/sound.h"
#include "core/services/stored_key.h"
#include "core/ui/button.h"
#include "core/ui/design_size.h"
#include "core/ui/layout_child.h"
#include "core/ui/loading_layers.h"
#include "core/ui/popup.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/input/dispatcher.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "level/screen/chapter.h"
#include "level/screen/game_loading_scene.h"
#include "sdk/sdk_keys.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

using namespace title_keys;

constexpr std::string_view kLayoutFile = "CSBs/MainScene.csb";
constexpr std::string_view kLogo = "PELLORIN.png";
constexpr std::string_view kMusic = "Sounds/mainnew.mp3";

// Z-orders on the title layer.
constexpr int kLayoutZ = 100;
constexpr int kCurtainZ = 20000;

// Timeline frames: the intro plays once, then the loop for ever.
constexpr int kIntroStart = 0;
constexpr int kLoopStart = 270;
constexpr int kLoopEnd = 610;

constexpr float kMusicDelay = 0.1f;
/// After the music starts, until the play button takes touches.
constexpr float kButtonDelay = 2.0f;

/// The lives a first start of level 1 costs, before any level has been won.
constexpr int kFirstLevelLives = 5;
constexpr int kFirstLevel = 1;
/// The closing curtain shuts before the screen is replaced.
constexpr float kCurtainSeconds = 1;

/// Length of the record of the first thirty days.
constexpr size_t kRecordDays = 30;

struct PropGifts {
  int bomb;
  int threeBalls;
  int tenShots;
  int colourBall;
};
/// A new installation.
constexpr PropGifts kNewPlayerGifts{1, 1, 1, 1};
/// A player of an older version, who has no first-play time yet.
constexpr PropGifts kOlderPlayerGifts{2, 2, 1, 1};

void give(const PropGifts& gifts) {
  kPropBombOut.set(gifts.bomb);
  kProp3BallChange.set(gifts.threeBalls);
  kPropTenBalls.set(gifts.tenShots);
  kPropColorOut.set(gifts.colourBall);
}

int decimal(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

/// Adds the days since the last start to the thirty-day record: "0" for each day missed and "1" for
/// today, or only "0" up to thirty when the gap runs past the thirtieth day. A full record stays.
/// `gap` is wide: a save may hold any day as the last one.
std::string extendThirtyDayRecord(std::string record, int64_t gap) {
  if (record.size() >= kRecordDays) return record;
  if (static_cast<int64_t>(record.size()) + gap > static_cast<int64_t>(kRecordDays)) {
    record.resize(kRecordDays, '0');
  } else {
    if (gap > 1) record.append(static_cast<size_t>(gap - 1), '0');
    record += '1';
  }
  return record;
}

}  // namespace

engine::Ref<engine::Scene> MainScene::createScene() {
  auto scene = engine::Scene::create();
  auto layer = engine::make<MainScene>();
  layer->init();
  scene->addChild(layer);
  return scene;
}

MainScene::MainScene() = default;

void MainScene::init() {
  AnimationPool::getInstance().liveLevelScene.reset();
  giveFirstRunGifts();

  // Every level is open on this build, so its switches are the same at every start.
  kIsTest.set(true);
  kLittleGame.set(true);
  sdk_keys::kStoreOn.set(true);
  kShowRate.set(true);
  kAboutUs.set(true);
  kRemoveAd.set(false);

  if (!keys::kFirstPlayTime.get()) {
    keys::kFirstPlayTime.set(CommonTool::getTime_t());
    give(kOlderPlayerGifts);
  }
  AchievementSystem::getInstance()->isNewDay();
  // The logo belongs to the preloading screen alone.
  engine::TextureCache::instance().remove(kLogo);

  auto keys = engine::make<engine::input::KeyListener>();
  keys->released = [this](engine::input::Key key) { keyReleased(key == engine::input::Key::Back); };
  engine::input::Dispatcher::instance().addKeyListener(*this, keys);

  placeLayout();
  startTimeline();

  if (kLevel200Star.get() != 0 && sdk_keys::kHighestLevel.get() < kLevel200) {
    sdk_keys::kHighestLevel.set(kLevel200);
  }

  playButton_ = layoutChild<engine::ui::Widget>(*layout_, "Button_1");
  onButton(*playButton_, [this] { play(); });
  playButton_->setTouchEnabled(false);

  CommonTool::getInstance()->levelWinCounter = 0;
  startMusicAndButton();
  if (CommonTool::isDayLoginReady()) recordLoginDay();
  recordFirstDate();
}

void MainScene::giveFirstRunGifts() {
  // Read before the first date is recorded, when an absent key means an older installation.
  bool firstTime = kFirstTime.get(false);
  if (firstTime || kVersion.get() == kCurrentVersion) {
    if (kVersion.get() != kCurrentVersion) kVersion.set(kCurrentVersion);
    return;
  }
  kVersion.set(kCurrentVersion);
  keys::kFirstPlayTime.set(CommonTool::getTime_t());
  give(kNewPlayerGifts);
}

void MainScene::placeLayout() {
  engine::Size visible = engine::Director::instance().visibleSize();
  layout_ = engine::layouts::createNode(kLayoutFile);
  layout_->setPosition((visible.width - kDesignWidth) / 2, 0);
  addChild(layout_, kLayoutZ);
  auto panel = layoutChild<engine::Node>(*layout_, "Panel_1");
  auto background = layoutChild<engine::Node>(*layout_, "MainBG_1", panel.get());
  if (visible.height < kDesignHeight) {
    scaleAboutMiddle(*layout_, visible.height / kDesignHeight);
    background->setScale(2 * kDesignHeight / visible.height);
  }
}

void MainScene::startTimeline() {
  auto timeline = engine::layouts::createTimeline(kLayoutFile);
  timeline->play(kIntroStart, kLoopStart, false);
  // The timeline owns its callbacks, so the pointer lives as long as the call can run.
  engine::Timeline* playing = timeline.get();
  timeline->addFrameCallback(kLoopStart, "loop", [playing] { playing->play(kLoopStart, kLoopEnd, true); });
  layout_->runAction(timeline);
}

void MainScene::startMusicAndButton() {
  runAction(engine::sequence({
      engine::delay(kMusicDelay),
      engine::call([] {
        engine::Audio& audio = engine::Audio::instance();
        audio.playMusic(kMusic, true);
        if (!kMusicOn.get()) audio.pauseMusic();
      }),
      engine::delay(kButtonDelay),
      engine::call([this] {
        showUpdatePrompt();
        playButton_->setTouchEnabled(true);
      }),
  }));
}

void MainScene::showUpdatePrompt() {
  // Once a run: building the title screen again does not show it again.
  SDKUtil& sdk = SDKUtil::getInstance();
  if (!sdk.isUpDate() || !sdk.updatePromptPending) return;
  sdk.updatePromptPending = false;
  auto prompt = engine::make<NewVersion>();
  if (prompt->init()) addChild(prompt, NewVersion::kZ);
}

void MainScene::recordLoginDay() {
  int today = CommonTool::getcurrTime().tm_yday;
  int key = today + 1;
  int last = keys::kLastDayLoginDay.get();
  if (last != 0) {
    kIsNew.set("false");
  } else {
    kIsNew.set("true");
    last = today;
  }
  keys::kLastDayLoginDay.set(key);
  SDKUtil::getInstance().FireNewEvent("login", "level", sdk_keys::kHighestLevel.get());
  kDays.set(std::to_string(saturatingAdd(decimal(kDays.get()), 1)));
  kThirtyDays.set(extendThirtyDayRecord(kThirtyDays.get(), int64_t{key} - last));
}

void MainScene::recordFirstDate() {
  if (!kFirstTime.get()) return;
  kFirstTime.set(false);
  std::tm now = CommonTool::getcurrTime();
  int date = (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
  kFirstDate.set(std::to_string(date));
}

void MainScene::play() {
  // A second tap under the curtain must not pay again.
  if (playPressed_) return;
  playPressed_ = true;
  int highest = sdk_keys::kHighestLevel.get();
  if (highest != 0) {
    addChild(LoadingLayers::createWithType(LOADING_LEAVE, highest / kLevelsPerChapter), kCurtainZ);
    after(kCurtainSeconds, [highest] {
      engine::Director::instance().replaceScene(
          LevelScene::createSceneWithType(LEVEL_TYPE_FROM_MENU, saturatingAdd(highest, 1), 0));
    });
  } else {
    addChild(LoadingLayers::createWithType(LOADING_LEAVE, 0), kCurtainZ);
    LifeSystem::getInstance()->addLife(-kFirstLevelLives);
    after(kCurtainSeconds, [] {
      engine::Director::instance().replaceScene(GameLoadingScene::createSceneWithLevel(kFirstLevel));
    });
  }
}

void MainScene::keyReleased(bool back) {
  SDKUtil& sdk = SDKUtil::getInstance();
  if (back) {
    if (playPressed_) return;
    if (nativeShown_) {
      sdk.hideNative(AD_EXIT);
    } else {
      sdk.addNativeEvent(AD_EXIT, "exit");
    }
    nativeShown_ = !nativeShown_;
  }
  sdk.gameOut();
}

void MainScene::onExit() {
  if (kMusicOn.get()) engine::Audio::instance().stopMusic();
  engine::Layer::onExit();
}

}  // namespace quintaro
