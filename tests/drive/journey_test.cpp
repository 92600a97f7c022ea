// A new player's first road through the real game, by touches alone: the title's Play, the first
// level's tutorial card, a win with its stars, progress, lives and coins stored, and a replay that
// pays a replay's coins and leaves the progress as it was.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/app.h"
#include "drive/driver.h"

namespace {

using drive::Answer;

/// The colour a level code matches as: '1' to '6', and a caged bird as the colour it sits on.
std::optional<char> colourOf(char code) {
  if (code >= '1' && code <= '6') return code;
  if (code >= 'A' && code <= 'F') return static_cast<char>('1' + (code - 'A'));
  return std::nullopt;
}

/// The free slot next to the most cells of the ball's colour, the lowest among equals: what a
/// player aims at who looks for a match. None when no slot touches the colour.
std::optional<std::pair<int, int>> matchingSlot(const Answer& rows, char ball) {
  std::map<std::pair<int, int>, char> grid;
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    std::string codes = rows[static_cast<size_t>(row)];
    for (int col = 0; col < static_cast<int>(codes.size()); ++col) {
      if (codes[static_cast<size_t>(col)] != '0') grid[{row, col}] = codes[static_cast<size_t>(col)];
    }
  }
  std::optional<std::pair<int, int>> best;
  int bestScore = 0;
  for (int row = 0; row <= static_cast<int>(rows.size()); ++row) {
    int odd = row % 2;
    for (int col = 0; col < 12 - odd; ++col) {
      if (grid.contains({row, col})) continue;
      int same = 0;
      for (auto [dr, dc] : {std::pair{0, -1}, {0, 1}, {-1, odd - 1}, {-1, odd}, {1, odd - 1}, {1, odd}}) {
        auto near = grid.find({row + dr, col + dc});
        if (near != grid.end() && colourOf(near->second) == ball) ++same;
      }
      int score = same * 100 + row;
      if (same > 0 && score > bestScore) {
        bestScore = score;
        best = std::pair{row, col};
      }
    }
  }
  return best;
}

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

  /// Shoots at matches until the level is won; false when the shots ran out first.
  bool winTheLevel() {
    for (int shot = 0; shot < 60; ++shot) {
      Answer ready = driver.run("until ready");
      Answer state = driver.run("state");
      const Answer& board = state["board"];
      if (board["levelWon"] == true) return true;
      if (ready["ok"] != true || board["stepsLeft"].get<int>() <= 0) return false;
      std::string ball = board["current"];
      std::optional<std::pair<int, int>> slot = matchingSlot(board["rows"], ball[0]);
      run(slot ? "shoot " + std::to_string(slot->first) + " " + std::to_string(slot->second) : "shoot 0");
    }
    return false;
  }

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
