/*
 * Writes small layout files, builds node trees from them and plays their timelines in a running
 * scene. A layout gives two separate things, a tree of nodes and a timeline; the timeline is run
 * as an action on the tree's root and moves the nodes it finds there by name. One timeline frame
 * passes per scene frame, so positions can be worked out from the frame count. The last test feeds
 * in broken files and checks what the errors say.
 */
#include "engine/animation/layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/content_test.h"
#include "engine/animation/timeline.h"
#include "engine/assets/asset_error.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"

namespace engine::testing {
namespace {

/// A panel that slides from x 0 to x 300 over frames 0 to 30 and hides at frame 20, holding a
/// button two levels down.
constexpr std::string_view kPopup = R"({
  "length": 60,
  "root": {
    "name": "root", "size": [800, 1280],
    "children": [{
      "name": "Panel_1", "tag": 7, "z": 3, "position": [10, 20], "anchor": [0.5, 0.5], "size": [100, 50],
      "scale": 2, "rotation": 15, "opacity": 128, "color": "#ff8000",
      "frames": {
        "position": [{"frame": 0, "value": [0, 0]}, {"frame": 30, "value": [300, 0]}],
        "visible": [{"frame": 0, "value": true}, {"frame": 20, "value": false}]
      },
      "children": [{"name": "box", "children": [{"name": "Button_10", "tag": 0, "z": -1, "visible": false}]}]
    }]
  }
})";

// Sets up the popup with its timeline attached but not yet playing; a test starts it with play or
// pauseAt.
class LayoutTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    // The base set-up has to come first, because it points the file lookup at the scratch folder
    // and empties the caches.
    write("CSBs/popup.csb", kPopup);
    root = layouts::createNode("CSBs/popup.csb");
    timeline = layouts::createTimeline("CSBs/popup.csb");
    scene->addChild(root);
    root->runAction(timeline);
    panel = root->findByName("Panel_1");
    ASSERT_TRUE(panel);
  }

  Ref<LayoutRoot> root;
  Ref<Timeline> timeline;
  // Kept as a reference so that tests can go on reading the panel after the root has left the
  // scene.
  Ref<Node> panel;
};

TEST_F(LayoutTest, BuildsTheTreeWithEveryCommonField) {
  Ref<Node> button = root->findByName("Button_10");
  ASSERT_TRUE(button);
  // The button sits two levels below the panel, so the lookup by name has to search the whole
  // tree.
  EXPECT_EQ(button->parent()->name(), "box");
  EXPECT_EQ(findByTag(*root, 0), button) << "0 is a real tag";
  EXPECT_EQ(findByTag(*root, 7), panel);
  // The box and the root have no tag, yet searching for the "no tag" value must not return them.
  EXPECT_EQ(findByTag(*root, kNoTag), nullptr);
  EXPECT_EQ(button->localZOrder(), -1);
  EXPECT_FALSE(button->isVisible());

  EXPECT_EQ(root->contentSize(), (Size{800, 1280}));
  EXPECT_EQ(panel->localZOrder(), 3);
  // This is the layout's own position. The key at frame 0 says (0, 0), but keys take effect only
  // once the timeline plays or pauses on a frame.
  EXPECT_EQ(panel->position(), (Vec2{10, 20}));
  EXPECT_EQ(panel->anchor(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(panel->contentSize(), (Size{100, 50}));
  // A single number for the scale sets both axes.
  EXPECT_FLOAT_EQ(panel->scaleX(), 2);
  EXPECT_FLOAT_EQ(panel->scaleY(), 2);
  EXPECT_FLOAT_EQ(panel->rotation(), 15);
  EXPECT_EQ(panel->opacity(), 128);
  // The hex pairs ff, 80 and 00 give 255, 128 and 0.
  EXPECT_EQ(panel->color(), (Color3B{255, 128, 0}));
  EXPECT_TRUE(panel->cascadesOpacity() && panel->cascadesColor() && button->cascadesOpacity());

  // Each call builds a fresh tree from the one parsed file.
  Ref<LayoutRoot> again = layouts::createNode("CSBs/popup.csb");
  EXPECT_NE(again->findByName("Button_10"), button);
  // Comparing addresses shows that the two trees share one parsed copy of the file.
  EXPECT_EQ(&again->data(), &root->data());
}

// At frame 15 x is 300 * 15 / 30 = 150 and the key that hides the panel at 20 has not been
// reached; at frame 30 both have taken effect. The 30 frames after that show that the end is
// reported once and the last pose stays.
TEST_F(LayoutTest, PlaysARangeOnceThenStands) {
  int ends = 0;
  timeline->setEndCallback([&] { ++ends; });
  timeline->play(0, 30, false);
  EXPECT_FLOAT_EQ(panel->positionX(), 0) << "the first frame shows at once";
  frames(15);
  EXPECT_NEAR(panel->positionX(), 150, 0.01);
  EXPECT_TRUE(panel->isVisible());
  frames(15);
  EXPECT_FLOAT_EQ(panel->positionX(), 300);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(timeline->isPlaying());
  EXPECT_EQ(timeline->currentFrame(), 30);
  frames(30);
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(panel->positionX(), 300);
}

// The timeline is 60 frames long, so an end of 75 and a pause at 61 both become 60. Each
// out-of-range call logs one error that names the file.
TEST_F(LayoutTest, AFrameOrRangeOutsideTheTimelineIsClampedAndLogged) {
  std::vector<std::string> logged;
  log::setSink([&logged](log::Level level, std::string_view line) {
    // Other levels are let through unrecorded, so that unrelated messages cannot upset the exact
    // comparison below.
    if (level == log::Level::Error) logged.emplace_back(line);
  });
  timeline->play(10, 75, false);
  EXPECT_EQ(timeline->endFrame(), 60);
  timeline->pauseAt(61);
  EXPECT_EQ(timeline->currentFrame(), 60);
  timeline->addFrameCallback(70, "late", [] {});
  timeline->play(0, 60, false);  // within the timeline: nothing to say
  // The sink refers to the local vector and has to be taken out before the test returns.
  log::setSink({});
  EXPECT_EQ(logged, (std::vector<std::string>{
                        "CSBs/popup.csb: frames 10 to 75 lie outside the timeline (0 to 60)",
                        "CSBs/popup.csb: frame 61 lies outside the timeline (0 to 60)",
                        "CSBs/popup.csb: a callback at frame 70 lies outside the timeline (0 to 60)",
                    }));
}

// Frame 45 is one full pass plus 15 frames, so x is 150 again. The end callback reports the end of
// each pass, and a looping timeline goes on playing after it.
TEST_F(LayoutTest, LoopsARangeCarryingTheTimeOver) {
  int ends = 0;
  timeline->setEndCallback([&] { ++ends; });
  timeline->play(0, 30, true);
  frames(45);
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(panel->positionX(), 150, 0.01);
  EXPECT_TRUE(panel->isVisible()) << "a new pass shows the range's first keys again";
  frames(15);
  EXPECT_EQ(ends, 2);
  EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(LayoutTest, FrameCallbacksFireOnceAtTheirFrameWithoutDrawing) {
  // With no render backend, the callbacks below can only be driven by the scene's steps, not by
  // drawing.
  ASSERT_EQ(Director::instance().backend(), nullptr);
  std::vector<uint64_t> at;
  timeline->addFrameCallback(10, "hit", [&] { at.push_back(Director::instance().frames()); });
  uint64_t start = Director::instance().frames();
  timeline->play(0, 30, false);
  frames(60);
  // Exactly one entry, ten frames after the start, although the scene runs for 30 frames beyond
  // the end of the range.
  EXPECT_EQ(at, (std::vector<uint64_t>{start + 10}));
}

TEST_F(LayoutTest, AnEndCallbackCanChainIntoALoopWhoseCallbacksFireEachPass) {
  // An intro that hands over to a loop from its last frame, with a beat in the middle of the loop.
  int beats = 0;
  // Calls play from inside a callback that the same timeline is firing. The new range must survive
  // the end of the old one, which falls on this very frame.
  timeline->addFrameCallback(30, "intro", [this] { timeline->play(30, 60, true); });
  timeline->addFrameCallback(45, "beat", [&] { ++beats; });
  timeline->play(0, 30, false);
  frames(30);
  EXPECT_TRUE(timeline->isPlaying());
  EXPECT_EQ(timeline->startFrame(), 30);
  frames(15);
  EXPECT_EQ(beats, 1);
  // The loop is 30 frames long, so 90 frames pass the beat three more times: 1 + 3 = 4.
  frames(90);
  EXPECT_EQ(beats, 4);
  // Callbacks are removed by the name they were added with. The next 30 frames would have brought
  // a fifth beat.
  timeline->removeFrameCallbacks("beat");
  frames(30);
  EXPECT_EQ(beats, 4);
}

// Pausing shows the frame's full state at once: x is 300 * 25 / 30 = 250, and the panel is hidden
// because 25 is past the key at 20.
TEST_F(LayoutTest, PausesOnAFrameAndRunsOnlyInTheScene) {
  timeline->pauseAt(25);
  EXPECT_NEAR(panel->positionX(), 250, 0.01);
  EXPECT_FALSE(panel->isVisible());
  frames(10);
  EXPECT_NEAR(panel->positionX(), 250, 0.01);

  timeline->play(0, 30, false);
  root->removeFromParent();  // removal cancels the timeline with the node's other actions
  frames(30);
  // play put the panel at 0 straight away, and with the timeline cancelled nothing moves it from
  // there.
  EXPECT_FLOAT_EQ(panel->positionX(), 0);
}

TEST_F(LayoutTest, MovesAVariantOfTheScreenByNodeNames) {
  // This layout has no keys of its own and holds Panel_1 at a different depth, so the movement can
  // only come from the popup's timeline matching the name.
  write("CSBs/popup_gold.csb",
        R"({"root": {"children": [{"name": "frame", "children": [{"name": "Panel_1"}]}]}})");
  Ref<LayoutRoot> gold = layouts::createNode("CSBs/popup_gold.csb");
  scene->addChild(gold);
  Ref<Timeline> pop = layouts::createTimeline("CSBs/popup.csb");
  gold->runAction(pop);
  pop->play(0, 30, false);
  frames(30);
  EXPECT_FLOAT_EQ(gold->findByName("Panel_1")->positionX(), 300);
}

// A broken layout and the pieces of text that its error message must contain.
struct BadLayout {
  const char* text;
  std::vector<std::string> mentions;
};

TEST_F(ContentTest, MalformedLayoutsNameTheFileAndTheNode) {
  // The cases go from the file as a whole to single fields, keys and nested layouts. When a nested
  // file cannot be loaded, the message must name the outer file and node as well as the file that
  // is missing.
  const BadLayout cases[] = {
      {"{ not json", {"CSBs/bad.csb", "not valid JSON"}},
      {R"({"length": 5})", {"CSBs/bad.csb", "'root' is missing"}},
      {R"({"root": {"type": "sprite"}})", {"CSBs/bad.csb", "root must be a plain node"}},
      {R"({"root": {"children": [{"name": "Button_3", "position": [1]}]}})", {"Button_3", "position"}},
      {R"({"root": {"children": [{"name": "Sprite_1", "type": "wobble"}]}})", {"Sprite_1", "wobble"}},
      {R"({"root": {"children": [{"name": "Panel_2", "opacity": 300}]}})", {"Panel_2", "opacity"}},
      {R"({"root": {"children": [{"name": "Panel_2", "color": "orange"}]}})", {"Panel_2", "color"}},
      {R"({"root": {"children": [{"name": "Panel_2", "frames": {"opacity": [{"frame": 0, "value": 9, "ease": "wiggle"}]}}]}})",
       {"Panel_2", "wiggle"}},
      {R"({"root": {"children": [{"name": "Panel_2", "frames": {"skew": [{"frame": 0, "value": 1}]}}]}})",
       {"Panel_2", "skew"}},
      {R"({"root": {"children": [{"name": "Panel_2", "frames": {"position": [{"value": [1, 2]}]}}]}})",
       {"Panel_2", "frame"}},
      {R"({"root": {"children": [{"name": "PageView_2", "type": "pageView", "children": [{"name": "loose"}]}]}})",
       {"CSBs/bad.csb", "loose", "widget"}},
      {R"({"root": {"children": [{"name": "inner", "type": "nested", "file": "CSBs/bad.csb"}]}})",
       {"CSBs/bad.csb", "inner", "contains itself"}},
      {R"({"root": {"children": [{"name": "inner", "type": "nested", "file": "CSBs/gone.csb"}]}})",
       {"CSBs/bad.csb", "inner", "CSBs/gone.csb"}},
  };
  for (const BadLayout& c : cases) {
    // Every case is written to the same path, so a cached layout would hide the new text.
    layouts::clearCache();
    write("CSBs/bad.csb", c.text);
    try {
      layouts::createNode("CSBs/bad.csb");
      // Reached only if the layout loads. Any exception other than AssetError is not caught here
      // and fails the test.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const AssetError& e) {
      for (const std::string& m : c.mentions) {
        EXPECT_NE(std::string(e.what()).find(m), std::string::npos) << e.what() << " lacks " << m;
      }
    }
  }
  EXPECT_THROW(layouts::createNode("CSBs/nothing.csb"), AssetError);
}

}  // namespace
}  // namespace engine::testing
