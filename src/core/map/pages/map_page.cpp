/*
 * Assembles one page of the world map from its layout file and its entry in the page table. The
 * background moves out into the map's shared scroll container, while clouds, decorations, props
 * and level buttons stay under the layout root, tilted and sorted in depth by their height on the
 * page. The buttons are borrowed from the pool in Levels, whose half switches with each page
 * built. Entering the page starts its music and leaving pauses it.
 */
#include "core/map/pages/map_page.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "core/map/buttons/levels_button.h"
#include "core/map/pages/page_parts.h"
#include "core/map/pages/page_positions.h"
#include "core/map/pages/page_table.h"
#include "core/services/sound.h"
#include "core/ui/design_size.h"
#include "core/ui/layout_child.h"
#include "engine/animation/layout.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"

namespace quintaro::map {
namespace {

constexpr int kLayoutZ = 100;
constexpr int kFirstPropPage = 1;
constexpr int kProps = 100;
constexpr std::string_view kPropName = "daoju{}";
constexpr int kPropTag = 1000;
constexpr int kPropShadowTag = 100;
constexpr float kPropShadowScale = 0.4f;
constexpr std::string_view kShadow = "shadom.png";
/// The props the page-1 pets stand on, and their pets.
constexpr int kFirstPetProp = 23;
constexpr int kSecondPetProp = 35;
/// Page 4's sea floor, laid over its background.
constexpr int kSeaPage = 4;
constexpr std::string_view kSeaLand = "seaLand.png";
constexpr float kSeaLandScale = 2;
constexpr int kSeaLandZ = 10;

/// A name of the page table's patterns, "Sprite_%d" with `n` for the number.
std::string numbered(std::string_view pattern, int n) {
  // Only the first "%d" is replaced, so "Sprite_%d" with 7 gives "Sprite_7". A pattern without
  // "%d" makes replace throw std::out_of_range, so callers must rule out empty patterns first.
  std::string name(pattern);
  name.replace(name.find("%d"), 2, std::to_string(n));
  return name;
}

void tilt(engine::Node& node, int z) {
  node.setRotationAboutX(kTilt);
  node.setCameraMask(kPageCameraMask);
  node.setLocalZOrder(z);
}

}  // namespace

// Any number outside 1 to 10 gives nullptr, which the caller has to check.
engine::Ref<MapPage> createMapPage(int page) {
  switch (page) {
    case 1:
      return Map1::create();
    case 2:
      return Map2::create();
    case 3:
      return Map3::create();
    case 4:
      return Map4::create();
    case 5:
      return Map5::create();
    case 6:
      return Map6::create();
    case 7:
      return Map7::create();
    case 8:
      return Map8::create();
    case 9:
      return Map9::create();
    case 10:
      return Map10::create();
    default:
      return nullptr;
  }
}

// buildLayout must run first, since the later steps look up or add nodes under layoutRoot_.
// moveBackground also needs Levels::scoNode to be set, or it throws and the page stays unfinished.
void MapPage::init() {
  buildLayout();
  moveBackground();
  setUpClouds();
  tiltDecorations();
  if (page_ == kFirstPropPage) setUpProps();
  placeButtons();
  addWater(*layoutRoot_, pageInfo(page_).water);
}

void MapPage::buildLayout() {
  const PageInfo& info = pageInfo(page_);
  engine::Size visible = engine::Director::instance().visibleSize();
  layoutRoot_ = engine::layouts::createNode(info.layout);
  auto timeline = engine::layouts::createTimeline(info.layout);
  addChild(layoutRoot_, kLayoutZ);
  setPosition(visible.width / 2, 0);
  layoutRoot_->runAction(timeline);
  timeline->play(0, true);
  // Half the spare height goes below the layout: a screen 200 taller than the design raises it by
  // 100.
  if (info.liftsOnTallScreens && visible.height > kDesignHeight) {
    layoutRoot_->setPosition(0, (visible.height - kDesignHeight) / 2);
  }
  if (info.anchorsRootAtBottom) layoutRoot_->setAnchor({0.5f, 0});
}

void MapPage::moveBackground() {
  auto container = Levels::scoNode.lock();
  if (!container) throw std::logic_error("a map page is built before the map's scroll container is set");
  const PageInfo& info = pageInfo(page_);
  engine::Size visible = engine::Director::instance().visibleSize();
  background_ = layoutChild<engine::Node>(*layoutRoot_, "bg");
  // In the container the background is no longer part of this page's tree; it takes its own z
  // order there and is found by its tag.
  background_->removeFromParent();
  container->addChild(background_, info.backgroundZ, backgroundTag(page_));
  setTag(pageTag(page_));
  // Page 1 keeps the anchor from its layout file; the other pages stand on the bottom edge.
  if (page_ != 1) background_->setAnchor({0.5f, 0});
  background_->setPosition(visible.width / 2, 0);

  if (page_ == kSeaPage) {
    auto sea = engine::Sprite::create(kSeaLand);
    sea->setAnchor({0.5f, 0});
    sea->setScale(kSeaLandScale);
    sea->setPosition(visible.width / 2, 0);
    background_->addChild(sea, kSeaLandZ);
  }
}

void MapPage::setUpClouds() {
  layoutRoot_->setTag(rootTag(page_));
  for (int cloud = 1; cloud <= pageInfo(page_).clouds; ++cloud) {
    // A cloud number with no node in the layout is skipped, so gaps in the numbering do no harm.
    // Clouds start fully transparent.
    auto node = layoutRoot_->childByName(fmt::format("yun{}", cloud));
    if (!node) continue;
    node->setTag(cloudTag(page_, cloud));
    node->setRotationAboutX(kTilt);
    node->setLocalZOrder(depthOf(node->positionY()));
    node->setOpacity(0);
  }
}

void MapPage::tiltDecorations() {
  const PageInfo& info = pageInfo(page_);
  // Both ends of a range are included, an empty pattern means there is no such range, and names
  // the layout lacks are passed over.
  auto each = [this](const NameRange& range, auto fn) {
    if (range.pattern.empty()) return;
    for (int i = range.first; i <= range.last; ++i) {
      if (auto node = layoutRoot_->childByName(numbered(range.pattern, i))) fn(*node);
    }
  };
  for (const NameRange& range : info.decorations) {
    each(range, [](engine::Node& node) { tilt(node, depthOf(node.positionY())); });
  }
  each(info.highDecorations, [&info](engine::Node& node) {
    // Flat ones get the page camera and the top depth but no rotation; the others are tilted as
    // well.
    if (info.flatHighDecorations) {
      node.setCameraMask(kPageCameraMask);
      node.setLocalZOrder(kTopDepth);
    } else {
      tilt(node, kTopDepth);
    }
  });
}

void MapPage::setUpProps() {
  for (int j = 0; j < kProps; ++j) {
    auto prop = layoutRoot_->childByName(fmt::format(fmt::runtime(kPropName), j));
    if (!prop) continue;
    tilt(*prop, depthOf(prop->positionY()));
    // Prop 23 gets tag 1023 and its shadow 123, so the number that links the two can be read back
    // from either tag.
    prop->setTag(kPropTag + j);
    auto shadow = engine::Sprite::create(kShadow);
    shadow->setPosition(prop->position());
    shadow->setScale(kPropShadowScale);
    // Added to the root rather than to the prop, the shadow does not take on the prop's tilt, and
    // it lies at z 0.
    layoutRoot_->addChild(shadow, 0, kPropShadowTag + j);
    if (j == kFirstPetProp) addPropPet(*prop, 1);
    if (j == kSecondPetProp) addPropPet(*prop, 2);
  }
}

void MapPage::placeButtons() {
  const PageInfo& info = pageInfo(page_);
  std::span<const engine::Vec2, kLevelsPerPage> points = pageLevelPositions(page_);
  // With the second half in turn, button k is pool entry 40 + k, so k = 5 takes entry 45.
  int half = Levels::levelArrOther ? Levels::kHalf : 0;
  for (int k = 0; k < kLevelsPerPage; ++k) {
    const engine::Ref<LevelsButton>& button = Levels::levelsArr[half + k];
    int level = firstLevelOf(page_) + k;
    button->setRotationAboutX(kTilt);
    button->setPosition(points[k].x, points[k].y + info.buttonLift);
    button->setButtonLevel(level);
    // After the refresh, which may have given the button a new layout.
    button->setCameraMask(kPageCameraMask);
    // Depth comes from the table's y without buttonLift, so lifting a page's buttons does not
    // change how they sort against the scenery.
    layoutRoot_->addChild(button, depthOf(points[k].y));
    // Has to come after setButtonLevel, because a rebuild there makes a new face button without a
    // handler.
    onLevelTap(*button->faceButton(), *this, level);
  }
  Levels::levelArrOther = !Levels::levelArrOther;
}

void MapPage::onEnter() {
  engine::Node::onEnter();
  engine::Audio& audio = engine::Audio::instance();
  audio.playMusic(pageInfo(page_).music, true);
  // The track is started even with music switched off and then paused at once, so it is this
  // page's track that stands paused.
  if (!kMusicOn.get()) audio.pauseMusic();
}

void MapPage::onExit() {
  if (kMusicOn.get()) engine::Audio::instance().pauseMusic();
  engine::Node::onExit();
}

}  // namespace quintaro::map
