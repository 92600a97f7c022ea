/*
 * Draws from one generator, made on first use and seeded from the random device until seed resets
 * it.
 */
#include "engine/base/random.h"

#include <cstdlib>

namespace engine::random {

std::mt19937& generator() {
  static std::mt19937 g{std::random_device{}()};
  return g;
}

void seed(uint32_t value) {
  generator().seed(value);
}

int integer(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(generator());
}

float real(float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(generator());
}

// seed has no effect here, because rand() keeps its own state.
double systemDraw() {
  return static_cast<double>(std::rand()) / 2147483648.0;
}

}  // namespace engine::random
