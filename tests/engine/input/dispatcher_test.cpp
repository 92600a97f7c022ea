/*
 * Checks who hears a touch or a key, in what order, and what happens when nodes and listeners
 * change while an event is delivered. Most tests hang named listeners on nodes, send gestures to
 * the shared dispatcher, and compare the log with the exact sequence expected. `TouchTest` resets
 * that dispatcher before and after each test, so no listener carries over.
 */
#include "engine/input/dispatcher.h"

#include <string>
#include <vector>

#include "engine/input/touch_fixture.h"

namespace engine::input {
namespace {

using engine::testing::TouchTest;

class DispatcherTest : public TouchTest {
 protected:
  /// A node that notes every phase it hears in `log` under its name.
  Ref<Node> listening(const std::string& name, bool swallows, Node& parent, int z = 0, bool claims = true) {
    Ref<Node> node = Node::create();
    node->setName(name);
    parent.addChild(node, z);
    auto listener = make<TouchListener>();
    listener->swallows = swallows;
    // The name is copied into the callbacks, because the parameter is gone by the time a touch
    // arrives. The fixture is held by pointer and must outlive the listeners.
    listener->began = [this, name, claims](Touch&) {
      log.push_back(name + " began");
      return claims;
    };
    listener->moved = [this, name](Touch&) { log.push_back(name + " moved"); };
    listener->ended = [this, name](Touch&) { log.push_back(name + " ended"); };
    listener->cancelled = [this, name](Touch&) { log.push_back(name + " cancelled"); };
    dispatcher().addTouchListener(*node, listener);
    return node;
  }

  std::vector<std::string> log;
};

TEST_F(DispatcherTest, OffersFromTheTopOfTheDrawOrderUntilSwallowed) {
  // Draw order: back (z -1 under parent), parent, child, front (z 5); a second camera draws
  // `overlay` before the default camera draws the rest, so it lies lowest.
  Ref<Node> parent = listening("parent", false, *scene);
  listening("back", false, *parent, -1);
  listening("child", false, *parent, 0, false);
  listening("front", false, *scene, 5);
  auto camera = Camera::createOrthographic({800, 1280});
  camera->setFlag(2);
  scene->addCamera(camera);
  // Its z of 100 would put it on top within one camera, but the camera order counts first, so it
  // is offered the touch last.
  Ref<Node> overlay = listening("overlay", false, *scene, 100);
  overlay->setCameraMask(2);

  dispatcher().touchDown({10, 10});
  dispatcher().touchMove({20, 20});
  dispatcher().touchUp({20, 20});
  // The child appears only once, since it declined in `began`. The others claim without
  // swallowing, so each hears the whole touch.
  EXPECT_EQ(log, (std::vector<std::string>{"front began", "child began", "parent began", "back began",
                                           "overlay began", "front moved", "parent moved", "back moved",
                                           "overlay moved", "front ended", "parent ended", "back ended",
                                           "overlay ended"}));

  log.clear();
  // At z 10 it lies above front at 5 and swallows, so the log holds its two lines alone.
  listening("blocker", true, *scene, 10);
  tap({10, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"blocker began", "blocker ended"}));

  // A listener may decide in `began` to let this touch through (a spotlight's hole).
  log.clear();
  Ref<Node> spotlight = Node::create();
  scene->addChild(spotlight, 20);
  auto hole = make<TouchListener>();
  hole->swallows = true;
  hole->began = [&hole](Touch& t) {
    // The choice is made anew for each touch, so the dispatcher has to read `swallows` after
    // `began` returns. At x 10 the blocker beneath still hears the tap; at x 200 it hears nothing.
    hole->swallows = t.screen.x > 100;
    return true;
  };
  dispatcher().addTouchListener(*spotlight, hole);
  tap({10, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"blocker began", "blocker ended"}));
  log.clear();
  tap({200, 10});
  EXPECT_TRUE(log.empty());
}

TEST_F(DispatcherTest, HiddenOrRemovedNodesTakeNothing) {
  Ref<Node> parent = Node::create();
  scene->addChild(parent);
  listening("inner", true, *parent);
  Ref<Node> loose = listening("loose", true, *scene, -5);

  // Hiding the parent must silence the inner listener too, though the inner node's own flag is
  // unchanged. The touch then falls to the lower, loose node.
  parent->setVisible(false);
  tap({1, 1});
  EXPECT_EQ(log, (std::vector<std::string>{"loose began", "loose ended"}));

  log.clear();
  // The test still holds a reference, so the node and its listener outlive the removal and can be
  // put back.
  loose->removeFromParent();
  tap({1, 1});
  EXPECT_TRUE(log.empty());

  // Back in the scene, its listener works again; gone for good, the listener goes with it.
  scene->addChild(loose);
  tap({1, 1});
  EXPECT_EQ(log.size(), 2u);
  scene->removeChild(loose.get());
  // Drops the test's own reference, after the scene has let go of the node.
  loose.reset();
  frames(1);
  log.clear();
  parent->setVisible(true);
  tap({1, 1});
  EXPECT_EQ(log, (std::vector<std::string>{"inner began", "inner ended"}));
}

TEST_F(DispatcherTest, ListenersMayComeAndGoDuringDelivery) {
  Ref<Node> lower = listening("lower", false, *scene, 0);
  Ref<Node> upper = Node::create();
  scene->addChild(upper, 1);
  auto listener = make<TouchListener>();
  // Changes the set of listeners in the middle of a delivery. The removed node must not be offered
  // the touch, and the new one must not join it although it lies on top.
  listener->began = [&](Touch&) {
    log.emplace_back("upper began");
    lower->removeFromParent();            // the next in line leaves
    listening("late", false, *scene, 9);  // joins from the next touch on
    return true;
  };
  listener->ended = [&](Touch&) {
    log.emplace_back("upper ended");
    // The listener takes itself away while its own callback is running.
    dispatcher().removeTouchListener(listener.get());
  };
  dispatcher().addTouchListener(*upper, listener);

  tap({1, 1});
  tap({1, 1});
  // The second tap finds neither upper's listener nor the lower node, so only the late one
  // answers.
  EXPECT_EQ(log, (std::vector<std::string>{"upper began", "upper ended", "late began", "late ended"}));
}

TEST_F(DispatcherTest, ASecondFingerIsIgnoredWhileOneIsDown) {
  listening("node", true, *scene);
  dispatcher().touchDown({1, 1}, 0);
  dispatcher().touchDown({5, 5}, 1);
  dispatcher().touchMove({6, 6}, 1);
  dispatcher().touchUp({6, 6}, 1);
  // Cancelling the first finger shows that its touch was still alive after the second had come and
  // gone.
  dispatcher().touchCancel(0);
  EXPECT_EQ(log, (std::vector<std::string>{"node began", "node cancelled"}));
}

TEST_F(DispatcherTest, LocationsComeThroughTheCameraThatDrawsTheNode) {
  Ref<Camera> tilted = addTiltedCamera(4);
  Ref<Node> map = Node::create();
  map->setCameraMask(4);
  scene->addChild(map);

  Vec2 seen;
  auto listener = make<TouchListener>();
  listener->began = [&](Touch& t) {
    seen = t.location;
    return true;
  };
  dispatcher().addTouchListener(*map, listener);

  Vec2 world{300, 1500};
  Vec2 screen = tilted->worldToScreen(world);
  // Without this distance the test would pass even if the location were merely the raw screen
  // point.
  ASSERT_GT(screen.distance(world), 50) << "the camera must move the point on screen";
  // The tap goes to the projected point, so the listener sees the world point again only if the
  // dispatcher inverts the tilted camera. Half a unit allows for rounding on the way there and
  // back.
  tap(screen);
  EXPECT_NEAR(seen.x, world.x, 0.5);
  EXPECT_NEAR(seen.y, world.y, 0.5);
}

TEST_F(DispatcherTest, KeysReachRunningListenersNewestFirst) {
  std::vector<std::string> heard;
  auto keysOn = [&](Node& node, const std::string& name) {
    auto listener = make<KeyListener>();
    listener->released = [&heard, name](Key key) {
      heard.push_back(name + (key == Key::Back ? " back" : " other"));
    };
    dispatcher().addKeyListener(node, listener);
  };
  Ref<Node> screen = Node::create();
  scene->addChild(screen);
  keysOn(*screen, "screen");
  Ref<Node> popup = Node::create();
  screen->addChild(popup);
  keysOn(*popup, "popup");
  // It is given a listener yet must not appear in the result, since keys go only to nodes in the
  // running scene.
  Ref<Node> pooled = Node::create();  // never in the scene
  keysOn(*pooled, "pooled");

  dispatcher().keyReleased(Key::Back);
  popup->removeFromParent();
  dispatcher().keyReleased(Key::Other);
  // Unlike a touch, a key is not used up by the first listener: both hear Back, the popup first
  // because it was added last.
  EXPECT_EQ(heard, (std::vector<std::string>{"popup back", "screen back", "screen other"}));
}

}  // namespace
}  // namespace engine::input
