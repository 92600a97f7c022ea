// The bot's game through the driver: it wins each level of the tables from its loading screen
// on, cards and spotlights passed by taps, stops at the revive offer when the shots run out, and a
// process with the same seed and commands plays the same games.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/app.h"
#include "drive/driver.h"
#include "support/process.h"
#include "support/scratch_folder.h"

namespace {

using drive::Answer;

/// Each game's answer, one `level N` and `autoplay` after another in one driver process.
std::vector<Answer> games(const std::vector<std::string>& autoplays, const std::vector<int>& levels,
                          const std::string& assets = {}) {
  testing_support::Launch launch;
  launch.args = {QUINTARO_DRIVE_EXE, "--seed", "3"};
  if (!assets.empty()) launch.args.insert(launch.args.end(), {"--assets", assets});
  launch.input = "until MainScene 60\n";
  // The autoplay lines are reused in turn: a single line serves every level, and two lines with
  // two levels give one each.
  for (size_t i = 0; i < levels.size(); ++i) {
    launch.input += "level " + std::to_string(levels[i]) + "\n" + autoplays[i % autoplays.size()] + "\n";
  }
  // The limit covers the whole process, loading and all the games together, so a longer list of
  // levels uses up more of it.
  launch.timeout = 240;
  testing_support::Finished finished = testing_support::run(launch);
  std::vector<Answer> answers;
  std::istringstream lines(finished.out);
  for (std::string line; std::getline(lines, line);) answers.push_back(Answer::parse(line));
  // One answer for the until and two for each level, so five levels give 11. On a mismatch the
  // process's error output is shown.
  EXPECT_EQ(answers.size(), 1 + 2 * levels.size()) << finished.err;
  std::vector<Answer> played;
  // Index 0 answers the until and 1 the first level command, so the autoplay answers sit at 2, 4,
  // 6 and so on.
  for (size_t i = 2; i < answers.size(); i += 2) played.push_back(answers[i]);
  // Pads with null answers when the process ended early, so callers still have one entry for each
  // level to index.
  played.resize(levels.size());
  return played;
}

TEST(Autoplay, TheCarefulBotWinsEveryLevelThroughItsCardsWithStarsAndTheAnswerAsDocumented) {
  std::vector<Answer> won = games({"autoplay careful"}, {1, 2, 3, 4, 5});
  for (size_t i = 0; i < won.size(); ++i) {
    const Answer& a = won[i];
    SCOPED_TRACE("level " + std::to_string(i + 1) + ": " + a.dump());
    ASSERT_EQ(a["ok"], true);
    std::vector<std::string> keys;
    // The keys are compared as a list, so their order counts as well as their names.
    for (auto it = a.begin(); it != a.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"ok", "won", "shots", "swaps", "score", "stars", "stepsLeft",
                                              "seconds"}));
    EXPECT_EQ(a["won"], true);
    EXPECT_GE(a["shots"].get<int>(), 1);
    EXPECT_GE(a["stars"].get<int>(), 1);
    EXPECT_GT(a["score"].get<int>(), 0);
    EXPECT_GE(a["stepsLeft"].get<int>(), 0);
    EXPECT_GT(a["seconds"].get<double>(), 0);
  }
}

TEST(Autoplay, WithTooFewShotsItStopsAtTheReviveOfferWithNoStars) {
  const testing_support::ScratchFolder folder("autoplay-one-shot");
  std::filesystem::create_directories(folder / "xml");
  std::ifstream in(std::string(QUINTARO_ASSETS_DIR) + "/xml/Quintaro.xml");
  std::stringstream table;
  table << in.rdbuf();
  // The stream is a temporary that closes at the end of this statement, so the table is on disk
  // before the driver process starts. Each numeric target becomes 1, whatever it was.
  std::ofstream(folder / "xml/Quintaro.xml")
      << std::regex_replace(table.str(), std::regex("target=\"[0-9]+\""), "target=\"1\"");
  // Level 5 twice, once for each autoplay line, so both kinds of bot are seen to run out of shots.
  std::vector<Answer> lost = games({"autoplay careful", "autoplay casual 4 goal"}, {5, 5}, folder.string());
  for (const Answer& a : lost) {
    SCOPED_TRACE(a.dump());
    ASSERT_EQ(a["ok"], true);
    EXPECT_EQ(a["won"], false);
    EXPECT_EQ(a["shots"], 1);
    EXPECT_EQ(a["stars"], 0);
    EXPECT_EQ(a["stepsLeft"], 0);
  }
}

TEST(Autoplay, TheSameSeedAndCommandsPlayTheSameGamesAndBadWordsAreRefused) {
  std::vector<std::string> plays{"autoplay casual 5", "autoplay careful 0 goal"};
  std::vector<Answer> first = games(plays, {4, 4});
  // A second process with the same seed; the comparison covers the full answers, seconds included.
  EXPECT_EQ(first, games(plays, {4, 4}));
  EXPECT_EQ(first[1]["won"], true);

  drive::Options options;
  options.seed = 3;
  options.bakedAssets = {QUINTARO_ASSETS_DIR};
  drive::Driver driver(options, std::make_unique<quintaro::App>());
  driver.run("until MainScene 60");
  EXPECT_EQ(driver.run("autoplay careful")["error"], "autoplay: no level is being played");
  driver.run("level 2");
  // No bot named, an unknown one, a word in place of the number, and a 2 where the plays above
  // have goal.
  for (const char* bad : {"autoplay", "autoplay reckless", "autoplay careful x", "autoplay casual 1 2"}) {
    EXPECT_EQ(driver.run(bad)["ok"], false) << bad;
  }
  EXPECT_EQ(driver.run("autoplay careful")["won"], true) << "the refusals left the level as it was";
}

}  // namespace
