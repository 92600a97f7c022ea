#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>

namespace quintaro::board {

constexpr int kColourCount = 6;
/// Which of the colours '1' to '6' a scan found, by colour number minus one.
using ColourSet = std::array<bool, kColourCount>;

/// The adaptive weights of the next-ball draw: each draw makes every other colour twice as likely
/// against the one just drawn, and a clearing turn makes them equal again.
class ColourWeights {
 public:
  /// A weight never exceeds this. Before a doubling would pass it, every weight is halved (rounding
  /// up, so none falls to 0), which keeps the sum of the six within 32 bits.
  static constexpr int32_t kLimit = int32_t{1} << 24;

  /// Draws the code of a present colour by weight and adapts the weights; none when no colour is present.
  std::optional<char> draw(const ColourSet& present, std::mt19937& generator);
  void reset() { weights_.fill(1); }

  int32_t weight(char code) const { return weights_[static_cast<std::size_t>(code - '1')]; }
  const std::array<int32_t, kColourCount>& weights() const { return weights_; }

 private:
  void doubleAllBut(std::size_t drawn);

  std::array<int32_t, kColourCount> weights_{1, 1, 1, 1, 1, 1};
};

}  // namespace quintaro::board
