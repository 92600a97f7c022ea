/*
 * Draws one of the present colours in proportion to its weight, then doubles the weight of every
 * other colour, present or not, so that a colour grows likelier the longer it goes undrawn.
 */
#include "board/next_ball_draw.h"

namespace quintaro::board {

std::optional<char> ColourWeights::draw(const ColourSet& present, std::mt19937& generator) {
  int32_t total = 0;
  for (std::size_t i = 0; i < kColourCount; ++i) {
    if (present[i]) total += weights_[i];
  }
  if (total == 0) return std::nullopt;

  // The present colours in order, each holding as many draw values as its weight.
  int32_t value = std::uniform_int_distribution<int32_t>(0, total - 1)(generator);
  std::size_t drawn = 0;
  for (std::size_t i = 0; i < kColourCount; ++i) {
    if (!present[i]) continue;
    // With '1' and '3' present at weights 2 and 4, the values 0 and 1 give '1', and 2 to 5 give
    // '3'.
    if (value < weights_[i]) {
      drawn = i;
      break;
    }
    value -= weights_[i];
  }
  doubleAllBut(drawn);
  return static_cast<char>('1' + drawn);
}

void ColourWeights::doubleAllBut(std::size_t drawn) {
  bool overflows = false;
  for (std::size_t i = 0; i < kColourCount; ++i) {
    if (i != drawn && weights_[i] > kLimit / 2) overflows = true;
  }
  if (overflows) {
    // The drawn colour is halved too, so the ratios between the weights hold, apart from rounding.
    for (int32_t& w : weights_) w = (w + 1) / 2;
  }
  for (std::size_t i = 0; i < kColourCount; ++i) {
    if (i != drawn) weights_[i] *= 2;
  }
}

}  // namespace quintaro::board
