// The level commands on the real game, as scripts run them: start a level through its loading
// screen, wait until the board would aim, shoot by angle and at a slot, and read the board back.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "support/process.h"

namespace {

using drive::Answer;

/// The player has seen the first level's tutorial card and the spotlight on the steps, which would
/// otherwise wait for a tap.
const std::vector<std::string> kGuidesSeen = {"set guide1 bool false", "set guide_move bool false"};

/// Runs the driver on the baked game with these commands and gives back each answer.
std::vector<Answer> drive(const std::vector<std::string>& commands) {
  testing_support::Launch launch;
  launch.args = {QUINTARO_DRIVE_EXE, "--seed", "1"};
  for (const std::string& command : kGuidesSeen) launch.input += command + "\n";
  for (const std::string& command : commands) launch.input += command + "\n";
  launch.timeout = 120;
  testing_support::Finished finished = testing_support::run(launch);
  std::vector<Answer> answers;
  std::istringstream lines(finished.out);
  for (std::string line; std::getline(lines, line);) answers.push_back(Answer::parse(line));
  // The guides' keys are answered first.
  answers.erase(answers.begin(),
                answers.begin() + static_cast<std::ptrdiff_t>(std::min(kGuidesSeen.size(), answers.size())));
  EXPECT_EQ(answers.size(), commands.size()) << finished.err;
  answers.resize(commands.size());
  return answers;
}

TEST(DriveLevel, StartsALevelAndShootsThroughRealTouches) {
  std::vector<Answer> a = drive({
      "level 1",  // 0: still loading
      "until MainScene 60",
      "state",    // 2: no board yet
      "shoot 0",  // 3: no level
      "level 401",
      "level 0",
      "level one",
      "level 1",  // 7
      "until GameLoadingScene 1",
      "until GameScene 10",
      "until ready",  // 10
      "state",        // 11
      "shoot 80",     // 12: outside the cone
      "shoot 12",     // 13
      "shoot 12",     // 14: the ball is in the air
      "until ready",  // 15
      "state",        // 16
      "shoot 199 0",  // 17: below the launcher
      "shoot 0 11",   // 18
      "until ready",  // 19
  });
  EXPECT_EQ(a[0]["ok"], false);
  EXPECT_EQ(a[0]["error"], "level: the game is still loading");
  EXPECT_EQ(a[1]["ok"], true);
  EXPECT_EQ(a[2]["screen"], "MainScene");
  EXPECT_TRUE(a[2]["board"].is_null());
  EXPECT_EQ(a[3]["error"], "shoot: no level is being played");
  for (int refused : {4, 5, 6}) EXPECT_EQ(a[refused]["ok"], false) << refused;
  for (int fine : {7, 8, 9, 10}) EXPECT_EQ(a[fine]["ok"], true) << fine << ": " << a[fine].dump();

  const Answer& before = a[11]["board"];
  EXPECT_EQ(a[11]["screen"], "GameScene");
  EXPECT_EQ(before["level"], 1);
  EXPECT_EQ(before["canShoot"], true);
  EXPECT_EQ(before["turnRunning"], false);
  EXPECT_EQ(before["levelWon"], false);
  ASSERT_FALSE(before["rows"].empty());
  for (size_t row = 0; row < before["rows"].size(); ++row) {
    EXPECT_EQ(before["rows"][row].get<std::string>().size(), row % 2 ? 11u : 12u) << row;
  }
  EXPECT_EQ(before["current"].get<std::string>().size(), 1u);

  EXPECT_EQ(a[12]["ok"], false);
  EXPECT_EQ(a[13]["ok"], true) << a[13].dump();
  ASSERT_EQ(a[13]["landing"].size(), 2u);
  EXPECT_EQ(a[14]["error"], "shoot: the board is not ready");
  EXPECT_EQ(a[15]["ok"], true) << a[15].dump();
  const Answer& after = a[16]["board"];
  EXPECT_EQ(after["stepsLeft"], before["stepsLeft"].get<int>() - 1);
  EXPECT_EQ(after["current"], before["next"]) << "the next ball moves up";

  EXPECT_EQ(a[17]["ok"], false);
  EXPECT_EQ(a[18]["ok"], true) << a[18].dump();
  EXPECT_EQ(a[19]["ok"], true) << a[19].dump();
}

}  // namespace
