/*
 * Checks how a level number picks its chapter, backdrop and music, and what the back key does for
 * the popups on a screen. The key tests build a bare layer, add tagged nodes, a lose popup or
 * touch blockers, and ask backKeyRule after each change. The highest level won is kept in
 * sdk_keys, outside the layer, so SetUp gives it a value that lets the key work.
 */
#include "level/screen/back_key_rule.h"

#include <gtest/gtest.h>

#include "core/ui/touch_blocker.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "engine/scene/shown.h"
#include "level/screen/chapter.h"
#include "level/screen/screen_test.h"
#include "sdk/sdk_keys.h"

namespace quintaro::testing {
namespace {

/// Stands for the lose popup, which is known by its class.
class DefeltLayer : public engine::Layer, public engine::PopupClass {};

TEST(ChapterNumbers, ChaptersOfFortyLevelsPickTheBackdropAndTheMusic) {
  struct Case {
    int level;
    int chapter;
    int background;
    int music;
  };
  // The cases sit on both sides of chapter borders: level 41 gives (41 - 1) / 40 = 1. Past chapter
  // 7 the backdrops start over at 2, not 1, while the music goes on: level 321 is chapter 8, with
  // backdrop 2 and music 9.
  for (Case c : {Case{1, 0, 1, 1}, Case{40, 0, 1, 1}, Case{41, 1, 2, 2}, Case{320, 7, 8, 8},
                 Case{321, 8, 2, 9}, Case{360, 8, 2, 9}, Case{361, 9, 3, 10}, Case{400, 9, 3, 10}}) {
    EXPECT_EQ(chapterOf(c.level), c.chapter) << c.level;
    EXPECT_EQ(backgroundNumber(c.level), c.background) << c.level;
    EXPECT_EQ(musicNumber(c.level), c.music) << c.level;
  }
}

class BackKeyRuleTest : public LevelScreenTest {
 protected:
  void SetUp() override {
    LevelScreenTest::SetUp();
    screen = engine::Layer::create();
    scene->addChild(screen);
    sdk_keys::kHighestLevel.set(3);
  }

  engine::Ref<engine::Node> addTagged(int tag) {
    auto node = engine::Layer::create();
    screen->addChild(node, 0, tag);
    return node;
  }

  engine::Ref<engine::Layer> screen;
};

TEST_F(BackKeyRuleTest, TheBoosterPicturesAreNeverTakenForPopups) {
  EXPECT_EQ(backKeyRule(*screen), BackKeyRule::openPauseMenu);
  // The pictures of the three-ball box, the little bomb, ten shots and the colour ball.
  for (int tag : {0, 1, 2, 3}) addTagged(tag);
  EXPECT_EQ(backKeyRule(*screen), BackKeyRule::openPauseMenu);

  auto lose = engine::make<DefeltLayer>();
  // The popup gets tag 0, the same as one of the booster pictures, so only its class can tell them
  // apart.
  screen->addChild(lose, 90000, 0);
  EXPECT_EQ(backKeyRule(*screen), BackKeyRule::leaveForMap);
  auto settings = addTagged(5151);
  EXPECT_EQ(backKeyRule(*screen), BackKeyRule::closeSettings) << "the settings popup comes first";
}

TEST_F(BackKeyRuleTest, NothingHappensBeforeAFirstWinOrWhileAnIntroHoldsTheScreen) {
  addTagged(5151);
  sdk_keys::kHighestLevel.set(0);
  EXPECT_EQ(backKeyRule(*screen), BackKeyRule::ignore) << "not even with the settings popup open";

  sdk_keys::kHighestLevel.set(3);
  // Blockers add up: with two added, one removal still leaves the screen held, and each intro must
  // remove its own.
  addTouchBlocker(*screen);
  addTouchBlocker(*screen);
  EXPECT_EQ(backKeyRule(*screen), BackKeyRule::ignore);
  removeTouchBlocker(*screen);
  EXPECT_EQ(backKeyRule(*screen), BackKeyRule::ignore) << "the other intro still runs";
  removeTouchBlocker(*screen);
  EXPECT_EQ(backKeyRule(*screen), BackKeyRule::closeSettings);
}

}  // namespace
}  // namespace quintaro::testing
