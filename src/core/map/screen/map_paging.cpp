/*
 * Carries the turn to a neighbouring map page as a chain: scrollViewMoveCallback sets or drops a
 * request, loadingToAnotherMap issues it texture by texture, loadingCallBack counts arrivals and
 * starts topAction or bottomAction, and slideEnded makes the new page current. The steps share
 * loadRequested, targetPageIndex and two counters; pageBusy, set with the last texture and cleared
 * by slideEnded, keeps scrolling and loading from changing them meanwhile. pageIndex and
 * targetPageIndex count from 0, while page numbers passed to the map helpers count from 1.
 * buildLoaders must run before the first scroll event, since the loaders are used without a null
 * check.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/map/buttons/levels_button.h"
#include "core/map/pages/map_page.h"
#include "core/map/pages/page_table.h"
#include "core/map/screen/level_scene.h"
#include "core/map/screen/map_geometry.h"
#include "core/services/sound.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/audio/audio.h"
#include "engine/render/label.h"
#include "engine/render/progress_bar.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/ui/scroll_view.h"
#include "sdk/sdk_keys.h"

// Paging: dragging past an end of the page asks for the page beyond, whose textures load one a
// tick; once all are in, the old page slides out, the new one in, and the old one's textures go.
namespace quintaro {
namespace {

using namespace map_geometry;

constexpr int kLastLevel = 400;
constexpr float kBarFollowSeconds = 0.1f;
constexpr float kBarResetSeconds = 0.2f;
constexpr float kCloudMiddleX = 400;
/// The loaders' parts.
constexpr std::string_view kLoaderBadge = "loading.png";
constexpr std::string_view kLoaderGroove = "mapPrBG.png";
constexpr std::string_view kLoaderFill = "mapPr.png";
constexpr std::string_view kLoaderKnob = "progressCircle.png";
constexpr std::string_view kLoaderFont = "fonts/loading.fnt";
constexpr float kLoaderTilt = 20;

/// The last page the player may page to: the page of the next level to play.
int lastReachablePage() {
  // From 400 up the answer is held at the last page instead of being divided. Below that, a
  // finished page already opens the next one: a highest level equal to kLevelsPerPage gives index
  // 1.
  int highest = sdk_keys::kHighestLevel.get();
  return highest > kLastLevel - 1 ? map::kPageCount - 1 : highest / map::kLevelsPerPage;
}

// Takes an index counted from 0 and looks it up by page number, counted from 1.
int textureCount(int pageIndex) {
  return static_cast<int>(map::pageInfo(pageIndex + 1).textures.size());
}

/// The page's layout root, which holds its buttons and its clouds.
engine::Node* pageRoot(engine::Node& page, int pageNumber) {
  return page.childByTag(map::rootTag(pageNumber)).get();
}

// Passes a null root on as null, so a page without its layout, or without one of the clouds, just
// skips that part of the effect.
engine::Node* tagged(engine::Node* root, int tag) {
  return root ? root->childByTag(tag).get() : nullptr;
}

void setCloud(engine::Node* cloud, float x, uint8_t opacity) {
  if (!cloud) return;
  cloud->setPositionX(x);
  cloud->setOpacity(opacity);
}

void fade(engine::Node* node, uint8_t opacity) {
  if (node) node->setOpacity(opacity);
}

// Opacity left after a pull of so many points: 255 at 0, 127 at 25, and 0 from 50 on. The floor at
// 0 keeps a longer pull from going negative, which an unsigned byte cannot hold.
uint8_t pullOpacity(float past) {
  return static_cast<uint8_t>(std::max(0.f, kRequestPull - past) * 255 / kRequestPull);
}

}  // namespace

engine::Ref<engine::Node> LevelScene::creatMap(int page) {
  return map::createMapPage(page);
}

void LevelScene::scrollViewMoveCallback(engine::ui::ScrollView& /*sender*/,
                                        engine::ui::ScrollEvent /*event*/) {
  if (pageBusy) return;
  float visibleHeight = engine::Director::instance().visibleSize().height;
  float y = scrollView->innerContainer().positionY();
  // The container's y runs from topEnd, a negative number, at the top of the page to 0 at its
  // bottom. With a visible height of 1280, topEnd is -2504, so the page above is asked for at
  // -2554 or less, and the page below at 50 or more.
  float topEnd = visibleHeight - kTopEndDrop;
  if (y <= topEnd - kRequestPull && pageIndex < lastReachablePage()) {
    // Set again on each event while the pull lasts. The counters are left alone here, so loading
    // goes on from where it was.
    loadRequested = true;
    targetPageIndex = pageIndex + 1;
  } else if (y >= kRequestPull && pageIndex >= 1) {
    loadRequested = true;
    targetPageIndex = pageIndex - 1;
  } else if (y > topEnd - kRequestPull && y < kRequestPull) {
    // Let go before the page was in: the request lapses.
    loadRequested = false;
    // Back to zero so that the next pull starts with the first texture of its page, which may be
    // the neighbour on the other side.
    requestsIssued = 0;
    texturesLoaded = 0;
  }
  dragEffects(y);
}

// Works from the distance past the end alone, so pulling back undoes the effect. At 25 points past
// the top, a is 127: the HUD fades to 127, the loader and the clouds come up to 128, and the
// clouds stand at x 375 and 425.
void LevelScene::dragEffects(float y) {
  float visibleHeight = engine::Director::instance().visibleSize().height;
  float topEnd = visibleHeight - kTopEndDrop;
  int page = pageIndex + 1;
  engine::Node* root = currentPage ? pageRoot(*currentPage, page) : nullptr;
  if (y < topEnd) {
    float past = topEnd - y;
    uint8_t a = pullOpacity(past);
    topLoader->setOpacity(255 - a);
    fade(hudNode.get(), a);
    engine::Node* left = root ? root->childByName("yun1").get() : nullptr;
    engine::Node* right = root ? root->childByName("yun2").get() : nullptr;
    setCloud(left, kCloudMiddleX - past, 255 - a);
    setCloud(right, kCloudMiddleX + past, 255 - a);
    // On the last page in reach the pull still fades the HUD and moves the clouds, but no loader
    // shows, because no page is requested.
    topLoader->setVisible(pageIndex < lastReachablePage());
  } else if (y > 0) {
    uint8_t a = pullOpacity(y);
    bottomLoader->setOpacity(255 - a);
    fade(hudNode.get(), a);
    if (pageIndex >= 1) {
      // The lower clouds part by two points for each point pulled: 25 points put them at x 350 and
      // 450.
      setCloud(tagged(root, map::cloudTag(page, 3)), kCloudMiddleX - 2 * y, 255 - a);
      setCloud(tagged(root, map::cloudTag(page, 4)), kCloudMiddleX + 2 * y, 255 - a);
    }
    bottomLoader->setVisible(pageIndex >= 1);
  } else {
    fade(hudNode.get(), 255);
    topLoader->setOpacity(0);
    bottomLoader->setOpacity(0);
    if (root) {
      fade(root->childByName("yun1").get(), 0);
      fade(root->childByName("yun2").get(), 0);
      if (pageIndex >= 1) {
        fade(tagged(root, map::cloudTag(page, 3)), 0);
        fade(tagged(root, map::cloudTag(page, 4)), 0);
      }
    }
    // At rest the labels read a bare nought; the count takes its sign once a picture is in.
    setLoaderProgress("0", 0, kBarResetSeconds);
  }
}

void LevelScene::setLoaderProgress(const std::string& text, int percent, float seconds) {
  for (engine::Label* label : {topLoaderLabel.get(), bottomLoaderLabel.get()}) label->setString(text);
  for (engine::ProgressBar* bar : {topLoaderBar.get(), bottomLoaderBar.get()}) {
    // Drops the move still running, so that only the newest value drives the bar.
    bar->stopAllActions();
    bar->runAction(engine::progressTo(seconds, static_cast<float>(percent)));
  }
}

// Issues at most one request a call, with requestsIssued as the index of the next texture. It
// stops once all are asked for, though some may still be on their way.
void LevelScene::loadingToAnotherMap(float /*dt*/) {
  if (!loadRequested || pageBusy || requestsIssued >= textureCount(targetPageIndex)) return;
  loadMap(targetPageIndex + 1, requestsIssued);
  ++requestsIssued;
}

void LevelScene::loadMap(int page, int index) {
  std::string_view file = map::pageInfo(page).textures[static_cast<size_t>(index)];
  engine::TextureCache& cache = engine::TextureCache::instance();
  // A texture already in the cache is counted at once, inside this call, so the slide may begin
  // before loadMap returns.
  if (engine::Ref<engine::Texture> held = cache.find(file)) {
    loadingCallBack(held);
    return;
  }
  // A load can finish after the scene is gone; the weak reference turns that late callback into
  // nothing.
  engine::Weak<LevelScene> self = engine::weakOf(this);
  cache.loadAsync(file, [self](const engine::Ref<engine::Texture>& texture) {
    if (auto map = self.lock()) map->loadingCallBack(texture);
  });
}

// Counts arrivals only. It does not look at which texture came, so they may arrive in a different
// order from the one they were asked for in.
void LevelScene::loadingCallBack(const engine::Ref<engine::Texture>& /*texture*/) {
  int count = textureCount(targetPageIndex);
  // Ignores a texture that arrives after the request has lapsed. A count of 0 returns here too,
  // which keeps it out of the division below.
  if (!loadRequested || texturesLoaded >= count) return;
  ++texturesLoaded;
  // The label runs one ahead of the bar, so that the first texture already shows, and stops at 100%.
  int percent = texturesLoaded * 100 / count;
  // With 7 textures, the first gives the bar 14 and the label 15%, the sixth 85 and 86%, the
  // seventh 100 and 100%.
  setLoaderProgress(fmt::format("{}%", std::min(percent + 1, 100)), percent, kBarFollowSeconds);
  if (texturesLoaded < count) return;
  requestsIssued = 0;
  texturesLoaded = 0;
  // From here until slideEnded, scroll events and loader ticks return early, so targetPageIndex
  // stays put under the slide.
  pageBusy = true;
  showLoaders(false);
  if (targetPageIndex > pageIndex) {
    topAction(false);
  } else {
    bottomAction();
  }
}

// Brings in the page above. With reveal set, the new page's level buttons start hidden, the
// current level is not marked, and slideEnded lands the view at the very bottom.
void LevelScene::topAction(bool reveal) {
  engine::Size visible = engine::Director::instance().visibleSize();
  if (hudNode) hudNode->setVisible(false);
  int oldPage = pageIndex + 1;
  int newPage = targetPageIndex + 1;
  engine::Ref<engine::Node> page = creatMap(newPage);
  if (!reveal) markCurrentLevelOn(*page, sdk_keys::kHighestLevel.get(1) + 1);
  engine::ui::Layout& inner = scrollView->innerContainer();
  inner.addChild(page, kSlidePageZ);
  // Starts one page height up, directly on top of the old page, whose home is y = 0.
  page->setPosition(visible.width / 2, kPageHeightPoints);
  engine::Node* background = inner.childByTag(map::backgroundTag(newPage)).get();
  // The background is a child of the container, not of the page, so it has to be placed, slid and
  // removed separately.
  if (background) background->setPosition(page->position());
  engine::Node* root = pageRoot(*page, newPage);
  if (reveal) {
    for (int k = 0; k < map::kLevelsPerPage; ++k) {
      if (map::LevelsButton* button = buttonOf(*page, map::firstLevelOf(newPage) + k))
        button->setVisible(false);
    }
  }
  // The new page's clouds stay out of sight while it moves; slideEnded shows them again by tag.
  for (int cloud = 1; cloud <= 4; ++cloud) {
    if (!root) break;
    if (auto named = root->childByName(fmt::format("yun{}", cloud))) named->setVisible(false);
  }
  scrollView->setCameraMask(kTiltedCameraFlag);
  // Touch stays off for the whole slide; slideEnded turns it back on.
  scrollView->setTouchEnabled(false);

  engine::Node* oldRoot = pageRoot(*currentPage, oldPage);
  partClouds(oldRoot, oldPage, 1, visible.width);
  // Both pages go down by one visible height in the same time, so no gap opens between them. At a
  // height of 1280 the new page moves from 3840 to 2560 and the old one from 0 to -1280.
  engine::Vec2 newEnd{visible.width / 2, kPageHeightPoints - visible.height};
  engine::Vec2 oldEnd{visible.width / 2, -visible.height};
  slide(page.get(), background, newEnd);
  engine::Node* oldBackground = inner.childByTag(map::backgroundTag(oldPage)).get();
  slide(oldBackground, nullptr, oldEnd);
  // Only the old page's move carries the callback, so slideEnded runs once a slide.
  currentPage->runAction(engine::sequence({
      engine::moveTo(kSlideSeconds, oldEnd),
      engine::call([this, oldPage, reveal] { slideEnded(oldPage, true, reveal); }),
  }));
}

// The mirror of topAction: the new page starts at -3840 and both move up by one visible height.
// Clouds 3 and 4 part on the old page, and only clouds 1 and 2 are hidden on the new one, the same
// two that slideEnded shows.
void LevelScene::bottomAction() {
  engine::Size visible = engine::Director::instance().visibleSize();
  if (hudNode) hudNode->setVisible(false);
  int oldPage = pageIndex + 1;
  int newPage = targetPageIndex + 1;
  engine::Ref<engine::Node> page = creatMap(newPage);
  engine::ui::Layout& inner = scrollView->innerContainer();
  inner.addChild(page, kSlidePageZ);
  page->setPosition(visible.width / 2, -kPageHeightPoints);
  engine::Node* background = inner.childByTag(map::backgroundTag(newPage)).get();
  if (background) background->setPosition(page->position());
  if (engine::Node* root = pageRoot(*page, newPage)) {
    for (std::string_view name : {"yun1", "yun2"})
      if (auto cloud = root->childByName(name)) cloud->setVisible(false);
  }
  scrollView->setCameraMask(kTiltedCameraFlag);
  scrollView->setTouchEnabled(false);

  partClouds(pageRoot(*currentPage, oldPage), oldPage, 3, visible.width);
  engine::Vec2 newEnd{visible.width / 2, visible.height - kPageHeightPoints};
  engine::Vec2 oldEnd{visible.width / 2, visible.height};
  slide(page.get(), background, newEnd);
  slide(inner.childByTag(map::backgroundTag(oldPage)).get(), nullptr, oldEnd);
  currentPage->runAction(engine::sequence({
      engine::moveTo(kSlideSeconds, oldEnd),
      engine::call([this, oldPage] { slideEnded(oldPage, false, false); }),
  }));
}

// Takes the pair firstCloud and firstCloud + 1: 1 when going up, 3 when going down. They are a
// screen width away and faded out after 1 of the slide's 2 seconds.
void LevelScene::partClouds(engine::Node* root, int page, int firstCloud, float width) {
  engine::Node* left = tagged(root, map::cloudTag(page, firstCloud));
  engine::Node* right = tagged(root, map::cloudTag(page, firstCloud + 1));
  if (left)
    left->runAction(
        engine::spawn({engine::moveBy(kCloudPartSeconds, {-width, 0}), engine::fadeOut(kCloudPartSeconds)}));
  if (right)
    right->runAction(
        engine::spawn({engine::moveBy(kCloudPartSeconds, {width, 0}), engine::fadeOut(kCloudPartSeconds)}));
}

void LevelScene::slide(engine::Node* node, engine::Node* companion, engine::Vec2 to) {
  if (node) node->runAction(engine::moveTo(kSlideSeconds, to));
  if (companion) companion->runAction(engine::moveTo(kSlideSeconds, to));
}

// Once dropped from the cache, these files are loaded afresh by loadMap when the player comes back
// to the page.
void LevelScene::freePageTextures(int page) {
  engine::TextureCache& cache = engine::TextureCache::instance();
  for (std::string_view file : map::pageInfo(page).textures) cache.remove(file);
}

void LevelScene::slideEnded(int oldPage, bool up, bool reveal) {
  engine::Size visible = engine::Director::instance().visibleSize();
  int newPage = targetPageIndex + 1;
  engine::ui::Layout& inner = scrollView->innerContainer();
  engine::Ref<engine::Node> page = inner.childByTag(map::pageTag(newPage));
  engine::Vec2 home{visible.width / 2, 0};
  // Puts the new page where the old one stood and sets the scroll position to suit, so the current
  // page has the same coordinates whichever way it came in.
  page->setPosition(home);
  if (auto background = inner.childByTag(map::backgroundTag(newPage))) background->setPosition(home);
  if (up && reveal) {
    scrollView->scrollToBottom();
  } else {
    // pageBusy is still true, so a scroll event raised during this jump is ignored and cannot
    // start another request.
    scrollView->scrollToPercentVertical(up ? kAfterSlideUpPercent : kAfterSlideDownPercent);
  }
  engine::Node* root = pageRoot(*page, newPage);
  for (int cloud = 1; cloud <= (up ? 4 : 2); ++cloud) {
    if (engine::Node* shown = tagged(root, map::cloudTag(newPage, cloud))) shown->setVisible(true);
  }
  // This runs from an action on the old page itself. The extra reference keeps that page alive
  // until the function returns, past its removal and the change of currentPage.
  engine::Ref<engine::Node> leaving = currentPage;
  if (auto background = inner.childByTag(map::backgroundTag(oldPage))) background->removeFromParent();
  leaving->removeFromParent();
  if (kMusicOn.get()) engine::Audio::instance().resumeMusic();
  freePageTextures(oldPage);
  pageBusy = false;
  // currentPage and pageIndex must change together: dragEffects looks for the layout root in
  // currentPage under the number pageIndex + 1.
  currentPage = page;
  pageIndex = targetPageIndex;
  loadRequested = false;
  showLoaders(false);
  scrollView->setTouchEnabled(true);
  if (hudNode) hudNode->setVisible(true);
}

void LevelScene::showLoaders(bool on) {
  topLoader->setVisible(on);
  bottomLoader->setVisible(on);
}

// The loaders sit in the scroll container and so move with it; their z is above that of a page
// sliding in.
void LevelScene::buildLoaders() {
  engine::ui::Layout& inner = scrollView->innerContainer();
  topLoader = buildLoader(true);
  topLoader->setPosition(inner.contentSize().width / 2, kPageHeightPoints - 20);
  bottomLoader = buildLoader(false);
  bottomLoader->setPosition(engine::Director::instance().visibleSize().width, kRequestPull);
  inner.addChild(topLoader, kLoaderZ);
  inner.addChild(bottomLoader, kLoaderZ);
}

// Besides returning the loader, stores its bar and label in the top or bottom members, which
// setLoaderProgress later updates as a pair.
engine::Ref<engine::Node> LevelScene::buildLoader(bool top) {
  auto loader = engine::Node::create();
  loader->setAnchor({0.5f, 0});
  // Lets dragEffects fade the badge, bar, knob and label through the one opacity of their parent.
  loader->setCascadeOpacity(true);
  loader->setOpacity(0);
  loader->setVisible(false);
  loader->setRotationAboutX(kLoaderTilt);
  auto badge = engine::Sprite::create(kLoaderBadge);
  auto groove = engine::Sprite::create(kLoaderGroove);
  auto bar = engine::ProgressBar::create(kLoaderFill, engine::ProgressBar::Type::Bar);
  bar->setMidpoint({0, 0.5f});
  bar->setBarChangeRate({1, 0});
  bar->setPercentage(0);
  auto knob = engine::Sprite::create(kLoaderKnob);
  auto label = engine::Label::createWithBitmapFont(kLoaderFont, "0%");
  label->setScale(0.5f);
  if (top) {
    badge->setScale(0.7f);
    badge->setPosition(0, -50);
  } else {
    for (engine::Node* part :
         {static_cast<engine::Node*>(badge.get()), static_cast<engine::Node*>(groove.get()),
          static_cast<engine::Node*>(bar.get()), static_cast<engine::Node*>(knob.get())})
      part->setScale(0.5f);
  }
  // Measured after the scaling above: a groove 200 wide at scale 0.5 puts the knob at x 50, its
  // right end.
  float half = groove->contentSize().width * groove->scaleX() / 2;
  knob->setPositionX(half);
  for (const engine::Ref<engine::Node>& part :
       {engine::Ref<engine::Node>(badge), engine::Ref<engine::Node>(groove), engine::Ref<engine::Node>(bar),
        engine::Ref<engine::Node>(knob), engine::Ref<engine::Node>(label)})
    loader->addChild(part);
  (top ? topLoaderBar : bottomLoaderBar) = bar;
  (top ? topLoaderLabel : bottomLoaderLabel) = label;
  return loader;
}

}  // namespace quintaro
