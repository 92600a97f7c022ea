// Random shots on random boards that mix every cell code and extra, with the rules of play checked
// after each turn. A run is seeded, so that a failure repeats. Run alone it plays a few hundred shots;
// ctest also runs it under thirty more seeds side by side (tests/CMakeLists.txt), and more are a
// command line away:
//
//   QUINTARO_PLAY_SEED=7 QUINTARO_PLAY_SHOTS=5000 level_tests --gtest_filter='RandomPlay.*'

#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#include "engine/base/random.h"
#include "level/board/bubble_clear.h"
#include "level/support/level_test.h"

namespace quintaro::testing {
namespace {

/// Every code a level may hold, some twice or more so that plain colours dominate as in real levels.
constexpr std::string_view kCodes = "1234561234561234561234ABCDEF789aGHghKNPRSTZbcefjstuw!";
/// Codes no cell has: they must build a plain-looking cell and harm nothing.
constexpr std::string_view kUnknownCodes = "xQ?~<&";
/// Every extra, good and bad.
constexpr std::string_view kExtras[] = {"cloud",   "nail",    "ice",     "lock",    "lock_open", "spirit",
                                        "double1", "double2", "double3", "double4", "double5",   "double6",
                                        "bat",     "double",  "doubleX", "glitter"};

int envNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : fallback;
}

/// A board drawn at random: a few rows of mixed codes (now and then too long, or with unknown
/// codes), extras on cells, on empty slots and outside the grid, either goal, and sometimes a
/// script of special balls.
LevelSpec randomLevel(std::mt19937& draw) {
  auto chance = [&](double p) { return std::bernoulli_distribution(p)(draw); };
  auto pick = [&](std::string_view from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(draw)];
  };
  auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(draw); };
  LevelSpec plan;
  int rows = between(2, 14);
  for (int row = 0; row < rows; ++row) {
    std::string codes;
    int width = chance(0.1) ? between(13, 20) : 12;
    for (int col = 0; col < width; ++col) {
      if (chance(0.12)) {
        codes += '0';
      } else if (chance(0.03)) {
        codes += pick(kUnknownCodes);
      } else {
        codes += pick(kCodes);
      }
    }
    plan.rows.push_back(codes);
  }
  int extras = between(0, 12);
  for (int i = 0; i < extras; ++i) {
    LevelSpec::Extra extra{between(0, rows), between(0, 11),
                           std::string(kExtras[between(0, std::size(kExtras) - 1)])};
    if (chance(0.1)) extra = {between(-3, 210), between(-3, 15), extra.type};
    plan.extras.push_back(extra);
  }
  plan.gameType = chance(0.5) ? 1 : 2;
  plan.shots = between(5, 30);
  if (chance(0.3)) {
    for (int i = between(1, 4); i > 0; --i) plan.scriptedBalls += pick("123456KZ!tfju");
  }
  return plan;
}

std::string describe(const LevelSpec& plan) {
  std::string out = "gameType " + std::to_string(plan.gameType) + ", script '" + plan.scriptedBalls + "'";
  for (const std::string& row : plan.rows) out += "\n  " + row;
  for (const LevelSpec::Extra& extra : plan.extras) {
    out += "\n  extra " + extra.type + " at (" + std::to_string(extra.row) + ", " +
           std::to_string(extra.col) + ")";
  }
  return out;
}

using RandomPlay = LevelTest;

// A board stops at its first broken turn, or when the game throws, and the next board goes on, so
// that one run names every kind of fault it meets.
TEST_F(RandomPlay, EveryTurnKeepsTheRulesOfPlay) {
  const int seed = envNumber("QUINTARO_PLAY_SEED", 1);
  const int shots = envNumber("QUINTARO_PLAY_SHOTS", 300);
  constexpr int kShotsPerBoard = 25;
  std::mt19937 draw(static_cast<uint32_t>(seed));
  int fired = 0;
  for (int boardNumber = 0; fired < shots; ++boardNumber) {
    LevelSpec plan = randomLevel(draw);
    engine::random::seed(static_cast<uint32_t>(draw()));
    std::string where =
        "seed " + std::to_string(seed) + ", board " + std::to_string(boardNumber) + ": " + describe(plan);
    int shot = 0;
    float degrees = 0;
    try {
      play(plan);
      if (!untilReady()) {
        ADD_FAILURE() << "the level never let the player aim, on " << where;
        ++fired;  // a board that cannot be played still uses up the run
        continue;
      }
      for (; shot < kShotsPerBoard && fired < shots; ++shot) {
        BubbleClear& playing = board();
        if (playing.levelWon || playing.stepsLeft <= 0) break;
        degrees = std::uniform_real_distribution<float>(-65, 65)(draw);
        shootAngle(degrees);
        ++fired;
        std::vector<std::string> broken = settle();
        if (broken.empty()) continue;
        std::string rules;
        for (const std::string& rule : broken) rules += "\n  " + rule;
        std::string rows;
        for (const std::string& row : gridRows()) rows += "\n  " + row;
        ADD_FAILURE() << "shot " << shot << " at " << degrees << " degrees broke" << rules << "\nleaving"
                      << rows << "\non " << where;
        break;
      }
    } catch (const std::exception& failure) {
      ADD_FAILURE() << "shot " << shot << " at " << degrees << " degrees: " << failure.what() << "\non "
                    << where;
    }
  }
}

}  // namespace
}  // namespace quintaro::testing
