#include "level/screen/game_loading_scene.h"

#include <array>
#include <string>
#include <string_view>

#include "core/services/animation_pool.h"
#include "core/ui/design_size.h"
#include "core/ui/layout_child.h"
#include "engine/animation/armature.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "level/screen/design_fit.h"
#include "level/screen/game_scene.h"
#include "level/screen/level_assets.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kTipPanelFile = "CSBs/Guochangyindao.csb";
constexpr std::string_view kTipHolder = "Panel_1";
/// The curtain's tips by the registry's number: the spirit, the rocket and the bat.
constexpr std::array<std::string_view, 3> kTips{"jinglin", "huojian", "bianfu"};
/// The frame at which the tip is fully shown.
constexpr int kTipShownFrame = 20;
constexpr int kTipPanelZ = 200;

/// The closed curtain: trees for the first chapter, doors after it, each at its closed frame.
constexpr int kLastTreeLevel = 40;
constexpr std::string_view kTreeCurtain = "CSBs/loadingLayer.csb";
constexpr int kTreeClosedFrame = 55;
constexpr std::string_view kDoorCurtain = "CSBs/loadingLayer_men.csb";
constexpr int kDoorClosedFrame = 28;
constexpr int kCurtainZ = 100;

/// Seconds between two sheet requests.
constexpr float kLoaderInterval = 0.02f;
constexpr std::string_view kLoaderKey = "loader";

constexpr int kSheetCount = static_cast<int>(imageName.size());

}  // namespace

engine::Ref<engine::Scene> GameLoadingScene::createSceneWithLevel(int level) {
  auto scene = engine::Scene::create();
  auto layer = engine::make<GameLoadingScene>();
  layer->initWithLevel(level);
  scene->addChild(layer);
  return scene;
}

void GameLoadingScene::initWithLevel(int levelNumber) {
  level = levelNumber;
  texturesLoaded = 0;

  tipPanel_ = engine::layouts::createNode(kTipPanelFile);
  addChild(tipPanel_, kTipPanelZ);
  placeLikeCurtainPanel(*tipPanel_);
  tipTimeline_ = engine::layouts::createTimeline(kTipPanelFile);
  tipPanel_->runAction(tipTimeline_);
  tipTimeline_->pauseAt(kTipShownFrame);
  // The tip of the curtain that closed over the screen before; it is not drawn again.
  int tip = AnimationPool::getInstance().loadingTipIndex;
  auto holder = layoutChild<engine::Node>(*tipPanel_, kTipHolder);
  for (size_t i = 0; i < kTips.size(); ++i) {
    layoutChild<engine::Node>(*tipPanel_, kTips[i], holder.get())->setVisible(static_cast<int>(i) == tip);
  }

  bool trees = level <= kLastTreeLevel;
  std::string_view curtainFile = trees ? kTreeCurtain : kDoorCurtain;
  engine::Size visible = engine::Director::instance().visibleSize();
  curtain_ = engine::layouts::createNode(curtainFile);
  curtain_->setScale(visible.width / kDesignWidth, visible.height / kDesignHeight);
  curtain_->setPosition(0, 0);
  addChild(curtain_, kCurtainZ);
  curtainTimeline_ = engine::layouts::createTimeline(curtainFile);
  curtain_->runAction(curtainTimeline_);
  curtainTimeline_->pauseAt(trees ? kTreeClosedFrame : kDoorClosedFrame);

  nextTexture = 0;
}

void GameLoadingScene::onEnter() {
  engine::Layer::onEnter();
  schedule(
      std::string(kLoaderKey), [this](float) { requestNextSheet(); }, kLoaderInterval);
}

void GameLoadingScene::requestNextSheet() {
  if (nextTexture >= kSheetCount) {
    unschedule(kLoaderKey);
    return;
  }
  int index = nextTexture;
  // No failure callback: a sheet that cannot be loaded is an AssetError on the frame loop.
  engine::TextureCache::instance().loadAsync(
      imageName[static_cast<size_t>(index)],
      [self = engine::weakOf(this), index](const engine::Ref<engine::Texture>& texture) {
        if (auto screen = self.lock()) screen->sheetLoaded(texture, index);
      });
  ++nextTexture;
}

void GameLoadingScene::sheetLoaded(const engine::Ref<engine::Texture>& texture, int index) {
  if (texturesLoaded >= kSheetCount) return;
  // The index carried by the request picks the frame list, whatever order the sheets arrive in.
  engine::SpriteFrameCache::instance().addSpriteFrames(plistName[static_cast<size_t>(index)], texture);
  ++texturesLoaded;
  if (texturesLoaded == kSheetCount) startLevel();
}

void GameLoadingScene::startLevel() {
  // All in the frame of the last sheet: one long frame, behind the closed curtain.
  for (std::string_view name : levelArmatureNames) {
    std::string base(name);
    engine::armatures::addFile(base + "0.png", base + "0.plist", base + ".ExportJson");
    ++texturesLoaded;
  }
  SDKUtil::getInstance().startLevel(level);
  engine::Director::instance().replaceScene(GameScene::createScene(level));
}

}  // namespace quintaro
