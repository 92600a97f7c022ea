/*
 * Runs the driver's text commands against tiny games built here and checks the JSON answers. Most
 * tests hold a Driver in the test's own process: a command line goes in through run, the driver
 * moves the game on, and the game's callbacks note taps and life cycle changes in a Seen that the
 * test then reads. A second game puts its buttons under a perspective camera, to compare listed
 * boxes with where touches land. The last tests start the driver executable instead, for its
 * output lines, its exit status and the picture it writes.
 */
#include "drive/driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/clock.h"
#include "engine/input/dispatcher.h"
#include "engine/render/layer_color.h"
#include "engine/scene/camera.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/shown.h"
#include "engine/ui/button.h"
#include "support/process.h"

namespace {

using drive::Answer;
using drive::Driver;

// The tests wait for these two by class name, as in `until TinyPopup 5`, so a renamed class needs
// its commands changed too.
class TinyScreen : public engine::Node, public engine::ScreenClass {};
class TinyPopup : public engine::Node, public engine::PopupClass {};

/// What the tiny game saw.
struct Seen {
  std::vector<std::string> taps;  // the names of the buttons tapped
  int backgrounds = 0;
  int foregrounds = 0;
};

/// A screen with two buttons named "Button" (the one under "Bar" on top), a hidden node, a colour
/// layer, and a popup that opens after a second.
class TinyApp : public engine::Application {
 public:
  // Only a reference is kept, so the Seen has to outlive the app, shutdown included.
  explicit TinyApp(Seen& seen) : seen_(seen) {}

  engine::SurfaceAttributes surfaceAttributes() const override { return {}; }
  bool didFinishLaunching() override {
    auto scene = engine::Scene::create();
    auto screen = engine::make<TinyScreen>();
    screen->setContentSize({800, 1280});
    scene->addChild(screen, 0, "Screen");
    // The order of -1 puts the sky before the screen itself in drawing order, which the tree test
    // relies on.
    screen->addChild(engine::LayerColor::create({0, 0, 255, 255}, {800, 1280}), -1, "Sky");
    // Panel's button covers 150 to 250 on both axes and Bar's covers 200 to 300. They overlap in
    // part, so moving either panel can change which one a tap at a point reaches.
    addButton(*screen, "Panel", {100, 100});
    addButton(*screen, "Bar", {150, 150});
    auto hidden = engine::Node::create();
    hidden->setContentSize({50, 50});
    hidden->setVisible(false);
    screen->addChild(hidden, 0, "Hidden");
    // A plain pointer, because a Ref captured in a callback handed to the screen itself could keep
    // the screen alive through its own callback.
    engine::Node* raw = screen.get();
    screen->after(1, [raw] { raw->addChild(engine::make<TinyPopup>(), 10, "Popup"); });
    engine::Director::instance().replaceScene(scene);
    return true;
  }
  void didEnterBackground() override { ++seen_.backgrounds; }
  void willEnterForeground() override { ++seen_.foregrounds; }

 private:
  // A 200-point panel at `at` holding a 100-point button 50 points in.
  void addButton(engine::Node& screen, const std::string& panelName, engine::Vec2 at) {
    auto panel = engine::Node::create();
    panel->setPosition(at);
    panel->setContentSize({200, 200});
    screen.addChild(panel, 0, panelName);
    auto button = engine::Node::create();
    button->setPosition(50, 50);
    button->setContentSize({100, 100});
    panel->addChild(button, 0, "Button");
    auto listener = engine::make<engine::input::TouchListener>();
    engine::Node* raw = button.get();
    listener->swallows = true;
    // Claims the touch only inside the button's box as it stands on screen. A touch turned down
    // here, like the tap at 10 10, leaves no record.
    listener->began = [raw](engine::input::Touch& touch) { return raw->worldBox().contains(touch.location); };
    // Both buttons are named "Button", so the panel's name is what tells their taps apart.
    listener->ended = [this, panelName](engine::input::Touch&) { seen_.taps.push_back(panelName); };
    engine::input::Dispatcher::instance().addTouchListener(*button, listener);
  }

  Seen& seen_;
};

constexpr int64_t kLaunch = 1'800'000'000'000'000;  // microseconds since the epoch

class DriverTest : public ::testing::Test {
 protected:
  // Building the driver launches the game and runs one frame. Each test therefore starts with
  // TinyScreen shown, a frame count of 1 and the clock one frame past kLaunch.
  DriverTest() {
    drive::Options options;
    options.seed = 7;
    options.clockMicros = kLaunch;
    driver = std::make_unique<Driver>(options, std::make_unique<TinyApp>(seen));
  }

  Answer run(const std::string& line) { return driver->run(line); }

  // Declared before the driver so that it is destroyed after it: shutting down calls
  // didEnterBackground, which still writes here.
  Seen seen;
  std::unique_ptr<Driver> driver;
};

TEST_F(DriverTest, TapsByNameTheTopmostVisibleNodeWhosePathEndsSo) {
  struct Case {
    const char* command;
    bool ok;
    const char* tapped;  // the panel whose button got the tap, or "" for none
  };
  const Case cases[] = {
      {"tap Panel/Button", true, "Panel"},
      {"tap Screen/Bar/Button", true, "Bar"},
      {"tap Button", true, "Bar"},     // both match; Bar's is on top
      {"tap 200 200", true, "Panel"},  // only Panel's button is there
      {"tap 10 10", true, ""},         // nothing there to take it
      {"tap anel/Button", false, ""},  // whole names only
      {"tap Hidden", false, ""},       // not visible
      {"tap 200", false, ""},          // a name, not a point
      {"tap 1 2 3", false, ""},
  };
  for (const Case& c : cases) {
    // One driver serves all the rows, so the taps of the row before must go first.
    seen.taps.clear();
    Answer answer = run(c.command);
    EXPECT_EQ(answer["ok"], c.ok) << c.command << ": " << answer.dump();
    if (!c.ok) {
      EXPECT_TRUE(answer["error"].is_string()) << c.command;
    }
    std::vector<std::string> expected;
    // An empty string starts with its terminator, so such a row expects no taps at all.
    if (*c.tapped) expected.emplace_back(c.tapped);
    EXPECT_EQ(seen.taps, expected) << c.command;
  }
}

TEST_F(DriverTest, TreeListsTheVisibleNamedNodesWithTheirScreenBoxesInDrawingOrder) {
  Answer tree = run("tree");
  ASSERT_EQ(tree["ok"], true);
  std::vector<std::string> paths;
  for (const Answer& node : tree["nodes"]) paths.push_back(node["path"]);
  // Hidden is left out as invisible, and Popup because its second has not passed. The scene has no
  // name, so paths begin at Screen.
  EXPECT_EQ(paths, (std::vector<std::string>{"Screen/Sky", "Screen", "Screen/Panel", "Screen/Panel/Button",
                                             "Screen/Bar", "Screen/Bar/Button"}));
  // Index 3 is Panel's button: the panel at 100 plus 50 points in gives 150, in screen points
  // rather than the panel's own.
  EXPECT_EQ(tree["nodes"][3]["box"], Answer({150.0, 150.0, 100.0, 100.0}));
}

TEST_F(DriverTest, TouchesTakeThePlayersRoad) {
  EXPECT_EQ(run("down 200 200")["ok"], true);
  EXPECT_EQ(run("move 205 205")["ok"], true);
  // TinyApp notes a tap when the touch ends, so a finger still down has left nothing yet.
  EXPECT_TRUE(seen.taps.empty());
  EXPECT_EQ(run("up 205 205")["ok"], true);
  EXPECT_EQ(seen.taps, std::vector<std::string>{"Panel"});
  // A held finger by name, as a tap is given: down on the bar's button, up where it was.
  EXPECT_EQ(run("down Bar/Button")["ok"], true);
  EXPECT_EQ(seen.taps, std::vector<std::string>{"Panel"});
  EXPECT_EQ(run("up Bar/Button")["ok"], true);
  EXPECT_EQ(seen.taps, (std::vector<std::string>{"Panel", "Bar"}));
  EXPECT_EQ(run("down Hidden")["ok"], false);
  EXPECT_EQ(run("down 1 2 3")["ok"], false);
}

TEST_F(DriverTest, UntilRunsFramesUntilAScreenOrPopupIsShown) {
  Answer screen = run("until TinyScreen");
  EXPECT_EQ(screen["ok"], true);
  // The screen is already up after the launch frame, so no further frame is run.
  EXPECT_EQ(screen["seconds"], 0.0);
  Answer popup = run("until TinyPopup 5");
  EXPECT_EQ(popup["ok"], true);
  // The allowance of 0.05 is three frames at 60 a second, which leaves room for the launch frame
  // having already used part of the popup's second.
  EXPECT_NEAR(popup["seconds"].get<double>(), 1.0, 0.05);
  // No such screen exists in this game, so the half second runs out, and the error has to name
  // what was waited for.
  Answer never = run("until GameScene 0.5");
  EXPECT_EQ(never["ok"], false);
  EXPECT_NE(never["error"].get<std::string>().find("GameScene"), std::string::npos);
  EXPECT_EQ(run("until ready")["ok"], false);
  EXPECT_EQ(run("until")["ok"], false);
}

TEST_F(DriverTest, SetValuesReadBackWithTheirTypes) {
  struct Case {
    const char* set;
    const char* key;
    Answer value;
  };
  // The order matters for Coin: -3 is written last and is the value the end of the test expects.
  // The text row shows that the rest of the line is kept as it is, quotes and double spaces
  // included.
  const Case cases[] = {
      {"set Coin int 250", "Coin", 250},
      {"set Coin int -3", "Coin", -3},
      {"set soundOn bool false", "soundOn", false},
      {"set musicOn bool 1", "musicOn", true},
      {R"(set name text it's "quoted"  and spaced)", "name", R"(it's "quoted"  and spaced)"},
      {"set empty text", "empty", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.set)["ok"], true) << c.set;
    Answer got = run(std::string("get ") + c.key);
    EXPECT_EQ(got["ok"], true);
    EXPECT_EQ(got["value"], c.value) << c.set;
  }
  EXPECT_TRUE(run("get neverSet")["value"].is_null());
  // 2.5 is not whole and 99999999999 does not fit a 32-bit int; both must be refused, not rounded
  // or cut short.
  for (const char* bad : {"set Coin int 2.5", "set Coin int 99999999999", "set soundOn bool yes",
                          "set Coin float 1", "set Coin int", "get"}) {
    EXPECT_EQ(run(bad)["ok"], false) << bad;
  }
  EXPECT_EQ(run("get Coin")["value"], -3);  // untouched by the refused writes
}

TEST_F(DriverTest, TheWallClockMovesWithFramesAndEitherWayOnCommand) {
  auto now = [] { return engine::clock::nowMicros(); };
  // Integer division gives 16666, while a sixtieth of a second is 16666.67 microseconds; the
  // tolerance of 1 covers the difference.
  const int64_t frame = 1'000'000 / 60;
  int64_t start = now();
  EXPECT_NEAR(static_cast<double>(start - kLaunch), static_cast<double>(frame), 1);  // the launch frame
  run("wait 1");
  // Rounding must not add up over the 60 frames: steps of 16666 would come to 999960, 40 short of
  // the second and outside the tolerance.
  EXPECT_NEAR(static_cast<double>(now() - start), 1e6, 1);
  run("clock 3600");
  EXPECT_NEAR(static_cast<double>(now() - start), 3601e6, 1);
  run("clock -7200.5");
  // Both jumps and the wait add up from the same start: 1 + 3600 - 7200.5 = -3599.5 seconds.
  EXPECT_NEAR(static_cast<double>(now() - start), -3599.5e6, 1);
  EXPECT_EQ(run("clock soon")["ok"], false);
}

TEST_F(DriverTest, StatsCountLiveNodesDrawCallsAndFrames) {
  Answer before = run("stats");
  EXPECT_EQ(before["ok"], true);
  // The count is for the whole process, and the driver runs inside it, so the two can be compared
  // directly.
  EXPECT_EQ(before["nodes"], engine::Node::aliveCount());
  EXPECT_EQ(before["drawCalls"], 1);  // the sky; the rest draw nothing
  EXPECT_EQ(before["textureBytes"], 0);
  EXPECT_EQ(before["effectsInUse"], 0);
  EXPECT_EQ(before["frames"], 1);
  // Turns the answer's seconds back into frames. Rounding matters, as a product just under 60
  // would otherwise be cut to 59.
  int untilFrames = static_cast<int>(std::lround(run("until TinyPopup")["seconds"].get<double>() * 60));
  run("wait 0.5");
  Answer after = run("stats");
  EXPECT_EQ(after["nodes"], before["nodes"].get<size_t>() + 1);
  // The launch frame, those spent waiting for the popup, and 30 for the half second: 91 in all if
  // the popup took 60.
  EXPECT_EQ(after["frames"], 1 + untilFrames + 30);
}

TEST_F(DriverTest, LifeCycleAndRefusals) {
  EXPECT_EQ(run("background")["ok"], true);
  EXPECT_EQ(run("background")["ok"], true);  // already there: told once
  EXPECT_EQ(run("foreground")["ok"], true);
  EXPECT_EQ(seen.backgrounds, 1);
  EXPECT_EQ(seen.foregrounds, 1);
  EXPECT_EQ(run("back")["ok"], true);
  // Has to come before the refusals below, since one failed command turns allOk false and later
  // successes do not restore it.
  EXPECT_TRUE(driver->allOk());
  EXPECT_TRUE(run("   ").empty());  // a blank line is no command
  for (const char* bad : {"jump", "wait", "wait -1", "wait soon", "screenshot /tmp/x.png", "back twice"}) {
    Answer answer = run(bad);
    EXPECT_EQ(answer["ok"], false) << bad;
    EXPECT_EQ(answer.begin().key(), "ok") << "ok leads every answer";
  }
  EXPECT_FALSE(driver->allOk());
  // The game was last brought to the foreground, so destroying the driver has to send it to the
  // background once more, from 1 to 2.
  driver.reset();
  EXPECT_EQ(seen.backgrounds, 2) << "shutdown goes to the background first";
}

// The command as scripts run it: one line of JSON for each command, and the status.
/// Two buttons standing nearly upright on the ground before a perspective camera that looks along
/// it, one near the top of the screen and one near the bottom.
class TiltedApp : public engine::Application {
 public:
  explicit TiltedApp(Seen& seen) : seen_(seen) {}

  engine::SurfaceAttributes surfaceAttributes() const override { return {}; }
  bool didFinishLaunching() override {
    auto scene = engine::Scene::create();
    auto camera = engine::Camera::createPerspective(100, 800.f / 1280, 1, 1280);
    // From 400 above the ground at y 540, Bottom at y 650 is about 415 away and Top at y 1500 is
    // 1040 away, so Top is drawn smaller.
    camera->setLookAt({400, 540, 400}, {400, 640, 100});
    camera->setFlag(4);
    scene->addCamera(camera);
    auto screen = engine::make<TinyScreen>();
    scene->addChild(screen, 0, "Screen");
    for (auto [name, y] : {std::pair{"Top", 1500.f}, std::pair{"Bottom", 650.f}}) {
      auto button = engine::ui::Button::create();
      button->setContentSize({160, 160});
      button->setPosition(400, y);
      button->setRotationAboutX(75);
      button->setTouchEnabled(true);
      // The label is copied into a string the callback owns; before C++20 a lambda cannot capture
      // a structured binding such as name directly.
      button->onTap([this, label = std::string(name)] { seen_.taps.push_back(label); });
      screen->addChild(button, 0, name);
    }
    // The mask has to match the flag given to the camera above, 4 in both, for that camera to draw
    // the screen and its buttons.
    screen->setCameraMask(4);
    engine::Director::instance().replaceScene(scene);
    return true;
  }
  void didEnterBackground() override {}
  void willEnterForeground() override {}

 private:
  Seen& seen_;
};

TEST(DriveTilted, NodesSeenThroughAPerspectiveCameraAreListedAndTappedWhereTheyAreDrawn) {
  Seen seen;
  drive::Options options;
  options.seed = 7;
  Driver driver(options, std::make_unique<TiltedApp>(seen));
  Answer tree = driver.run("tree");
  std::map<std::string, Answer> boxes;
  for (const Answer& node : tree["nodes"]) boxes[node["path"]] = node["box"];
  // Far off, the top button is drawn smaller than the near one.
  EXPECT_LT(boxes["Screen/Top"][2].get<double>(), boxes["Screen/Bottom"][2].get<double>());
  for (const char* name : {"Top", "Bottom"}) {
    SCOPED_TRACE(name);
    seen.taps.clear();
    EXPECT_EQ(driver.run(std::string("tap ") + name)["ok"], true);
    EXPECT_EQ(seen.taps, std::vector<std::string>{name});
    // The listed box is where the button is drawn: a finger just inside its top takes it, and one
    // just above it does not.
    const Answer& box = boxes[std::string("Screen/") + name];
    // A box is x, y, width and height with y going up, so this is the middle of the button across
    // and y plus height is its top edge.
    double x = box[0].get<double>() + box[2].get<double>() / 2;
    double top = box[1].get<double>() + box[3].get<double>();
    auto tapAt = [&](double y) {
      seen.taps.clear();
      driver.run("tap " + std::to_string(x) + " " + std::to_string(y));
      return seen.taps;
    };
    EXPECT_EQ(tapAt(top - 6), std::vector<std::string>{name});
    EXPECT_EQ(tapAt(top + 6), std::vector<std::string>{});
  }
}

TEST(DriveCommand, AnswersEachLineAndFailsWhenACommandFailed) {
  testing_support::Launch launch;
  launch.args = {QUINTARO_DRIVE_EXE, "--seed", "1"};
  // Three lines but two answers: the blank one in the middle prints nothing.
  launch.input = "wait 0.1\n\nstats\n";
  auto good = testing_support::run(launch);
  EXPECT_EQ(good.status, 0) << good.err;
  // Only the first line is compared exactly. The rest is taken from the output itself, as the
  // figures in stats are not fixed here.
  EXPECT_EQ(good.out, "{\"ok\":true}\n" + good.out.substr(good.out.find('\n') + 1));
  EXPECT_EQ(std::count(good.out.begin(), good.out.end(), '\n'), 2);

  // The unknown command in the middle does not stop the run: the third line is still answered, and
  // the failure shows in the final status.
  launch.input = "wait 0\nhop\nwait 0\n";
  auto bad = testing_support::run(launch);
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "{\"ok\":true}\n{\"ok\":false,\"error\":\"hop: no such command\"}\n{\"ok\":true}\n");

  launch.args = {QUINTARO_DRIVE_EXE, "--size", "tall"};
  auto usage = testing_support::run(launch);
  // Bad arguments give 2, apart from the 1 of a failed command, with a single line on the error
  // stream.
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.errLines().size(), 1u) << usage.err;
}

TEST(DriveRender, ScreenshotsWriteAPictureOfTheScreen) {
  std::string file = ::testing::TempDir() + "quintaro-drive-shot.png";
  // A picture left by an earlier run would let the test pass without a new one being written.
  std::remove(file.c_str());
  testing_support::Launch launch;
  launch.args = {QUINTARO_DRIVE_EXE, "--render", "--size", "400x640"};
  launch.input = "wait 0.1\nscreenshot " + file + "\n";
  auto finished = testing_support::run(launch);
  EXPECT_EQ(finished.status, 0) << finished.err;
  FILE* png = std::fopen(file.c_str(), "rb");
  ASSERT_NE(png, nullptr);
  // Enough of a PNG to reach its size: 8 bytes of signature, 4 of chunk length, 4 of chunk type,
  // then width at 16 and height at 20.
  unsigned char header[24] = {};
  EXPECT_EQ(std::fread(header, 1, sizeof header, png), sizeof header);
  std::fclose(png);
  EXPECT_EQ(header[1], 'P');
  // PNG stores numbers with the high byte first: 400 is 0, 0, 1, 144, as 256 + 144.
  EXPECT_EQ((header[16] << 24 | header[17] << 16 | header[18] << 8 | header[19]), 400);  // IHDR width
  EXPECT_EQ((header[20] << 24 | header[21] << 16 | header[22] << 8 | header[23]), 640);
}

}  // namespace
