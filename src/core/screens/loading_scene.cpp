/*
 * Loads what the game needs at start-up in five chained stages, each ending by starting the next:
 * textures, armatures, sounds, level buttons and pooled effects. Textures finish through
 * callbacks, the buttons are made by delayed actions, and the other stages do one item per
 * scheduled tick. A stage's counter is both the index of its next item and its share of the
 * percentage; textures alone need a second counter, because requests run ahead of completions. The
 * level tables are read between the sounds and the buttons, and the last tick swaps in the title
 * scene.
 */
#include "core/screens/loading_scene.h"

#include <fmt/format.h>

#include <string>

#include "core/map/buttons/levels_button.h"
#include "core/screens/main_scene.h"
#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/stored_key.h"
#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace quintaro {
namespace {

/// Set at the first start; nothing reads it back.
constexpr StoredBool kLoadGame{"loadGame", false};

constexpr std::string_view kLogo = "PELLORIN.png";
constexpr std::string_view kPercentFont = "fonts/loading.fnt";
constexpr engine::Color3B kPercentColour{36, 177, 0};
constexpr float kPercentScale = 0.6f;
/// The label's height, as a share of the design height.
constexpr float kPercentHeight = 250.0f / 1280;
constexpr engine::Size kDesignSize{800, 1280};
/// Seconds between two level buttons, and between two effect nodes.
constexpr float kButtonInterval = 0.02f;
constexpr float kEffectInterval = 0.02f;

/// The pool's start-up stock, in the order it is made.
struct EffectStock {
  GAME_EFF_TYPE kind;
  int count;
};
// The counts must add up to kStartupEffects: 20 + 60 + 10 + 6 * 5 + 1 = 121. With a smaller sum
// the spare steps would become super bombs; with a larger one the last entries would not be made
// in full.
constexpr std::array<EffectStock, 10> kEffectStock{{
    {EFF_FIREWORK, 20},
    {EFF_POP, 60},
    {EFF_BIRD_STARS, 10},
    {EFF_BIRD_1, 5},
    {EFF_BIRD_2, 5},
    {EFF_BIRD_3, 5},
    {EFF_BIRD_4, 5},
    {EFF_BIRD_5, 5},
    {EFF_BIRD_6, 5},
    {EFF_SUPER_BOMB, 1},
}};

}  // namespace

GAME_EFF_TYPE startupEffectKind(int step) {
  for (const EffectStock& stock : kEffectStock) {
    // Walks the table, taking each passed count off `step`: 85 becomes 65 after the fireworks and
    // 5 after the pops, which is below 10, so the kind is EFF_BIRD_STARS.
    if (step < stock.count) return stock.kind;
    step -= stock.count;
  }
  return EFF_SUPER_BOMB;
}

engine::Ref<engine::Scene> LoadingScene::createScene() {
  auto scene = engine::Scene::create();
  auto layer = engine::make<LoadingScene>();
  layer->init();
  scene->addChild(layer);
  return scene;
}

LoadingScene::LoadingScene() = default;

int LoadingScene::stepsDone() const {
  return imagesLoaded_ + armaturesLoaded_ + soundsLoaded_ + buttonsMade_ + effectsMade_;
}

void LoadingScene::init() {
  if (!kLoadGame.get()) kLoadGame.set(true);

  engine::Size window = engine::Director::instance().visibleSize();
  auto logo = engine::Sprite::create(kLogo);
  // Width and height scale apart, so the aspect ratio is not kept: a 1080 by 1920 window gives
  // 1.35 and 1.5.
  logo->setScale(window.width / kDesignSize.width, window.height / kDesignSize.height);
  logo->setPosition(window.width / 2, window.height / 2);
  addChild(logo);

  // Stays empty until the first texture has finished loading.
  percentLabel_ = engine::Label::createWithBitmapFont(kPercentFont, "", engine::TextAlign::Center);
  percentLabel_->setPosition(window.width * 0.5f, window.height * kPercentHeight);
  percentLabel_->setScale(kPercentScale);
  percentLabel_->setColor(kPercentColour);
  addChild(percentLabel_);

  schedule("loadImage", [this](float) { loadImage(); });
}

void LoadingScene::showProgress(int steps) {
  // Whole-number division rounds down, so 288 of 289 steps still show 99% and only the last one
  // shows 100%.
  percentLabel_->setString(fmt::format("{}%", 100 * steps / kStartupSteps));
}

void LoadingScene::loadImage() {
  if (imagesRequested_ >= static_cast<int>(kStartupTextures.size())) {
    unschedule("loadImage");
    return;
  }
  // No failure callback: a picture that cannot be loaded is an AssetError on the frame loop, so a
  // broken start-up stops with the file's name rather than waiting on this screen for ever.
  engine::TextureCache::instance().loadAsync(
      kStartupTextures[imagesRequested_],
      [self = engine::Weak<LoadingScene>(engine::refOf(this))](const engine::Ref<engine::Texture>&) {
        // The load may finish after the screen has gone; the weak handle then locks to null and
        // the result is dropped.
        if (auto screen = self.lock()) screen->loadingCallBack();
      });
  ++imagesRequested_;
}

void LoadingScene::loadingCallBack() {
  ++imagesLoaded_;
  showProgress(stepsDone());
  // Compares completions, not requests, so armatures wait for the last texture even when loadImage
  // has long stopped asking.
  if (imagesLoaded_ == static_cast<int>(kStartupTextures.size())) {
    schedule("loadArmature", [this](float) { loadArmature(); });
  }
}

void LoadingScene::loadArmature() {
  // The index is used before the count is compared, so the armature list must hold at least one
  // entry.
  std::string base(kStartupArmatures[armaturesLoaded_]);
  engine::armatures::addFile(base + "0.png", base + "0.plist", base + ".ExportJson");
  ++armaturesLoaded_;
  showProgress(stepsDone());
  if (armaturesLoaded_ == static_cast<int>(kStartupArmatures.size())) {
    unschedule("loadArmature");
    schedule("loadMusic", [this](float) { loadMusic(); });
  }
}

void LoadingScene::loadMusic() {
  if (soundsLoaded_ < static_cast<int>(kStartupSounds.size())) {
    engine::Audio::instance().preloadEffect(kStartupSounds[soundsLoaded_]);
    ++soundsLoaded_;
    showProgress(stepsDone());
    return;
  }
  // Reached one tick after the last sound, so loadComplete runs once.
  unschedule("loadMusic");
  loadComplete();
}

void LoadingScene::loadComplete() {
  engine::log::info("------- loadComplete ------");
  buttonsMade_ = 0;
  CommonTool::getInstance()->readXmlFile();
  for (int i = 0; i < kStartupButtons; ++i) {
    // The delays run from 0 to 1.58 s. The calls carry no index: each one fills the slot that
    // buttonsMade_ gives.
    runAction(engine::sequence(engine::delay(kButtonInterval * static_cast<float>(i)),
                               engine::call([this] { makeLevelButton(); })));
  }
}

void LoadingScene::makeLevelButton() {
  // The pool keeps its buttons for the map pages for the life of the process.
  map::Levels::levelsArr[buttonsMade_] = map::LevelsButton::create();
  // The first button brings the steps done to 89 and shows 90, or 31%. The last shows 169, or 58%,
  // and the first effect then shows 169 again.
  ++buttonsMade_;
  // The button stage shows one step more than it has made.
  showProgress(stepsDone() + 1);
  if (buttonsMade_ == kStartupButtons) {
    schedule(
        "createAnimations", [this](float) { createAnimations(); }, kEffectInterval);
  }
}

void LoadingScene::createAnimations() {
  if (effectsMade_ < kStartupEffects) {
    AnimationPool::getInstance().loadAnAnimates(startupEffectKind(effectsMade_));
    ++effectsMade_;
    showProgress(stepsDone());
    return;
  }
  unschedule("createAnimations");
  // The title scene is built in full, stored keys included, before the replacement is asked for.
  engine::Director::instance().replaceScene(MainScene::createScene());
}

}  // namespace quintaro
