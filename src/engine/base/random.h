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

}  // namespace engine::random
