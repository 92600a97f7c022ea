/*
 * Builds the world map for the way it was entered and opens the popups that follow from that.
 * Creation runs initWithType, which sets up the view, bars and cameras and then lets choosePage
 * pick the page, its scroll position and a possible reveal. Entries after a win continue in
 * runEntryTail during that setup, while entries from the menu or a retry wait for onEnter, where
 * enterStep picks a popup. The entry fields must be set before choosePage, which reads them, and
 * pageIndex must match the page shown because onExit frees textures by it.
 */
#include "core/map/screen/level_scene.h"

#include <algorithm>
#include <cmath>

#include "core/entry/start_layer.h"
#include "core/map/buttons/levels_button.h"
#include "core/map/pages/page_parts.h"
#include "core/map/pages/page_table.h"
#include "core/map/screen/map_geometry.h"
#include "core/map/screen/map_keys.h"
#include "core/rewards/daily/daily_layer.h"
#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/day_keys.h"
#include "core/shop/gifts/gifts_layer.h"
#include "core/ui/back_key.h"
#include "core/ui/loading_layers.h"
#include "core/ui/touch_blocker.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/base/log.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/camera.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "sdk/sdk_keys.h"

namespace quintaro {
namespace {

using namespace map_geometry;

using namespace map_keys;
using map::kLevelsPerPage;

constexpr std::string_view kHeartTexture = "CSBs/LevelButtons/heart.png";
constexpr std::string_view kGameUiFrames = "GameUI.plist";
constexpr std::string_view kGameUiTexture = "GameUI.png";

constexpr int kScrollViewZ = 100;
// Orders the page inside the scroll view's inner container. Popups are siblings of the scroll
// view, so their lower kPopupZ is not compared with this value.
constexpr int kPageZ = 100000;
// Above kPopupZ, so a popup opened on entry stays under the curtain until it is removed.
constexpr int kCurtainZ = 20000;
constexpr float kCurtainSeconds = 1;
/// The replay win blocks input this long before the next level's popup.
constexpr float kReplayPause = 2;
constexpr float kFirstRevealDelay = 0.5f;
/// Levels in a chapter of the curtain's scenery.
constexpr int kLevelsPerChapter = 40;
// Ten pages of forty levels; the next level is capped here.
constexpr int kLastLevel = 400;
/// The seven-day sign-in opens by itself once this many levels are won.
constexpr int kDailyFromLevel = 5;

}  // namespace

engine::Ref<engine::Scene> LevelScene::createSceneWithType(LEVEL_TYPE type, int level, int stars) {
  auto scene = engine::Scene::create();
  engine::Ref<LevelScene> map = createWithType(type, level, stars);
  if (!map) return scene;
  // The flat camera first, then the tilted one, which draws over it.
  for (const engine::Ref<engine::Camera>& camera : map->cameras_) scene->addCamera(camera);
  scene->addChild(map);
  return scene;
}

engine::Ref<LevelScene> LevelScene::createWithType(LEVEL_TYPE type, int level, int stars) {
  auto map = engine::make<LevelScene>();
  if (!map->initWithType(type, level, stars)) return nullptr;
  return map;
}

LevelScene::LevelScene() = default;

// By now a newer map may have registered itself in the pool. Its reference has not expired and
// must stay, so the entry is cleared only when it points to nothing alive.
LevelScene::~LevelScene() {
  AnimationPool& pool = AnimationPool::getInstance();
  if (pool.liveLevelScene.expired()) pool.liveLevelScene.reset();
  engine::log::detail("world map freed");
}

bool LevelScene::initWithType(LEVEL_TYPE type, int level, int stars) {
  AnimationPool& pool = AnimationPool::getInstance();
  pool.liveBoard.reset();
  pool.liveLevelScene = engine::weakOf(this);

  onBackKey(*this, [this] { backKey(); });
  engine::TextureCache::instance().get(kHeartTexture);
  engine::SpriteFrameCache::instance().addSpriteFrames(kGameUiFrames, kGameUiTexture);

  giftHours = kGiftForNewTime.get() == 1 ? 24 : 31;
  entryType = type;
  entryLevel = level;
  entryStars = stars;
  // A save may hold any number: below nothing no level is won.
  int highest = std::max(sdk_keys::kHighestLevel.get(), 0);
  // With nothing won this is 1, after level 399 it is 400, and it stays 400 once everything is
  // won.
  int next = highest < kLastLevel ? highest + 1 : kLastLevel;

  buildScrollView();
  setUpBars();
  buildCameras();
  map::Levels::scoNode = engine::weakOf<engine::Node>(&scrollView->innerContainer());
  // The page of the highest level won, not of the next one. With next = 41 this is 39 / 40 = 0,
  // the page of level 40, from which the reveal of the next page starts; with next = 42 it is 1.
  // For next = 1 the division -1 / 40 truncates to 0. An entry without a reveal sets pageIndex
  // again in choosePage.
  pageIndex = (next - 2) / kLevelsPerPage;
  choosePage(next);
  buildLoaders();
  scrollView->setCameraMask(kTiltedCameraFlag);
  // The clouds and loaders start as the place the view was given asks; the bars keep what the
  // entry gave them (hidden while a win is celebrated).
  uint8_t barsOpacity = hudNode->opacity();
  dragEffects(scrollView->innerContainer().positionY());
  hudNode->setOpacity(barsOpacity);

  schedule(
      "pageLoader", [this](float dt) { loadingToAnotherMap(dt); }, kLoaderInterval);
  // The first refresh happens here, before onEnter, so enterStep finds the newcomer pack flags
  // already set.
  startBarRefresh();
  // Attached last, so the scroll jumps made in choosePage run with no listener in place.
  scrollView->onScroll([this](engine::ui::ScrollView& sender, engine::ui::ScrollEvent event) {
    scrollViewMoveCallback(sender, event);
  });
  return true;
}

// The view is twice the screen's width and centred on it, leaving half a screen spare on both
// sides. On a 768 wide screen at scale 1 it spans -384 to 1152, so a page placed at x = 384 inside
// it starts at the screen's left edge. That is why choosePage puts pages at visible.width / 2.
void LevelScene::buildScrollView() {
  engine::Size visible = engine::Director::instance().visibleSize();
  scrollView = engine::ui::ScrollView::create();
  scrollView->setDirection(engine::ui::ScrollDirection::Vertical);
  scrollView->setContentSize({2 * visible.width, 1.2f * visible.height});
  addChild(scrollView, kScrollViewZ);
  scrollView->setAnchor({0.5f, 0});
  engine::ui::Layout& inner = scrollView->innerContainer();
  inner.setAnchor({0.5f, 0});
  // Taller screens shrink the view by this ratio; others keep scale 1.
  if (visible.height > kDesignHeight) scrollView->setScale(kDesignHeight / visible.height);
  scrollView->setScrollBarAutoHide(false);
  scrollView->setScrollBarEnabled(false);
  scrollView->setPosition(visible.width / 2, visible.height / 6);
  inner.setPosition(visible.width, 0);
  scrollView->setInnerContainerSize({2 * visible.width, kContainerHeight});
  scrollView->setBounceEnabled(true);
  // Opacity and colour pass down parent by parent, so both the view and its inner container need
  // the cascade for a change on the view to reach the page.
  scrollView->setCascadeOpacity(true);
  scrollView->setCascadeColor(true);
  inner.setCascadeOpacity(true);
  inner.setCascadeColor(true);
}

// Both cameras look at the same target; the second has its eye lowered by kTiltedEyeDrop, which
// gives the tilt. The order in cameras_ matters: createSceneWithType adds them to the scene in
// that order, and tiltedCamera is taken from index 1.
void LevelScene::buildCameras() {
  engine::Size visible = engine::Director::instance().visibleSize();
  glm::vec3 target{visible.width / 2, visible.height / 2, kCameraTargetZ};
  auto makeCamera = [&](float eyeDrop, uint16_t flag) {
    auto camera = engine::Camera::createPerspective(kCameraFov, visible.width / visible.height, kCameraNear,
                                                    kCameraFar);
    camera->setLookAt({visible.width / 2, visible.height / 2 - eyeDrop, kCameraEyeZ}, target, {0, 1, 0});
    camera->setFlag(flag);
    return camera;
  };
  cameras_ = {makeCamera(0, kFlatCameraFlag), makeCamera(kTiltedEyeDrop, kTiltedCameraFlag)};
  tiltedCamera = cameras_[1];
}

// Chooses between the first reveal of page 1, the reveal of a following page, and the plain view
// of the entered level's page. The flag in kFirstShowMap is set as soon as a reveal is scheduled,
// so a page's reveal is not started again on a later entry.
void LevelScene::choosePage(int next) {
  engine::Size visible = engine::Director::instance().visibleSize();
  if (entryType == LEVEL_TYPE_FIRST_WIN && next == 2 && !kFirstShowMap.get(1)) {
    // The very first win: page 1 is revealed button by button.
    currentPage = creatMap(1);
    scrollView->innerContainer().addChild(currentPage, kPageZ);
    currentPage->setPosition(visible.width / 2, 0);
    scrollView->scrollToBottom();
    hidePageButtons();
    kFirstShowMap.set(1, true);
    after(kFirstRevealDelay, [this] { showNewMap(0); });
    runEntryTail();
    return;
  }
  // Meaningful when next is the first level of a page, which the condition below checks: 41 / 40 +
  // 1 gives page 2, and 361 gives page 10.
  int revealed = next / kLevelsPerPage + 1;
  if (entryType == LEVEL_TYPE_FIRST_WIN && next != 2 && next % kLevelsPerPage == 1 && next < kLastLevel &&
      !kFirstShowMap.get(revealed)) {
    // The last level of a page was won for the first time: the next page is revealed.
    hudNode->setOpacity(0);
    hudNode->setVisible(false);
    // Page requests are ignored from here on, so dragging cannot start a load while the reveal
    // runs.
    pageBusy = true;
    scrollView->setEnabled(false);
    // Still the old page: for next = 41 pageIndex is 0, so page 1 is built here and showNewMap
    // gets 1, the 0-based index of page 2.
    currentPage = creatMap(pageIndex + 1);
    scrollView->innerContainer().addChild(currentPage, kPageZ);
    currentPage->setPosition(visible.width / 2, 0);
    kFirstShowMap.set(revealed, true);
    // Even with no delay this runs from the scheduler and not inside this call, so initWithType
    // can finish the loaders and the camera mask first.
    scheduleOnce(
        "revealNextPage", [this](float) { showNewMap(pageIndex + 1); }, 0);
    // In this case it blocks touches, hides the bars and returns, because the level won is a
    // multiple of 40 up to 360; the stars and the popup chain are skipped.
    showLevelAction();
    return;
  }
  if (entryLevel > kLastLevel) {
    pageIndex = map::kPageCount - 1;
    currentPage = creatMap(map::kPageCount);
    scrollView->innerContainer().addChild(currentPage, kPageZ);
    currentPage->setPosition(visible.width / 2, 0);
    scrollView->scrollToTop();
  } else {
    // Follows the level entered, not the next one to play: 40 gives index 0, 41 gives 1, and 0 or
    // less is treated as level 1.
    pageIndex = (std::max(entryLevel, 1) - 1) / kLevelsPerPage;
    currentPage = creatMap(pageIndex + 1);
    scrollView->innerContainer().addChild(currentPage, kPageZ);
    map::LevelsButton* entered = buttonOf(*currentPage, entryLevel);
    scrollToButton(entryLevel, entered ? entered->positionY() : 0);
    // Has no effect when the next level lies on another page, as after replaying an early level.
    markCurrentLevelOn(*currentPage, next);
    currentPage->setPosition(visible.width / 2, 0);
  }
  runEntryTail();
}

// The tilt shortens heights on screen, so y is scaled by the eye's height over its distance;
// taking off half a screen then brings the button near the middle. Percent 100 is the bottom and 0
// the top: with 2000 points of travel, a lift of 500 gives 75. A page's first level, or a button
// in the lowest half screen, goes straight to the bottom.
void LevelScene::scrollToButton(int level, double y) {
  if (level % kLevelsPerPage == 1) {
    scrollView->scrollToBottom();
    return;
  }
  engine::Size visible = engine::Director::instance().visibleSize();
  double lifted = y * kTiltedEyeHeight / kTiltedEyeDistance - visible.height / 2;
  if (lifted < 0) {
    scrollView->scrollToBottom();
  } else {
    scrollView->scrollToPercentVertical(
        static_cast<float>(100 - lifted / (kPageHeightPoints - visible.height) * 100));
  }
}

// Handles the two kinds of win; the other entries get their popup in enterStep.
void LevelScene::runEntryTail() {
  if (entryType == LEVEL_TYPE_FIRST_WIN) showLevelAction();
  if (entryType == LEVEL_TYPE_REPLAY_WIN) {
    addTouchBlocker(*this);
    after(kReplayPause, [this] {
      removeTouchBlocker(*this);
      // Offers the level after the one replayed, not the highest open one: replaying 12 leads to
      // 13. Once level 400 is won nothing opens.
      if (sdk_keys::kHighestLevel.get(1) <= kLastLevel - 1) openStartLayer(entryLevel + 1);
    });
  }
}

void LevelScene::onEnter() {
  engine::Layer::onEnter();
  enterStep();
}

// Covers the map with the curtain, then opens at most one popup: the first case that applies wins.
// From the menu the order is sign-in, free gift, small pack, pack, next level; a retry goes back
// to its own level.
void LevelScene::enterStep() {
  auto curtain =
      LoadingLayers::createWithType(LOADING_ENTER, sdk_keys::kHighestLevel.get(1) / kLevelsPerChapter);
  addChild(curtain, kCurtainZ);
  // Held weakly, so the delayed removal does nothing if the curtain has already gone.
  engine::Weak<engine::Node> opening = curtain;
  after(kCurtainSeconds, [opening] {
    if (auto node = opening.lock()) node->removeFromParent();
  });

  // After a win the popups come from runEntryTail; opening one here too would stack two.
  if (entryType != LEVEL_TYPE_FROM_MENU && entryType != LEVEL_TYPE_RETRY) return;
  bool fromMenu = entryType == LEVEL_TYPE_FROM_MENU;
  if (CommonTool::isDailyReady() && sdk_keys::kHighestLevel.get() >= kDailyFromLevel && fromMenu) {
    openDaily();
    return;
  }
  if (fromMenu && newcomerFreeGiftDue()) {
    openGifts(GIFT_NEWCOMER_FREE);
    return;
  }
  // With all levels won there is no level to offer. The sign-in and the free gift are checked
  // above this line, so they can still open.
  if (sdk_keys::kHighestLevel.get(1) > kLastLevel - 1) return;
  if (!fromMenu) {
    openStartLayer(entryLevel);
  } else if (newcomerSmallOpen) {
    openGifts(GIFT_NEWCOMER_SMALL);
  } else if (newcomerPackOpen) {
    openGifts(GIFT_NEWCOMER);
  } else {
    openStartLayer(sdk_keys::kHighestLevel.get(1) + 1);
  }
}

void LevelScene::openGifts(GIFT_TYPE kind) {
  if (engine::Ref<GiftsLayer> gifts = GiftsLayer::createWithType(kind)) addChild(gifts, kPopupZ, kGiftsTag);
}

void LevelScene::openDaily() {
  if (engine::Ref<DailyLayer> daily = DailyLayer::create()) addChild(daily, kPopupZ, kDailyTag);
}

// The level alone does not identify a button: the pool is shared between pages, so the button must
// also sit under the given page. Empty pool slots are skipped. The pool keeps ownership of the
// result.
map::LevelsButton* LevelScene::buttonOf(engine::Node& page, int level) {
  for (const engine::Ref<map::LevelsButton>& button : map::Levels::levelsArr) {
    if (button && button->level() == level && page.isAncestorOf(button.get())) return button.get();
  }
  return nullptr;
}

void LevelScene::markCurrentLevelOn(engine::Node& page, int level) {
  if (map::LevelsButton* button = buttonOf(page, level)) markCurrentLevel(*button, page, level);
}

// Needs a button with a face, which is used without a null check, unlike in tapOpensStart.
void LevelScene::markCurrentLevel(map::LevelsButton& button, engine::Node& page, int level) {
  button.showCurrLevel();
  engine::ui::Button& face = *button.faceButton();
  map::onLevelTap(face, page, level);
  // The page's own handler gives the feedback, and opens the popup itself for a level already won
  // (the last level, once every level is won).
  face.onTap([this, level] {
    // The tag check prevents a second popup over one already open, and no popup starts once the
    // closing curtain is up.
    if (!LoadingLayers::isClosingCurtainUp() && !childByTag(kStartTag)) openStartLayer(level);
  });
}

// Does not look for a popup already open, so callers must see to that. The tag is what the tap
// handler above checks.
void LevelScene::openStartLayer(int level) {
  if (engine::Ref<StartLayer> popup = StartLayer::createWithLevel(level)) addChild(popup, kPopupZ, kStartTag);
}

void LevelScene::onExit() {
  unscheduleAll();
  // The page's pictures leave with the map, as they leave with a page that slides out, so that the
  // cache holds the pictures of one page at most, however many pages a session has shown.
  freePageTextures(pageIndex + 1);
  engine::Layer::onExit();
}

}  // namespace quintaro
