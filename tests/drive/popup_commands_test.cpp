// The popups that only the driver opens: the gift packs no screen offers by itself, opened on the
// real game, seen in the tree with their own panel, and closed through a real touch.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "support/process.h"

namespace {

using drive::Answer;

std::vector<Answer> drive(const std::vector<std::string>& commands) {
  testing_support::Launch launch;
  launch.args = {QUINTARO_DRIVE_EXE, "--seed", "1"};
  for (const std::string& command : commands) launch.input += command + "\n";
  launch.timeout = 120;
  testing_support::Finished finished = testing_support::run(launch);
  std::vector<Answer> answers;
  std::istringstream lines(finished.out);
  for (std::string line; std::getline(lines, line);) answers.push_back(Answer::parse(line));
  EXPECT_EQ(answers.size(), commands.size()) << finished.err;
  answers.resize(commands.size());
  return answers;
}

/// The visible nodes of a tree answer whose path ends with these names.
int shownNamed(const Answer& tree, const std::string& name) {
  int count = 0;
  for (const Answer& node : tree["nodes"]) {
    const std::string path = node["path"].get<std::string>();
    if (path == name || (path.size() > name.size() && path.ends_with("/" + name))) ++count;
  }
  return count;
}

TEST(DrivePopups, OpensTheGiftPopupOfAKindAndRefusesAKindOutOfRange) {
  std::vector<Answer> a = drive({
      "until MainScene 60",
      "gift 4",  // 1
      "until GiftsLayer 5",
      "wait 1",      // 3: it has popped in
      "tree",        // 4
      "tap guanbi",  // 5
      "wait 1",      // 6
      "state",       // 7
      "gift 7",      // 8
      "wait 1",      // 9
      "tree",        // 10
      "gift 13",     // 11
      "gift -1",     // 12
      "gift four",   // 13
      "gift",        // 14
  });
  for (int fine : {0, 1, 2, 3, 5, 6, 8, 9}) EXPECT_EQ(a[fine]["ok"], true) << fine << ": " << a[fine].dump();
  EXPECT_EQ(shownNamed(a[4], "zhi/changwan"), 1) << "the play-more pack's own panel";
  EXPECT_EQ(shownNamed(a[4], "zhi/tili"), 0);
  EXPECT_EQ(a[7]["popups"], Answer::array()) << "closed by its button";
  EXPECT_EQ(shownNamed(a[10], "zhi/tili"), 1) << "the stamina pack's own panel";
  EXPECT_EQ(shownNamed(a[10], "zhi/changwan"), 0);
  for (int refused : {11, 12, 13, 14}) {
    EXPECT_EQ(a[refused]["ok"], false) << refused;
    EXPECT_TRUE(a[refused]["error"].get<std::string>().starts_with("gift: ")) << a[refused].dump();
  }
}

}  // namespace
