#include "engine/ui/scroll_view.h"

#include <string>
#include <vector>

#include "engine/input/touch_fixture.h"
#include "engine/scene/camera.h"
#include "engine/ui/page_view.h"

namespace engine::ui {
namespace {

/// A vertical list 400 x 600 at (100, 100) over content 400 x 2000, and a button in it.
class ScrollViewTest : public engine::testing::TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    view = ScrollView::create();
    view->setContentSize({400, 600});
    view->setPosition(100, 100);
    view->setInnerContainerSize({400, 2000});
    scene->addChild(view);
    button = Widget::create();
    button->setTouchEnabled(true);
    button->setContentSize({200, 100});
    button->setPosition(100, 1600);  // on screen from (200, 300) to (400, 400)
    button->onTouch([this](Widget&, TouchEvent e) { buttonEvents.push_back(e); });
    button->onTap([this] { ++taps; });
    view->innerContainer().addChild(button);
    view->onScroll([this](ScrollView&, ScrollEvent e) { scrollEvents.push_back(e); });
  }

  size_t count(ScrollEvent e) const {
    return static_cast<size_t>(std::count(scrollEvents.begin(), scrollEvents.end(), e));
  }
  /// Runs frames until the view stops moving on its own, at most ten seconds.
  int settle() {
    int n = 0;
    while (view->isScrolling() && n < 600) frames(1), ++n;
    return n;
  }

  Ref<ScrollView> view;
  Ref<Widget> button;
  std::vector<TouchEvent> buttonEvents;
  std::vector<ScrollEvent> scrollEvents;
  int taps = 0;
};

TEST_F(ScrollViewTest, StartsAtTheTopAndScrollsToPlaces) {
  EXPECT_EQ(view->offset(), (Vec2{0, -1400}));
  view->scrollToPercentVertical(50);
  EXPECT_EQ(view->offset(), (Vec2{0, -700}));
  view->scrollToBottom(0.5f);
  seconds(0.25f);
  EXPECT_GT(view->offset().y, -700);
  EXPECT_LT(view->offset().y, 0);
  seconds(0.3f);
  EXPECT_EQ(view->offset(), (Vec2{0, 0}));
  EXPECT_EQ(count(ScrollEvent::ReachedBottom), 1u);
  EXPECT_GT(count(ScrollEvent::Scrolling), 5u);
  view->scrollToOffset({0, -5000});  // kept in range
  EXPECT_EQ(view->offset(), (Vec2{0, -1400}));
  EXPECT_EQ(count(ScrollEvent::ReachedTop), 1u);
}

TEST_F(ScrollViewTest, ATimedScrollEasesOutOrKeepsASteadySpeed) {
  struct Case {
    ScrollEasing easing;
    float atHalfTime;  // offset halfway through a 1 s scroll from -1400 to 0
  };
  for (Case c : {Case{ScrollEasing::EaseOut, -175}, Case{ScrollEasing::Linear, -700}}) {
    view->scrollToTop();
    view->scrollToBottom(1, c.easing);
    seconds(0.25f);
    float quarter = view->offset().y;
    seconds(0.25f);
    EXPECT_NEAR(view->offset().y, c.atHalfTime, 1);
    if (c.easing == ScrollEasing::Linear) {
      EXPECT_NEAR(view->offset().y - quarter, quarter + 1400, 1);  // as far in each quarter
    }
    seconds(0.55f);
    EXPECT_EQ(view->offset(), (Vec2{0, 0}));
    EXPECT_FALSE(view->isScrolling());
  }
}

TEST_F(ScrollViewTest, ADragThatBeginsOnAButtonScrollsAndCancelsIt) {
  // A small wobble is still a tap.
  dispatcher().touchDown({300, 350});
  dispatcher().touchMove({303, 345});
  dispatcher().touchUp({303, 345});
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(view->offset(), (Vec2{0, -1400}));

  buttonEvents.clear();
  view->setInertiaEnabled(false);
  drag({300, 350}, {300, 550});
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(buttonEvents, (std::vector<TouchEvent>{TouchEvent::Began, TouchEvent::Cancelled}));
  EXPECT_NEAR(view->offset().y, -1200, 0.01);

  // The same with a button that lets the touch through to the view below it.
  button->setSwallowTouches(false);
  view->scrollToTop();
  buttonEvents.clear();
  drag({300, 350}, {300, 550});
  EXPECT_EQ(buttonEvents, (std::vector<TouchEvent>{TouchEvent::Began, TouchEvent::Cancelled}));
  EXPECT_NEAR(view->offset().y, -1200, 0.01);
}

TEST_F(ScrollViewTest, ClipsTouchesToItsBox) {
  button->setPosition(100, 1950);  // reaches 50 points above the view
  buttonEvents.clear();
  tap({300, 720});
  EXPECT_TRUE(buttonEvents.empty());
  tap({300, 690});
  EXPECT_EQ(taps, 1);
}

TEST_F(ScrollViewTest, AFlingGlidesAndComesToRestInRange) {
  view->scrollToPercentVertical(50);
  drag({300, 300}, {300, 400}, 5);  // 100 points in 5 frames: 1200 points a second
  float released = view->offset().y;
  EXPECT_TRUE(view->isScrolling());
  frames(10);
  EXPECT_GT(view->offset().y, released + 50);
  settle();
  EXPECT_FALSE(view->isScrolling());
  EXPECT_GE(view->offset().y, -1400);
  EXPECT_LE(view->offset().y, 0);

  // Without bounce a fling stops at the end.
  view->scrollToPercentVertical(90);
  drag({300, 300}, {300, 400}, 5);
  settle();
  EXPECT_EQ(view->offset().y, 0);
  EXPECT_EQ(count(ScrollEvent::ReachedBottom), 1u);
}

TEST_F(ScrollViewTest, BounceLetsADragPastTheEndAndSpringsBack) {
  view->setBounceEnabled(true);
  view->scrollToBottom();
  // Held past the end, against a resistance: 200 points of finger, 100 of content.
  dispatcher().touchDown({300, 300});
  for (int i = 1; i <= 20; ++i) {
    frames(1);
    dispatcher().touchMove({300, 300.0f + static_cast<float>(i) * 10});
  }
  EXPECT_NEAR(view->offset().y, 100, 0.01);
  frames(30);
  EXPECT_GT(view->offset().y, 90);  // does not spring back while held
  dispatcher().touchUp({300, 500});
  int took = settle();
  EXPECT_EQ(view->offset().y, 0);
  EXPECT_LT(took, 60);

  // A fling into the end overshoots and comes back.
  view->scrollToPercentVertical(95);
  drag({300, 300}, {300, 360}, 3);
  float highest = view->offset().y;
  for (int i = 0; i < 600 && view->isScrolling(); ++i) {
    frames(1);
    highest = std::max(highest, view->offset().y);
  }
  EXPECT_GT(highest, 1);
  EXPECT_EQ(view->offset().y, 0);

  // Switched off while held past the end: the drag ends and the content goes back.
  dispatcher().touchDown({300, 300});
  dispatcher().touchMove({300, 400});
  ASSERT_GT(view->offset().y, 40);
  view->setTouchEnabled(false);
  dispatcher().touchMove({300, 500});
  settle();
  EXPECT_EQ(view->offset().y, 0);
  dispatcher().touchUp({300, 500});
}

TEST_F(ScrollViewTest, TheScrollBarShowsWhereTheViewIsAndHides) {
  auto barQuads = [this] {
    frames(1);
    const auto& vertices = Director::instance().drawList().vertices();
    std::vector<Rect> boxes;  // after the clipping stencil's quad
    for (size_t i = 4; i + 3 < vertices.size(); i += 4) boxes.push_back({vertices[i].position, {}});
    return boxes;
  };
  EXPECT_TRUE(barQuads().empty());  // auto-hiding, and nothing has moved yet

  view->setScrollBarAutoHide(false);
  // At the top: the thumb (600 / 2000 of the 592-point track) begins at the top of the track.
  std::vector<Rect> shown = barQuads();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FLOAT_EQ(shown[0].origin.x, 100 + 400 - 4 - 6);
  EXPECT_FLOAT_EQ(shown[0].origin.y, 100 + 600 - 4 - 592 * 0.3f);

  view->setScrollBarAutoHide(true);
  view->scrollToBottom();
  EXPECT_EQ(barQuads().size(), 1u);
  seconds(1);
  EXPECT_TRUE(barQuads().empty());
}

TEST_F(ScrollViewTest, ATiltedMapIsDraggedAndHitWhereItIsDrawn) {
  // Laid out as the world map is: centred at the bottom, a wide inner container, drawn by a
  // tilted camera, with level buttons that let touches through.
  Ref<Camera> tilted = addTiltedCamera(4);
  auto map = ScrollView::create();
  map->setContentSize({1600, 1536});
  map->setAnchor({0.5f, 0});
  map->setPosition(400, 200);
  map->innerContainer().setAnchor({0.5f, 0});
  map->innerContainer().setPosition(800, 0);
  map->setInnerContainerSize({1600, 4040});
  map->setBounceEnabled(true);
  scene->addChild(map);
  auto level = Widget::create();
  level->setTouchEnabled(true);
  level->setSwallowTouches(false);
  level->setContentSize({100, 100});
  level->setPosition(700, 1100);  // world (300, 1300) to (400, 1400) at the bottom of the map
  int levelTaps = 0;
  level->onTap([&] { ++levelTaps; });
  map->innerContainer().addChild(level);
  map->setCameraMask(4);
  map->scrollToBottom();

  Vec2 onLevel = tilted->worldToScreen({350, 1350});
  ASSERT_TRUE((Rect{{0, 0}, {800, 1280}}.contains(onLevel)));
  tap({350, 1350});  // where it would be drawn without the camera
  EXPECT_EQ(levelTaps, 0);
  tap(onLevel);
  EXPECT_EQ(levelTaps, 1);

  map->setInertiaEnabled(false);
  drag(onLevel, onLevel + Vec2{0, -150});
  EXPECT_EQ(levelTaps, 1);
  EXPECT_LT(map->offset().y, -100);  // the content followed the finger down
  EXPECT_GT(map->offset().y, -2504);
}

class PageViewTest : public engine::testing::TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    pages = PageView::create();
    pages->setContentSize({400, 300});
    pages->setPosition(200, 200);
    for (int i = 0; i < 3; ++i) pages->addPage(Widget::create());
    pages->onPageChanged([this](PageView& p) { changes.push_back(p.currentPageIndex()); });
    scene->addChild(pages);
  }
  void settle() {
    for (int i = 0; i < 600 && pages->isScrolling(); ++i) frames(1);
  }

  Ref<PageView> pages;
  std::vector<size_t> changes;
};

TEST_F(PageViewTest, SnapsToTheNearestPageOrFlingsToTheNext) {
  EXPECT_EQ(pages->pages()[2]->position(), (Vec2{800, 0}));
  // Slowly 150 of 400 points: back to the first page.
  drag({500, 350}, {350, 350}, 60);
  settle();
  EXPECT_EQ(pages->offset().x, 0);
  EXPECT_TRUE(changes.empty());

  // Slowly 250 points: on to the second.
  drag({500, 350}, {250, 350}, 60);
  settle();
  EXPECT_EQ(pages->offset().x, -400);
  EXPECT_EQ(changes, (std::vector<size_t>{1}));

  // A quick flick of 80 points: the third.
  drag({500, 350}, {420, 350}, 4);
  settle();
  EXPECT_EQ(pages->currentPageIndex(), 2u);
  EXPECT_EQ(pages->offset().x, -800);

  // Past the last page it springs back; a jump lands at once.
  drag({500, 350}, {300, 350}, 60);
  settle();
  EXPECT_EQ(pages->offset().x, -800);
  pages->jumpToPage(0);
  EXPECT_EQ(pages->offset().x, 0);
  EXPECT_EQ(changes, (std::vector<size_t>{1, 2, 0}));
}

}  // namespace
}  // namespace engine::ui
