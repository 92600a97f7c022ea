/*
 * Checks which touches a widget accepts and what it reports for them. Boxes made by the fixture
 * append their touch events and taps to one shared log, and the tests compare that log with the
 * expected sequence, so it is cleared wherever a new gesture is judged by itself. Later tests view
 * a box through a tilted camera and convert world points to screen points before tapping.
 */
#include "engine/ui/widget.h"

#include <string>
#include <vector>

#include "engine/input/touch_fixture.h"

namespace engine::ui {
namespace {

class WidgetTest : public engine::testing::TouchTest {
 protected:
  /// A touch-enabled 100 x 100 widget at (100, 100) that notes what it reports.
  Ref<Widget> box(Node& parent) {
    auto w = Widget::create();
    w->setContentSize({100, 100});
    w->setPosition(100, 100);
    w->setTouchEnabled(true);
    w->onTouch([this](Widget&, TouchEvent e) {
      // Indexed by the enum's value, so the names have to stay in the order of TouchEvent.
      static const char* names[] = {"began", "moved", "ended", "cancelled"};
      log.emplace_back(names[static_cast<int>(e)]);
    });
    w->onTap([this] { log.emplace_back("tap"); });
    parent.addChild(w);
    return w;
  }

  std::vector<std::string> log;
};

TEST_F(WidgetTest, ReleaseOverItIsATapAndAnywhereElseACancel) {
  Ref<Widget> w = box(*scene);
  tap({150, 150});
  EXPECT_EQ(log, (std::vector<std::string>{"began", "ended", "tap"}));

  log.clear();
  dispatcher().touchDown({150, 150});
  // The box spans 100..200, so x = 300 is off it: the highlight goes, but the widget still follows
  // the touch and can win it back, as the third gesture shows.
  dispatcher().touchMove({300, 150});
  EXPECT_FALSE(w->isHighlighted());
  dispatcher().touchUp({300, 150});
  EXPECT_EQ(log, (std::vector<std::string>{"began", "moved", "cancelled"}));

  log.clear();
  dispatcher().touchDown({150, 150});
  dispatcher().touchMove({300, 150});
  dispatcher().touchMove({160, 150});
  EXPECT_TRUE(w->isHighlighted());
  dispatcher().touchUp({160, 150});
  EXPECT_EQ(log, (std::vector<std::string>{"began", "moved", "moved", "ended", "tap"}));
}

TEST_F(WidgetTest, HiddenDisabledOrUnderAHiddenAncestorTakesNothing) {
  struct Case {
    const char* what;
    void (*set)(Node& parent, Widget& w);
  };
  const Case cases[] = {
      {"hidden", [](Node&, Widget& w) { w.setVisible(false); }},
      {"disabled", [](Node&, Widget& w) { w.setEnabled(false); }},
      {"touch disabled", [](Node&, Widget& w) { w.setTouchEnabled(false); }},
      {"hidden ancestor", [](Node& parent, Widget&) { parent.setVisible(false); }},
  };
  for (const Case& c : cases) {
    // Each case gets its own parent, removed at the end, so that a box from an earlier case cannot
    // answer this tap.
    Ref<Node> parent = Node::create();
    scene->addChild(parent);
    Ref<Widget> w = box(*parent);
    c.set(*parent, *w);
    log.clear();
    tap({150, 150});
    EXPECT_TRUE(log.empty()) << c.what;
    parent->removeFromParent();
  }

  // Disabled while held: the release is no tap.
  Ref<Widget> w = box(*scene);
  log.clear();
  dispatcher().touchDown({150, 150});
  w->setEnabled(false);
  dispatcher().touchUp({150, 150});
  // The cancel appears once, with no "ended" after it, although the finger is lifted over the box.
  EXPECT_EQ(log, (std::vector<std::string>{"began", "cancelled"}));
}

TEST_F(WidgetTest, IsHitWhereATiltedCameraDrawsIt) {
  Ref<Camera> tilted = addTiltedCamera(4);
  Ref<Node> map = Node::create();
  scene->addChild(map);
  Ref<Widget> button = box(*map);
  // Replaces the position box() gave it: the button now covers 300..400 by 1400..1500, with its
  // centre at (350, 1450).
  button->setPosition(300, 1400);
  map->setCameraMask(4);

  tap({350, 1450});  // where the button would be without the camera
  EXPECT_TRUE(log.empty());
  tap(tilted->worldToScreen({350, 1450}));
  EXPECT_EQ(log, (std::vector<std::string>{"began", "ended", "tap"}));
}

TEST_F(WidgetTest, ARoundHitAreaLeavesTheCornersOfItsBoxUntouched) {
  Ref<Camera> tilted = addTiltedCamera(4);
  Ref<Node> map = Node::create();
  scene->addChild(map);
  Ref<Widget> flat = box(*scene);
  flat->setRoundHitArea(true);
  Ref<Widget> leaning = box(*map);
  leaning->setPosition(300, 1400);
  leaning->setRoundHitArea(true);
  map->setCameraMask(4);
  struct Case {
    const char* what;
    Vec2 at;
    bool hit;
  };
  // The circle in a 100 x 100 box has a radius of 50. The corner points lie 45 off the centre on
  // both axes, about 64 away, and miss; the points near the top are 40 and 30 away and hit.
  for (Case c : {Case{"flat, a corner", {105, 195}, false}, Case{"flat, near the top edge", {150, 190}, true},
                 Case{"leaning, a corner", tilted->worldToScreen({305, 1495}), false},
                 Case{"leaning, near the top edge", tilted->worldToScreen({350, 1480}), true}}) {
    log.clear();
    tap(c.at);
    EXPECT_EQ(!log.empty(), c.hit) << c.what;
  }
}

}  // namespace
}  // namespace engine::ui
