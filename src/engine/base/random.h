#pragma once

#include <cstdint>
#include <random>

/// The shared Mersenne Twister that game code draws from. Integer draws include both bounds;
/// real draws exclude the upper one. Seeding it makes a run repeatable.
namespace engine::random {

std::mt19937& generator();
void seed(uint32_t value);

int integer(int low, int high);
float real(float low, float high);

/// A draw in [0, 1) from the C library's generator (rand() / 2^31), which a few picks of the game
/// use instead of the shared one.
double systemDraw();

}  // namespace engine::random
