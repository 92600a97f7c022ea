// The reveals of a page: after the very first win the bird flies up page 1 while its buttons pop
// in; after the first win of a page's last level the map slides to the next page and the bird
// flies over that one.

#include <vector>

#include "core/map/buttons/levels_button.h"
#include "core/map/pages/page_table.h"
#include "core/map/reveal/reveal_parts.h"
#include "core/map/screen/level_scene.h"
#include "core/map/screen/map_geometry.h"
#include "core/services/sound.h"
#include "core/ui/touch_blocker.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "engine/ui/scroll_view.h"
#include "level/popups/win_keys.h"

namespace quintaro {
namespace {

using engine::ui::ScrollEasing;
using map::kLevelsPerPage;

constexpr int kBirdZ = 2000000;
constexpr int kLastButton = kLevelsPerPage - 1;

// The first reveal of page 1.
/// The buttons pop in while the bird passes them: at (y / this) of the flight.
constexpr float kFirstPopHeight = 3378;
constexpr float kFirstFlight = 7.1f;
constexpr float kFirstScrollUp = 7;
constexpr float kFirstScrollDown = 3;
constexpr float kFirstMarkAfter = 1;
constexpr float kFirstEndLookAfter = 2;
constexpr float kFirstOpenAfter = 0.5f;
constexpr float kStarsSeconds = 2.5f;
constexpr float kBarsBack = 1;
constexpr float kBarsFade = 0.2f;
constexpr float kPopupAfter = 0.5f;

// The reveal of the next page.
constexpr float kArrivalSeconds = 2;
constexpr float kArrivalFrom = 200;  // beyond the right edge
constexpr float kArrivalStartY = 3000;
constexpr float kArrivalEndY = 3400;
constexpr float kNextFlight = 7;
constexpr float kScrollUpAfter = 0.1f;
constexpr float kNextScrollUp = 7;
constexpr float kNextScrollDown = 5;
constexpr float kNextOpenAfter = 2;
constexpr engine::Vec2 kNextBirdStart{400, 0};
constexpr float kPerchWait = 1;

void remask(LevelScene& map) {
  map.scrollView->setCameraMask(map_geometry::kTiltedCameraFlag);
}

/// Hidden buttons come back and pop in, each after `seconds` times its share of `height`.
void popButtonsIn(engine::Node& page, float height, float seconds) {
  for (int k = 0; k < kLevelsPerPage; ++k) {
    map::LevelsButton* button = reveal::pageButton(page, k);
    if (!button) continue;
    button->setVisible(false);
    float wait = button->position().y / height * seconds;
    button->runAction(engine::sequence(engine::delay(wait), engine::show(),
                                       engine::call([button] { button->showButton(); })));
  }
}

engine::Ref<engine::FiniteAction> flight(int page, float seconds) {
  std::span<const engine::Vec2> path = reveal::birdPath(page);
  return engine::cardinalSplineTo(seconds, std::vector<engine::Vec2>(path.begin(), path.end()), 0);
}

/// At the end of a flight the bird hops to the left of its perch, looks back, and hops right.
engine::Ref<engine::FiniteAction> perch(engine::Node& bird) {
  engine::Node* self = &bird;
  return engine::sequence(
      engine::delay(kPerchWait),
      engine::bezierTo(0.2f, {.control1 = {370, 3438}, .control2 = {370, 3438}, .end = {310, 3468}}),
      engine::call([self] { self->setScale(-1, 1); }), engine::delay(kPerchWait),
      engine::bezierTo(0.3f, {.control1 = {400, 3438}, .control2 = {400, 3438}, .end = {460, 3468}}),
      engine::call([self] { self->setScale(1, 1); }));
}

void barsBack(LevelScene& map, float seconds) {
  map.hudNode->setVisible(true);
  reveal::fadeInBars(map, seconds);
}

/// The first page's last steps: the map opens for play, level 1 shows its stars and level 2's
/// popup comes.
void openFirstPage(LevelScene& map) {
  map.scrollView->setEnabled(true);
  map.pageBusy = false;
  if (map::LevelsButton* levelOne = reveal::pageButton(*map.currentPage, 0)) {
    levelOne->starAction(kLevelStars.get(1));
  }
  barsBack(map, kBarsBack);
  remask(map);
  map.after(kStarsSeconds, [&map] {
    reveal::fadeInBars(map, kBarsFade);
    map.markCurrentLevelOn(*map.currentPage, 2);
    remask(map);
    map.after(kPopupAfter, [&map] {
      removeTouchBlocker(map);
      map.openStartLayer(2);
    });
  });
}

/// Once the bird has flown over the first page: its first two levels are marked, then it opens.
void markFirstPage(LevelScene& map) {
  map.scrollView->scrollToBottom(kFirstScrollDown, ScrollEasing::EaseOut);
  map.after(kFirstMarkAfter, [&map] {
    map::LevelsButton* first = reveal::pageButton(*map.currentPage, 0);
    map::LevelsButton* second = reveal::pageButton(*map.currentPage, 1);
    if (second) reveal::tapOpensStart(map, *second, 2);
    if (first) first->showCurrLevel();
    remask(map);
    map.after(kFirstEndLookAfter, [&map] {
      if (map::LevelsButton* levelOne = reveal::pageButton(*map.currentPage, 0)) {
        levelOne->showEndAction();
        reveal::tapOpensStart(map, *levelOne, 1);
      }
      remask(map);
      map.after(kFirstOpenAfter, [&map] { openFirstPage(map); });
    });
  });
}

void revealFirstPage(LevelScene& map) {
  engine::Size visible = engine::Director::instance().visibleSize();
  engine::Node& page = *map.currentPage;
  page.setPosition(visible.width / 2, 0);
  popButtonsIn(page, kFirstPopHeight, kFirstFlight);
  map.scrollView->scrollToTop(kFirstScrollUp, ScrollEasing::Linear);

  engine::Ref<engine::Node> root = engine::findByTag(page, map::rootTag(1));
  auto bird = reveal::makeBird();
  bird->setPosition(visible.width / 2, 0);
  (root ? *root : page).addChild(bird, kBirdZ);
  remask(map);

  bird->runAction(engine::sequence(flight(1, kFirstFlight), engine::call([&map] { markFirstPage(map); })));
}

void revealNextPage(LevelScene& map, int page) {
  engine::Size visible = engine::Director::instance().visibleSize();
  map.hudNode->setOpacity(0);
  map.hudNode->setVisible(false);
  map.pageIndex = page - 1;
  if (map::LevelsButton* last = reveal::pageButton(*map.currentPage, kLastButton))
    last->starAction(map.entryStars);
  map.targetPageIndex = page;

  engine::Ref<engine::Node> leaving = map.currentPage;
  map.topAction(true);
  map.scrollView->setEnabled(false);
  auto arriving = reveal::makeBird();
  arriving->setPosition(visible.width + kArrivalFrom, kArrivalStartY);
  leaving->addChild(arriving, kBirdZ);
  arriving->runAction(
      engine::ease::sineOut(engine::moveTo(kArrivalSeconds, {visible.width / 2, kArrivalEndY})));
  remask(map);

  int firstLevel = map::firstLevelOf(page + 1);
  map.after(kArrivalSeconds, [&map, page, firstLevel] {
    engine::Ref<engine::Node> shown =
        engine::findByTag(map.scrollView->innerContainer(), map::pageTag(page + 1));
    if (!shown) return;
    map::LevelsButton* last = reveal::pageButton(*shown, kLastButton);
    popButtonsIn(*shown, last ? last->position().y : map::kPageHeight, kNextFlight);
    auto bird = reveal::makeBird();
    bird->setPosition(kNextBirdStart);
    shown->addChild(bird, kBirdZ);
    bird->runAction(engine::sequence(flight(page + 1, kNextFlight), perch(*bird)));
    remask(map);

    map.after(kScrollUpAfter, [&map, firstLevel] {
      map.pageBusy = true;
      map.scrollView->scrollToTop(kNextScrollUp, ScrollEasing::Linear);
      map.after(kNextScrollUp, [&map, firstLevel] {
        map.scrollView->scrollToBottom(kNextScrollDown, ScrollEasing::EaseOut);
        map.markCurrentLevelOn(*map.currentPage, firstLevel);
        remask(map);
        map.after(kNextOpenAfter, [&map, firstLevel] {
          map.scrollView->setEnabled(true);
          map.pageBusy = false;
          barsBack(map, kBarsBack);
          removeTouchBlocker(map);
          map.openStartLayer(firstLevel);
        });
      });
    });
  });
}

}  // namespace

void LevelScene::hidePageButtons() {
  for (int k = 0; k < map::kLevelsPerPage; ++k) {
    if (map::LevelsButton* button = reveal::pageButton(*currentPage, k)) button->setVisible(false);
  }
}

void LevelScene::showNewMap(int page) {
  if (kMusicOn.get()) engine::Audio::instance().resumeMusic();
  if (page == 0) {
    revealFirstPage(*this);
  } else {
    revealNextPage(*this, page);
  }
}

}  // namespace quintaro
