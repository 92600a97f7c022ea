/*
 * Checks how ColourWeights shifts its odds: a draw leaves the drawn colour's weight alone and
 * doubles the other five while there is room. The weights carry over from draw to draw until
 * reset, so single draws, shares over many draws and a long run are each looked at.
 */
#include "board/next_ball_draw.h"

#include <gtest/gtest.h>

#include <map>

namespace quintaro::board {
namespace {

constexpr ColourSet kOneThreeFour{true, false, true, true, false, false};
constexpr ColourSet kOnlyThree{false, false, true, false, false, false};

TEST(NextBallDraw, EachDrawDoublesTheOtherColours) {
  std::mt19937 random(1);
  ColourWeights weights;
  EXPECT_EQ(weights.draw(kOnlyThree, random), '3');
  EXPECT_EQ(weights.weights(), (std::array<int32_t, kColourCount>{2, 2, 1, 2, 2, 2}));
  EXPECT_EQ(weights.draw(ColourSet{}, random), std::nullopt) << "no colour on screen draws nothing";
  EXPECT_EQ(weights.weights(), (std::array<int32_t, kColourCount>{2, 2, 1, 2, 2, 2}));
  weights.reset();
  EXPECT_EQ(weights.weights(), (std::array<int32_t, kColourCount>{1, 1, 1, 1, 1, 1}));
}

TEST(NextBallDraw, ColoursComeByTheirWeights) {
  std::mt19937 random(42);
  ColourWeights afterThree;
  afterThree.draw(kOnlyThree, random);  // weights 2, 2, 1, 2, 2, 2

  constexpr int kDraws = 50000;
  // After a 3 the colours on screen weigh 2, 1 and 2, a sum of 5, hence shares of 0.4, 0.2 and
  // 0.4.
  for (const auto& [start, expected] :
       {std::pair{ColourWeights{}, std::map<char, double>{{'1', 1 / 3.0}, {'3', 1 / 3.0}, {'4', 1 / 3.0}}},
        std::pair{afterThree, std::map<char, double>{{'1', 0.4}, {'3', 0.2}, {'4', 0.4}}}}) {
    std::map<char, int> counts;
    for (int i = 0; i < kDraws; ++i) {
      // Draws from a copy, because a draw changes the weights and would skew the next one.
      ColourWeights w = start;
      ++counts[*w.draw(kOneThreeFour, random)];
    }
    // Must come before the loop below, where counts[code] would insert a missing colour.
    EXPECT_EQ(counts.size(), 3u);
    for (auto [code, share] : expected) EXPECT_NEAR(counts[code] / double(kDraws), share, 0.01) << code;
  }
}

TEST(NextBallDraw, WeightsStayInRangeOverALongRunWithoutAClear) {
  std::mt19937 random(3);
  ColourWeights weights;
  for (int k = 1; k <= 200; ++k) {
    ASSERT_EQ(weights.draw(kOnlyThree, random), '3');
    if (k <= 20) {
      ASSERT_EQ(weights.weight('1'), int32_t{1} << k) << "exact while the weights fit";
    }
    int64_t sum = 0;
    for (int32_t w : weights.weights()) {
      ASSERT_GE(w, 1);
      ASSERT_LE(w, ColourWeights::kLimit);
      sum += w;
    }
    // The sum is kept in 64 bits, so a total past INT32_MAX shows here instead of overflowing.
    ASSERT_LE(sum, INT32_MAX);
  }
  // The drawn colour keeps falling behind the others.
  EXPECT_EQ(weights.weight('3'), 1);
  EXPECT_GE(weights.weight('1'), ColourWeights::kLimit / 2);
}

}  // namespace
}  // namespace quintaro::board
