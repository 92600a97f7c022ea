// A new player's first road through the real game, by touches alone: the title's Play, the first
// level's tutorial card, a win with its stars, progress, lives and coins stored, and a replay that
// pays a replay's coins and leaves the progress as it was.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app/app.h"
#include "drive/driver.h"

namespace {

using drive::Answer;

class Journey : public ::testing::Test {
 protected:
  Journey() : driver(options(), std::make_unique<quintaro::App>()) {}

  static drive::Options options() {
    drive::Options chosen;
    chosen.seed = 1;
    chosen.bakedAssets = {QUINTARO_ASSETS_DIR};
    return chosen;
  }

  Answer run(const std::string& line) {
    Answer answer = driver.run(line);
    EXPECT_EQ(answer["ok"], true) << line << ": " << answer.dump();
    return answer;
  }

  /// Plays the level to its end as a careful player would, through touches; true on a win.
  bool winTheLevel() { return run("autoplay careful")["won"] == true; }

  int stored(const std::string& key) { return run("get " + key)["value"].get<int>(); }

  drive::Driver driver;
};

TEST_F(Journey, ANewPlayerWinsTheFirstLevelThroughItsCardAndReplaysIt) {
  run("until MainScene 60");
  int lives = stored("life");
  run("wait 2.5");  // the Play button has grown in
  run("tap Panel_1/Button_1");
  run("until GameScene 10");
  run("until GuideCard 15");
  EXPECT_EQ(driver.run("until ready 0.5")["ok"], false) << "the card keeps the board from aiming";
  run("wait 1.2");  // the play button takes touches after a second
  run("tap guidePlay");
  ASSERT_TRUE(winTheLevel());
  run("until WinLayer 15");
  run("wait 4");  // the stars land and the coins fly into the counter

  EXPECT_EQ(stored("CURR_LEVEL"), 1);
  int stars = stored("LEVEL_1_STAR");
  EXPECT_GE(stars, 1);
  EXPECT_LE(stars, 3);
  EXPECT_EQ(stored("map_1_finish"), 1);
  EXPECT_EQ(stored("map_1_star"), stars);
  EXPECT_EQ(run("get complete_Lv1")["value"], true);
  EXPECT_EQ(stored("life"), lives) << "the five lives the start took are given back";
  int coins = stored("Coin");
  EXPECT_GE(coins, 100) << "the first win's hundred coins";
  EXPECT_EQ(run("get guide1")["value"], false);

  run("tap Panel_1/Button_4");  // Next
  run("wait 0.5");
  EXPECT_EQ(run("get next_lv1")["value"], true);

  run("level 1");
  run("until GameScene 10");
  ASSERT_TRUE(winTheLevel()) << "the card does not come back on a replay";
  run("until WinLayer 15");
  run("wait 4");
  EXPECT_EQ(stored("CURR_LEVEL"), 1);
  EXPECT_EQ(stored("map_1_finish"), 1);
  EXPECT_EQ(stored("Coin"), coins + 10) << "a replay pays ten";
  EXPECT_GE(stored("LEVEL_1_STAR"), stars) << "the best stars are kept";
}

}  // namespace
