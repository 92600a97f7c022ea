// The bot on small boards: it takes the match it sees, reaches a pocket off the wall, swaps for a
// better ball, and a casual bot with a seed plays the same game again.

#include "level/bot/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "level/board/bubble_clear.h"
#include "level/bot/aims.h"
#include "level/bot/board_view.h"
#include "level/cell/pop_cell.h"
#include "level/support/level_test.h"

namespace quintaro::testing {
namespace {

class BotTest : public LevelTest {
 protected:
  bot::BoardView view() const { return bot::viewOf(board()); }

  /// Plays the move as a player would: a tap on the ball box to swap, then the aim.
  void playMove(const bot::Move& move) {
    if (move.swap) {
      board().swapBalls(false);
      ASSERT_TRUE(untilReady());
    }
    shootAt(bot::touchFor(board().currentBall->position(), move.degrees, board().geometry().width()));
    settleAndCheck();
  }

  static bool hasCode(const std::vector<std::string>& rows, char code) {
    return std::any_of(rows.begin(), rows.end(),
                       [code](const std::string& r) { return r.find(code) != std::string::npos; });
  }
};

TEST_F(BotTest, TakesTheMatchAndTheBirdWithIt) {
  play({.rows = {"1A33333333B3", "03333333333"}, .scriptedBalls = "12"});
  ASSERT_TRUE(untilReady());
  bot::Move move = bot::Player(bot::Style::careful, 0).choose(view());
  EXPECT_FALSE(move.swap);
  EXPECT_EQ(move.slot, (board::Slot{1, 0})) << "beside the pair of its colour";
  playMove(move);
  EXPECT_EQ(board().goalCount, 1) << "the bird is freed";
  EXPECT_FALSE(hasCode(gridRows(), '1'));
}

TEST_F(BotTest, ReachesAPocketThatOnlyABankShotReaches) {
  // The pair sits behind a shelf of stones; the way in is by the left wall.
  play({.rows = {"11000002222", "00000002222", "000000022222", "0ssssss2222"}, .scriptedBalls = "13"});
  ASSERT_TRUE(untilReady());
  bot::BoardView seen = view();
  std::vector<bot::Aim> aims = bot::aimsOf(seen);
  auto into = [&](board::Slot s) {
    return std::find_if(aims.begin(), aims.end(), [s](const bot::Aim& a) { return a.slot == s; });
  };
  bot::Move move = bot::Player(bot::Style::careful, 0).choose(seen);
  ASSERT_NE(into(move.slot), aims.end());
  EXPECT_GE(into(move.slot)->bounces, 1) << "off the wall";
  playMove(move);
  EXPECT_FALSE(hasCode(gridRows(), '1')) << "the pair went with the ball";
}

TEST_F(BotTest, SwapsWhenTheNextBallMatchesAndTheOneInTheShooterDoesNot) {
  play({.rows = {"1133000000A0"}, .scriptedBalls = "23"});
  ASSERT_TRUE(untilReady());
  bot::Move move = bot::Player(bot::Style::careful, 0).choose(view());
  EXPECT_TRUE(move.swap);
  playMove(move);
  EXPECT_FALSE(hasCode(gridRows(), '3'));
  EXPECT_EQ(board().stepsLeft, 29) << "one shot for the swap and the match";
}

TEST_F(BotTest, ACasualBotWithASeedRepeatsItselfAndAnotherSeedDoesNot) {
  play({.rows = {"112233112233", "12312312312", "332211332211"}, .scriptedBalls = "1"});
  ASSERT_TRUE(untilReady());
  bot::BoardView seen = view();
  auto game = [&](uint32_t seed) {
    bot::Player player(bot::Style::casual, seed);
    constexpr int kShots = 20;
    std::vector<double> aims;
    aims.reserve(kShots);
    for (int shot = 0; shot < kShots; ++shot) aims.push_back(player.choose(seen).degrees);
    return aims;
  };
  EXPECT_EQ(game(7), game(7));
  EXPECT_NE(game(7), game(8));
  bot::Move careful = bot::Player(bot::Style::careful, 7).choose(seen);
  EXPECT_EQ(careful.degrees, bot::Player(bot::Style::careful, 8).choose(seen).degrees)
      << "careful aims squarely";
}

}  // namespace
}  // namespace quintaro::testing
