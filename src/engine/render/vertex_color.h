#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/geometry.h"

namespace engine {

/// The draw list's colour for a tint and an opacity: each channel multiplied by the alpha.
constexpr Color4B premultiplied(Color3B color, uint8_t opacity) {
  auto scale = [opacity](uint8_t channel) { return static_cast<uint8_t>((channel * opacity + 127) / 255); };
  return {scale(color.r), scale(color.g), scale(color.b), opacity};
}

/// The same for a colour with its own alpha (0 to 1), faded further by `opacity`.
inline Color4B premultiplied(Color4F color, uint8_t opacity = 255) {
  float a = std::clamp(color.a, 0.0f, 1.0f) * static_cast<float>(opacity) / 255.0f;
  auto channel = [a](float c) {
    return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * a * 255.0f));
  };
  return {channel(color.r), channel(color.g), channel(color.b),
          static_cast<uint8_t>(std::lround(a * 255.0f))};
}

/// Multiplies two tints channel by channel (a node's colour by the colour it inherits, say).
constexpr Color3B modulate(Color3B a, Color3B b) {
  auto mul = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
  return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b)};
}

}  // namespace engine
