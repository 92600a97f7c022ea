#include "level/screen/game_scene.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "core/services/animation_pool.h"
#include "core/services/sound.h"
#include "core/ui/back_key.h"
#include "core/ui/design_size.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics_world.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "level/board/bubble_clear.h"
#include "level/screen/chapter.h"

namespace quintaro {
namespace {

constexpr engine::Vec2 kGravity{0, -980};

/// Pictures the board shows at once, loaded ahead.
constexpr std::array<std::string_view, 2> kPreloadedPictures{"CSBs/LevelButtons/heart.png", "3.png"};
constexpr std::string_view kComboParticles = "Plists/lianxiao_texture.plist";
constexpr uint8_t kComboOverlayOpacity = 100;

constexpr int kComboOverlayZ = 1;
constexpr int kBoardZ = 100;

/// The picture of backdrop `number`, after letting the cache go of every other chapter's: a level
/// shows one backdrop, and a player going on through the chapters would otherwise keep all eight.
std::string keepOnlyBackdrop(int number) {
  engine::TextureCache& cache = engine::TextureCache::instance();
  for (int other = 1; other <= kBackdropCount; ++other) {
    if (other != number) cache.remove(backdropPath(other));
  }
  return backdropPath(number);
}

}  // namespace

engine::Ref<engine::Scene> GameScene::createScene(int level) {
  auto scene = engine::Scene::create();
  scene->enablePhysics().setGravity(kGravity);
  auto layer = engine::make<GameScene>();
  if (layer->initWithLevel(level)) {
    layer->setCascadeOpacity(true);
    scene->addChild(layer);
  }
  return scene;
}

bool GameScene::initWithLevel(int levelNumber) {
  level = levelNumber;
  for (std::string_view picture : kPreloadedPictures) engine::TextureCache::instance().get(picture);

  AnimationPool& registry = AnimationPool::getInstance();
  registry.liveGameScene = engine::weakOf(this);
  contentLayer_ = engine::Layer::create();
  addChild(contentLayer_, 0);
  registry.liveGameContentLayer = contentLayer_;

  engine::Size visible = engine::Director::instance().visibleSize();
  background_ = engine::Sprite::create(keepOnlyBackdrop(backgroundNumber(level)));
  background_->setScale(visible.width / background_->contentSize().width);
  background_->setAnchor({0, 0});
  background_->setPosition(0, 0);
  contentLayer_->addChild(background_);

  comboParticles = engine::ParticleSystem::create(kComboParticles);
  comboParticles->setScale(visible.width / kDesignWidth);
  comboParticles->setPosition(visible.width * 0.5f, 0);
  comboOverlay = engine::ui::Layout::create();
  comboOverlay->setContentSize(visible);
  comboOverlay->setBackgroundColor({0, 0, 0}, kComboOverlayOpacity);
  comboOverlay->addChild(comboParticles);
  comboOverlay->setVisible(false);
  contentLayer_->addChild(comboOverlay, kComboOverlayZ);

  board_ = BubbleClear::createWithLevel(level);
  board_->setPosition(0, 0);
  contentLayer_->addChild(board_, kBoardZ);
  onBackKey(*this, [this] { backKey(); });
  return true;
}

GameScene::~GameScene() {
  // The entry of this screen reads as empty already. A game screen built after this one has
  // registered itself and its content layer; leave those alone.
  AnimationPool& registry = AnimationPool::getInstance();
  if (registry.liveGameContentLayer.lock() == contentLayer_) registry.liveGameContentLayer.reset();
  registry.freeAllEffects();
}

void GameScene::onEnter() {
  engine::Layer::onEnter();
  engine::Audio& audio = engine::Audio::instance();
  audio.playMusic(fmt::format("Sounds/fightbg{}.mp3", musicNumber(level)), true);
  if (!kMusicOn.get()) audio.pauseMusic();
}

void GameScene::onExit() {
  // With the music switched off it is only paused, and stays so.
  if (kMusicOn.get()) engine::Audio::instance().stopMusic();
  engine::Layer::onExit();
}

}  // namespace quintaro
