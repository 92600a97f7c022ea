#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How a keyed value travels from one key to the next. `Step` holds the key's value until the next
/// key; the others interpolate with the named curve.
enum class Ease {
  Linear,
  Step,
  SineIn,
  SineOut,
  SineInOut,
  QuadIn,
  QuadOut,
  QuadInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  BackIn,
  BackOut,
  BackInOut,
  ElasticOut,
  BounceOut,
};

/// The curve's value at progress `t` in [0, 1]; 0 gives 0 and 1 gives 1 (Step gives 0 until 1).
float applyEase(Ease ease, float t);

/// The curve for a name as written in layout and rig files ("linear", "sineOut", ...).
std::optional<Ease> easeByName(std::string_view name);

}  // namespace engine
