/*
 * Checks what a level button shows as it moves between its plain, locked, current and end looks,
 * and how its star overlay and pop-in play. Each test first writes the highest level, stars or
 * goal type it needs into the shared store and the CommonTool table, because setButtonLevel takes
 * its look from them. It then calls the look changes on a button standing in a running scene and
 * reads back the layout file, picture path, star icons and timeline frames. The order matters:
 * setButtonLevel gives the button its level and clears earlier looks, and the other calls build on
 * that.
 */
#include "core/map/buttons/levels_button.h"

#include <gtest/gtest.h>

#include <string>

#include "core/services/common_tool.h"
#include "engine/animation/armature.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/input/dispatcher.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "level/support/level_test.h"

namespace quintaro::testing {
namespace {

using map::LevelsButton;

// A button is resolved to the picture it currently shows, and that sprite gives the texture path.
// The reference cast throws std::bad_cast for any other kind of node, so a wrong node fails the
// test instead of comparing as an empty path.
std::string pictureOf(const engine::Node& node) {
  if (const auto* button = dynamic_cast<const engine::ui::Button*>(&node))
    return pictureOf(*button->shownPicture());
  return dynamic_cast<const engine::Sprite&>(node).spriteFrame()->texture->path();
}

// Only direct children are looked at; an armature nested deeper would not be counted.
int armaturesOn(const engine::Node& node) {
  int count = 0;
  for (const auto& child : node.children())
    count += dynamic_cast<const engine::Armature*>(child.get()) != nullptr;
  return count;
}

class LevelsButtonTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // The armature data is registered before any button is made, since the current look adds an
    // armature to the button.
    engine::armatures::addFile("Animations/yuansubiansheng/yuansubiansheng0.png",
                               "Animations/yuansubiansheng/yuansubiansheng0.plist",
                               "Animations/yuansubiansheng/yuansubiansheng.ExportJson");
    scene_ = engine::Scene::create();
    engine::Director::instance().replaceScene(scene_);
    frames(1);
  }

  // The scene holds on to each button added, so a test that calls this in a loop has the earlier
  // buttons still standing beside the new one.
  engine::Ref<LevelsButton> shown() {
    auto button = LevelsButton::create();
    scene_->addChild(button);
    return button;
  }
  // Levels count from 1 and the table from 0, so level 1 writes entry 0 and level must be at least
  // 1.
  static void setGoal(int level, int type) { CommonTool::getInstance()->levelGameTypes[level - 1] = type; }
  static void setHighest(int level) { engine::Store::current().setInt("CURR_LEVEL", level); }
  static void setStars(int level, int stars) {
    engine::Store::current().setInt("LEVEL_" + std::to_string(level) + "_STAR", stars);
  }
  /// The star icons shown, and how many of them are filled.
  static std::pair<int, int> stars(const LevelsButton& button) {
    int shown = 0, filled = 0;
    for (const auto& icon : button.starIcons()) {
      shown += icon->isVisible();
      // A filled picture counts only on a visible icon, so one left on a hidden icon from an
      // earlier level does not raise the number.
      filled += icon->isVisible() && pictureOf(*icon) == "star.png";
    }
    return {shown, filled};
  }

  engine::Ref<engine::Scene> scene_;
};

TEST_F(LevelsButtonTest, ARefreshShowsAWonLevelsGoalFaceNumberAndStarsAndLocksTheLevelsAfter) {
  struct Case {
    int highest;  // -1: none stored
    int level;
    int goal;
    int stars;
    std::string face;
    bool number;
    std::pair<int, int> shownAndFilled;
  };
  const Case cases[] = {
      // Nothing won yet: level 1 reads as won for the lock, with three empty stars; level 2 is locked.
      {-1, 1, 1, 0, "CSBs/LevelButtons/levelsMain.png", true, {3, 0}},
      {-1, 2, 1, 0, "CSBs/LevelButtons/levelsMainUnlock.png", false, {0, 0}},
      // Won without a star (after the title raised the highest level): the number and three empty stars.
      {200, 150, 1, 0, "CSBs/LevelButtons/levelsMain4.png", true, {3, 0}},
      {300, 90, 2, 2, "waterButton3.png", true, {3, 2}},
      {300, 170, 2, 3, "waterButton125.png", true, {3, 3}},
      {300, 250, 2, 1, "waterButton4.png", true, {3, 1}},
      {300, 130, 1, 3, "CSBs/LevelButtons/levelsMain4.png", true, {3, 3}},
      // The level to play next is locked until the map gives it the current look.
      {40, 41, 1, 0, "CSBs/LevelButtons/levelsMainUnlock.png", false, {0, 0}},
  };
  auto button = shown();
  // One button serves all the rows, so each refresh must also undo the previous row's look. The
  // second row, for instance, has to take away the number and the three stars the first one
  // showed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Erasing first makes a row with -1 run with no stored value at all, which is a different case
    // from a stored 0.
    engine::Store::current().erase("CURR_LEVEL");
    if (c.highest >= 0) setHighest(c.highest);
    setGoal(c.level, c.goal);
    setStars(c.level, c.stars);
    button->setButtonLevel(c.level);
    EXPECT_EQ(pictureOf(*button->faceButton()), c.face);
    EXPECT_EQ(button->numberLabel()->isVisible(), c.number);
    EXPECT_EQ(button->numberLabel()->string(), std::to_string(c.level));
    EXPECT_EQ(stars(*button), c.shownAndFilled);
    EXPECT_EQ(button->gameType(), c.goal);
    EXPECT_FLOAT_EQ(button->scale(), 0.8f);
    // The buttons stand in the map's scroll view, so a touch on a face has to stay available to
    // what lies beneath it.
    EXPECT_FALSE(button->faceButton()->swallowsTouches());
  }
}

TEST_F(LevelsButtonTest, AReusedButtonShowsOnlyItsNewLevelsStars) {
  setHighest(10);
  setGoal(3, 1);
  setGoal(4, 1);
  setStars(3, 3);
  setStars(4, 1);
  auto button = shown();
  button->setButtonLevel(3);
  EXPECT_EQ(stars(*button), std::make_pair(3, 3));
  // Level 3 left three icons filled, and level 4 has one star, so two must turn empty again. A
  // refresh that only ever filled icons would still report three.
  button->setButtonLevel(4);
  EXPECT_EQ(stars(*button), std::make_pair(3, 1));
}

TEST_F(LevelsButtonTest, TheCurrentLookFollowsTheCurrentStyleInBandsOfTwentyLevels) {
  setHighest(400);
  // The current look picks its style by its own bands, not those of the plain faces: level 170
  // wears the 4 layout here, while its plain face for goal 2 is waterButton125.png.
  const std::pair<int, std::string> cases[] = {
      {50, "CSBs/LevelButton_3danqian.csb"},
      {170, "CSBs/LevelButton_4danqian.csb"},
      {90, "CSBs/LevelButton_125danqian.csb"},
      {1, "CSBs/LevelButton_125danqian.csb"},
  };
  auto button = shown();
  for (const auto& [level, layout] : cases) {
    button->setButtonLevel(level);
    button->showCurrLevel();
    EXPECT_EQ(button->layoutNode()->file(), layout) << level;
    EXPECT_EQ(button->numberLabel()->string(), std::to_string(level));
    EXPECT_TRUE(button->hadCurrentLook());
  }
  // The current look's idle loop follows its arrival.
  seconds(0.3f);
  EXPECT_TRUE(button->timeline()->isPlaying());
  // The start frame of 30 tells the idle loop, frames 30 to 90, from the arrival that plays before
  // it.
  EXPECT_EQ(button->timeline()->startFrame(), 30);
  EXPECT_EQ(button->timeline()->endFrame(), 90);
}

TEST_F(LevelsButtonTest, ARefreshAfterALeftRevealGivesACleanVisibleButton) {
  setHighest(100);
  setGoal(41, 1);
  setGoal(42, 2);
  setStars(41, 3);
  auto button = shown();
  button->setButtonLevel(41);
  button->starAction(3);
  button->showCurrLevel();
  // The second call is deliberate: the sparkle is added as a child, and wearing the look again
  // must not add another.
  button->showCurrLevel();
  EXPECT_EQ(armaturesOn(*button), 1) << "one sparkle for the current look, however often it is worn";
  // A reveal hid the button and was left before it popped in.
  button->setVisible(false);
  // Kept only to compare addresses. The refresh replaces the face, so this pointer must not be
  // dereferenced afterwards.
  engine::ui::Button* oldFace = button->faceButton();

  // One refresh has to clear everything left above: the hidden state, the sparkle, the current
  // layout and the star overlay. Level 42 has no stars set, hence three empty icons.
  button->setButtonLevel(42);
  EXPECT_TRUE(button->isVisible());
  EXPECT_EQ(armaturesOn(*button), 0);
  EXPECT_EQ(button->layoutNode()->file(), "CSBs/LevelButton_125.csb");
  EXPECT_NE(button->faceButton(), oldFace) << "the old face's tap handler goes with it";
  EXPECT_EQ(pictureOf(*button->faceButton()), "waterButton125.png");
  EXPECT_EQ(stars(*button), std::make_pair(3, 0));
  EXPECT_EQ(button->faceButton()->findByName("star_1_0"), nullptr) << "the earlier level's star overlay";

  // A star overlay on a button that never wore the current look goes too.
  button->starAction(2);
  button->setButtonLevel(41);
  EXPECT_EQ(button->faceButton()->findByName("Node_1"), nullptr);
  EXPECT_EQ(stars(*button), std::make_pair(3, 3));
}

TEST_F(LevelsButtonTest, TheStarOverlayShowsTheWonStarsAndPlaysWhateverTheCount) {
  setHighest(10);
  setGoal(5, 1);
  // The stars do not simply fill from the left: a count of 2 shows indexes 0 and 2 and skips 1. A
  // count of 4 is out of range and shows none, though the overlay is still built and played.
  const std::pair<int, std::array<bool, 3>> cases[] = {
      {0, {false, false, false}}, {1, {true, false, false}},  {2, {true, false, true}},
      {3, {true, true, true}},    {4, {false, false, false}},
  };
  for (const auto& [count, expected] : cases) {
    SCOPED_TRACE(count);
    // A fresh button for each count keeps an overlay from the previous count out of the lookup
    // below.
    auto button = shown();
    button->setButtonLevel(5);
    button->starAction(count);
    auto holder = button->faceButton()->findByName("Node_1");
    ASSERT_NE(holder, nullptr);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(holder->childByName("star_1_" + std::to_string(i))->isVisible(), expected[i]) << i;
    }
    // The mask 4 does not include the default camera's bit, 1. That is why the tap test further
    // down changes the mask before it touches the button.
    EXPECT_EQ(button->cameraMask(), 4);
    auto* overlay = holder->parent();
    EXPECT_EQ(overlay->runningActionCount(), 1u) << "the overlay plays frames 0 to 135";
  }
}

TEST_F(LevelsButtonTest, TheEndLookBowsOutToThePlainLookWithoutStars) {
  setHighest(1);
  setGoal(1, 2);
  setStars(1, 3);
  auto button = shown();
  // The button is moved away from the corner so that its face lies on the screen for the tap
  // below.
  button->setPosition(400, 400);
  button->setButtonLevel(1);
  button->showCurrLevel();
  button->showEndAction();
  EXPECT_EQ(button->layoutNode()->file(), "CSBs/LevelButton_125danqian.csb");
  EXPECT_EQ(pictureOf(*button->faceButton()), "waterButton125.png");
  // The map gives the end look's face the tap that opens the level.
  int taps = 0;
  // The handler is set on a face that is about to be replaced, and the swap has to carry it over.
  // This differs from setButtonLevel, where the old handler goes with the old face. Only Ended is
  // counted, so one press and release adds 1.
  button->faceButton()->onTouch([&taps](engine::ui::Widget&, engine::ui::TouchEvent event) {
    taps += event == engine::ui::TouchEvent::Ended;
  });
  seconds(0.3f);
  EXPECT_EQ(button->layoutNode()->file(), "CSBs/LevelButton_125.csb");
  EXPECT_EQ(pictureOf(*button->faceButton()), "waterButton125.png");
  EXPECT_EQ(button->numberLabel()->string(), "1");
  // Three stars are stored for level 1, yet none may show: this look leaves them out instead of
  // reading the store.
  EXPECT_EQ(stars(*button), std::make_pair(0, 0));
  EXPECT_EQ(button->cameraMask(), 4);

  // The plain face that replaced it still answers that tap.
  button->setCameraMask(1);  // seen through the test's default camera
  // The face is fetched again because the swap put a new one in place of the face that was given
  // the handler.
  engine::ui::Button& face = *button->faceButton();
  engine::Vec2 at = face.toWorld({face.contentSize().width / 2, face.contentSize().height / 2});
  engine::input::Dispatcher::instance().touchDown(at);
  frames(1);
  engine::input::Dispatcher::instance().touchUp(at);
  frames(1);
  EXPECT_EQ(taps, 1);
}

TEST_F(LevelsButtonTest, ThePopInPlaysThePlainTimelineOnTheLayoutShown) {
  engine::Store::current().setBool("soundOn", false);
  setHighest(10);
  setGoal(11, 1);
  auto button = shown();
  button->setButtonLevel(11);
  button->showCurrLevel();
  button->showButton();
  // The pop-in keeps the current look's layout and plays frames 300 to 325 on it; going back to
  // the plain layout would lose the look just given.
  EXPECT_EQ(button->layoutNode()->file(), "CSBs/LevelButton_125danqian.csb");
  EXPECT_EQ(button->timeline()->startFrame(), 300);
  EXPECT_EQ(button->timeline()->endFrame(), 325);
  // The wait outlasts the pop-in, so the scale is read at rest. It is the face's own scale,
  // separate from that of the button around it.
  seconds(0.6f);
  EXPECT_FLOAT_EQ(button->faceButton()->scale(), 0.8f) << "the face settles at its size";
}

}  // namespace
}  // namespace quintaro::testing
