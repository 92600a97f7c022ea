/*
 * Checks which balls the board hands out. The script supplies the current ball, the next ball and
 * then the first drawn cell; later draws take colours from the screen, then the whole grid, then
 * all six. The tests call the draw functions on a ready board, and since draws share colorWeights,
 * those that check the weights reset them first.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "level/rules/rules_test.h"

namespace quintaro::testing {
namespace {

using NextBallTest = RulesTest;

std::set<char> drawn(BubbleClear& board, int count) {
  std::set<char> codes;
  for (int i = 0; i < count; ++i) codes.insert(board.randomCell()->cellType);
  return codes;
}

TEST_F(NextBallTest, ScriptedBallsComeFirstInFileOrderThenColoursOnScreen) {
  playReady({"C22222222222"}, "15K");
  BubbleClear& b = board();
  EXPECT_EQ(b.currentBall->cellType, '1');
  EXPECT_EQ(b.nextBall->cellType, '5');
  EXPECT_EQ(b.randomCell()->cellType, 'K');
  // The caged 'C' counts as colour '3', so the row offers just '2' and '3'.
  EXPECT_EQ(drawn(b, 40), (std::set<char>{'2', '3'})) << "the green and yellow on screen, and only them";
}

TEST_F(NextBallTest, AWholeGridAboveTheScreenOrNoneAtAllStillGivesABall) {
  playReady({"C22222222222"});
  BubbleClear& b = board();
  b.bubbleNode->stopAllActions();
  b.bubbleNode->setPositionY(2000);
  EXPECT_EQ(b.randomScreenCell(), nullptr);
  EXPECT_EQ(drawn(b, 40), (std::set<char>{'2', '3'})) << "drawn among the grid's colours";

  for (int col = 0; col < 12; ++col) takeOut(0, col);
  b.colorWeights.reset();
  EXPECT_EQ(drawn(b, 200), (std::set<char>{'1', '2', '3', '4', '5', '6'}));
  EXPECT_TRUE(std::ranges::all_of(b.colorWeights.weights(), [](int32_t w) { return w == 1; }))
      << "an even draw changes no weight";
}

TEST_F(NextBallTest, EachDrawMakesTheOtherColoursTwiceAsLikely) {
  playReady({"C22222222222"});
  BubbleClear& b = board();
  b.colorWeights.reset();
  const char first = b.randomScreenCell()->cellType;
  // Absent colours gain weight too: if '2' is drawn, '1' and '3' to '6' all stand at 2.
  for (char code = '1'; code <= '6'; ++code) {
    EXPECT_EQ(b.colorWeights.weight(code), code == first ? 1 : 2) << code;
  }
  // The index is the code minus '1', and an absent colour holds 0, not the character '0'.
  EXPECT_EQ(b.colorPresent[1], '2');
  EXPECT_EQ(b.colorPresent[2], '3');
  EXPECT_EQ(b.colorPresent[0], 0);
}

}  // namespace
}  // namespace quintaro::testing
