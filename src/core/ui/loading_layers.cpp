/*
 * Builds a curtain from two layouts, the curtain itself and a tip panel above it, and plays it as
 * soon as it is created. The type decides whether the closing or the opening frames run, and the
 * chapter decides the look. Closing curtains are also entered in a shared list, which
 * isClosingCurtainUp searches on behalf of the input handlers.
 */
#include "core/ui/loading_layers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/services/animation_pool.h"
#include "core/services/sound.h"
#include "core/ui/design_size.h"
#include "core/ui/layout_child.h"
#include "core/ui/popup.h"
#include "core/ui/touch_blocker.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/scene/director.h"

namespace quintaro {
namespace {

constexpr std::string_view kTipPanelFile = "CSBs/Guochangyindao.csb";
constexpr std::string_view kTipHolder = "Panel_1";
/// The tips by number: the spirit, the rocket and the bat.
constexpr std::array<std::string_view, 3> kTips{"jinglin", "huojian", "bianfu"};
constexpr int kTipPanelZ = 200;
constexpr int kCurtainZ = 100;

constexpr float kDesignAspect = kDesignWidth / kDesignHeight;

/// The tips come in once the curtain is nearly shut.
constexpr float kTipDelaySeconds = 0.4f;
constexpr int kTipFrom = 0;
constexpr int kTipTo = 20;

/// One look of the curtain: its layout, its sound, and the frames that close and open it.
struct CurtainTheme {
  std::string_view layout;
  std::string_view sound;
  FrameRange close;
  FrameRange open;
};

constexpr CurtainTheme kTrees{.layout = "CSBs/loadingLayer.csb",
                              .sound = "Sounds/tree_sand_shock.mp3",
                              .close = {0, 55},
                              .open = {65, 80}};
constexpr CurtainTheme kDoors{
    .layout = "CSBs/loadingLayer_men.csb", .sound = "Sounds/door.mp3", .close = {0, 28}, .open = {75, 87}};

/// The closing curtains made so far; those that have gone read as expired.
std::vector<engine::Weak<LoadingLayers>>& closingCurtains() {
  static std::vector<engine::Weak<LoadingLayers>> curtains;
  return curtains;
}

}  // namespace

engine::Ref<LoadingLayers> LoadingLayers::createWithType(LoadingType type, int chapter) {
  auto layer = engine::make<LoadingLayers>();
  layer->initWithType(type, chapter);
  if (type == LOADING_LEAVE) {
    swallowTouches(*layer);
    // Dropping the expired entries before each addition keeps the list from growing with every
    // trip.
    std::erase_if(closingCurtains(), [](const auto& curtain) { return curtain.expired(); });
    closingCurtains().push_back(layer);
  }
  return layer;
}

bool LoadingLayers::isClosingCurtainUp() {
  return std::any_of(closingCurtains().begin(), closingCurtains().end(), [](const auto& weak) {
    engine::Ref<LoadingLayers> curtain = weak.lock();
    // A curtain that is still held somewhere but no longer in the running scene does not count.
    return curtain && curtain->isRunning();
  });
}

void LoadingLayers::initWithType(LoadingType type, int chapter) {
  // Stored first, because playCurtain reads both fields at the end of this method.
  loadingType_ = type;
  chapter_ = chapter;

  int tip = engine::random::integer(0, static_cast<int>(kTips.size()) - 1);
  AnimationPool::getInstance().loadingTipIndex = tip;

  tipPanel_ = engine::layouts::createNode(kTipPanelFile);
  addChild(tipPanel_, kTipPanelZ);
  placeTipPanel();
  tipTimeline_ = engine::layouts::createTimeline(kTipPanelFile);
  tipPanel_->runAction(tipTimeline_);
  // Held on its first frame until playCurtain starts it after the delay.
  tipTimeline_->pauseAt(kTipFrom);
  auto holder = layoutChild<engine::Node>(*tipPanel_, kTipHolder);
  for (size_t i = 0; i < kTips.size(); ++i) {
    layoutChild<engine::Node>(*tipPanel_, kTips[i], holder.get())->setVisible(static_cast<int>(i) == tip);
  }

  // Chapter 0 gets the trees, chapter 1 the doors. playCurtain makes the same choice again, and
  // the two must agree, since the frame ranges fit only their own layout.
  const CurtainTheme& theme = chapter < 1 ? kTrees : kDoors;
  engine::Size visible = engine::Director::instance().visibleSize();
  curtain_ = engine::layouts::createNode(theme.layout);
  // Stretched on each axis to leave no gap: an 800 x 1600 screen gives 1 and 1.25.
  curtain_->setScale(visible.width / kDesignWidth, visible.height / kDesignHeight);
  addChild(curtain_, kCurtainZ);
  curtainTimeline_ = engine::layouts::createTimeline(theme.layout);
  curtain_->runAction(curtainTimeline_);
  playCurtain();
}

void LoadingLayers::placeTipPanel() {
  engine::Size visible = engine::Director::instance().visibleSize();
  float aspect = visible.width / visible.height;
  if (aspect > kDesignAspect) {
    // Wider than the design: shrink the panel so that it fits the height.
    float k = 1 - std::abs(aspect - kDesignAspect);
    tipPanel_->setScale(k);
    // On 800 x 1000 the aspect is 0.8, so k is 1 - 0.175 = 0.825 and x is |660 - 800| / 2 = 70.
    tipPanel_->setPosition(std::abs(visible.width * k - kDesignWidth) / 2, 0);
  } else {
    // Centres the panel at full size: on 800 x 1600 it sits at x = 0, y = 160.
    tipPanel_->setPosition((visible.width - kDesignWidth) / 2, (visible.height - kDesignHeight) / 2);
  }
}

void LoadingLayers::playCurtain() {
  const CurtainTheme& theme = chapter_ < 1 ? kTrees : kDoors;
  if (loadingType_ == LOADING_ENTER) {
    // An opening curtain shows no tip, although one was drawn and recorded.
    tipPanel_->setVisible(false);
    playSound(theme.sound);
    curtainTimeline_->play(theme.open.from, theme.open.to, false);
    return;
  }
  // Only leaving stops the music; an opening curtain returns above and lets it play on.
  engine::Audio::instance().stopMusic();
  playSound(theme.sound);
  curtainTimeline_->play(theme.close.from, theme.close.to, false);
  after(kTipDelaySeconds, [this] { tipTimeline_->play(kTipFrom, kTipTo, false); });
}

}  // namespace quintaro
